/*
 * Plays a board race on a generated page and checks turns, pawn moves, word questions, the win and
 * what is left after unloading. RaceScene makes the art and sounds, opens the page and offers
 * open(), spin() and answer(), which tap as a player would and then move the clock past the
 * animations that follow. Chance is taken out by seeding the shared random generator just before a
 * spin: a draw r from 0 to 5 moves the pawn r + 1 places. Cells count from 0, with -1 for a pawn
 * still at its start, while players count from 1.
 */
#include <gtest/gtest.h>

#include <set>

#include "GameTestSupport.hpp"
#include "engine/audio/Sound.hpp"
#include "engine/display/Stage.hpp"
#include "exercises/capabilities/ExerciseCapabilities.hpp"
#include "games/snakesAndLadders/SnakesAndLadders.hpp"
#include "utilities/Tools.hpp"

using namespace ebook;
using namespace game_testing;
using testing_support::HeadlessApp;
using B = ExerciseNaviBar::Button;
using S = SnakesAndLadders;

namespace {
const char* kObj = "assets/books/book1/game/1/part1/obj5";
const std::vector<std::string> kWords{"mother", "father", "sister", "brother", "grandma", "grandpa", "baby", "uncle"};
// Lengths of the generated number and word sounds. The waits below add 50 ms to them, so a changed
// length carries through to the steps that depend on it.
constexpr double kDiceMs = 300, kWordMs = 400;

// A seed whose first draw of 0 to 5 is r.
std::uint32_t seedFor(int r) {
  // Tries seeds from 1 upwards until one gives r, so r has to lie within 0 to 5 or the search
  // finds no match. The test draw uses up the generator's first number, which is why callers seed
  // again with the result.
  for (std::uint32_t seed = 1;; ++seed) {
    Tools::seedRandom(seed);
    if (static_cast<int>(Tools::randomNumberBetween(0, 5)) == r) return seed;
  }
}

// Members are destroyed in reverse order, so the game and the page go before the fixture, the
// fakes and the app they were set up with.
struct RaceScene {
  HeadlessApp app;
  GameServices fakes;
  GameFixture fixture{"race"};
  std::shared_ptr<TestPage> page;
  std::shared_ptr<SnakesAndLadders> game;
  std::vector<std::string> words;

