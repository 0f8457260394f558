#pragma once
// What the game scene tests share: recording fakes of the shell, the navigation bar, the
// audio player and the feedback sounds (the celebration counted); a page that registers
// the games added to it; and a writer of fixture object folders with pictures, atlases
// (optionally with a transparent corner per region), sounds of exact lengths and files.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "demo/AssetDeclarations.hpp"
#include "engine/display/DisplayObject.hpp"
#include "exercises/ExerciseBase.hpp"
#include "exercises/ExerciseBaseServices.hpp"
#include "support/HeadlessApp.hpp"

namespace game_testing {

class GameShell : public ebook::ExerciseShell {
 public:
  ebook::ExercisePosition pos{1, "game", 1, 1, 1};
  std::string appDir;
  std::string screenID;
  int exerciseCount = 1;
  int bravos = 0;

  ebook::ExercisePosition position() const override { return pos; }
  std::string applicationDirectory() const override { return appDir; }
  void addNotification(const ebook::NotificationRequest&) override {}
  bool hasNotification() const override { return false; }
  void showNotification() override {}
  void clearGlobalOverlay() override {}
  engine::DisplayObjectPtr makeShowText(engine::TexturePtr) override { return nullptr; }
  engine::DisplayObjectPtr makeGrammarRef(engine::TexturePtr) override { return nullptr; }
  void unloadPanel(const engine::DisplayObjectPtr&) override {}
  void addShowTextToPage(const engine::DisplayObjectPtr&) override {}
  void addGrammarRefToPage(const engine::DisplayObjectPtr&) override {}
  int pageExerciseCount() const override { return exerciseCount; }
  std::string currentScreenID() const override { return screenID; }
  void playBravo() override { ++bravos; }
};

class GameNaviBar : public ebook::ExerciseNaviBar {
 public:
  std::map<Button, std::string> states;
  int showAllInits = 0;
  int checkEvaluations = 0;
  void setButtonState(Button b, const std::string& s) override { states[b] = s; }
  std::string buttonState(Button b) const override {
    auto it = states.find(b);
    return it == states.end() ? "" : it->second;
  }
  void setVideoXML(std::shared_ptr<pugi::xml_document>) override {}
  bool hasVideoPlayer() const override { return false; }
  void unloadVideoPlayer() override {}
  void initShowAllButton() override { ++showAllInits; }
  void handleCheckButton(bool, bool) override { ++checkEvaluations; }
};

class GameAudioPlayer : public ebook::ExerciseAudioPlayer {
 public:
  int stops = 0, enables = 0, disables = 0;
  void enableAudio(engine::SoundPtr) override { ++enables; }
  void disableAudio() override { ++disables; }
  void stopAudio() override { ++stops; }
  void hide() override {}
};

class GameSounds : public ebook::ExerciseSounds {
 public:
  int correct = 0, wrong = 0;
  void playCorrectSound() override { ++correct; }
  void playWrongSound() override { ++wrong; }
};

class GameFixture;

// All four installed for the test's length; the fixture is the application folder.
struct GameServices {
  GameShell shell;
  GameNaviBar bar;
  GameAudioPlayer audio;
  GameSounds sounds;
  ebook::ExerciseBaseServices::Scoped installed{&shell, &bar, &audio, &sounds};
  GameServices();
  ~GameServices();
  void useFolder(const GameFixture& folder);

 private:
  std::string _previousAppDir;
};

// A page at the content area's place (y 70) that registers the games added to it.
class TestPage : public engine::Sprite {
 public:
  std::vector<std::shared_ptr<ebook::ExerciseBase>> exercisesArray;
  engine::DisplayObjectPtr add(engine::DisplayObjectPtr child) {
    if (auto ex = std::dynamic_pointer_cast<ebook::ExerciseBase>(child)) exercisesArray.push_back(ex);
    return addChild(std::move(child));
  }
  void unload() {
    for (auto& e : exercisesArray) e->unload();
    exercisesArray.clear();
    removeChildren(0, -1, true);
  }
};
// A white page on the stage of the app, at y 70.
std::shared_ptr<TestPage> openPage(testing_support::HeadlessApp& app);

struct Region {
  std::string name;
  int width = 50;
  int height = 50;
  std::uint32_t rgba = 0x3366CCFF;
  // The top-left quarter left fully transparent (for pixel-tested touches).
  bool clearCorner = false;
};

// An application folder under the test output folder, fresh for each test.
class GameFixture {
 public:
  explicit GameFixture(const std::string& name);
  const std::string& appDir() const { return _appDir; }
  void picture(const std::string& folder, const Region& region);
  // One atlas picture (<atlas>.png) and its description (<atlas>.xml).
  void atlas(const std::string& folder, const std::string& atlas, const std::vector<Region>& regions);
  // A tone of exactly ms milliseconds, as WAV.
  void sound(const std::string& folder, const std::string& name, double ms);
  void text(const std::string& folder, const std::string& fileName, const std::string& contents);
  void remove(const std::string& folder, const std::string& fileName);

 private:
  std::string _appDir;
};

// A demo-book folder of the given declarations, written once under the test output
// (the generator's stamp makes a second run a no-op); its application folder.
std::string demoFolder(const std::string& name, const ebook::AssetDeclarations& declarations);

// Stage point of the centre of an object.
engine::Point centreOf(const engine::DisplayObject& object);
// Taps the object's centre (or a point of it given in its own space).
void tapObject(testing_support::HeadlessApp& app, const engine::DisplayObject& object);
void tapLocal(testing_support::HeadlessApp& app, const engine::DisplayObject& object, double localX, double localY);
// The glow colour of an object's filter, or -1 without a glow.
long long glowColour(const engine::DisplayObject& object);
double glowBlur(const engine::DisplayObject& object);

}  // namespace game_testing
