/*
 * Drives a fake checkable exercise through real taps and direct answers, and compares the
 * exercise's counters, button frames, sounds and score box text after the changes. Most tests
 * start from a Scene, which writes fixture art, puts a page on the stage, adds the exercise and
 * its score box and lets time pass so that both can load. The last test builds the same parts by
 * hand, because there the page must join the stage late.
 */
#include <gtest/gtest.h>

#include "ExerciseFakes.hpp"
#include "FakeCheckableExercise.hpp"
#include "engine/display/Stage.hpp"
#include "exercises/ScoreBox.hpp"
#include "exercises/capabilities/ExerciseCapabilities.hpp"
#include "support/HeadlessApp.hpp"

using namespace ebook;
using namespace exercise_testing;
using testing_support::HeadlessApp;

namespace {
// Members are destroyed in reverse order, so the app, declared first, outlives the page, exercise
// and box that use it.
struct Scene {
  HeadlessApp app;
  FakeServices fakes;
  FixtureFolder folder{"item-checking"};
  std::shared_ptr<TestPage> page = std::make_shared<TestPage>();
  std::shared_ptr<FakeCheckableExercise> ex;
  std::shared_ptr<ScoreBox> box;
  explicit Scene(int items) {
    folder.scoreBoxArt();
    folder.picture("assets/books/book1/unit/1/part1/obj1", "x", 4, 4, 0xFFFFFFFF);
    fakes.useFolder(folder);
    app.stage().addChild(page);
    ex = std::make_shared<FakeCheckableExercise>(items);
    page->add(ex);
    box = ScoreBox::create({ex});
    page->add(box);
    // The buttons exist once loading has led to presentExercise, so tests may tap or answer only
    // after this.
    app.advance(100);
  }
  // Aims at the middle of a 40 by 40 button: for i = 2 the button starts at x 220 and the tap
  // lands at (240, 520).
  void tapButton(int i) { app.tap(FakeCheckableExercise::buttonX(i) + 20, 520); }
  struct Counters {
    int active, checked, correct, score, total;
    bool operator==(const Counters&) const = default;
  };
  Counters counters() const {
    return {ex->activeNum(), ex->checkedNum(), ex->correctNum(), ex->score(), ex->totalNum()};
  }
};

// Lets a failed comparison print the five counters by name.
std::ostream& operator<<(std::ostream& o, const Scene::Counters& c) {
  return o << "active " << c.active << " checked " << c.checked << " correct " << c.correct << " score " << c.score
           << " total " << c.total;
}
}  // namespace

// Answering, checking by an item's button, unchecking and taking back, step by step.
TEST(ItemChecking, CountersFollowEveryChange) {
  Scene s(5);
  EXPECT_EQ(s.counters(), (Scene::Counters{0, 0, 0, 0, 5}));
  struct Step {
    const char* what;
    std::function<void(Scene&)> act;
    Scene::Counters after;
    const char* boxText;
  };
  // The steps share one scene, so each row builds on the rows before it. A right answer counts as
  // correct at once but scores only while checked: after "uncheck 1" correct is still 1 and score
  // is back to 0. Taking back item 2 while it is checked lowers both active and checked.
  const Step steps[] = {
      {"answer 1 right", [](Scene& sc) { sc.ex->answer(0, true); }, {1, 0, 1, 0, 5}, "0 / 5"},
      {"answer 2 wrong", [](Scene& sc) { sc.ex->answer(1, false); }, {2, 0, 1, 0, 5}, "0 / 5"},
      {"check 1", [](Scene& sc) { sc.tapButton(0); }, {2, 1, 1, 1, 5}, "1 / 5"},
      {"check 2", [](Scene& sc) { sc.tapButton(1); }, {2, 2, 1, 1, 5}, "1 / 5"},
      {"uncheck 1", [](Scene& sc) { sc.tapButton(0); }, {2, 1, 1, 0, 5}, "0 / 5"},
      {"take back 2", [](Scene& sc) { sc.ex->takeBack(1); }, {1, 0, 1, 0, 5}, "0 / 5"},
      {"tap unanswered 3", [](Scene& sc) { sc.tapButton(2); }, {1, 0, 1, 0, 5}, "0 / 5"},
  };
  for (const auto& step : steps) {
    int evaluations = s.fakes.bar.checkButtonEvaluations;
    step.act(s);
    EXPECT_EQ(s.counters(), step.after) << step.what;
    EXPECT_EQ(s.box->text(), step.boxText) << step.what;
    // The tap on an unanswered item changes no counter, so no new evaluation is demanded for it.
    if (std::string(step.what) != "tap unanswered 3") {
      EXPECT_EQ(s.fakes.bar.checkButtonEvaluations, evaluations + 1) << step.what << ": the check button re-evaluates";
    }
  }
}