  explicit RaceScene(const std::vector<std::string>& words = kWords) : words(words) {
    std::vector<Region> regions{{"spinBG", 130, 130, 0xBDC3C7FF}, {"button", 300, 160, 0xFFFFFFFF},
                                {"ab_button_0", 70, 70, 0x9B59B6FF}, {"ab_button_1", 70, 70, 0x8E44ADFF},
                                {"pawn_red", 36, 48, 0xE74C3CFF},  {"pawn_blue", 36, 48, 0x3498DBFF},
                                {"pawn_green", 36, 48, 0x2ECC71FF}, {"pawn_purple", 36, 48, 0x9B59B6FF},
                                {"frame", 520, 220, 0xF5F5DCFF},   {"two", 110, 90, 0xF39C12FF},
                                {"three", 110, 90, 0xF39C12FF},    {"four", 110, 90, 0xF39C12FF}};
    // Faces and number sounds are named from 1 while draws start at 0: a draw of 5 belongs to
    // spin_6 and dice_6.
    for (int i = 1; i <= 6; ++i) {
      regions.push_back({"spin_" + std::to_string(i), 28, 28, 0x2C3E50FF});
      fixture.sound(S::DICE_FOLDER, "dice_" + std::to_string(i), kDiceMs);
    }
    // Goes through kWords, not the list passed in, so a scene with a shorter list still has art
    // and sound for all eight words. A list with a word from outside kWords would have neither.
    for (const auto& w : kWords) {
      regions.push_back({w, 300, 160, 0x95A5A6FF});
      fixture.sound(kObj, w, kWordMs);
    }
    fixture.atlas(kObj, "board", regions);
    fixture.picture(kObj, {"background", 1024, 582, 0xFDF5E6FF});
    fixture.picture(kObj, {"audio_on", 48, 48, 0x33CC33FF});
    fixture.picture(kObj, {"audio_off", 48, 48, 0xCC3333FF});
    fixture.sound(kObj, "song", 5000);
    fakes.useFolder(fixture);
    // Repeats the parts of kObj: book1, game, 1, part1, obj5.
    fakes.shell.pos = {1, "game", 1, 1, 5};
    page = openPage(app);
  }
  // With 0 the panel stays up and no player count is chosen, for tests that look at the board
  // first or tap the panel themselves. Otherwise 2 and 3 pick their own button and any other
  // number picks "four".
  void open(int players = 2) {
    game = SnakesAndLadders::create(words);
    page->add(game);
    app.advance(400);  // loaded, the player panel in place
    if (players) {
      tapObject(app, *game->sprChooseNumberOfPlayers()->getChildByName(players == 2 ? "two" : players == 3 ? "three" : "four"));
      app.advance(350);
    }
  }
  // Spins r (0 to 5), waits for the glide and the spoken number, and the panel.
  void spin(int r) {
    // Seeding comes directly before the tap so that the spin takes the first number of the new
    // seed; another draw in between would change the result.
    Tools::seedRandom(seedFor(r));
    tapObject(app, *game->spinSprite()->getChildAt(0));
    // The stages follow one another, so each gets its own wait: the spin, the pawn's glide, the
    // spoken number, then the question panel sliding in. On return the question can be answered.
    app.advance(S::SPIN_SECONDS * 1000 + 100);
    app.advance(S::GLIDE_SECONDS * 1000 + 50);
    app.advance(kDiceMs + 50);
    app.advance(S::PANEL_SECONDS * 1000 + 50);
  }
  void answer(bool right) {
    // The side of the right picture is not fixed, so the wrong one is found as whichever button is
    // not correctButton(). With a list that has no decoy that button is hidden, so only
    // answer(true) makes sense there.
    auto& b = right ? *game->correctButton() : (game->correctButton() == game->cmdAnswer1() ? *game->cmdAnswer2() : *game->cmdAnswer1());
    tapObject(app, b);
    // Leaves time for a wrong answer's glide back and then for the panel to slide out, so the next
    // player can spin on return.
    app.advance(S::GLIDE_SECONDS * 1000 + 50);
    app.advance(S::PANEL_SECONDS * 1000 + 50);
  }
  Pawn& pawn(int player) { return *game->movingPawns()[static_cast<std::size_t>(player - 1)]; }
  // Adds the player's own offset to the cell's position, since pawns sharing a cell stand at
  // different points. The cell must be 0 or more: the start, -1, is no index into positions().
  engine::Point cellPoint(int cell, int player) {
    const auto& c = S::positions()[static_cast<std::size_t>(cell)];
    const auto& p = S::players()[static_cast<std::size_t>(player - 1)];
    return {c.x + p.offset.x, c.y + p.offset.y};
  }
};
}  // namespace

TEST(BoardRace, BuildsTheBoardAndWaitsForThePlayers) {
  RaceScene s;
  s.open(0);
  auto& g = *s.game;
  EXPECT_EQ(s.fakes.bar.stateText(B::Wordlist), "disabled");
  // Background, question panel, spinner, four markers, four pawns, player panel, toggle.
  ASSERT_EQ(g.numChildren(), 13);
  EXPECT_EQ(g.getChildAt(0)->name(), "background");
  EXPECT_EQ(g.getChildAt(1), g.group());
  EXPECT_EQ(g.getChildAt(2), g.spinSprite());
  // Markers take places 3 to 6 and pawns 7 to 10, which puts the player panel at 11 and the toggle
  // at 12.
  EXPECT_EQ(g.getChildAt(3), g.startMarkers()[0]);
  EXPECT_DOUBLE_EQ(g.startMarkers()[0]->alpha(), 0.5);
  EXPECT_EQ(g.getChildAt(7), g.movingPawns()[0]);
  EXPECT_EQ(g.getChildAt(11), g.sprChooseNumberOfPlayers());
  EXPECT_EQ(g.getChildAt(12), g.audioButton());
  EXPECT_DOUBLE_EQ(g.audioButton()->x(), 950);
  EXPECT_DOUBLE_EQ(g.audioButton()->y(), 10);
  EXPECT_DOUBLE_EQ(g.group()->x(), -400);
  engine::Point centre = centreOf(*g.spinSprite()->getChildAt(0));
  EXPECT_DOUBLE_EQ(centre.x, 215);
  EXPECT_DOUBLE_EQ(centre.y, 450 + 70);
  for (auto& n : g.spinNumberImages()) EXPECT_EQ(n->color(), 0x888888u);
  // Centred vertically: the 220 high frame on the 582 high background leaves 181 above it.
  EXPECT_DOUBLE_EQ(g.sprChooseNumberOfPlayers()->y(), (582 - 220) / 2.0);
  EXPECT_DOUBLE_EQ(s.pawn(1).x(), 451);
  EXPECT_DOUBLE_EQ(g.movingPawns()[3]->y(), 157);
  EXPECT_TRUE(g.song()->isPlaying());
  EXPECT_EQ(g.images().size(), 8u);

  // No pawn to move: the spinner does not react.
  tapObject(s.app, *g.spinSprite()->getChildAt(0));
  s.app.advance(500);
  EXPECT_DOUBLE_EQ(g.spinSprite()->rotation(), 0);
  EXPECT_FALSE(ExerciseCapabilities::showAll(&g));
  g.unload();
}

