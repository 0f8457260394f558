/*
 * Opens each game on a generated demo folder, plays it part of the way with taps and simulated
 * time, and saves a picture of the stage. The games from the object table get their folder from a
 * declaring function, while the two configurable exercises go through a helper that asks a
 * throwaway instance what it needs. In both cases the folder and the shell's position must be set
 * before the game joins the page. Afterwards the traces are searched for "not found", which
 * catches an asset the game asked for in vain.
 */
#include <gtest/gtest.h>

#include <functional>

#include "GameTestSupport.hpp"
#include "declarations/GameAssets.hpp"
#include "engine/display/Stage.hpp"
#include "games/GameObjectTable.hpp"
#include "exercises/picturePlacing/Click2ClickPictureGame.hpp"
#include "exercises/wordGrid/CryptexGame.hpp"
#include "games/choosingGame/ChoosingGame.hpp"
#include "games/memoryCard/MemoryCards.hpp"
#include "games/puzzle/Puzzle.hpp"
#include "games/snakesAndLadders/SnakesAndLadders.hpp"
#include "utilities/Tools.hpp"

using namespace ebook;
using namespace game_testing;
using testing_support::HeadlessApp;

// Each game on the demo book's placeholder folder, half played, as a picture to look at.
namespace {
// Has to agree with the position each test gives the shell: gameFolder(2) belongs to {1, "game",
// 1, 1, 2}.
std::string gameFolder(int objNo) {
  ExercisePosition p;
  p.unitType = GameObjectTable::UNIT_TYPE;
  p.objNo = objNo;
  return ExerciseBase::objectFolder(p);
}

// A game configured by `configure` at a page position, on a demo folder of what that
// configuration declares, loaded on a white page.
template <class Game>
struct ConfiguredGame {
  HeadlessApp app;
  GameServices fakes;
  std::shared_ptr<TestPage> page;
  std::shared_ptr<Game> game;
  // Runs configure twice, on a probe and on the game that is played, so it must set up the same
  // things each time. The position is set first so that both instances are made under it.
  ConfiguredGame(const std::string& name, const ExercisePosition& where, const std::function<void(Game&)>& configure) {
    fakes.shell.pos = where;
    AssetDeclarations d;
    {
      auto probe = Game::create();
      configure(*probe);
      probe->declareAssets(d);
      // The probe is released before the page opens; only its declarations are kept.
      probe->unload();
    }
    fakes.shell.appDir = demoFolder(name, d);
    // Drops what the probe traced, so the later search for "not found" speaks only of the game on
    // the page.
    app.traces().clear();
    page = openPage(app);
    game = Game::create();
    configure(*game);
    page->add(game);
    app.advance(200);
  }
};
}  // namespace

TEST(GameScreenshots, Puzzle) {
  AssetDeclarations d;
  files::declarePuzzleFolder(d, gameFolder(2));
  std::string dir = demoFolder("puzzle", d);
  HeadlessApp app;
  GameServices fakes;
  fakes.shell.appDir = dir;
  fakes.shell.pos = {1, "game", 1, 1, 2};
  auto page = openPage(app);
  // Seeded before the puzzle exists, so that random choices drawn from Tools repeat from run to
  // run and the picture stays comparable.
  Tools::seedRandom(3);
  auto puzzle = Puzzle::create();
  page->add(puzzle);
  app.advance(300);
  ASSERT_EQ(puzzle->pieces().size(), 16u);
  // Place the topmost loose piece five times, then select the next one.
  for (int i = 0; i < 5; ++i) {
    // Index -1 is the last child, the one drawn on top, so no other piece covers it and the tap
    // reaches it. A placed piece moves to the completed sprite, which lets the next pass find
    // another one here.
    auto* piece = dynamic_cast<PuzzlePiece*>(puzzle->getChildAt(-1).get());
    ASSERT_TRUE(piece);
    tapLocal(app, *piece, 60, 65);
    // The same offset (60, 65) is used for picking up and for placing, so the piece's origin lands
    // on its final place: with finalX 100 the tap goes to x 160 in the puzzle's space.
    tapLocal(app, *puzzle, piece->finalX() + 60, piece->finalY() + 65);
    app.advance(300);
  }
  EXPECT_EQ(puzzle->completedPuzzleSprite()->numChildren(), 5);
  // The sixth piece stays selected, so the picture shows the selection too.
  tapLocal(app, *puzzle->getChildAt(-1), 60, 65);
  EXPECT_TRUE(puzzle->currPuzzlePiece());
  app.advance(100);
  app.screenshot("game-puzzle.png");
  EXPECT_FALSE(app.traces().contains("not found"));
  puzzle->unload();
}

