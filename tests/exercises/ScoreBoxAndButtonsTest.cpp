/*
 * Tests the box that sums exercise scores, the check button beside an answer and the invisible
 * touch background, on a headless app. The score tests share a scene whose page is already on the
 * stage. Exercises added to it register with their box only once its art has loaded, which happens
 * while the test advances the clock. After that the box recomputes its sums on an update, which a
 * tap on a check button brings about and a bare answer does not. The button and background tests
 * need no scene and drive their objects directly.
 */
#include <gtest/gtest.h>

#include "ExerciseFakes.hpp"
#include "FakeCheckableExercise.hpp"
#include "engine/display/Stage.hpp"
#include "exercises/ClickBG.hpp"
#include "exercises/ExerciseCheckButton.hpp"
#include "exercises/ScoreBox.hpp"
#include "support/HeadlessApp.hpp"

using namespace ebook;
using namespace exercise_testing;
using testing_support::HeadlessApp;

namespace {
// Art is written and the page put on the stage before a test adds anything, so whatever a test
// adds to the page is on stage at once.
struct Scene {
  HeadlessApp app;
  FakeServices fakes;
  FixtureFolder folder{"scorebox"};
  std::shared_ptr<TestPage> page = std::make_shared<TestPage>();
  Scene() {
    folder.scoreBoxArt();
    folder.picture("assets/books/book1/unit/1/part1/obj1", "x", 4, 4, 0xFFFFFFFF);
    fakes.useFolder(folder);
    app.stage().addChild(page);
  }
};
}  // namespace

TEST(ScoreBox, SumsItsCheckableExercises) {
  Scene s;
  auto five = std::make_shared<FakeCheckableExercise>(5);
  auto three = std::make_shared<FakeCheckableExercise>(3);
  three->setY(-100);  // its buttons stand at y 400
  s.page->add(five);
  s.page->add(three);
  auto box = ScoreBox::create({five, three});
  EXPECT_EQ(box->text(), "/") << "until its first update";
  s.page->add(box);
  EXPECT_EQ(box->text(), "0 / 0") << "coming on stage updates it; nothing is registered before its art has loaded";
  EXPECT_EQ(box->x(), 860);
  EXPECT_EQ(box->y(), 5);
  s.app.advance(100);
  EXPECT_EQ(box->registeredCount(), 2u);
  // Registration links both ways: the box counts the exercise and the exercise can reach the box.
  EXPECT_EQ(five->scoreBox(), box);
  EXPECT_EQ(box->text(), "0 / 8");
  EXPECT_TRUE(box->getChildByName("scoreBox_aqua")) << "the box art was built";
  // Two checked right in the first, one in the second.
  for (int i : {0, 1}) five->answer(i, true);
  // Will be checked but wrong, so it adds nothing to the score: 2 + 1 right out of 5 + 3 gives "3
  // / 8".
  five->answer(2, false);
  three->answer(0, true);
  EXPECT_EQ(box->text(), "0 / 8") << "answering alone does not refresh the box";
  // Each tap lands 20 inside a button's corner: the first exercise's buttons stand at y 500, the
  // second's 100 higher, hence 520 here and 420 below.
  for (int i : {0, 1, 2}) s.app.tap(FakeCheckableExercise::buttonX(i) + 20, 520);
  s.app.tap(FakeCheckableExercise::buttonX(0) + 20, 420);
  EXPECT_EQ(box->text(), "3 / 8");
  EXPECT_EQ(box->score(), 3);
  EXPECT_EQ(box->total(), 8);
  s.app.screenshot("scorebox-and-check-buttons.png");
}

TEST(ScoreBox, FreeWritingAloneShowsZeroOfZero) {
  Scene s;
  auto writing = std::make_shared<FakeWritingExercise>(true, 4);
  s.page->add(writing);
  auto box = ScoreBox::create({writing});
  s.page->add(box);
  s.app.advance(100);
  // An exercise that is free when the art loads is not registered at all, so it adds to neither
  // number.
  EXPECT_EQ(box->registeredCount(), 0u);
  EXPECT_EQ(box->text(), "0 / 0");

  // Registered while not free, left out of the sums once it becomes free.
  auto other = std::make_shared<FakeWritingExercise>(false, 4);
  s.page->add(other);
  auto box2 = ScoreBox::create({other});
  s.page->add(box2);
  s.app.advance(100);
  EXPECT_EQ(box2->text(), "0 / 4");
  other->setFree(true);
  // Changing the flag is followed by an explicit update; the sums look at the flag afresh then, so
  // the 4 drops out of the total.
  box2->updateScore();
  EXPECT_EQ(box2->text(), "0 / 0");
}

