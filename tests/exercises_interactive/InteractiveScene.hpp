#pragma once
// What the interactive exercises' scene tests share: the recording fakes with a
// celebration, a screen identifier and an audio player that has a state and a position;
// a check button that sums the page's counters the way the navigation bar's does; atlas
// fixtures drawn at test time; and a scene of one test page on the headless stage.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/DisplayObject.hpp"
#include "exercises/ExerciseFakes.hpp"
#include "support/HeadlessApp.hpp"

namespace interactive_testing {

class Shell : public exercise_testing::FakeShell {
 public:
  int bravos = 0;
  std::string screenID;
  void playBravo() override { ++bravos; }
  std::string currentScreenID() const override { return screenID; }
};

class Player : public exercise_testing::FakeAudioPlayer {
 public:
  std::string playerState = "isStopped";
  double position = 0;
  std::string state() const override { return playerState; }
  double audioPosition() const override { return position; }
  void stopAudio() override {
    FakeAudioPlayer::stopAudio();
    playerState = "isStopped";
    position = 0;
  }
};

// Re-evaluates like the navigation bar's check button: sums the counters of the page's
// checkable exercises and sets its own state ("enabled", "pressed", "disabled"); a page
// whose items are all answered, right and checked celebrates.
class CheckingBar : public exercise_testing::FakeNaviBar {
 public:
  std::shared_ptr<exercise_testing::TestPage> page;
  Shell* shell = nullptr;
  void handleCheckButton(bool skipBravo, bool traceable) override;
  // The press of the check button in its "enabled" state: checkAll on every checkable
  // exercise, the score boxes refreshed, and the overall sound; gives whether all
  // answered items are right.
  bool pressCheck(exercise_testing::FakeSounds& sounds);
};

struct Services {
  Shell shell;
  CheckingBar bar;
  Player audio;
  exercise_testing::FakeSounds sounds;
  ebook::ExerciseBaseServices::Scoped installed{&shell, &bar, &audio, &sounds};
  Services();
  ~Services();
  void useFolder(const exercise_testing::FixtureFolder& folder);

 private:
  std::string _previousAppDir;
};

// One region of a fixture atlas.
struct Region {
  std::string name;
  int width = 40;
  int height = 40;
  std::uint32_t rgba = 0x808080FF;
  // "box" (filled, darker edge), "ring" (edge only, clear middle), "disc" (a filled
  // circle with clear corners).
  std::string shape = "box";
};

// An atlas "<name>.png" and "<name>.xml" in a folder of the application, the regions
// side by side.
void writeAtlas(const exercise_testing::FixtureFolder& folder, const std::string& dir, const std::string& name,
                const std::vector<Region>& regions);
// The four frames of an item check button: grey, blue, green, red.
std::vector<Region> checkButtonFrames(const std::string& prefix, int size = 30);

// A headless app with a white test page under the top bar's 70 points, on a fixture
// folder, with the fakes installed.
struct Scene {
  testing_support::HeadlessApp app;
  Services services;
  exercise_testing::FixtureFolder folder;
  std::shared_ptr<exercise_testing::TestPage> page = std::make_shared<exercise_testing::TestPage>();
  explicit Scene(const std::string& name);
  // The position of the object folder the exercises load.
  std::string objectFolder() const;
  // Taps a point of the page (its own coordinates).
  void tapPage(double x, double y);
  // Taps the centre of an object on the stage.
  void tapCentre(const engine::DisplayObject& object);
};

}  // namespace interactive_testing
