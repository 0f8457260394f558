// A page built from its table: the case of the open position is built item by item
// through the kinds' builders, the top bar gets the case's texts, spare cases build
// nothing quietly, and a position without a case traces the page's load error.
#include <gtest/gtest.h>

#include "demo/DemoDirectives.hpp"
#include "Main.hpp"
#include "controls/naviBar/NaviBar.hpp"
#include "declarations/AssetDeclarations.hpp"
#include "exercises/DisplayExercise.hpp"
#include "screens/HomeContainer.hpp"
#include "support/HeadlessApp.hpp"
#include "unitTypes/records/ItemBuilder.hpp"
#include "unitTypes/records/RecordPage.hpp"

using namespace ebook;

namespace {

// The table holds object 1 of part 2 with one item, object 2 with two items, and a spare entry for
// object 5. Object 4 stands in neither list, which gives the tests a position that finds nothing.
PageTable sampleTable() {
  PageTable t;
  t.stem = "Unit";
  t.number = 42;
  t.unitType = "unit";
  t.objectDefaultTrace = "Unit {unit} Exercise Load Error !!!";
  t.partDefaultTrace = "Unit {unit} Exercise Load Error !!!";
  t.loadingTrace = "Unit {unit}, loading exercise : {obj}/{objs}";
  ObjectRecord display;
  display.part = 2;
  display.obj = 1;
  display.items.push_back({"DisplayExercise", {{"notification", {{"grammarVideo"}}}, {"text", ""}},
                           {{"x", 0}, {"y", 0},
                            {"rubrik", {{"exists", true}, {"x", 62}, {"y", 10}, {"percent", 1}}},
                            {"background", {{"exists", true}, {"x", 112}, {"y", 80}, {"percent", 0.5}}}}});
  display.texts = std::make_pair(std::string("Hello"), std::string("Lesson 2"));
  t.objects.push_back(display);
  ObjectRecord two;
  two.part = 2;
  two.obj = 2;
  two.items.push_back({"DisplayExercise", nullptr, nlohmann::json::object()});
  two.items.push_back({"DisplayExercise", nullptr, nlohmann::json::object()});
  t.objects.push_back(two);
  t.spareCases.push_back({2, 5});
  return t;
}

class RecordPages : public ::testing::Test {
 protected:
  // The page takes its position from the home container published in Main, so unit 42 and the unit
  // type repeat what the table says. Part 2 stays fixed and objsNo supplies the "/2" of the
  // loading trace; only objNo is left for open to set.
  void SetUp() override {
    home = std::make_shared<HomeContainer>();
    Main::homeContainer = home;
    home->naviBar = std::make_shared<NaviBar>();
    home->bookNo = 1;
    home->unitType = "unit";
    home->unitNo = 42;
    home->partNo = 2;
    home->objsNo = 2;
  }
  // The home container hangs on a static member and would outlive the test, so it is dealt with
  // here, while the fixture's own members, app among them, still exist.
  void TearDown() override { Main::shutdown(); }
  // The object number is set before the page is created because the case is chosen from it. The
  // caller unloads the page before opening the next one.
  UnitTypeBasePtr open(int obj) {
    home->objNo = obj;
    return RecordPage::create("UnitTypes.Unit.Unit42", table);
  }
  testing_support::HeadlessApp app;
  std::shared_ptr<HomeContainer> home;
  PageTable table = sampleTable();
};

}  // namespace

TEST_F(RecordPages, BuildsTheCaseOfTheOpenObjectInOrder) {
  auto page = open(1);
  EXPECT_TRUE(app.traces().contains("Unit 42, loading exercise : 1/2"));
  ASSERT_EQ(page->childrenEx, 1);
  auto display = std::dynamic_pointer_cast<DisplayExercise>(page->exercise);
  ASSERT_TRUE(display);
  EXPECT_EQ(display->x(), 0);
  page->unload();

  auto both = open(2);
  EXPECT_EQ(both->childrenEx, 2);
  // With two items built, the page's exercise is the one built last.
  EXPECT_EQ(both->exercise, both->exercisesArray.back());
  both->unload();
}

TEST_F(RecordPages, SpareCasesAreQuietAndMissingOnesTraceTheLoadError) {
  app.traces().clear();
  auto spare = open(5);
  EXPECT_EQ(spare->childrenEx, 0);
  EXPECT_FALSE(app.traces().contains("Load Error"));
  spare->unload();
  // This page comes second because it writes the very text whose absence was just checked for the
  // spare case.
  auto missing = open(4);
  EXPECT_EQ(missing->childrenEx, 0);
  EXPECT_TRUE(app.traces().contains("Unit 42 Exercise Load Error !!!"));
  EXPECT_TRUE(missing->bravo);  // the page still finishes: overlay and celebration
  missing->unload();
}

TEST_F(RecordPages, BuildersDeclareWhatTheRecordAsksOfTheFolder) {
  AssetDeclarations d;
  const ObjectRecord* r = table.find(2, 1);
  ASSERT_TRUE(r);
  ExercisePosition at;
  at.unitNo = 42;
  at.partNo = 2;
  at.objNo = 1;
  std::vector<std::string> errors;
  declareDemoObject(table, *r, at, d, &errors);
  EXPECT_TRUE(errors.empty());
  std::vector<std::string> names;
  for (auto& p : d.pictures) {
    names.push_back(p.name);
    EXPECT_EQ(p.folder, "assets/books/book1/unit/42/part2/obj1");
  }
  EXPECT_EQ(names, (std::vector<std::string>{"display_rubrik", "display_BG"}));
  AssetDeclarations none;
  // The items of object 2 have empty settings and so declare no picture. The position still names
  // object 1, which cannot show in the result because no folder is produced.
  declareDemoObject(table, *table.find(2, 2), at, none, &errors);
  EXPECT_TRUE(none.pictures.empty());
}