TEST(GameScreenshots, PicturePlacing) {
  const ExercisePosition where{1, "unit", 4, 2, 3};
  auto configure = [](Click2ClickPictureGame& g) {
    g.setBackgroundExists(true);
    g.setBackgroundX(180);
    g.setBackgroundY(80);
    g.setBackgroundPercent(1);
    g.setRubrikExists(true);
    g.setRubrikX(62);
    g.setRubrikY(10);
    g.setRubrikPercent(1);
    for (int id = 1; id <= 5; ++id) {
      // Starts stand 90 apart in a column at scale 0.7. Targets stand 150 apart and zigzag: pair 1
      // goes to (230, 260), pair 2 to (380, 300). The label below uses the same terms with 410 for
      // 300, so it keeps 110 under its target.
      g.addObjects({id, 30, 70.0 + 90 * (id - 1), 0.7}, {id, 230.0 + 150 * (id - 1), 300.0 - 40 * (id % 2), 1});
      Tools::addCustomText(g, std::to_string(id), 230.0 + 150 * (id - 1), 410.0 - 40 * (id % 2), 120, 30, "Arial", 22, 0x1F3A93,
                           true);
    }
  };
  ConfiguredGame<Click2ClickPictureGame> scene("c2cp", where, configure);
  auto& app = scene.app;
  auto& fakes = scene.fakes;
  auto& game = scene.game;
  ASSERT_EQ(game->startObj().size(), 5u);
  // Ids count from 1 and the lists from 0, hence id - 1. Pairs 2 and 4 are solved; index 4 below
  // is the start of pair 5, left selected for the picture.
  for (int id : {2, 4}) {
    tapObject(app, *game->startObj()[static_cast<std::size_t>(id - 1)]);
    tapObject(app, *game->endObj()[static_cast<std::size_t>(id - 1)]);
  }
  tapObject(app, *game->startObj()[4]);
  EXPECT_EQ(fakes.sounds.correct, 2);
  app.screenshot("game-picture-placing.png");
  EXPECT_FALSE(app.traces().contains("not found"));
  game->unload();
}

TEST(GameScreenshots, WordGrid) {
  const ExercisePosition where{1, "unit", 6, 1, 2};
  const char* rows[] = {"APPLE", "XQZRT", "HOUSE", "MKWBY"};
  auto configure = [&](CryptexGame& g) {
    g.setBackgroundExists(true);
    g.setBackgroundX(100);
    g.setBackgroundY(80);
    g.setBackgroundPercent(1);
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 5; ++c) {
        // x and y are the centre of a 44 by 44 cell, which is why the text box starts 22 to the
        // left.
        double x = 200 + 44.0 * c, y = 160 + 44.0 * r;
        // Letters are numbered through the rows from 1: row 2, column 0 gives 2 * 5 + 0 + 1 = 11,
        // the H of HOUSE.
        g.addLetter({r * 5 + c + 1, x, y, 44, 44});
        Tools::addCustomText(g, std::string(1, rows[r][c]), x - 22, y - 16, 44, 32, "Arial", 26, 0x222222, true);
      }
    CryptexCheckParams tick{"\u2713", "Arial", 30, 0x27AE60, true, 640, 150, 40, 40, "center", "center"};
    // The box frames five cells: it starts at 200 - 22 = 178 and 160 - 22 = 138 and is 5 * 44 =
    // 220 wide. The last two numbers are the first and last letter, 1 to 5 for APPLE; HOUSE is 11
    // to 15, two rows or 88 lower.
    g.addAnswer({1, 178, 138, 220, 44, 1, 5}, tick);
    tick.y = 240;
    g.addAnswer({2, 178, 226, 220, 44, 11, 15}, tick);
    Tools::addCustomText(g, "apple", 690, 155, 160, 32, "Arial", 24, 0x1F3A93);
    Tools::addCustomText(g, "house", 690, 245, 160, 32, "Arial", 24, 0x1F3A93);
  };
  ConfiguredGame<CryptexGame> scene("cryptex", where, configure);
  auto& app = scene.app;
  auto& game = scene.game;
  ASSERT_EQ(game->letterObj().size(), 20u);
  // Indices 10 and 14 are letters 11 and 15. Tapping the two ends of HOUSE is enough to solve the
  // second answer.
  tapObject(app, *game->letterObj()[10]);
  tapObject(app, *game->letterObj()[14]);
  EXPECT_TRUE(game->answerObj()[1]->solved());
  // Only the first end of APPLE is tapped, so the picture shows one solved word and one begun.
  tapObject(app, *game->letterObj()[0]);
  app.screenshot("game-word-grid.png");
  EXPECT_FALSE(app.traces().contains("not found"));
  game->unload();
}