TEST(ScoreBox, UnloadedByEachExerciseAndByThePage) {
  Scene s;
  auto a = std::make_shared<FakeCheckableExercise>(2);
  auto b = std::make_shared<FakeCheckableExercise>(2);
  s.page->add(a);
  s.page->add(b);
  auto box = ScoreBox::create({a, b});
  s.page->add(box);
  s.app.advance(100);
  // One exercise leaving is enough to unload the box and take it off the page, although the other
  // is still there.
  a->unload();
  EXPECT_TRUE(box->isUnloaded());
  EXPECT_EQ(box->parent(), nullptr);
  // The later unloads reach a box that is already gone, and so does the update at the end; each
  // must do nothing. The local pointers keep the objects alive for these calls.
  b->unload();
  box->unload();
  s.page->unload();
  box->updateScore();
  SUCCEED() << "nothing was released twice";
}

TEST(ScoreBox, UnloadBeforeItsArtLoadedCancelsTheLoad) {
  Scene s;
  auto a = std::make_shared<FakeCheckableExercise>(2);
  s.page->add(a);
  auto box = ScoreBox::create({a});
  s.page->add(box);
  // No time has passed since the box was added, so its art is still pending. The 200 ms that
  // follow would let a load that was not cancelled register the exercise.
  box->unload();
  s.app.advance(200);
  EXPECT_EQ(box->registeredCount(), 0u);
  EXPECT_EQ(a->scoreBox(), nullptr);
}

TEST(ExerciseCheckButton, StatesChooseFrames) {
  HeadlessApp app;
  auto b = ExerciseCheckButton::create(FakeCheckableExercise::frames(), 7, 10, 20, 0.5);
  // The number given at creation, 7, ends up in the name.
  EXPECT_EQ(b->name(), "exercises.ExerciseCheckButton_7");
  EXPECT_EQ(b->x(), 10);
  EXPECT_EQ(b->scaleX(), 0.5);
  EXPECT_EQ(b->scaleY(), 0.5);
  EXPECT_FALSE(b->isPlaying());
  // Frame numbers start at 0. "wrong" comes last, which is why the clip is expected to rest on
  // frame 3 after the loop.
  const std::pair<const char*, int> states[] = {{"disabled", 0}, {"enabled", 1}, {"correct", 2}, {"wrong", 3}};
  for (auto [state, frame] : states) {
    b->setState(state);
    EXPECT_EQ(b->state(), state);
    EXPECT_EQ(b->frameNo(), frame) << state;
    EXPECT_TRUE(b->visible());
  }
  app.advance(1000);
  EXPECT_EQ(b->frameNo(), 3) << "the clip never plays on its own";
  // A name outside the four is not kept: the state reads "unknown" and the button hides.
  b->setState("pressed");
  EXPECT_EQ(b->state(), "unknown");
  EXPECT_FALSE(b->visible());
  EXPECT_TRUE(app.traces().contains("CheckButton, state not found !!!"));
}

TEST(ExerciseCheckButton, DisablingKeepsTheStateAndEnablingListensAgain) {
  HeadlessApp app;
  int taps = 0;
  auto b = ExerciseCheckButton::create(FakeCheckableExercise::frames(), 1, 0, 0, 1, [&](engine::Event&) { ++taps; },
                                       engine::TouchEvent::TOUCH, "correct", false);
  EXPECT_FALSE(b->isListening()) << "separate answers off: no listener at first";
  EXPECT_FALSE(b->useHandCursor());
  b->setDisabled(true);
  // "disabled" covers the starting state "correct" without erasing it, so enabling brings back
  // frame 2.
  EXPECT_EQ(b->state(), "disabled");
  EXPECT_EQ(b->frameNo(), 0);
  b->setDisabled(false);
  EXPECT_EQ(b->state(), "correct");
  EXPECT_EQ(b->frameNo(), 2);
  EXPECT_TRUE(b->isListening());
  EXPECT_TRUE(b->useHandCursor());
  app.stage().addChild(b);
  app.tap(20, 20);
  // A tap is a press and a release, so the count is only required to be above zero.
  EXPECT_GT(taps, 0);
  b->unload();
  b->unload();
  EXPECT_EQ(b->parent(), nullptr);

  // Without a listener, attaching still shows the hand and nothing reacts.
  auto quiet = ExerciseCheckButton::create(FakeCheckableExercise::frames(), 2, 0, 0);
  EXPECT_TRUE(quiet->isListening());
  EXPECT_TRUE(quiet->useHandCursor());
  quiet->removeListener();
  EXPECT_FALSE(quiet->useHandCursor());
}

TEST(ClickBG, CoversTheContentAreaInvisiblyAndTakesTouches) {
  HeadlessApp app;
  auto bg = ClickBG::create();
  EXPECT_EQ(bg->name(), "exercises.ClickBG");
  EXPECT_EQ(bg->alpha(), 0);
  EXPECT_EQ(bg->quadWidth(), 1024);
  EXPECT_EQ(bg->quadHeight(), 582);
  app.stage().addChild(bg);
  EXPECT_EQ(app.stage().hitTest({500, 300}), bg.get()) << "alpha 0 still takes touches";
  bg->unload();
  bg->unload();
  EXPECT_EQ(bg->parent(), nullptr);
}