TEST(BoardRace, TwoPlayersTakeTurnsRedAndBlue) {
  RaceScene s;
  s.open(0);
  auto& g = *s.game;
  tapObject(s.app, *g.sprChooseNumberOfPlayers()->getChildByName("two"));
  tapObject(s.app, *g.sprChooseNumberOfPlayers()->getChildByName("four"));  // the panel is leaving: not counted
  s.app.advance(350);
  EXPECT_EQ(g.numPlayers(), 2);
  EXPECT_DOUBLE_EQ(g.sprChooseNumberOfPlayers()->y(), 800);
  // Index 2 is the third player's pawn and index 3 the fourth player's marker, both out of a game
  // for two.
  EXPECT_FALSE(g.movingPawns()[2]->visible());
  EXPECT_FALSE(g.startMarkers()[3]->visible());
  EXPECT_TRUE(g.movingPawns()[1]->visible());
  EXPECT_EQ(g.currentPlayer(), 1);
  EXPECT_EQ(g.pawnToMove(), g.movingPawns()[0]);
  EXPECT_EQ(glowColour(*g.movingPawns()[0]), 0x0000FF);
  EXPECT_DOUBLE_EQ(glowBlur(*g.movingPawns()[0]), 5);
  EXPECT_EQ(glowColour(*g.startMarkers()[0]), 0x0000FF);
  EXPECT_EQ(glowColour(*g.movingPawns()[1]), -1);

  std::vector<int> turns;
  for (int i = 0; i < 3; ++i) {
    s.spin(0);
    s.answer(true);
    // Read after the answer, so it names who moves next: red's turn gives 2, blue's gives 1, red's
    // second gives 2 again.
    turns.push_back(g.currentPlayer());
  }
  EXPECT_EQ(turns, (std::vector<int>{2, 1, 2}));
  EXPECT_EQ(glowColour(*g.movingPawns()[1]), 0x0000FF);
  EXPECT_EQ(glowColour(*g.movingPawns()[0]), -1);
  g.unload();
}

// Drawing 6 from the start reaches cell 5; the number is spoken, then the question.
TEST(BoardRace, ASpinMovesThePawnAndAsksAWord) {
  RaceScene s;
  s.open();
  auto& g = *s.game;
  // Goes through the stages by hand instead of calling spin(), because the checks below look at
  // the game between them.
  Tools::seedRandom(seedFor(5));
  tapObject(s.app, *g.spinSprite()->getChildAt(0));
  EXPECT_FALSE(g.spinnerReacts());
  s.app.advance(1000);
  tapObject(s.app, *g.spinSprite()->getChildAt(0));  // while it spins: nothing
  s.app.advance(2100);
  // A draw of 5 is five steps of 60 degrees. Turning 300 degrees back ends at the same angle as 60
  // degrees forward, which is kPi / 3.
  EXPECT_NEAR(g.spinSprite()->rotation(), engine::kPi / 3, 1e-6) << "turned 300 degrees back from its first orientation";
  EXPECT_EQ(g.spinNumberImages()[5]->color(), 0xFFFFFFu);
  EXPECT_EQ(g.spinNumberImages()[0]->color(), 0x888888u);
  EXPECT_EQ(g.placesToMove(), 6);
  // The cell is already set here, -1 + 6 = 5, before the wait that lets the pawn arrive. Code that
  // needs the pawn's place on screen has to wait for the glide as well.
  EXPECT_EQ(s.pawn(1).currentCell, 5);
  EXPECT_EQ(s.pawn(1).previousCell, -1);
  s.app.advance(350);
  EXPECT_DOUBLE_EQ(s.pawn(1).x(), s.cellPoint(5, 1).x);
  EXPECT_DOUBLE_EQ(s.pawn(1).y(), s.cellPoint(5, 1).y);
  ASSERT_TRUE(g.soundChannel);
  EXPECT_NE(g.soundChannel->sound()->name().find("dice_6"), std::string::npos);
  EXPECT_DOUBLE_EQ(g.group()->x(), -400) << "the question waits for the number";
  s.app.advance(kDiceMs + 50);
  EXPECT_NE(g.soundChannel->sound()->name().find(g.correctWord()), std::string::npos) << "the word is spoken";
  s.app.advance(350);
  EXPECT_DOUBLE_EQ(g.group()->x(), 0);
  EXPECT_EQ(g.correctWord(), g.images().back()) << "the last word of the shuffled list";
  EXPECT_NE(g.decoyWord(), g.correctWord());
  EXPECT_EQ(g.abuttons()->name(), g.correctWord());
  EXPECT_DOUBLE_EQ(g.abuttons()->scaleX(), 0.8);
  auto atlas = g.assets->getTextureAtlas("board");
  EXPECT_EQ(g.correctButton()->texture(), atlas->getTexture(g.correctWord()));
  auto& other = g.correctButton() == g.cmdAnswer1() ? *g.cmdAnswer2() : *g.cmdAnswer1();
  EXPECT_EQ(other.texture(), atlas->getTexture(g.decoyWord()));

  // The word button replays the word, on its second frame while it plays.
  tapObject(s.app, *g.abuttons());
  EXPECT_EQ(g.abuttons()->currentFrame(), 1);
  s.app.advance(kWordMs + 50);
  EXPECT_EQ(g.abuttons()->currentFrame(), 0);
  g.unload();
}