TEST(GameScreenshots, TeamQuiz) {
  const auto* row = GameObjectTable::row(4);
  ASSERT_TRUE(row);
  AssetDeclarations d;
  files::declareTeamQuizFolder(d, gameFolder(4), row->words);
  HeadlessApp app;
  GameServices fakes;
  fakes.shell.appDir = demoFolder("quiz", d);
  fakes.shell.pos = {1, "game", 1, 1, 4};
  auto page = openPage(app);
  auto game = ChoosingGame::create();
  page->add(game);
  app.advance(300);
  ASSERT_EQ(game->buttons().size(), 4u);
  ASSERT_EQ(game->teams().size(), 2u);
  // Red answers right; Blue's turn comes with the next question.
  for (auto& b : game->buttons())
    if (b->name() == game->currentQuestion()->correctAnswer()) {
      tapObject(app, *b);
      break;
    }
  // Leaves time for the answer to be dealt with and the turn to pass before the teams are read.
  app.advance(3000);
  EXPECT_EQ(game->teams()[0]->points(), 1);
  EXPECT_TRUE(game->teams()[1]->active());
  app.screenshot("game-team-quiz.png");
  EXPECT_FALSE(app.traces().contains("not found"));
  game->unload();
}

TEST(GameScreenshots, MemoryCards) {
  const auto* row = GameObjectTable::row(1);
  ASSERT_TRUE(row);
  AssetDeclarations d;
  files::declareMemoryFolder(d, gameFolder(1), row->words);
  HeadlessApp app;
  GameServices fakes;
  fakes.shell.appDir = demoFolder("memory", d);
  fakes.shell.pos = {1, "game", 1, 1, 1};
  auto page = openPage(app);
  // Fixes the deal before the cards are created.
  Tools::seedRandom(9);
  auto game = MemoryCards::create(row->words, GameObjectTable::MEMORY_HORIZONTAL_PADDING,
                                  GameObjectTable::MEMORY_VERTICAL_PADDING, GameObjectTable::MEMORY_LEFT,
                                  GameObjectTable::MEMORY_TOP);
  page->add(game);
  app.advance(300);
  ASSERT_EQ(game->cards().size(), 12u);
  // Looks a card up by its face, since its place depends on the deal. An unknown face gives a null
  // pointer, which the callers below dereference at once, so they must name faces of the row's
  // words.
  auto find = [&](const std::string& face) {
    for (auto& c : game->cards())
      if (c->faceName() == face) return c;
    return MemoryCardPtr();
  };
  const std::string w0 = row->words[0], w1 = row->words[1];
  for (const auto& face : {w0 + "_picture", w0 + "_word"}) {
    tapObject(app, *find(face));
    app.advance(700);
  }
  // Lets the pair's word and blink run out. A tap made before that is ignored, and the third card
  // would stay face down in the picture.
  app.advance(3000);
  tapObject(app, *find(w1 + "_word"));
  app.advance(700);
  app.screenshot("game-memory-cards.png");
  EXPECT_FALSE(find(w0 + "_word")->reacting());
  EXPECT_FALSE(app.traces().contains("not found"));
  game->unload();
}

TEST(GameScreenshots, BoardRace) {
  const auto* row = GameObjectTable::row(5);
  ASSERT_TRUE(row);
  AssetDeclarations d;
  files::declareBoardRaceFolder(d, gameFolder(5), row->words);
  HeadlessApp app;
  GameServices fakes;
  fakes.shell.appDir = demoFolder("race", d);
  fakes.shell.pos = {1, "game", 1, 1, 5};
  auto page = openPage(app);
  auto game = SnakesAndLadders::create(row->words);
  page->add(game);
  app.advance(500);
  tapObject(app, *game->sprChooseNumberOfPlayers()->getChildByName("three"));
  app.advance(500);
  // Set directly, so no throws have to be played to get the pawn there.
  game->movingPawns()[0]->currentCell = 6;  // red has come a long way
  // Seeded just before the spin, so the throw does not depend on random numbers used up earlier.
  Tools::seedRandom(4);
  tapObject(app, *game->spinSprite()->getChildAt(0));
  // Time for the spin and the pawn's move to finish; the group must be back at x 0 by then.
  app.advance(6000);
  EXPECT_DOUBLE_EQ(game->group()->x(), 0);
  app.screenshot("game-board-race.png");
  EXPECT_FALSE(app.traces().contains("not found"));
  game->unload();
}
