/*
 * Plays a word-search game by simulated taps in a headless application and checks what the player
 * would see and hear. GridScene prepares a temporary asset folder, fake services and an empty
 * page, but no game yet. A test may first change the fakes and must then call open(), which sets
 * up the game by hand and puts it on the page. After that touch() taps two letters, the start and
 * end of one attempt, and the test reads visibility, alpha and the counters in the fakes. Those
 * counters run on through a test, so later checks expect running totals.
 */
#include <gtest/gtest.h>

#include "GameTestSupport.hpp"
#include "engine/audio/Sound.hpp"
#include "engine/display/Stage.hpp"
#include "exercises/wordGrid/CryptexGame.hpp"

using namespace ebook;
using namespace game_testing;
using testing_support::HeadlessApp;
using B = ExerciseNaviBar::Button;

namespace {
const char* kObj = "assets/books/book1/unit/6/part1/obj2";

// A grid of 4 columns by 3 rows, letters 1 to 12 row by row; three words: 1 to 4 along
// the first row, 1 to 9 down the first column, 6 to 8 along the second row.
struct GridScene {
  HeadlessApp app;
  GameServices fakes;
  GameFixture fixture{"cryptex"};
  std::shared_ptr<TestPage> page;
  std::shared_ptr<CryptexGame> game;

  // Stops short of creating the game, so that a test can still set the exercise count or the
  // screen id, which have to be in place before open().
  GridScene() {
    // Word pictures span their cells, which are 50 apart and 40 wide: four letters make 3 * 50 +
    // 40 = 190, three make 2 * 50 + 40 = 140.
    fixture.atlas(kObj, CryptexGame::atlasName(),
                  {{"letter", 40, 40, 0xF1C40FFF}, {"answer_1", 190, 40, 0x27AE6080}, {"answer_2", 40, 140, 0x2980B980},
                   {"answer_3", 140, 40, 0xE74C3C80}});
    fixture.picture(kObj, {"cryptex_BG", 300, 250, 0xEEEEEEFF});
    fixture.picture(kObj, {"cryptex_rubrik", 500, 40, 0x2E86DEFF});
    fixture.picture(kObj, {"audio_on", 48, 48, 0x33CC33FF});
    fixture.picture(kObj, {"audio_off", 48, 48, 0xCC3333FF});
    fixture.sound(kObj, "song", 600);
    fakes.useFolder(fixture);
    fakes.shell.pos = {1, "unit", 6, 1, 2};
    fakes.shell.screenID = "0|1|3|unit|6|1|2";
    page = openPage(app);
  }
  void open() {
    game = CryptexGame::create();
    game->setBackgroundExists(true);
    game->setBackgroundX(60);
    game->setBackgroundY(60);
    game->setBackgroundPercent(1);
    game->setRubrikExists(true);
    game->setRubrikX(60);
    game->setRubrikY(5);
    game->setRubrikPercent(1);
    // The id gives the cell: id 6 has column 5 % 4 = 1 and row 5 / 4 = 1, so it is placed at 150,
    // 150. These are centres, not corners, as the bounds check in the first test shows.
    for (int id = 1; id <= 12; ++id) game->addLetter({id, 100.0 + 50 * ((id - 1) % 4), 100.0 + 50 * ((id - 1) / 4), 40, 40});
    CryptexCheckParams tick{"\u2713", "Arial", 30, 0x27AE60, true, 0, 0, 40, 40, "center", "center"};
    tick.x = 500, tick.y = 80;
    // Unlike the letters, a word is placed by its top left corner: 100 - 20 = 80 for one starting
    // at letter 1. The last two numbers are the ids of its first and last letter.
    game->addAnswer({1, 80, 80, 190, 40, 1, 4}, tick);
    tick.y = 130;
    game->addAnswer({2, 80, 80, 40, 140, 1, 9}, tick);
    tick.y = 180;
    game->addAnswer({3, 130, 130, 140, 40, 6, 8}, tick);
    page->add(game);
    app.advance(100);
  }
  // Ids start at 1 and the list at 0. Both accessors need open() to have run, since the game
  // pointer is null before it, and an id within the list, since the index is not checked.
  CryptexLetter& letter(int id) { return *game->letterObj()[static_cast<std::size_t>(id - 1)]; }
  CryptexAnswer& answer(int id) { return *game->answerObj()[static_cast<std::size_t>(id - 1)]; }
  void touch(int a, int b) {
    tapObject(app, letter(a));
    tapObject(app, letter(b));
  }
};
}  // namespace

