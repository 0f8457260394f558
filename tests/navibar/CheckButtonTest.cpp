/*
 * Checks how a check button and a show-all button turn the answer counters of fake exercises into
 * button states, sounds and celebrations. CheckWorld opens a page, and a test adds exercises to
 * it, re-evaluates the button with handleCheckButton or sets its state by hand, and then presses
 * it. A press sends checkAll or uncheckAll to the exercises, sums their counters and picks the
 * outcome. The shell records sounds and celebrations, the exercises record their calls, and the
 * trace log shows the sums and the failures.
 */
#include <gtest/gtest.h>

#include "NaviBarTestSupport.hpp"

using navibar_test::BarWorld;
using navibar_test::FakeExercise;

namespace {

// A page open in state 6, its check button re-evaluated by its exercises.
struct CheckWorld : BarWorld {
  // The page has no added exercises at this point, so a test that adds some must re-evaluate the
  // button or set its state before pressing.
  CheckWorld() {
    shell.openChainFor(6);
    shell.pos = {ebook::ScreenState{6}, 5, "unit", 3, 1, 2, 1, 3};
    refresh(6);
  }
  // Adds an exercise with the given counters: active is how many answers are filled in, so 4, 3, 5
  // means four of five filled and three right. checkedNum is not set here. The returned pointer is
  // the one the page holds, so later changes to it affect the next check.
  std::shared_ptr<FakeExercise> checkable(const std::string& name, int active, int correct, int total) {
    auto e = shell.addExercise(name);
    e->counters.isCheckable = true;
    e->counters.hasShowAll = true;
    e->counters.activeNum = active;
    e->counters.correctNum = correct;
    e->counters.totalNum = total;
    return e;
  }
  ebook::CheckButton& check() { return *bar->naviBar_check; }
  // A real tap on the button, unlike handleCheckButton, which only re-evaluates its state.
  void press() { tapButton(bar->naviBar_check); }
};

TEST(CheckButton, SomeWrongPlaysTheWrongSoundAndTheSecondPressTakesTheChecksBack) {
  CheckWorld w;
  auto dnd = w.checkable("DragAndDrop", 3, 2, 5);
  // With a score box, checkAll is followed by updateScore; the Match exercises without one receive
  // checkAll alone.
  dnd->hasScoreBox = true;
  w.check().handleCheckButton();
  ASSERT_EQ(w.check().state(), "enabled");
  // Re-evaluation traces counters as well, so its lines are cleared to leave only those of the
  // press.
  w.app.traces().clear();
  w.press();
  EXPECT_EQ(w.shell.sounds, std::vector<std::string>{"wrong"});
  EXPECT_EQ(w.check().state(), "pressed");
  EXPECT_EQ(dnd->calls, (std::vector<std::string>{"checkAll", "updateScore"}));
  EXPECT_EQ(w.shell.bravos, 0);
  for (const char* line : {"Check Button Pressed", "Exercises to be checked : 1", "Active = 3", "Correct = 2", "Total = 5",
                           "Check Button not Solved"})
    EXPECT_TRUE(w.app.traces().contains(line)) << line;

  w.press();
  EXPECT_EQ(w.check().state(), "enabled");
  EXPECT_EQ(dnd->calls.back(), "uncheckAll");
  // Still one sound: taking the checks back is silent.
  EXPECT_EQ(w.shell.sounds.size(), 1u);
}

TEST(CheckButton, ResultsOfACheck) {
  struct Case {
    const char* what;
    int active, correct, total;
    const char* sound;
    int bravos;
    const char* after;
  };
  // The sound compares correct with active, and the celebration compares correct with total. With
  // 3, 3, 5 the three answers given are right, so the sound is "correct", but two are empty, so
  // there is no celebration and the button stays pressed.
  const Case cases[] = {
      {"all filled and right", 5, 5, 5, "correct", 1, "disabled"},
      {"answered right, some empty", 3, 3, 5, "correct", 0, "pressed"},
      {"some wrong", 4, 3, 5, "wrong", 0, "pressed"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new world per case, because sounds and celebrations add up within one.
    CheckWorld w;
    w.checkable("Match", c.active, c.correct, c.total);
    w.bar->naviBar_showAll->initButton();
    // Must start enabled, or finding it disabled after a solved page would prove nothing.
    ASSERT_EQ(w.bar->naviBar_showAll->state(), "enabled");
    w.check().handleCheckButton();
    w.press();
    EXPECT_EQ(w.shell.sounds, std::vector<std::string>{c.sound});
    EXPECT_EQ(w.shell.bravos, c.bravos);
    EXPECT_EQ(w.check().state(), c.after);
    EXPECT_EQ(w.bar->naviBar_showAll->state(), c.bravos ? "disabled" : "enabled");
  }
}

TEST(CheckButton, OnlyCheckableExercisesAreCheckedButEveryExerciseIsAskedToTakeBack) {
  CheckWorld w;
  auto display = w.shell.addExercise("Display");
  auto free = w.checkable("FreeWriting", 2, 0, 2);
  // Free writing is left out of checking even though isCheckable is set.
  free->counters.isFreeWriting = true;
  auto match = w.checkable("Match", 2, 1, 4);
  w.check().handleCheckButton();
  // One of the three counts: Display is not checkable and FreeWriting is excluded.
  EXPECT_EQ(w.check().exesToBeChecked, 1);
  w.press();
  EXPECT_TRUE(display->calls.empty());
  EXPECT_TRUE(free->calls.empty());
  EXPECT_EQ(match->calls, std::vector<std::string>{"checkAll"});
  w.press();
  // Taking back is not filtered, so exercises that were never checked get the call too.
  EXPECT_EQ(display->calls, std::vector<std::string>{"uncheckAll"});
  EXPECT_EQ(free->calls, std::vector<std::string>{"uncheckAll"});
  EXPECT_EQ(match->calls.back(), "uncheckAll");
}

TEST(CheckButton, AnExerciseWithoutTheOperationIsTracedAndLeftOutOfTheSums) {
  CheckWorld w;
  auto broken = w.checkable("FlashCards", 4, 0, 4);
  broken->offersCheck = false;
  w.checkable("Match", 2, 2, 2);
  // Set by hand, so the press does not depend on a re-evaluation that would read the broken
  // exercise's counters.
  w.check().setState("enabled");
  w.app.traces().clear();
  w.press();
  EXPECT_TRUE(w.app.traces().contains("[object FlashCards] checkAll error."));
  // Only Match is summed, giving 2 active, 2 correct and 2 in total. Adding the failed exercise
  // would give 6 active with 2 correct, and so the wrong sound and no celebration.
  EXPECT_TRUE(w.app.traces().contains("Active = 2"));
  EXPECT_TRUE(w.app.traces().contains("Total = 2"));
  EXPECT_EQ(w.shell.sounds, std::vector<std::string>{"correct"});
  EXPECT_EQ(w.shell.bravos, 1);
  w.app.traces().clear();
  // The solved press left the button disabled, so the pressed state is set by hand to reach the
  // path that takes checks back.
  w.check().setState("pressed");
  w.press();
  EXPECT_TRUE(w.app.traces().contains("[object FlashCards] uncheckAll error."));
}

TEST(CheckButton, ReEvaluation) {
  struct Case {
    const char* what;
    int active, checked, correct, total;
    bool skipBravo;
    const char* state;
    int bravos;
  };
  // Compares active with checked: 2 against 1 leaves an answer to check, so the button is enabled,
  // while 2 against 2 gives pressed. A solved page is disabled and celebrated unless skipBravo is
  // set.
  const Case cases[] = {
      {"nothing answered", 0, 0, 0, 4, false, "disabled", 0},
      {"an answer unchecked", 2, 1, 2, 4, false, "enabled", 0},
      {"every answer checked", 2, 2, 1, 4, false, "pressed", 0},
      {"solved", 4, 4, 4, 4, false, "disabled", 1},
      {"solved, no celebration asked", 4, 4, 4, 4, true, "disabled", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CheckWorld w;
    auto e = w.checkable("Match", c.active, c.correct, c.total);
    e->counters.checkedNum = c.checked;
    // Forced on beforehand, so the solved cases have something to switch off.
    w.bar->naviBar_showAll->setState("enabled");
    w.check().handleCheckButton(c.skipBravo);
    EXPECT_EQ(w.check().state(), c.state);
    EXPECT_EQ(w.shell.bravos, c.bravos);
    EXPECT_EQ(w.bar->naviBar_showAll->state(), c.correct == c.total ? "disabled" : "enabled");
  }
  // Untraced re-evaluation writes no counters.
  CheckWorld w;
  w.checkable("Write", 1, 1, 2);
  w.app.traces().clear();
  // The second argument turns tracing off; the first skips the celebration.
  w.check().handleCheckButton(true, false);
  EXPECT_FALSE(w.app.traces().contains("Active = "));
  EXPECT_FALSE(w.app.traces().contains("Exercises to be checked"));
}

TEST(CheckButton, OnePressStartsOneCelebrationEvenWhenAnExerciseReEvaluatesFromItsCheck) {
  CheckWorld w;
  auto e = w.checkable("DragAndDrop", 3, 3, 3);
  // Re-enters the button in the middle of its own press. The page is already solved by then, so
  // both the inner re-evaluation and the press could celebrate; the test holds them to one.
  e->onCheckAll = [&](FakeExercise&) { w.check().handleCheckButton(); };
  w.check().handleCheckButton();
  // A page that is right but not yet checked is enabled and not celebrated, so the single
  // celebration counted below belongs to the press.
  ASSERT_EQ(w.check().state(), "enabled");
  w.press();
  EXPECT_EQ(w.shell.bravos, 1);
  EXPECT_EQ(w.shell.sounds, std::vector<std::string>{"correct"});
  EXPECT_EQ(w.check().state(), "disabled");
  // A later re-evaluation (outside a press) is a request of its own.
  w.check().handleCheckButton();
  EXPECT_EQ(w.shell.bravos, 2);
}

TEST(ShowAllButton, ShowsAndHidesTheAnswersAndGivesTheCheckButtonItsStateBack) {
  CheckWorld w;
  auto match = w.checkable("Match", 2, 1, 4);
  auto cards = w.shell.addExercise("FlashCards");
  cards->counters.hasShowAll = false;
  // This exercise refuses the operation but is still asked. The failure is traced, and the press
  // goes on to change both buttons.
  cards->offersShowAll = false;
  auto& showAll = *w.bar->naviBar_showAll;
  showAll.initButton();
  ASSERT_EQ(showAll.state(), "enabled");
  w.check().handleCheckButton();
  // The state to be given back must differ from "disabled", or the restoring could not be seen.
  ASSERT_EQ(w.check().state(), "enabled");
  w.app.traces().clear();
  showAll.showAllFunction();
  EXPECT_TRUE(w.app.traces().contains("Show All Button Pressed"));
  EXPECT_TRUE(w.app.traces().contains("[object FlashCards] showAll error."));
  EXPECT_EQ(match->calls, std::vector<std::string>{"showAll"});
  EXPECT_EQ(showAll.state(), "pressed");
  EXPECT_EQ(w.check().state(), "disabled");
  // The check button's earlier state is kept here while it is disabled, and hiding the answers
  // puts it back.
  EXPECT_EQ(showAll.checkState(), "enabled");
  showAll.showAllFunction();
  EXPECT_TRUE(w.app.traces().contains("[object FlashCards] hideAll error."));
  EXPECT_EQ(match->calls.back(), "hideAll");
  EXPECT_EQ(showAll.state(), "enabled");
  EXPECT_EQ(w.check().state(), "enabled");
}

TEST(ShowAllButton, InitButtonLetsTheFirstExerciseWithShowAllDecide) {
  // firstFree marks the first exercise offering show-all as free writing; state is what the button
  // must then show.
  struct Case {
    const char* what;
    bool firstFree;
    const char* state;
  };
  for (const auto& c : {Case{"free writing first", true, "disabled"}, Case{"open exercise first", false, "enabled"}}) {
    SCOPED_TRACE(c.what);
    CheckWorld w;
    w.shell.addExercise("Display");
    auto first = w.shell.addExercise("Write");
    first->counters.hasShowAll = true;
    first->counters.isFreeWriting = c.firstFree;
    // This one would enable the button by itself, so "disabled" in the first case proves that
    // later exercises have no say.
    auto second = w.shell.addExercise("Circle");
    second->counters.hasShowAll = true;
    w.bar->naviBar_showAll->initButton();
    EXPECT_EQ(w.bar->naviBar_showAll->state(), c.state);
  }
  CheckWorld w;
  w.shell.page = false;
  w.app.traces().clear();
  w.bar->naviBar_showAll->initButton();
  // Without a page the button falls back to disabled and traces an error.
  EXPECT_EQ(w.bar->naviBar_showAll->state(), "disabled");
  EXPECT_TRUE(w.app.traces().contains("ShowAllButton, init Button error."));
}

}  // namespace
