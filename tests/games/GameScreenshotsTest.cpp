#include <gtest/gtest.h>

#include "GameTestSupport.hpp"
#include "demo/GameAssets.hpp"
#include "engine/display/Stage.hpp"
#include "games/GameObjectTable.hpp"
#include "games/puzzle/Puzzle.hpp"
#include "utilities/Tools.hpp"

using namespace ebook;
using namespace game_testing;
using testing_support::HeadlessApp;

// Each game on the demo book's placeholder folder, half played, as a picture to look at.
namespace {
std::string gameFolder(int objNo) {
  ExercisePosition p;
  p.unitType = GameObjectTable::UNIT_TYPE;
  p.objNo = objNo;
  return ExerciseBase::objectFolder(p);
}
}  // namespace

TEST(GameScreenshots, Puzzle) {
  AssetDeclarations d;
  demo::declarePuzzleFolder(d, gameFolder(2));
  std::string dir = demoFolder("puzzle", d);
  HeadlessApp app;
  GameServices fakes;
  fakes.shell.appDir = dir;
  fakes.shell.pos = {1, "game", 1, 1, 2};
  auto page = openPage(app);
  Tools::seedRandom(3);
  auto puzzle = Puzzle::create();
  page->add(puzzle);
  app.advance(300);
  ASSERT_EQ(puzzle->pieces().size(), 16u);
  // Place the topmost loose piece five times, then select the next one.
  for (int i = 0; i < 5; ++i) {
    auto* piece = dynamic_cast<PuzzlePiece*>(puzzle->getChildAt(-1).get());
    ASSERT_TRUE(piece);
    tapLocal(app, *piece, 60, 65);
    tapLocal(app, *puzzle, piece->finalX() + 60, piece->finalY() + 65);
    app.advance(300);
  }
  EXPECT_EQ(puzzle->completedPuzzleSprite()->numChildren(), 5);
  tapLocal(app, *puzzle->getChildAt(-1), 60, 65);
  EXPECT_TRUE(puzzle->currPuzzlePiece());
  app.advance(100);
  app.screenshot("game-puzzle.png");
  EXPECT_FALSE(app.traces().contains("not found"));
  puzzle->unload();
}