TEST(WordGrid, BuildsHiddenWordsAndInvisibleLetters) {
  GridScene s;
  s.open();
  auto& g = *s.game;
  // Background, rubric, three check marks and answers, twelve letters, the toggle.
  ASSERT_EQ(g.numChildren(), 2 + 6 + 12 + 1);
  EXPECT_EQ(g.getChildAt(0)->name(), "cryptex_BG");
  EXPECT_EQ(g.getChildAt(1)->name(), "cryptex_rubrik");
  for (int id = 1; id <= 3; ++id) {
    // Each word follows its own check mark, so word 3 has its mark at index 6 and itself at 7, and
    // the twelve letters come after all the pairs.
    EXPECT_EQ(g.getChildAt(2 * id), s.answer(id).check());
    EXPECT_EQ(g.getChildAt(2 * id + 1).get(), &s.answer(id));
    EXPECT_FALSE(s.answer(id).visible());
    EXPECT_FALSE(s.answer(id).check()->visible());
  }
  for (int id = 1; id <= 12; ++id) {
    EXPECT_DOUBLE_EQ(s.letter(id).alpha(), 0);
    EXPECT_TRUE(s.letter(id).useHandCursor());
  }
  engine::Rect b = s.letter(6).getBounds(&g);
  EXPECT_DOUBLE_EQ(b.x + b.width / 2, 150) << "centred on its cell";
  EXPECT_DOUBLE_EQ(b.y + b.height / 2, 150);
  // A negative index counts from the end, so this also proves that the toggle lies on top.
  EXPECT_EQ(g.getChildAt(-1), g.audioButton());
  EXPECT_DOUBLE_EQ(g.audioButton()->x(), 970);
  EXPECT_DOUBLE_EQ(g.audioButton()->y(), 520);
  EXPECT_TRUE(g.song()->isPlaying());
  g.unload();
}

TEST(WordGrid, AWordIsFoundFromItsFirstLetterToItsLast) {
  GridScene s;
  s.open();
  auto& g = *s.game;
  tapObject(s.app, s.letter(1));
  EXPECT_DOUBLE_EQ(s.letter(1).alpha(), 1) << "the first letter shows its highlight";
  EXPECT_EQ(g.currLetter().get(), &s.letter(1));
  // The second tap closes the attempt even on the same letter. The pair 1 to 1 is no word, so the
  // wrong sound plays and both the pending letter and its highlight are cleared.
  tapObject(s.app, s.letter(1));  // the same letter twice
  EXPECT_EQ(s.fakes.sounds.wrong, 1);
  EXPECT_FALSE(g.currLetter());
  EXPECT_DOUBLE_EQ(s.letter(1).alpha(), 0);

  s.touch(4, 1);  // backwards
  EXPECT_EQ(s.fakes.sounds.wrong, 2);
  EXPECT_FALSE(s.answer(1).solved());

  s.touch(1, 4);
  EXPECT_EQ(s.fakes.sounds.correct, 1);
  EXPECT_TRUE(s.answer(1).visible());
  EXPECT_TRUE(s.answer(1).check()->visible());
  EXPECT_DOUBLE_EQ(s.letter(1).alpha(), 0);
  EXPECT_FALSE(g.isSolved);

  s.touch(1, 4);  // found again: the correct sound, nothing else
  EXPECT_EQ(s.fakes.sounds.correct, 2);
  EXPECT_FALSE(s.answer(2).solved());
  EXPECT_TRUE(s.app.traces().contains("Cryptex Execise, Letter 4 Clicked"));
  g.unload();
}