TEST(ItemChecking, ItemButtonsGiveFramesAndSounds) {
  Scene s(3);
  auto& items = s.ex->items;
  EXPECT_EQ(items[0]->button->frameNo(), 0);
  EXPECT_FALSE(items[0]->button->isListening()) << "an unanswered item's button does not listen";
  s.ex->answer(0, true);
  s.ex->answer(1, false);
  EXPECT_EQ(items[0]->button->frameNo(), 1);
  EXPECT_TRUE(items[0]->button->isListening());
  s.tapButton(0);
  s.tapButton(1);
  EXPECT_EQ(items[0]->button->frameNo(), 2);
  EXPECT_EQ(items[1]->button->frameNo(), 3);
  EXPECT_TRUE(items[0]->locked);
  EXPECT_EQ(s.fakes.sounds.correct, 1);
  EXPECT_EQ(s.fakes.sounds.wrong, 1);
  s.tapButton(1);
  EXPECT_EQ(items[1]->button->frameNo(), 1);
  EXPECT_FALSE(items[1]->locked);
  EXPECT_EQ(s.fakes.sounds.wrong, 1) << "unchecking is silent";
  s.ex->takeBack(1);
  EXPECT_EQ(items[1]->button->frameNo(), 0);
  EXPECT_FALSE(items[1]->button->isListening());
}

TEST(ItemChecking, OnlyATouchThatEndsActs) {
  Scene s(2);
  s.ex->answer(0, true);
  double x = FakeCheckableExercise::buttonX(0) + 20;
  s.app.press(x, 520);
  // The small move stays on the button, so the release still ends the touch there.
  s.app.move(x + 2, 522);
  EXPECT_FALSE(s.ex->items[0]->checked);
  s.app.release(x + 2, 522);
  EXPECT_TRUE(s.ex->items[0]->checked);
}

TEST(ItemChecking, CheckAllAndUncheckAllAreSilentAndRecount) {
  Scene s(4);
  s.ex->answer(0, true);
  s.ex->answer(1, true);
  s.ex->answer(2, false);
  // Checking one item by tap first gives the box "1 / 4", which makes its missing refresh after
  // checkAll visible below.
  s.tapButton(0);
  int correct = s.fakes.sounds.correct;
  EXPECT_TRUE(ExerciseCapabilities::checkAll(s.ex.get()));
  // Three items are answered and now checked, two of them right; the fourth adds to the total
  // alone.
  EXPECT_EQ(s.counters(), (Scene::Counters{3, 3, 2, 2, 4}));
  EXPECT_EQ(s.fakes.sounds.correct, correct);
  EXPECT_EQ(s.fakes.sounds.wrong, 0);
  EXPECT_EQ(s.ex->items[2]->button->frameNo(), 3);
  EXPECT_FALSE(s.ex->items[3]->checked) << "an unanswered item is never checked";
  EXPECT_EQ(s.box->text(), "1 / 4") << "the navigation bar refreshes the box after checkAll, not the exercise";
  s.box->updateScore();
  EXPECT_EQ(s.box->text(), "2 / 4");

  EXPECT_TRUE(ExerciseCapabilities::uncheckAll(s.ex.get()));
  EXPECT_EQ(s.counters(), (Scene::Counters{3, 0, 2, 0, 4}));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(s.ex->items[i]->button->frameNo(), 1) << i;
  // No wrong sound was played before, so the sum must still equal the single correct sound from
  // the tap.
  EXPECT_EQ(s.fakes.sounds.correct + s.fakes.sounds.wrong, correct);
}

TEST(ItemChecking, ScoreBoxRefreshesWhenTheExerciseComesOnStageAndBuilds) {
  HeadlessApp app;
  FakeServices fakes;
  FixtureFolder folder("item-checking-stage");
  folder.scoreBoxArt();
  folder.picture("assets/books/book1/unit/1/part1/obj1", "x", 4, 4, 0xFFFFFFFF);
  fakes.useFolder(folder);
  auto page = std::make_shared<TestPage>();
  auto ex = std::make_shared<FakeCheckableExercise>(6);
  page->add(ex);
  auto box = ScoreBox::create({ex});
  page->add(box);
  // The page is not on the stage yet, and still the exercise must load and build exactly once.
  app.advance(100);
  EXPECT_EQ(box->text(), "0 / 6") << "registered once the art loaded";
  EXPECT_EQ(ex->built, 1);
  app.stage().addChild(page);
  EXPECT_EQ(box->text(), "0 / 6");
}
