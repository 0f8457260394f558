// The picture dictionary: 37 pages of one click-to-show exercise each, held to what the
// pages list (labels, ids, fonts, pictures, always-shown words, overlapping areas), and
// played on the running book: each area reveals its own label once, the last one turns
// the show-all button off, overlaps go to the later item, always-shown words stay.
#include <gtest/gtest.h>

#include <map>

#include "components/BravoBase.hpp"
#include "controls/naviBar/NaviBar.hpp"
#include "controls/naviBar/ShowAllButton.hpp"
#include "exercises/ClickShowExercise.hpp"
#include "exercises/ClickShowObject.hpp"
#include "support/BookPages.hpp"
#include "TableExpect.hpp"
#include "unitTypes/records/PageTables.hpp"

using namespace ebook;
using namespace page_testing;

namespace {

// One page's expected values. The table fills it by position, so the braces follow the field
// order: page, number of labels, label font, bold, the background picture's x and y, number of
// always-shown words, label ids. When ids are given there must be exactly as many as labels,
// because the table test indexes them by item.
struct Row {
  int page, labels;
  std::string font;
  bool bold;
  double x, y;
  int always;
  std::vector<int> ids;  // none: 1 to labels
};

const std::string kBold = "VAG Rounded Std Bold", kLight = "VAG Rounded Std Light";

// Built on the first call and shared afterwards. Only pages 14, 30 and 31 spell out their ids,
// since those lists skip numbers or do not begin at 1.
const std::vector<Row>& rows() {
  static const std::vector<Row> r{
      {1, 10, kBold, false, 273, 0, 0, {}},       {2, 10, kLight, true, 275, 0, 0, {}},
      {3, 11, kLight, true, 275, 0, 0, {}},       {4, 11, kBold, false, 273, 0, 0, {}},
      {5, 7, kBold, false, 273, 0, 0, {}},        {6, 12, kBold, true, 8, 0, 0, {}},
      {7, 16, kBold, true, 8, 0, 1, {}},          {8, 14, kBold, true, 8, 0, 0, {}},
      {9, 9, kBold, true, 276, 0, 2, {}},         {10, 5, kBold, false, 273, 0, 0, {}},
      {11, 10, kBold, false, 273, 0, 0, {}},      {12, 3, kLight, true, 0, 63, 0, {}},
      {13, 7, kBold, false, 273, 0, 0, {}},       {14, 10, kLight, true, 275, 0, 0, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
      {15, 13, kBold, false, 9, 0, 0, {}},        {16, 6, kBold, false, 276, 0, 0, {}},
      {17, 4, kBold, false, 276, 0, 0, {}},       {18, 6, kBold, true, 275.5, 0, 1, {}},
      {19, 6, kBold, false, 276, 0, 0, {}},       {20, 8, kBold, true, 8, 0, 3, {}},
      {21, 4, kBold, false, 9, 0, 4, {}},         {22, 13, kBold, false, 9, 0, 2, {}},
      {23, 8, kBold, true, 8, 0, 0, {}},          {24, 4, kBold, true, 276, 0, 1, {}},
      {25, 12, kLight, true, 275, 0, 0, {}},      {26, 10, kLight, true, 274.25, 0, 0, {}},
      {27, 10, kBold, true, 276, 0, 1, {}},       {28, 11, kBold, true, 7.5, 0, 2, {}},
      {29, 18, kBold, true, 8, 0, 0, {}},         {30, 8, kLight, true, 12, 0, 0, {1, 2, 3, 5, 8, 10, 11, 12}},
      {31, 9, kLight, true, 12, 0, 0, {1, 2, 3, 4, 6, 7, 8, 9, 10}},
      {32, 6, kLight, true, 275, 0, 0, {}},       {33, 7, kBold, true, 276, 0, 0, {}},
      {34, 12, kBold, true, 8.5, 0, 0, {}},       {35, 13, kBold, true, 8.5, 0, 0, {}},
      {36, 14, kBold, true, 8.5, 0, 0, {}},       {37, 12, kBold, true, 8.5, 0, 0, {}},
  };
  return r;
}

// Dereferences the found table unchecked, so the page must exist. The table test asserts that
// before it calls this.
const ItemRecord& exerciseOf(int page) { return itemAt(*PageTables::find("Dictionary", page), 1, 1, 0); }

engine::Rect areaOf(const nlohmann::json& item) {
  const auto& c = item["click"];
  return {c["x"].get<double>(), c["y"].get<double>(), c["width"].get<double>(), c["height"].get<double>()};
}

// The comparisons are strict, so areas that merely touch do not overlap: one ending at x = 10 and
// one starting at x = 10 give false.
bool overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}
// Edges count as inside here, so a rectangle lies inside itself and an area may reach right up to
// the border of the content area.
bool inside(const engine::Rect& inner, const engine::Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

// A point of item i's area that no later item's area covers (a tap there reaches it).
std::optional<engine::Point> ownPoint(const nlohmann::json& items, std::size_t i) {
  const engine::Rect a = areaOf(items[i]);
  // Samples a grid from the top left, row by row. Ten additions of 0.1 come to just under 1, so
  // each direction gets ten steps, the last a hair inside the far edge.
  for (double fy = 0.1; fy < 1; fy += 0.1)
    for (double fx = 0.1; fx < 1; fx += 0.1) {
      engine::Point p{a.x + a.width * fx, a.y + a.height * fy};
      bool covered = false;
      // Only later items are looked at, because an earlier one never takes a tap from item i. The
      // last item has none after it and gets its first sample, a tenth of the way in.
      for (std::size_t j = i + 1; j < items.size(); ++j) covered = covered || areaOf(items[j]).contains(p);
      if (!covered) return p;
    }
  // No sampled point was free. A gap narrower than the grid's steps can also end here.
  return std::nullopt;
}

// Turns a label id into its position in the list: in 2, 3, 4, 5, 6 the id 6 gives 4. An id that is
// not listed gives the list's size, which is not a valid index.
std::size_t idx(const std::vector<int>& ids, int id) {
  for (std::size_t i = 0; i < ids.size(); ++i)
    if (ids[i] == id) return i;
  return ids.size();
}

}  // namespace

TEST(DictionaryTables, EveryPageAsListed) {
  // Running sums for three groups of pages: 1 to 9, 10 to 24 and 25 to 37.
  int labels[3] = {0, 0, 0}, always[3] = {0, 0, 0};
  for (const Row& row : rows()) {
    SCOPED_TRACE("Dictionary" + std::to_string(row.page));
    const PageTable* t = PageTables::find("Dictionary", row.page);
    // Everything below dereferences the table, so a missing page ends the whole test here, later
    // pages included.
    ASSERT_TRUE(t);
    EXPECT_FALSE(t->switchOnPart);
    EXPECT_EQ(t->loadingTrace, "Dictionary {unit}, loading exercise : {obj}/{objs}");
    EXPECT_EQ(t->objectDefaultTrace, "Dictionary {unit} Exercise Load Error !!!");
    expectCases(*t, {{1, 1, {"ClickShowExercise"}, std::nullopt}});
    const ItemRecord& ex = exerciseOf(row.page);
    EXPECT_TRUE(ex.args.is_null()) << "no hint banner";
    // JSON numbers compare by value, so a whole number in the page table equals the row's double,
    // 273 and 273.0 for instance.
    EXPECT_EQ(setting(ex, "background"), nlohmann::json({{"exists", true}, {"x", row.x}, {"y", row.y}, {"scale", 1}}));
    EXPECT_EQ(setting(ex, "rubrik"), nlohmann::json({{"exists", false}, {"x", 0}, {"y", 0}, {"scale", 0}}));
    EXPECT_EQ(setting(ex, "setHelp"), false);
    const nlohmann::json items = setting(ex, "addItem");
    // Must be fatal: the loop below reads the row's ids by item index and would run past their end
    // if the page had more items.
    ASSERT_EQ(items.size(), static_cast<std::size_t>(row.labels));
    for (std::size_t i = 0; i < items.size(); ++i) {
      const auto& text = items[i]["text"];
      // Page 1 has no ids in its row, so its first item wants 1. Page 14's first item wants 2, and
      // page 30's fourth wants 5.
      int want = row.ids.empty() ? static_cast<int>(i) + 1 : row.ids[i];
      // The area and its label carry the same id, which ties the two together.
      EXPECT_EQ(items[i]["click"]["id"], want);
      EXPECT_EQ(text["id"], want);
      EXPECT_EQ(text["font"], row.font);
      EXPECT_EQ(text["bold"], row.bold);
      EXPECT_EQ(text["size"], 20);
      EXPECT_EQ(text["color"], 0xDD042B);
      EXPECT_EQ(text["height"], 29);
      EXPECT_EQ(text["vAlign"], "center");
      EXPECT_FALSE(text["text"].get<std::string>().empty());
      EXPECT_FALSE(items[i].contains("picture"));
      // Everything within the content area, and every area tappable somewhere.
      const engine::Rect a = areaOf(items[i]);
      EXPECT_TRUE(inside(a, {0, 0, 1024, 582})) << "item " << want;
      EXPECT_TRUE(inside({text["x"], text["y"], text["width"], text["height"]}, {0, 0, 1024, 582})) << "label " << want;
      EXPECT_TRUE(ownPoint(items, i)) << "item " << want << " is covered whole by later areas";
    }
    const nlohmann::json texts = setting(ex, "customTexts");
    // A page without always-shown words has null here rather than an empty list. The loop below
    // runs zero times over null.
    EXPECT_EQ(texts.is_null() ? 0 : static_cast<int>(texts.size()), row.always);
    for (const auto& w : texts) {
      EXPECT_EQ(w["font"], kBold);
      EXPECT_EQ(w["size"], 20);
      EXPECT_EQ(w["height"], 29);
      EXPECT_EQ(w["color"], 0xDD042B);
      // The width range is held from page 18 on. Pages 7 and 9, the only earlier ones with such
      // words, are left out of it.
      if (row.page >= 18) EXPECT_TRUE(w["width"] >= 82.95 && w["width"] <= 122) << w.dump();
    }
    int part = row.page <= 9 ? 0 : row.page <= 24 ? 1 : 2;
    labels[part] += row.labels;
    always[part] += row.always;
  }
  // The sums also guard the rows above against a slip in editing: 10 + 10 + 11 + 11 + 7 + 12 + 16
  // + 14 + 9 = 100 for pages 1 to 9. A change to a page's label count has to be made in its row
  // and here.
  EXPECT_EQ(labels[0], 100);
  EXPECT_EQ(labels[1], 107);
  EXPECT_EQ(labels[2], 142);
  EXPECT_EQ(always[0], 3);
  EXPECT_EQ(always[1], 11);
  EXPECT_EQ(always[2], 3);
}

TEST(DictionaryTables, TheAreasThatLieInsideOrOverOthers) {
  auto items = [](int page) { return setting(exerciseOf(page), "addItem"); };
  // Dictionary3: the scene's area holds the ten ordinals' areas.
  const nlohmann::json d3 = items(3);
  // Index 0 is the scene, and indexes 1 to 10 are the ordinals.
  for (std::size_t i = 1; i < 11; ++i) EXPECT_TRUE(inside(areaOf(d3[i]), areaOf(d3[0]))) << i;
  // Dictionary14 (ids 2 to 11): 6 and 7 inside 3, 8 over 3's lower edge, 4 and 5 overlap.
  const nlohmann::json d14 = items(14);
  const std::vector<int> ids14{2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  // Looks areas up by id, not by position: this page starts at id 2, so id 6 is item 4.
  auto a14 = [&](int id) { return areaOf(d14[idx(ids14, id)]); };
  EXPECT_TRUE(inside(a14(6), a14(3)));
  EXPECT_TRUE(inside(a14(7), a14(3)));
  // Overlapping without being inside is what lying across an edge means here.
  EXPECT_TRUE(overlap(a14(8), a14(3)) && !inside(a14(8), a14(3)));
  EXPECT_TRUE(overlap(a14(4), a14(5)));
  // Dictionary18: 3 and 4; Dictionary20: 2 and 3, 4 and 5; Dictionary23: 6 with 5 and 7.
  const nlohmann::json d18 = items(18), d20 = items(20), d23 = items(23);
  // On these three pages the ids run from 1, so each index is one less than the id: items 2 and 3
  // are ids 3 and 4.
  EXPECT_TRUE(overlap(areaOf(d18[2]), areaOf(d18[3])));
  EXPECT_TRUE(overlap(areaOf(d20[1]), areaOf(d20[2])));
  EXPECT_TRUE(overlap(areaOf(d20[3]), areaOf(d20[4])));
  EXPECT_TRUE(overlap(areaOf(d23[5]), areaOf(d23[4])));
  EXPECT_TRUE(overlap(areaOf(d23[5]), areaOf(d23[6])));
  // Dictionary31: the first area nearly the whole page with the others in it; 7 almost
  // inside 6; label 6 the one left-aligned label, 235 wide.
  const nlohmann::json d31 = items(31);
  // Nine tenths of 1024 by 582 is 536371.2 square units.
  EXPECT_GE(areaOf(d31[0]).width * areaOf(d31[0]).height, 0.9 * 1024 * 582);
  for (std::size_t i = 1; i < d31.size(); ++i) EXPECT_TRUE(inside(areaOf(d31[i]), areaOf(d31[0]))) << i;
  // Id 5 is missing on this page, so items 4 and 5 are ids 6 and 7.
  EXPECT_TRUE(overlap(areaOf(d31[4]), areaOf(d31[5])));
  for (int page = 1; page <= 37; ++page) {
    const nlohmann::json all = items(page);
    for (std::size_t i = 0; i < all.size(); ++i) {
      bool left = page == 31 && all[i]["text"]["id"] == 6;
      EXPECT_EQ(all[i]["text"]["hAlign"], left ? "left" : "center") << page << " item " << i;
      if (left) EXPECT_EQ(all[i]["text"]["width"], 235);
    }
  }
}

namespace {
// Opens one page on a running book and keeps the page table's items beside it. Taps are aimed from
// the table and results read from the live exercise, so both lists must share one order.
struct DictionaryPlay {
  testing_support::BookPages book;
  std::shared_ptr<UnitTypeBase> page;
  std::shared_ptr<ClickShowExercise> ex;
  nlohmann::json items;
  explicit DictionaryPlay(int n) {
    page = book.open("UnitTypes.Dictionary.Dictionary" + std::to_string(n), 1, 1);
    // Stays null if the page did not open or holds another kind of exercise. A constructor cannot
    // use the fatal assertions, so each test asserts ex before anything else.
    if (page) ex = std::dynamic_pointer_cast<ClickShowExercise>(page->exercise);
    items = setting(exerciseOf(n), "addItem");
  }
  // Taps where no later area lies, so the tap is item i's own. A failed assertion leaves only this
  // method, and the test goes on.
  void tapItem(std::size_t i) {
    auto p = ownPoint(items, i);
    ASSERT_TRUE(p);
    book.tapPage(p->x, p->y);
    book.advance(100);
  }
  bool shown(std::size_t i) { return ex->items()[i]->text()->visible(); }
  // Only reads the button's state. The exercise's own showAll is what reveals the labels.
  std::string showAll() { return book.bar().naviBar_showAll->state(); }
};
}  // namespace

TEST(DictionaryPage, EachAreaRevealsItsOwnLabelOnceAndTheLastTurnsShowAllOff) {
  DictionaryPlay d(14);
  ASSERT_TRUE(d.ex);
  ASSERT_EQ(d.ex->items().size(), 10u);
  for (std::size_t i = 0; i < 10; ++i) EXPECT_FALSE(d.shown(i));
  EXPECT_EQ(d.showAll(), "enabled");
  for (std::size_t i = 0; i < 10; ++i) {
    // Cleared before each tap, so that a trace found afterwards belongs to that tap.
    d.book.traces().clear();
    d.tapItem(i);
    EXPECT_TRUE(d.shown(i)) << i;
    // Ids start at 2 here: item 0 is object 2 and item 9 is object 11.
    EXPECT_TRUE(d.book.traces().contains("ClickShowObject, object " + std::to_string(i + 2) + " Clicked."));
    // Only the later items are checked, as the earlier ones have been revealed by their own taps.
    for (std::size_t j = i + 1; j < 10; ++j) EXPECT_FALSE(d.shown(j)) << "tap " << i << " showed " << j;
    EXPECT_EQ(d.showAll(), i < 9 ? "enabled" : "disabled") << "after tap " << i;
    d.book.traces().clear();
    d.tapItem(i);  // again: nothing
    EXPECT_FALSE(d.book.traces().contains("Clicked"));
  }
  EXPECT_EQ(d.page->bravo->phase(), BravoBase::Phase::Hidden) << "nothing to celebrate";
  d.book.close();
}

TEST(DictionaryPage, OverlapsGoToTheLaterItemAndTheWholePictureAnswersWhereNothingElseDoes) {
  DictionaryPlay d(31);
  ASSERT_TRUE(d.ex);
  // Where 7 lies over 6, 7 answers.
  const engine::Rect six = areaOf(d.items[4]), seven = areaOf(d.items[5]);
  // The larger left edge and the larger top give the upper left corner of the shared part. Five
  // units further in, the point lies in both areas.
  const double x = std::max(six.x, seven.x) + 5, y = std::max(six.y, seven.y) + 5;
  d.book.tapPage(x, y);
  d.book.advance(100);
  EXPECT_TRUE(d.shown(5));
  EXPECT_FALSE(d.shown(4));
  // The airport answers where no other area is; a revealed area covers it still.
  d.book.tapPage(1000, 560);
  d.book.advance(100);
  EXPECT_TRUE(d.shown(0));
  d.book.close();
}

TEST(DictionaryPage, AlwaysShownWordsStandFromTheStartThroughShowAllAndHideAll) {
  DictionaryPlay d(21);
  ASSERT_TRUE(d.ex && d.ex->customTextImage);
  EXPECT_TRUE(d.ex->customTextImage->visible());
  for (std::size_t i = 0; i < 4; ++i) EXPECT_FALSE(d.shown(i));
  // One label is revealed by hand before show-all, so that hide-all has both kinds to tell apart.
  d.tapItem(2);
  // What the bar's show-all button calls (the bar keeps that button hidden).
  d.ex->showAll();
  for (std::size_t i = 0; i < 4; ++i) EXPECT_TRUE(d.shown(i));
  EXPECT_TRUE(d.ex->customTextImage->visible());
  d.ex->hideAll();
  EXPECT_TRUE(d.shown(2)) << "revealed by a tap, it stays";
  EXPECT_FALSE(d.shown(0));
  EXPECT_TRUE(d.ex->customTextImage->visible());
  d.book.close();
}

TEST(DictionaryPage, ThePageOfTheRaceKeepsItsSceneLabelForTheSpaceBetweenTheRunners) {
  DictionaryPlay d(3);
  ASSERT_TRUE(d.ex);
  // The ten ordinals go first. Each lies within the scene's area, so the check after the loop
  // shows that none of these taps fell through to the scene.
  for (std::size_t i = 1; i < 11; ++i) d.tapItem(i);
  EXPECT_FALSE(d.shown(0));
  // Ten of eleven labels are out, and one hidden label is enough to keep the button on.
  EXPECT_EQ(d.showAll(), "enabled");
  d.tapItem(0);
  EXPECT_TRUE(d.shown(0));
  EXPECT_EQ(d.showAll(), "disabled");
  d.book.close();
}
