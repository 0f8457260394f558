/*
 * Plays the exercise in which a start picture is tapped and then its target in the scene. Five
 * pairs are set up on a fixture folder, and taps on the two lists of objects drive the selection,
 * the right and wrong sounds and the solved state. Results are read from the objects'
 * transparency, glow and order among the children, and from the recording fakes. The game must be
 * configured before it joins the page, since that is when it is built.
 */
#include <gtest/gtest.h>

#include "GameTestSupport.hpp"
#include "engine/audio/Sound.hpp"
#include "engine/display/Stage.hpp"
#include "exercises/capabilities/ExerciseCapabilities.hpp"
#include "exercises/picturePlacing/Click2ClickPictureGame.hpp"
#include "utilities/Tools.hpp"

using namespace ebook;
using namespace game_testing;
using testing_support::HeadlessApp;
using B = ExerciseNaviBar::Button;

namespace {
// Matches the shell position {1, "unit", 4, 2, 3} set by the scene; the files and the game would
// miss each other otherwise.
const char* kObj = "assets/books/book1/unit/4/part2/obj3";

struct PlacingScene {
  HeadlessApp app;
  GameServices fakes;
  GameFixture fixture{"c2cp"};
  std::shared_ptr<TestPage> page;
  std::shared_ptr<Click2ClickPictureGame> game;

  // Without a song the folder lacks that file alone, which lets a test see the toggle on its own.
  explicit PlacingScene(bool song = true) {
    std::vector<Region> regions;
    for (int id = 1; id <= 5; ++id) {
      regions.push_back({"start_" + std::to_string(id), 80, 60, 0x2980B9FF});
      regions.push_back({"end_" + std::to_string(id), 80, 60, 0xE67E22FF});
    }
    fixture.atlas(kObj, Click2ClickPictureGame::atlasName(), regions);
    fixture.picture(kObj, {"c2cp_BG", 500, 400, 0xDDEEDDFF});
    fixture.picture(kObj, {"c2cp_rubrik", 600, 40, 0x2E86DEFF});
    fixture.picture(kObj, {"audio_on", 48, 48, 0x33CC33FF});
    fixture.picture(kObj, {"audio_off", 48, 48, 0xCC3333FF});
    if (song) fixture.sound(kObj, "song", 600);
    fakes.useFolder(fixture);
    fakes.shell.pos = {1, "unit", 4, 2, 3};
    page = openPage(app);
  }
  // Five pairs: starts in a column on the left, targets in the scene.
  void open() {
    // Leaves the toggle's place unset, so the tests that use this see the default at (20, 500).
    game = Click2ClickPictureGame::create();
    game->setBackgroundExists(true);
    game->setBackgroundX(400);
    game->setBackgroundY(100);
    game->setBackgroundPercent(1);
    game->setRubrikExists(true);
    game->setRubrikX(200);
    game->setRubrikY(10);
    game->setRubrikPercent(1);
    Tools::addCustomText(*game, "1  2  3", 420, 120, 200, 30);
    for (int id = 1; id <= 5; ++id)
      game->addObjects({id, 40, 60.0 + 90 * (id - 1), 1}, {id, 420.0 + 90 * (id - 1), 250, 1});
    page->add(game);
    app.advance(100);
  }
  // Pairs are added in order of id from 1, so id 1 is entry 0.
  C2CPStartObject& start(int id) { return *game->startObj()[static_cast<std::size_t>(id - 1)]; }
  C2CPEndObject& end(int id) { return *game->endObj()[static_cast<std::size_t>(id - 1)]; }
};
}  // namespace