TEST(BoardRace, AWrongAnswerSendsThePawnBack) {
  RaceScene s;
  s.open();
  auto& g = *s.game;
  s.spin(2);  // red to cell 2
  s.answer(false);
  EXPECT_EQ(s.fakes.sounds.wrong, 1);
  EXPECT_EQ(s.pawn(1).currentCell, -1);
  EXPECT_DOUBLE_EQ(s.pawn(1).x(), 451) << "back on its start spot";
  EXPECT_DOUBLE_EQ(s.pawn(1).y(), 98);
  EXPECT_EQ(g.currentPlayer(), 2);
  EXPECT_TRUE(g.spinnerReacts());
  EXPECT_DOUBLE_EQ(g.group()->x(), -400);

  s.spin(3);  // blue to cell 3, right
  s.answer(true);
  EXPECT_EQ(s.fakes.sounds.correct, 1);
  s.spin(1);  // red to cell 1
  s.answer(true);
  // A pawn that has left the start shows that a wrong answer undoes just the last move: 3 + 5 = 8,
  // then back to 3 and not to -1. Red's turn in between is needed to bring blue round again.
  s.spin(4);  // blue from 3 to 8, wrong: back to 3
  EXPECT_EQ(s.pawn(2).currentCell, 8);
  s.answer(false);
  EXPECT_EQ(s.pawn(2).currentCell, 3);
  EXPECT_DOUBLE_EQ(s.pawn(2).x(), s.cellPoint(3, 2).x);
  EXPECT_DOUBLE_EQ(s.pawn(2).y(), s.cellPoint(3, 2).y);
  g.unload();
}

TEST(BoardRace, OnlyARightAnswerOnTheLastCellWins) {
  RaceScene s;
  s.open();
  auto& g = *s.game;
  // Sets only the number and leaves the sprite where it is; the spin counts on from currentCell.
  // 17 + 5 would be 22, so the move is cut short at 19, the last cell.
  s.pawn(1).currentCell = 17;
  s.spin(4);  // 5 places from 17: stops on 19
  EXPECT_EQ(s.pawn(1).currentCell, 19);
  EXPECT_DOUBLE_EQ(s.pawn(1).x(), s.cellPoint(19, 1).x);
  s.answer(false);
  EXPECT_EQ(s.pawn(1).currentCell, 17) << "back to the cell it came from";
  EXPECT_EQ(s.fakes.shell.bravos, 0);
  s.spin(0);  // blue
  s.answer(true);
  // Reaches the last cell by an exact count this time, 17 + 2 = 19, where the first attempt
  // overshot it.
  s.spin(1);  // red from 17 to 19
  s.answer(true);
  EXPECT_TRUE(g.isOver());
  EXPECT_EQ(s.fakes.shell.bravos, 1);
  EXPECT_DOUBLE_EQ(g.group()->x(), 0) << "the panel stays in view";
  EXPECT_FALSE(g.answersReact());
  // Tried on a finished game: the two right answers counted below are blue's and red's winning
  // one, so a third sound or a second bravo would mean the game still reacts.
  s.answer(true);
  tapObject(s.app, *g.spinSprite()->getChildAt(0));
  s.app.advance(500);
  EXPECT_EQ(s.fakes.sounds.correct, 2);
  EXPECT_EQ(s.fakes.shell.bravos, 1);
  EXPECT_EQ(s.pawn(1).currentCell, 19);
  g.unload();
}

