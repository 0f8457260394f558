// Two multiple-choice exercises on one page of the running book, checked through the
// real navigation bar: a check taken back with the bar is taken back in the counters
// too, so solving the other exercise alone does not celebrate.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <functional>

#include "Constants.hpp"
#include "Main.hpp"
#include "components/BravoBase.hpp"
#include "controls/naviBar/CheckButton.hpp"
#include "controls/naviBar/NaviBar.hpp"
#include "demo/DemoAssetGenerator.hpp"
#include "demo/DemoDeclarers.hpp"
#include "exercises/choose/MultipleChoiceExercise.hpp"
#include "screens/BookContainer.hpp"
#include "screens/HomeContainer.hpp"
#include "screens/PartContainer.hpp"
#include "screens/SectionContainer.hpp"
#include "screens/UnitContainer.hpp"
#include "support/BookApp.hpp"
#include "unitTypes/UnitTypeBase.hpp"

using namespace ebook;

namespace {

const std::string& demoBook() {
  static const std::string dir = [] {
    const std::string out = testing_support::HeadlessApp::outputDir() + "/interactive-book";
    int fd = ::open((out + ".lock").c_str(), O_CREAT | O_RDWR, 0644);
    if (fd >= 0) ::flock(fd, LOCK_EX);
    DemoAssetOptions options;
    options.outDir = out;
    options.quiet = true;
    auto result = DemoAssetGenerator::run(collectDemoDeclarations(), options);
    if (fd >= 0) ::close(fd);
    if (!result.ok) ADD_FAILURE() << result.summary();
    return out;
  }();
  return dir;
}

struct Book {
  testing_support::BookApp app{demoBook(), {"offline"}};
  HomeContainer& home() { return *Main::homeContainer; }
  NaviBar& bar() { return *home().naviBar; }
  CheckButton& check() { return *bar().naviBar_check; }
  UnitTypeBase* page() {
    auto* b = home().bookContainer.get();
    auto* s = b ? b->sectionContainer.get() : nullptr;
    auto* u = s ? s->unitContainer.get() : nullptr;
    auto* p = u ? u->partContainer.get() : nullptr;
    return p ? p->exerciseContainer.get() : nullptr;
  }
  bool waitFor(const std::function<bool()>& condition, double limitMs = 20000) {
    for (double t = 0; t <= limitMs; t += 20) {
      if (condition()) return true;
      app.headless().frame(20);
    }
    return condition();
  }
  void tapObject(const engine::DisplayObject& o) {
    auto b = o.getBounds(nullptr);
    app.headless().tap(b.x + b.width / 2, b.y + b.height / 2);
    app.advance(20);
  }
  bool tapNamed(const std::string& name) {
    auto* o = testing_support::findByName(&app.headless().stage(), name);
    if (!o) return false;
    tapObject(*o);
    return true;
  }
  // Unit 1, part 1, object 1, by touches.
  bool openPage() {
    if (!waitFor([&] { return Main::homeContainer && home().bookContainer && home().bookContainer->isActive(); }))
      return false;
    if (!tapNamed("book_section_2")) return false;
    if (!waitFor([&] {
          auto* s = home().bookContainer->sectionContainer.get();
          return s && s->unitContainer && s->unitContainer->isActive();
        }))
      return false;
    if (!tapNamed("parts_part_1")) return false;
    if (!waitFor([&] {
          auto* u = home().bookContainer->sectionContainer->unitContainer.get();
          return u->partContainer && u->partContainer->sequenceEnded();
        }))
      return false;
    if (!tapNamed("part_obj_1")) return false;
    return waitFor([&] { return page() && home().state == Constants::OBJECT && bar().audioPlayer->visible(); });
  }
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
      tapObject(*sentence->choice[0]);
      tapObject(*sentence->check);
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
  w.tapObject(*w.check().button);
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
  w.tapObject(*w.check().button);
  EXPECT_EQ(first->checkedNum(), 2);
  EXPECT_EQ(page.bravo->phase(), BravoBase::Phase::Waiting);
  EXPECT_EQ(w.check().state(), "disabled");
  EXPECT_TRUE(w.app.traces().contains("Check Button Solved"));
  w.app.advance(BravoBase::WAIT_MS + 100);
  EXPECT_EQ(page.bravo->phase(), BravoBase::Phase::Shown);
  w.app.screenshot("two-exercise-page-celebration.png");
}
