#pragma once
// What the game scene tests share: the exercise tests' recording fakes (the celebration
// counted) and test page; and a writer of fixture object folders with pictures, atlases
// (optionally with a transparent corner per region), sounds of exact lengths and files.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "declarations/AssetDeclarations.hpp"
#include "engine/display/DisplayObject.hpp"
#include "exercises/ExerciseBase.hpp"
#include "exercises/ExerciseBaseServices.hpp"
#include "exercises/ExerciseFakes.hpp"
#include "support/HeadlessApp.hpp"

namespace game_testing {

// The exercise fakes, with a shell that counts the celebrations and knows the screen.
class GameShell : public exercise_testing::FakeShell {
 public:
  GameShell() { pos = {1, "game", 1, 1, 1}; }
  std::string screenID;
  int bravos = 0;
  std::string currentScreenID() const override { return screenID; }
  void playBravo() override { ++bravos; }
};
using GameServices = exercise_testing::ServicesWith<GameShell>;
using exercise_testing::TestPage;

struct Region {
  std::string name;
  int width = 50;
  int height = 50;
  std::uint32_t rgba = 0x3366CCFF;
  // The top-left quarter left fully transparent (for pixel-tested touches).
  bool clearCorner = false;
};

// An application folder under the test output folder, fresh for each test, with
// pictures and atlases of regions besides the exercise fixtures' tones (of exactly the
// length asked) and text files.
class GameFixture : public exercise_testing::FixtureFolder {
 public:
  using FixtureFolder::FixtureFolder;
  void picture(const std::string& folder, const Region& region);
  // One atlas picture (<atlas>.png) and its description (<atlas>.xml).
  void atlas(const std::string& folder, const std::string& atlas, const std::vector<Region>& regions);
  void remove(const std::string& folder, const std::string& fileName);
};

// A white page on the stage of the app, at y 70.
std::shared_ptr<TestPage> openPage(testing_support::HeadlessApp& app);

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
