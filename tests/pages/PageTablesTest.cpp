// Every page table of the book against the rules all tables keep: every item of a kind
// with a builder and only the keys that kind knows; every value taken by its setter;
// every case once; spare cases and silent parts apart from the built ones; and every
// object a part screen offers answered by a case.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "demo/DemoDirectives.hpp"
#include "declarations/AssetDeclarations.hpp"
#include "demo/PageAssets.hpp"
#include "exercises/ExerciseBaseServices.hpp"
#include "screens/parameters/PartContainerParams.hpp"
#include "screens/parameters/UnitContainerParams.hpp"
#include "unitTypes/PageRegistry.hpp"
#include "unitTypes/records/ItemBuilder.hpp"
#include "unitTypes/records/PageTables.hpp"

using namespace ebook;

namespace {
// Joins stem and number without a separator, as in "Hello1", to name the table in failure
// messages.
std::string nameOf(const PageTable& t) { return t.stem + std::to_string(t.number); }
}  // namespace

TEST(PageTables, EveryItemIsOfAKnownKindWithKnownKeys) {
  ASSERT_FALSE(PageTables::all().empty());
  for (const PageTable* t : PageTables::all()) {
    // Problems are added as failures without stopping, so one run lists each unknown key in each
    // table. A page without a switch keeps its record in anyObject instead of objects, which is
    // why the same check is called for both.
    auto check = [&](const ObjectRecord& r) {
      for (const auto& problem : ItemBuilders::unknownKeys(r))
        ADD_FAILURE() << nameOf(*t) << " part " << r.part << " object " << r.obj << ": " << problem;
    };
    for (const auto& r : t->objects) check(r);
    if (t->anyObject) check(*t->anyObject);
  }
}

TEST(PageTables, EveryValueIsTakenByItsSetter) {
  for (const TableCase& c : tableCases()) {
    ExercisePosition at;
    at.unitType = c.unitType;
    at.unitNo = c.unitNo;
    at.partNo = c.partNo;
    at.objNo = c.objNo;
    // The declarations collected here are dropped at the end of each round. They are needed to run
    // the record through its setters; what the test reads is the list of errors.
    AssetDeclarations out;
    std::vector<std::string> errors;
    declareDemoObject(*c.table, *c.record, at, out, &errors);
    for (const auto& e : errors) ADD_FAILURE() << nameOf(*c.table) << " part " << c.partNo << " object " << c.objNo << ": " << e;
  }
}

TEST(PageTables, EachCaseOnceAndSpareCasesApart) {
  for (const PageTable* t : PageTables::all()) {
    SCOPED_TRACE(nameOf(*t));
    EXPECT_FALSE(PageRegistry::find(PageRegistry::fullName(t->stem, t->number)) == nullptr) << "no such page class";
    std::set<std::pair<int, int>> seen;
    for (const auto& r : t->objects) {
      // insert reports false in second when the pair is already there, so a repeated case fails
      // here. The set is then complete for the spare-case check below, which has to come after
      // this loop.
      EXPECT_TRUE(seen.insert({r.part, r.obj}).second) << "part " << r.part << " object " << r.obj << " twice";
      EXPECT_GE(r.obj, 1);
      // Such a page looks at the object number alone. Keeping its cases under part 1 is what lets
      // the part screen test below look them up with a fixed part of 1.
      if (!t->switchOnPart) {
        EXPECT_EQ(r.part, 1) << "a page without a part switch writes its cases under part 1";
      }
      for (int p : t->silentParts) EXPECT_NE(r.part, p) << "a silent part with a case";
    }
    for (const auto& s : t->spareCases)
      EXPECT_FALSE(seen.count(s)) << "spare case part " << s.first << " object " << s.second << " also built";
    EXPECT_FALSE(t->loadingTrace.empty());
    // A page without a switch has no default branch either.
    EXPECT_EQ(t->objectDefaultTrace.empty(), t->anyObject.has_value());
    if (t->anyObject) {
      EXPECT_TRUE(t->objects.empty()) << "a page without a switch has no cases";
    }
  }
}

TEST(PageTables, EveryPageClassIsBuiltFromATable) {
  int classes = 0;
  for (const auto& f : PageRegistry::families())
    for (int n = 1; n <= f.count; ++n, ++classes)
      EXPECT_NE(PageTables::find(f.stem, n), nullptr) << PageRegistry::fullName(f.stem, n) << " has no table";
  // The loop finds a table for each class, and the two totals catch the opposite case of a table
  // that belongs to no class. Adding a page means raising both numbers.
  EXPECT_EQ(classes, 113);
  EXPECT_EQ(PageTables::all().size(), 113u);
}

TEST(PageTables, EveryObjectAPartScreenOffersHasACase) {
  for (const PageTable* t : PageTables::all()) {
    // A page without a switch has one record for whatever object is asked, so there is no case to
    // look up.
    if (t->anyObject) continue;
    // Unit types that are fixed have their screen parameters looked up under unit 1, whatever the
    // number of the table.
    const bool fixed = UnitType(t->unitType).isFixed();
    const int unit = fixed ? 1 : t->number;
    // The parts the unit screen offers (a unit of one part has no part buttons).
    const int parts = std::max(1, UnitContainerParams::getParameters(t->unitType, unit).partsNo());
    for (int part = 1; part <= parts; ++part) {
      int objs = PartContainerParams::getParameters(t->unitType, unit, part).objsNo();
      for (int o = 1; o <= objs; ++o) {
        // A spare case counts as an answer too, although it builds nothing. Without a part switch
        // the lookup uses part 1.
        EXPECT_TRUE(t->find(t->switchOnPart ? part : 1, o) || t->isSpare(t->switchOnPart ? part : 1, o))
            << nameOf(*t) << ": the part screen offers part " << part << " object " << o << " and the page has no case";
      }
      // Further parts would be looked up under part 1 again, so the first round is enough.
      if (!t->switchOnPart) break;
    }
  }
}

