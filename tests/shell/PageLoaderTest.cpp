#include <gtest/gtest.h>

#include "exercises/DisplayExercise.hpp"

#include <set>

#include "Constants.hpp"
#include "Main.hpp"
#include "components/BravoBase.hpp"
#include "controls/OnTopSprite.hpp"
#include "controls/naviBar/NaviBar.hpp"
#include "engine/display/Quad.hpp"
#include "exercises/ExerciseBase.hpp"
#include "screens/BookContainer.hpp"
#include "screens/ExerciseLoader.hpp"
#include "screens/HomeContainer.hpp"
#include "screens/PartContainer.hpp"
#include "screens/SectionContainer.hpp"
#include "screens/UnitContainer.hpp"
#include "support/HeadlessApp.hpp"
#include "unitTypes/PageRegistry.hpp"
#include "unitTypes/records/PageTables.hpp"

using namespace ebook;

namespace {

// The chain of screens down to an open part screen, as the menu screens leave it.
class PageLoader : public ::testing::Test {
 protected:
  void SetUp() override {
    home = std::make_shared<HomeContainer>();
    Main::homeContainer = home;
    home->naviBar = std::make_shared<NaviBar>();
    home->bookNo = 1;
    home->bookContainer = std::make_shared<BookContainer>(1, false);
    home->bookContainer->sectionContainer = std::make_shared<SectionContainer>();
    home->bookContainer->sectionContainer->unitContainer = std::make_shared<UnitContainer>();
    part = std::make_shared<PartContainer>();
    home->bookContainer->sectionContainer->unitContainer->partContainer = part;
    part->setVisible(false);
  }
  void TearDown() override { Main::shutdown(); }

  void position(const std::string& type, int unit, int section = 5) {
    home->sectionNo = section;
    home->unitType = type;
    home->unitNo = unit;
    home->partNo = 1;
    home->objNo = 1;
    home->state = Constants::PARTS;
  }

  testing_support::HeadlessApp app;
  std::shared_ptr<HomeContainer> home;
  std::shared_ptr<PartContainer> part;
};

}  // namespace

TEST(PageRegistry, ExactlyTheHundredAndThirteenNames) {
  testing_support::HeadlessApp app;
  auto names = PageRegistry::names();
  EXPECT_EQ(names.size(), 113u);
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 113u);
  for (const char* n : {"UnitTypes.Unit.Unit1", "UnitTypes.Unit.Unit12", "UnitTypes.Hello.Hello1", "UnitTypes.Poster.Poster1",
                        "UnitTypes.Writing.Writing2", "UnitTypes.Song.Song1", "UnitTypes.Game.Game1",
                        "UnitTypes.GrammarVideo.GrammarVideo1", "UnitTypes.Celebration.Celebration4",
                        "UnitTypes.Revision.Revision6", "UnitTypes.Starter.Starter29", "UnitTypes.Work.Work12",
                        "UnitTypes.RevisionWork.RevisionWork6", "UnitTypes.Dictionary.Dictionary37"})
    EXPECT_TRUE(PageRegistry::find(n)) << n;
  for (const char* n : {"UnitTypes.Unit.Unit13", "UnitTypes.Unit.Unit0", "UnitTypes.Poster.Poster2",
                        "UnitTypes.Writing.Writing3", "UnitTypes.writing.Writing1", "UnitTypes.Dictionary.Dictionary38",
                        "Unit1", ""})
    EXPECT_FALSE(PageRegistry::find(n)) << n;
}

TEST(PageRegistry, EveryNameBuildsAPageOnItsWhiteCover) {
  testing_support::HeadlessApp app;
  for (const auto& n : PageRegistry::names()) {
    SCOPED_TRACE(n);
    auto page = PageRegistry::find(n)();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->name(), n);
    auto cover = std::dynamic_pointer_cast<engine::Quad>(page->getChildAt(0));
    ASSERT_TRUE(cover);
    EXPECT_EQ(cover->color(), 0xFFFFFFu);
    EXPECT_DOUBLE_EQ(cover->quadWidth(), 1024);
    EXPECT_DOUBLE_EQ(cover->quadHeight(), 582);
    EXPECT_TRUE(page->onTopSprite);
    EXPECT_TRUE(page->bravo);
    // A page not yet built from a table shows one display exercise on its folder; the
    // pages of the tables are held to their cases in tests/pages.
    const std::string stem = n.substr(n.rfind('.') + 1);
    bool tabled = false;
    for (const auto* t : PageTables::all()) tabled = tabled || t->stem + std::to_string(t->number) == stem;
    if (!tabled) {
      EXPECT_EQ(page->childrenEx, 1);
      EXPECT_TRUE(std::dynamic_pointer_cast<DisplayExercise>(page->exercise));
    }
    page->unload();
  }
}