TEST(WordGrid, TheLastFindCelebratesOnlyAsTheOnlyExercise) {
  // A fresh scene for each count, because the count has to be set before the game opens.
  for (int exercises : {1, 2}) {
    GridScene s;
    s.fakes.shell.exerciseCount = exercises;
    s.open();
    s.touch(1, 9);
    s.touch(6, 8);
    EXPECT_FALSE(s.game->isSolved);
    // The words are found in the order 2, 3, 1: the last one found completes the game, whichever
    // it is.
    s.touch(1, 4);
    EXPECT_TRUE(s.game->isSolved);
    EXPECT_EQ(s.fakes.shell.bravos, exercises == 1 ? 1 : 0);
    EXPECT_EQ(s.fakes.bar.stateText(B::ShowAll) == "disabled", exercises == 1);
    EXPECT_EQ(s.letter(3).useHandCursor(), exercises != 1) << "alone, the letters go inert";
    // With a second exercise on the page the solved game still takes taps, so this one starts a
    // new attempt; alone, it leaves no pending letter.
    tapObject(s.app, s.letter(3));
    EXPECT_EQ(static_cast<bool>(s.game->currLetter()), exercises != 1);
    s.game->unload();
  }
}

TEST(WordGrid, ShowAllShowsTheWordsAndHideAllKeepsOnlyTheFoundOnes) {
  GridScene s;
  s.open();
  auto& g = *s.game;
  s.touch(6, 8);
  tapObject(s.app, s.letter(5));  // an attempt under way

  g.showAll();
  for (int id = 1; id <= 3; ++id) EXPECT_TRUE(s.answer(id).visible());
  EXPECT_FALSE(s.answer(1).check()->visible()) << "no check mark for a word not found";
  EXPECT_TRUE(s.answer(3).check()->visible());
  // Only the highlight goes; the pending letter itself is kept, which lets hideAll() bring the
  // highlight back below.
  EXPECT_DOUBLE_EQ(s.letter(5).alpha(), 0);
  EXPECT_FALSE(s.letter(2).useHandCursor());
  tapObject(s.app, s.letter(2));
  EXPECT_EQ(g.currLetter().get(), &s.letter(5)) << "the letters are inert; the attempt stays";

  g.hideAll();
  EXPECT_FALSE(s.answer(1).visible());
  EXPECT_FALSE(s.answer(2).visible());
  EXPECT_TRUE(s.answer(3).visible());
  EXPECT_TRUE(s.answer(3).check()->visible());
  EXPECT_DOUBLE_EQ(s.letter(5).alpha(), 1) << "the pending first letter shows again";
  EXPECT_DOUBLE_EQ(s.letter(6).alpha(), 0);
  EXPECT_TRUE(s.letter(2).useHandCursor());
  // Completes the attempt begun on letter 5 before showAll(). A total of one wrong sound also
  // shows that the tap on the inert letter 2 was not counted as an attempt.
  tapObject(s.app, s.letter(9));
  EXPECT_EQ(s.fakes.sounds.wrong, 1);  // 5 to 9 is no word
  g.unload();
}

TEST(WordGrid, OnTheNamedScreenTheWordsLieBeneathTheBackground) {
  GridScene s;
  // Has to come before open(), which builds the display list in the order this screen calls for.
  s.fakes.shell.screenID = CryptexGame::ANSWERS_BENEATH_SCREEN;
  s.open();
  auto& g = *s.game;
  // Answers 1, 2, 3 beneath the background, a later one above an earlier one.
  EXPECT_EQ(g.getChildAt(0).get(), &s.answer(1));
  EXPECT_EQ(g.getChildAt(1).get(), &s.answer(2));
  EXPECT_EQ(g.getChildAt(2).get(), &s.answer(3));
  EXPECT_EQ(g.getChildAt(3)->name(), "cryptex_BG");
  s.touch(1, 4);
  EXPECT_TRUE(s.answer(1).visible());
  g.unload();
}

TEST(WordGrid, UnloadStopsTheSongAndReleasesLettersAndWords) {
  GridScene s;
  s.open();
  // Leaves an attempt pending, so that the last check can show that unloading drops it.
  tapObject(s.app, s.letter(2));
  // Held here so that the song can still be asked after the page has let go of the game's parts.
  auto song = s.game->song();
  s.page->unload();
  EXPECT_FALSE(song->isPlaying());
  // Drops earlier traces, so the check below sees only what is written after the unload.
  s.app.traces().clear();
  s.app.advance(2000);
  EXPECT_EQ(engine::SoundMixer::playingCount(), 0u);
  EXPECT_FALSE(s.app.traces().contains("BackGround Sound Completed"));
  EXPECT_EQ(s.game->numChildren(), 0);
  EXPECT_FALSE(s.game->currLetter());
}