TEST(PageTables, DefaultBranchesTraceAsTheFormSays) {
  // A table made by hand with one built case (2, 1), one spare case (2, 4) and one silent part, 5,
  // so that each way through defaultTraceFor can be reached.
  PageTable t;
  t.stem = "Work";
  t.number = 3;
  t.objectDefaultTrace = "Starter {unit} Exercise Load Error !!!";
  t.partDefaultTrace = "Work {unit} Exercise Load Error !!!";
  ObjectRecord r;
  r.part = 2;
  r.obj = 1;
  t.objects.push_back(r);
  t.spareCases.push_back({2, 4});
  t.silentParts.push_back(5);
  // The arguments are unit, part and object. A built case, a spare case and a silent part trace
  // nothing. Object 2 of part 2 has no case in a known part and gets the object trace, while part
  // 7 is unknown altogether and gets the part trace; {unit} becomes 3 in both.
  EXPECT_EQ(t.defaultTraceFor(3, 2, 1), "");
  EXPECT_EQ(t.defaultTraceFor(3, 2, 2), "Starter 3 Exercise Load Error !!!");
  EXPECT_EQ(t.defaultTraceFor(3, 2, 4), "");
  EXPECT_EQ(t.defaultTraceFor(3, 5, 1), "");
  EXPECT_EQ(t.defaultTraceFor(3, 7, 1), "Work 3 Exercise Load Error !!!");
  // A placeholder that fill does not know, here {x}, stays in the text as it is.
  EXPECT_EQ(PageTable::fill("Unit {unit}, loading exercise : {obj}/{objs} {x}", 4, 1, 2, 3),
            "Unit 4, loading exercise : 2/3 {x}");
  // With the switch off the part is ignored: part 7 gave the part trace a moment ago, and now
  // object 2, which has no case, gives the object trace.
  t.switchOnPart = false;
  EXPECT_EQ(t.defaultTraceFor(3, 7, 2), "Starter 3 Exercise Load Error !!!") << "the object alone decides";
}

// Each kind's builder applies the settings a unit page gives in the order the page
// form lists them: the placement (x, y, rubric, background) in its place among them.
TEST(PageTables, BuildersApplyTheSettingsInTheUnitPageFormsOrder) {
  // This marker stands among the setting names in a builder's order. In the form of
  // ColorClickExercise it must come after addColorItem and before setColorPalette.
  const std::string added = ItemBuilder::kAdded;
  // The orders are not uniform and must not be sorted or aligned: CircleExercise takes background
  // before rubrik, and FollowExercise takes firstClicked ahead of the placement.
  const std::map<std::string, std::vector<std::string>> forms{
      {"DisplayExercise", {"x", "y", "rubrik", "background"}},
      {"KaraokeExercise", {"x", "y", "rubrik", "background", "setAfterFormat", "setKaraokeTexts", "setKaraokeTimes"}},
      {"KaraokeScrollExercise",
       {"x", "y", "rubrik", "background", "setAfterFormat", "setKaraokeTexts", "setKaraokeTimes", "setScrollTimes",
        "setScrollYs"}},
      {"FlashcardsExercise", {"x", "y", "rubrik", "background", "addFlashcard"}},
      {"FollowExercise",
       {"firstClicked", "x", "y", "rubrik", "background", "setClickMCsXY", "setClickMCsDimensions", "setArrowMCsXY",
        "setArrowMCsPercent", "setCorrectOrder", "helpOn"}},
      {"ColorClickExercise", {"x", "y", "rubrik", "background", "free", "addColorItem", added, "setColorPalette"}},
      {"DragAndDropPicturesExercise",
       {"helpOn", "x", "y", "addClickBG", "rubrik", "background", "setColors", "setDropMCsXY", "setDropMCsPercent",
        "setDropMCsTimes", "setHitMCsXY", "setHitMCsPercent", "setHitMCsCheckButtonsXY", "setHitMCsCheckButtonsPercent",
        "setAnswers", "showMCsExist", "setShowMCsXY", "setShowMCsPercent"}},
      {"AudioButtonExercise", {"x", "y", "rubrik", "background", "setAudioButtonsXY", "setAudioButtonsPercent"}},
      {"CircleExercise", {"x", "y", "background", "rubrik", "addObject"}},
      {"MatchingExercise",
       {"x", "y", "rubrik", "background", "addClickBG", "setStartsXY", "setStartsScale", "setEndsXY", "setEndsScale",
        "setEndsCheckButtonsXY", "setEndsCheckButtonsScale", "setAnswers"}},
      {"ShowAnswerPicturesExercise",
       {"x", "y", "rubrik", "background", "setTextsFormat", "setAnswerMCsXY", "setAnswerMCsDimensions", "setAnswers",
        "setSolutionButtonMCsXY", "setSolutionButtonMCsPercent", "setPicturesXY", "setPicturesPercent", "helpOn"}},
  };
  for (const auto& [kind, form] : forms) {
    const ItemBuilder* b = ItemBuilders::find(kind);
    ASSERT_NE(b, nullptr) << kind;
    // The builder's order, kept to the keys the form names.
    std::vector<std::string> applied;
    // Filtering keeps the builder's own order, so keys it knows beyond the form are passed over
    // wherever they stand. A form key the builder lacks leaves the list short, and a swapped pair
    // leaves it in another order; either fails the comparison.
    for (const auto& key : b->settingOrder())
      if (std::find(form.begin(), form.end(), key) != form.end()) applied.push_back(key);
    EXPECT_EQ(applied, form) << kind;
  }
}