TEST_F(PageLoader, FixedTypesTakeTheirOneClassAndShowThePartScreen) {
  for (auto [type, cls] : {std::pair{"song", "UnitTypes.Song.Song1"}, {"game", "UnitTypes.Game.Game1"},
                           {"poster", "UnitTypes.Poster.Poster1"}, {"grammarVideo", "UnitTypes.GrammarVideo.GrammarVideo1"}}) {
    SCOPED_TRACE(type);
    position(type, 3, 24);
    home->objOverride = 5;
    part->setVisible(false);
    PageClass c = ExerciseLoader::getClass();
    ASSERT_TRUE(c);
    EXPECT_EQ(c.fullName, cls);
    EXPECT_EQ(home->state, Constants::OBJECT);
    EXPECT_TRUE(part->visible());
    EXPECT_EQ(ExerciseLoader::lastClass(), cls);
  }
  EXPECT_EQ(app.traces().count("GAME"), 1u);
}

TEST_F(PageLoader, OtherTypesAreNamedByStemAndNumber) {
  const std::tuple<const char*, int, const char*> table[] = {
      {"unit", 10, "UnitTypes.Unit.Unit10"},
      {"unit", 7, "UnitTypes.Unit.Unit7"},
      {"revisionWork", 2, "UnitTypes.RevisionWork.RevisionWork2"},
      {"Writing", 2, "UnitTypes.Writing.Writing2"},
      {"grammarVideo", 9, "UnitTypes.GrammarVideo.GrammarVideo1"},
      {"dictionary", 37, "UnitTypes.Dictionary.Dictionary37"},
  };
  for (const auto& [type, unit, name] : table) {
    position(type, unit);
    PageClass c = ExerciseLoader::getClass();
    EXPECT_TRUE(c) << name;
    EXPECT_EQ(c.fullName, name);
  }
  // A unit type that is not fixed leaves the part screen as it is.
  position("unit", 3);
  part->setVisible(false);
  ExerciseLoader::getClass();
  EXPECT_FALSE(part->visible());
}

TEST_F(PageLoader, AnUnknownUnitFailsAfterEnteringThePageState) {
  position("unit", 13);
  app.traces().clear();
  PageClass c = ExerciseLoader::getClass();
  EXPECT_FALSE(c);
  EXPECT_EQ(c.fullName, "UnitTypes.Unit.Unit13");
  EXPECT_EQ(home->state, Constants::OBJECT);
  EXPECT_EQ(home->currentScreenID, "0|1|5|unit|13|1|1");
  EXPECT_TRUE(app.traces().contains("getClass error"));
  // The part screen shows nothing for it.
  part->loadExercise();
  EXPECT_FALSE(part->exerciseContainer);
}

TEST_F(PageLoader, EachCallRefreshesTheNavigationBar) {
  position("unit", 4);
  home->partNo = 2;
  home->objNo = 3;
  app.traces().clear();
  EXPECT_EQ(ExerciseLoader::getClass().fullName, ExerciseLoader::getClass().fullName);
  EXPECT_EQ(app.traces().count("############ Current Screen ID : 0|1|5|unit|4|2|3 ############"), 2u);
}

TEST_F(PageLoader, APageRegistersItsExercisesAndUnloadsOnce) {
  position("unit", 1);
  part->loadExercise();
  auto page = part->exerciseContainer;
  ASSERT_TRUE(page);
  EXPECT_EQ(page->name(), "UnitTypes.Unit.Unit1");
  EXPECT_EQ(part->getChildAt(-1), page);

  // Exercises added through the page are registered in order; other children are not.
  auto a = std::make_shared<ExerciseBase>();
  auto b = std::make_shared<ExerciseBase>();
  page->addChild(a);
  page->addChild(engine::Quad::create(10, 10));
  page->addChild(b);
  ASSERT_EQ(page->exercisesArray.size(), 3u);  // the placeholder's own, then a and b
  EXPECT_EQ(page->exercisesArray[1], a);
  EXPECT_EQ(page->exercisesArray[2], b);

  home->objOverride = 4;
  app.traces().clear();
  page->unload();
  EXPECT_EQ(home->objOverride, 0);
  EXPECT_TRUE(a->isDisposed());
  EXPECT_TRUE(b->isDisposed());
  EXPECT_EQ(app.traces().count("Unloading [ExerciseBase"), 2u);
  EXPECT_EQ(page->parent(), nullptr);

  // The section screen sets the override again before the second unload comes.
  home->objOverride = 7;
  page->unload();
  EXPECT_EQ(home->objOverride, 7);
}