TEST(PicturePlacing, BuildsPairsAboveItsPicturesAndTexts) {
  PlacingScene s;
  s.open();
  auto& g = *s.game;
  // Background, rubric, custom texts, then start and target of each pair, then the toggle.
  ASSERT_EQ(g.numChildren(), 3 + 10 + 1);
  EXPECT_EQ(g.getChildAt(0)->name(), "c2cp_BG");
  EXPECT_EQ(g.getChildAt(1)->name(), "c2cp_rubrik");
  EXPECT_EQ(g.getChildAt(2), g.customTextImage);
  for (int id = 1; id <= 5; ++id) {
    // Three children lie below the pairs, at 0 to 2. Pair 1 then takes 3 and 4, pair 5 takes 11
    // and 12, and the toggle comes last at 13.
    EXPECT_EQ(g.getChildIndex(&s.start(id)), 1 + 2 * id);
    EXPECT_EQ(g.getChildIndex(&s.end(id)), 2 + 2 * id);
    // The target is hidden by alpha, not by the visible flag, because it has to keep receiving
    // taps.
    EXPECT_DOUBLE_EQ(s.end(id).alpha(), 0) << "invisible, still taking touches";
    EXPECT_TRUE(s.end(id).visible());
    EXPECT_TRUE(s.start(id).useHandCursor());
  }
  EXPECT_EQ(s.end(1).name(), C2CPEndObject::QUALIFIED_NAME);
  EXPECT_EQ(g.firstEndIndex(), 4);
  EXPECT_EQ(g.getChildAt(-1), g.audioButton());
  EXPECT_DOUBLE_EQ(g.audioButton()->x(), 20);
  EXPECT_DOUBLE_EQ(g.audioButton()->y(), 500);
  EXPECT_TRUE(g.song()->isPlaying());
  EXPECT_TRUE(g.hasShowAll());
  EXPECT_FALSE(g.isCheckable());
  // The capability answers true although isCheckable() is false, so its result says that the call
  // was taken, not that there is something to check.
  EXPECT_TRUE(ExerciseCapabilities::checkAll(&g)) << "answers the check calls and does nothing";
  g.unload();
}

TEST(PicturePlacing, SelectThenPlace) {
  PlacingScene s;
  s.open();
  auto& g = *s.game;
  tapObject(s.app, s.end(2));
  EXPECT_EQ(s.fakes.sounds.correct + s.fakes.sounds.wrong, 0) << "a target with nothing selected does nothing";

  tapObject(s.app, s.start(2));
  EXPECT_EQ(glowColour(s.start(2)), 0x0000FF);
  EXPECT_DOUBLE_EQ(glowBlur(s.start(2)), 15);
  // A second start takes over the selection without the first having to be tapped again.
  tapObject(s.app, s.start(3));
  EXPECT_EQ(glowColour(s.start(2)), -1) << "the glow moves";
  EXPECT_EQ(glowColour(s.start(3)), 0x0000FF);
  EXPECT_EQ(g.currStart().get(), &s.start(3));

  // A wrong target plays its sound and leaves both the selection and the target as they were, so
  // the player can try again at once.
  tapObject(s.app, s.end(4));
  EXPECT_EQ(s.fakes.sounds.wrong, 1);
  EXPECT_EQ(glowColour(s.start(3)), 0x0000FF);
  EXPECT_DOUBLE_EQ(s.end(4).alpha(), 0);

  // Uses the selection kept from the wrong try; solving ends it, which is why currStart() is empty
  // below.
  tapObject(s.app, s.end(3));
  EXPECT_EQ(s.fakes.sounds.correct, 1);
  EXPECT_TRUE(s.start(3).solved());
  EXPECT_DOUBLE_EQ(s.start(3).alpha(), 0.3);
  EXPECT_EQ(glowColour(s.start(3)), -1);
  EXPECT_FALSE(s.start(3).useHandCursor());
  EXPECT_DOUBLE_EQ(s.end(3).alpha(), 1);
  EXPECT_FALSE(s.end(3).useHandCursor());
  EXPECT_FALSE(g.currStart());

  // Solved pictures no longer react.
  tapObject(s.app, s.start(3));
  EXPECT_FALSE(g.currStart());
  EXPECT_TRUE(s.app.traces().contains("Click to Click Picture Exercise, Start Object 2 Clicked"));
  EXPECT_TRUE(s.app.traces().contains("Click to Click Picture Exercise, End Object 4 Clicked"));

  // Solving 3 and then 5: the fifth target right above the first start picture, the
  // third above the fifth.
  tapObject(s.app, s.start(5));
  tapObject(s.app, s.end(5));
  // Start 1 is at index 3, and each solved target goes to index 4, pushing the others up. Solving
  // 3 gives target 3, target 1; solving 5 puts target 5 in front of them.
  EXPECT_EQ(g.getChildAt(g.getChildIndex(&s.start(1)) + 1).get(), &s.end(5));
  EXPECT_EQ(g.getChildAt(g.getChildIndex(&s.start(1)) + 2).get(), &s.end(3));
  EXPECT_EQ(g.getChildAt(g.getChildIndex(&s.start(1)) + 3).get(), &s.end(1));
  g.unload();
}