// Eight questions ask the eight words once each, from the end of the shuffled list;
// the ninth starts the same order again; the decoy is never the word asked.
TEST(BoardRace, EightQuestionsAskEightDifferentWords) {
  RaceScene s;
  s.open();
  auto& g = *s.game;
  std::vector<std::string> asked;
  for (int i = 0; i < 9; ++i) {
    s.spin(0);
    asked.push_back(g.correctWord());
    EXPECT_NE(g.decoyWord(), g.correctWord());
    EXPECT_NE(std::find(kWords.begin(), kWords.end(), g.decoyWord()), kWords.end());
    s.answer(false);  // everyone stays near the start
  }
  // A set drops repeats, so it holds eight entries only if the first eight questions were all
  // different.
  std::set<std::string> firstCycle(asked.begin(), asked.begin() + 8);
  EXPECT_EQ(firstCycle.size(), 8u);
  EXPECT_EQ(asked[8], asked[0]);
  // Read after nine questions and walked backwards, so this also relies on the game leaving its
  // shuffled list in place while it asks from the end.
  std::vector<std::string> expected(g.images().rbegin(), g.images().rend());
  EXPECT_EQ(std::vector<std::string>(asked.begin(), asked.begin() + 8), expected);
  g.unload();
}

// A list without a second word has no decoy: the question offers the right picture
// alone and says so in the trace, rather than the same picture twice; the decoy comes
// back with a list that has one.
TEST(BoardRace, AListWithoutASecondWordOffersNoDecoy) {
  // The second list has two entries but one word, so a decoy has to differ by its text and not
  // merely by its place in the list.
  for (const auto& list : {std::vector<std::string>{"mother"}, std::vector<std::string>{"mother", "mother"}}) {
    SCOPED_TRACE(list.size());
    RaceScene s(list);
    s.open();
    auto& g = *s.game;
    s.spin(0);
    EXPECT_EQ(g.correctWord(), "mother");
    EXPECT_EQ(g.decoyWord(), "");
    EXPECT_TRUE(s.app.traces().contains("SnakesAndLadders, no decoy: the word list holds no word but mother"));
    auto& decoy = g.correctButton() == g.cmdAnswer1() ? *g.cmdAnswer2() : *g.cmdAnswer1();
    EXPECT_TRUE(g.correctButton()->visible());
    EXPECT_FALSE(decoy.visible());
    s.answer(true);
    EXPECT_EQ(s.fakes.sounds.correct, 1);
    g.unload();
  }
  // Two equal entries beside a different one: when "mother" is asked the decoy can only be
  // "father", and the other way round. Both pictures must be visible for each of the three
  // questions.
  RaceScene s({"mother", "mother", "father"});
  s.open();
  for (int i = 0; i < 3; ++i) {
    s.spin(0);
    EXPECT_NE(s.game->decoyWord(), s.game->correctWord()) << i;
    EXPECT_FALSE(s.game->decoyWord().empty()) << i;
    EXPECT_TRUE(s.game->cmdAnswer1()->visible() && s.game->cmdAnswer2()->visible()) << i;
    s.answer(false);
  }
  s.game->unload();
}

TEST(BoardRace, LeavingMidSpinStopsEverything) {
  RaceScene s;
  s.open();
  Tools::seedRandom(seedFor(3));
  tapObject(s.app, *s.game->spinSprite()->getChildAt(0));
  s.app.advance(1500);
  // Fetched before the unload, so the sound can still be asked about afterwards.
  auto song = s.game->song();
  s.page->unload();
  EXPECT_FALSE(song->isPlaying());
  // Cleared after the unload so that the last check sees only what is traced later. The song lasts
  // 5000 ms and has already played for a while, so if it were still running it would reach its end
  // within the next wait.
  s.app.traces().clear();
  s.app.advance(5000);
  EXPECT_EQ(engine::SoundMixer::playingCount(), 0u);
  // The spin was cut off at 1500 ms; an empty juggler shows that neither it nor another animation
  // outlives the page.
  EXPECT_EQ(s.app.runtime().juggler().numObjects(), 0u);
  EXPECT_EQ(s.game->numChildren(), 0);
  EXPECT_FALSE(s.app.traces().contains("BackGround Sound Completed"));
}
