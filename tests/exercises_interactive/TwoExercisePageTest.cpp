// Two multiple-choice exercises on one page of the running book, checked through the
// real navigation bar: a check taken back with the bar is taken back in the counters
// too, so solving the other exercise alone does not celebrate.
#include <gtest/gtest.h>

#include "Main.hpp"
#include "components/BravoBase.hpp"
#include "controls/naviBar/CheckButton.hpp"
#include "controls/naviBar/NaviBar.hpp"
#include "exercises/choose/MultipleChoiceExercise.hpp"
#include "support/BookWalk.hpp"
#include "unitTypes/UnitTypeBase.hpp"

using namespace ebook;

namespace {

struct Book : testing_support::BookWalk {
  CheckButton& check() { return *bar().naviBar_check; }
  void tap(const engine::DisplayObject& o) {
    tapObject(o);
    app.advance(20);
  }
  // Unit 1, part 2, object 2: a page picture only, which lets every tap through.
  bool openPage() { return openObject(2, 2); }
  // Two sentences, each with two choices; the first choice is right in both. The second
  // exercise lies 200 points lower.
  std::shared_ptr<MultipleChoiceExercise> addChoices(double top) {
    auto ex = MultipleChoiceExercise::create();
    ex->setSentencesType({"rectangle", "rectangle"});
    ex->setChoicesXY({{{200, top}, {400, top}}, {{200, top + 80}, {400, top + 80}}});
    ex->setChoicesDimensions({{{120, 40}, {120, 40}}, {{120, 40}, {120, 40}}});
    ex->setChoicesColors({{3, 3}, {3, 3}});
    ex->setCorrectSentenceChoices({1, 1});
    ex->setCheckButtonsXY({{600, top}, {600, top + 80}});
    ex->setCheckButtonsScale({1, 1});
    page()->addChild(ex);
    // Among the page's exercises, under its overlay layer and celebration.
    page()->setChildIndex(ex.get(), page()->getChildIndex(page()->exercisesArray.front().get()) + 1);
    ex->setHelp(false, 2, 1);
    return ex;
  }
  void solveByItemButtons(MultipleChoiceExercise& ex) {
    for (auto& sentence : ex.sentences()) {
      tap(*sentence->choice[0]);
      tap(*sentence->check);
    }
  }
};

}  // namespace

TEST(TwoExercisePage, AChecksTakenBackByTheBarNoLongerCountsTowardsTheCelebration) {
  Book w;
  ASSERT_TRUE(w.openPage());
  UnitTypeBase& page = *w.page();
  auto first = w.addChoices(60);
  auto second = w.addChoices(260);
  page.childrenEx = static_cast<int>(page.exercisesArray.size());
  ASSERT_TRUE(w.waitFor([&] { return first->sentences().size() == 2 && second->sentences().size() == 2; }));
  ASSERT_TRUE(page.bravo);

  // The first exercise solved and checked by its own buttons: the bar waits, pressed.
  w.solveByItemButtons(*first);
  EXPECT_EQ(first->checkedNum(), 2);
  EXPECT_EQ(w.check().state(), "pressed");
  // The bar takes every check back.
  w.tap(*w.check().button);
  EXPECT_EQ(w.check().state(), "enabled");
  for (auto& sentence : first->sentences()) EXPECT_FALSE(sentence->isChecked());
  EXPECT_EQ(first->checkedNum(), 0) << "the counters follow the take-back";

  // The second exercise solved and checked by its buttons: the first one's answers
  // wait unchecked, so the page is not complete.
  w.solveByItemButtons(*second);
  EXPECT_EQ(page.bravo->phase(), BravoBase::Phase::Hidden);
  EXPECT_EQ(w.check().state(), "enabled");

  // One press of the bar checks the rest and celebrates, once.
  w.app.traces().clear();
  w.tap(*w.check().button);
  EXPECT_EQ(first->checkedNum(), 2);
  EXPECT_EQ(page.bravo->phase(), BravoBase::Phase::Waiting);
  EXPECT_EQ(w.check().state(), "disabled");
  EXPECT_TRUE(w.app.traces().contains("Check Button Solved"));
  w.app.advance(BravoBase::WAIT_MS + 100);
  EXPECT_EQ(page.bravo->phase(), BravoBase::Phase::Shown);
  w.app.screenshot("two-exercise-page-celebration.png");
}