TEST(PicturePlacing, CelebratesOnlyAsTheOnlyExerciseOfItsPage) {
  for (int exercises : {1, 2}) {
    PlacingScene s;
    // Set before the game opens, so it is known from the start.
    s.fakes.shell.exerciseCount = exercises;
    s.open();
    // A mixed order, so the end of the game cannot hang on pair 5 being solved last.
    for (int id : {4, 1, 5, 2, 3}) {
      tapObject(s.app, s.start(id));
      tapObject(s.app, s.end(id));
    }
    EXPECT_TRUE(s.game->isSolved());
    EXPECT_EQ(s.fakes.shell.bravos, exercises == 1 ? 1 : 0);
    // Compares two truths: the button must be disabled with one exercise on the page and must not
    // be with two.
    EXPECT_EQ(s.fakes.bar.stateText(B::ShowAll) == "disabled", exercises == 1);
    s.game->unload();
  }
}

TEST(PicturePlacing, ShowAllFreezesTheGameAndHideAllRestoresTheOpenPairs) {
  PlacingScene s;
  s.open();
  auto& g = *s.game;
  // Leaves one pair solved, one start selected and three pairs untouched, the three states that
  // hiding has to tell apart.
  tapObject(s.app, s.start(1));
  tapObject(s.app, s.end(1));
  tapObject(s.app, s.start(4));

  g.showAll();
  for (int id = 1; id <= 5; ++id) {
    EXPECT_DOUBLE_EQ(s.start(id).alpha(), 0.3);
    EXPECT_DOUBLE_EQ(s.end(id).alpha(), 1);
  }
  EXPECT_EQ(glowColour(s.start(4)), -1);
  tapObject(s.app, s.start(2));
  EXPECT_EQ(g.currStart().get(), &s.start(4)) << "nothing reacts while shown";
  // The right target for the selected start, yet the count stays at the 1 earned by pair 1.
  tapObject(s.app, s.end(4));
  EXPECT_EQ(s.fakes.sounds.correct, 1);

  // Pairs solved by the player stay solved, while those merely shown go back to how they were.
  g.hideAll();
  EXPECT_DOUBLE_EQ(s.start(4).alpha(), 1);
  EXPECT_EQ(glowColour(s.start(4)), 0x0000FF) << "the selection's glow comes back";
  EXPECT_DOUBLE_EQ(s.end(4).alpha(), 0);
  EXPECT_DOUBLE_EQ(s.start(1).alpha(), 0.3) << "solved pairs stay";
  EXPECT_DOUBLE_EQ(s.end(1).alpha(), 1);
  // No new tap on the start is needed: the selection outlived showing and hiding.
  tapObject(s.app, s.end(4));
  EXPECT_EQ(s.fakes.sounds.correct, 2);
  EXPECT_TRUE(s.start(4).solved());
  g.unload();
}

TEST(PicturePlacing, TheToggleStandsWhereThePageSaysEvenWithoutASong) {
  PlacingScene s(false);
  s.game = Click2ClickPictureGame::create();
  s.game->setSoundBtnX(900);
  s.game->setSoundBtnY(30);
  // The last number is the scale: 80 wide at 0.5 gives the 40 checked below.
  s.game->addObjects({1, 10, 10, 1}, {1, 200, 200, 0.5});
  s.page->add(s.game);
  s.app.advance(100);
  ASSERT_TRUE(s.game->audioButton());
  // No file, so no song object, but the toggle is built all the same.
  EXPECT_FALSE(s.game->song());
  EXPECT_DOUBLE_EQ(s.game->audioButton()->x(), 900);
  EXPECT_DOUBLE_EQ(s.game->audioButton()->y(), 30);
  EXPECT_DOUBLE_EQ(s.game->endObj()[0]->width(), 40) << "scaled by its record";
  s.game->unload();
}

TEST(PicturePlacing, UnloadStopsTheSongAndReleasesThePictures) {
  PlacingScene s;
  s.open();
  auto song = s.game->song();
  // The channel of the first playback, kept to prove that the toggle starts a new one. Unloading
  // must stop the current channel, not the one the song began with.
  auto first = song->bgSoundChannel;
  tapObject(s.app, *s.game->audioButton());  // the toggle off and on again: a new playback
  s.app.advance(100);
  tapObject(s.app, *s.game->audioButton());
  ASSERT_TRUE(song->isPlaying());
  ASSERT_NE(song->bgSoundChannel, first);
  s.page->unload();
  EXPECT_FALSE(song->isPlaying());
  // Cleared so that only a completion traced after the unload could be found.
  s.app.traces().clear();
  // Far longer than the 600 ms song, so a playback left running would have reached its end and
  // traced it.
  s.app.advance(2000);
  EXPECT_EQ(engine::SoundMixer::playingCount(), 0u);
  EXPECT_FALSE(s.app.traces().contains("BackGround Sound Completed"));
  EXPECT_EQ(s.game->numChildren(), 0);
  EXPECT_TRUE(s.game->startObj().empty());
}
