// The activity book pages: units 1 to 10 (a switch on part then object, the top bar's
// "Activity Book" and "Lesson n", the kinds with the settings they always carry here)
// and the text objects of units 11 and 12, held to what their pages give; then some of
// them played on the running book.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "TableExpect.hpp"
#include "TextTableExpect.hpp"
#include "components/BravoBase.hpp"
#include "controls/naviBar/NaviBar.hpp"
#include "exercises/AudioButtonExercise.hpp"
#include "exercises/CircleExercise.hpp"
#include "exercises/CircleObject.hpp"
#include "exercises/ShowAnswerPicturesExercise.hpp"
#include "exercises/WriteExercise.hpp"
#include "exercises/colour/ColorClickExercise.hpp"
#include "exercises/colour/ColorObject.hpp"
#include "exercises/colour/ColorPalette.hpp"
#include "exercises/colour/ColorPaletteItem.hpp"
#include "exercises/drag/DragAndDropExercise.hpp"
#include "screens/HomeContainer.hpp"
#include "support/BookPages.hpp"
#include "unitTypes/records/PageTables.hpp"
#include "unitTypes/work/TextLines.hpp"
#include "utilities/Tools.hpp"

using namespace ebook;
using namespace page_testing;
using json = nlohmann::json;

namespace {
// The lookup result is dereferenced at once, so n has to be a unit that has a Work table; the
// tests here pass 1 to 12. The table comes back by reference, which lets callers keep references
// and pointers to records inside it.
const PageTable& work(int n) { return *PageTables::find("Work", n); }

// These names are compared with the kind field of the records as plain strings, so they must match
// it letter for letter. The counting loops below also pick records by them, and a misspelt name
// would make such a loop find nothing.
const std::string kDisplay = "DisplayExercise", kColour = "ColorClickExercise", kCircle = "CircleExercise",
                  kShow = "ShowAnswerPicturesExercise", kMatch = "MatchingExercise", kTiles = "DragAndDropExercise",
                  kPieces = "DragAndDropPicturesExercise";

// Cases of a unit of lessons, each with its kinds; every one sets "Activity Book" and
// "Lesson <part>".
std::vector<ExpectedCase> lessons(const std::vector<std::tuple<int, int, std::vector<std::string>>>& list) {
  std::vector<ExpectedCase> out;
  // The lesson number comes from the part and not the object, so {4, 2, {}} expects "Lesson 4". An
  // empty list of kinds is a real case: a page that builds no exercise but still sets both lines
  // of the top bar.
  for (const auto& [part, obj, kinds] : list)
    out.push_back({part, obj, kinds, std::make_pair(std::string("Activity Book"), "Lesson " + std::to_string(part))});
  return out;
}

std::vector<int> region(const json& r) { return r["answer"].get<std::vector<int>>(); }
// The order of the regions is kept, so entry i of the result belongs to the region with id i + 1.
// A region without answers stays in the list as an empty entry, which keeps the later ones in
// step.
std::vector<std::vector<int>> answersOf(const ItemRecord& colour) {
  std::vector<std::vector<int>> out;
  for (const auto& r : setting(colour, "addColorItem")) out.push_back(region(r));
  return out;
}
std::vector<std::uint32_t> swatches(const ItemRecord& colour) {
  std::vector<std::uint32_t> out;
  // The setting is a pair: the panel's rectangle at index 0 and the swatches at index 1. It is
  // held in a named value because the loop runs over a part of it; before C++23, looping straight
  // over an element of a temporary would leave the range dangling.
  const json palette = setting(colour, "setColorPalette");
  for (const auto& s : palette[1]) out.push_back(s["code"]);
  return out;
}
// Answers are swatch numbers counted from 1, so this list accepts the whole palette. It is not the
// same as an empty list, which one region of unit 9 has and which the answer layer shows in white.
const std::vector<int> kAny{1, 2, 3, 4, 5, 6, 7, 8};
std::vector<std::vector<int>> any(int n) { return std::vector<std::vector<int>>(static_cast<std::size_t>(n), kAny); }
// Gives each region a single colour: each({4, 3, 5}) becomes {{4}, {3}, {5}}, where any(3) would
// give three copies of the full list.
std::vector<std::vector<int>> each(std::initializer_list<int> colours) {
  std::vector<std::vector<int>> out;
  for (int c : colours) out.push_back({c});
  return out;
}
}  // namespace

// The order of the kinds within a case matters as well as their names, because the later tests
// fetch exercises by index. In unit 2, part 4, object 2 the tiles come first and the colouring
// second, so the colouring is item 1 wherever it is looked up below.
TEST(WorkTables, EveryUnitHasTheCasesItsPageLists) {
  expectCases(work(1), lessons({{1, 1, {kColour}}, {2, 1, {kCircle, "AudioButtonExercise"}}, {2, 2, {kShow}}, {3, 1, {kShow}}, {4, 1, {kDisplay}}, {4, 2, {kColour}},
                                {5, 1, {kDisplay}}, {5, 2, {kColour}}, {6, 1, {kDisplay}}, {6, 2, {kColour}}}));
  expectCases(work(2), lessons({{1, 1, {kShow}}, {2, 1, {kMatch}}, {3, 1, {kMatch}}, {4, 1, {kDisplay}},
                                {4, 2, {kTiles, kColour}}, {5, 1, {kDisplay}}, {5, 2, {kShow}}, {6, 1, {kDisplay}},
                                {6, 2, {kCircle}}}));
  expectCases(work(3), lessons({{1, 1, {kColour}}, {2, 1, {kColour}}, {3, 1, {kColour}}, {3, 2, {kColour}}, {4, 1, {kDisplay}},
                                {4, 2, {kTiles}}, {5, 1, {kDisplay}}, {5, 2, {kShow}}, {6, 1, {kDisplay}}, {6, 2, {kColour}}}));
  expectCases(work(4), lessons({{1, 1, {kShow}}, {2, 1, {kDisplay}}, {2, 2, {kShow}}, {3, 1, {kMatch, kColour}}, {4, 1, {kShow}},
                                {4, 2, {kCircle}}, {5, 1, {kDisplay}}, {5, 2, {kColour}}, {6, 1, {kDisplay}},
                                {6, 2, {kShow, kCircle}}}));
  expectCases(work(5), lessons({{1, 1, {kMatch, kCircle}}, {1, 2, {kShow}}, {2, 1, {kShow}}, {2, 2, {kDisplay}},
                                {3, 1, {kDisplay}}, {3, 2, {kColour}}, {4, 1, {kDisplay}}, {4, 2, {kDisplay}},
                                {5, 1, {kDisplay}}, {5, 2, {kDisplay}}, {5, 3, {kColour}}, {6, 1, {kDisplay}},
                                {6, 2, {kColour}}}));
  expectCases(work(6), lessons({{1, 1, {kColour}}, {2, 1, {kColour}}, {2, 2, {kDisplay}}, {3, 1, {kShow}}, {4, 1, {kDisplay}},
                                {4, 2, {kShow}}, {5, 1, {kDisplay}}, {5, 2, {kColour}}, {6, 1, {kDisplay}},
                                {6, 2, {kDisplay}}, {6, 3, {kColour}}}));
  expectCases(work(7), lessons({{1, 1, {kShow}}, {2, 1, {kMatch}}, {2, 2, {kDisplay}}, {3, 1, {kColour}}, {4, 1, {kShow}},
                                {4, 2, {}}, {5, 1, {kDisplay}}, {5, 2, {kShow, kColour}}, {6, 1, {kDisplay}},
                                {6, 2, {kDisplay}}, {6, 3, {kColour}}}));
  expectCases(work(8), lessons({{1, 1, {kShow}}, {2, 1, {kShow}}, {2, 2, {kDisplay}}, {3, 1, {kMatch}}, {4, 1, {kTiles}},
                                {5, 1, {kDisplay}}, {5, 2, {kColour}}, {6, 1, {kDisplay}}, {6, 2, {kDisplay}},
                                {6, 3, {kShow}}}));
  expectCases(work(9), lessons({{1, 1, {kColour}}, {1, 2, {kShow}}, {2, 1, {kShow}}, {3, 1, {kColour}}, {4, 1, {kPieces}},
                                {5, 1, {kDisplay}}, {5, 2, {kColour}}, {6, 1, {kDisplay}}, {6, 2, {kDisplay}},
                                {6, 3, {kColour}}}));
  expectCases(work(10), lessons({{1, 1, {kColour}}, {2, 1, {kMatch}}, {2, 2, {kDisplay}}, {3, 1, {kShow}}, {4, 1, {kColour}},
                                 {4, 2, {}}, {5, 1, {kDisplay}}, {5, 2, {kShow}}, {6, 1, {kDisplay}}, {6, 2, {kDisplay}},
                                 {6, 3, {kColour}}}));
  const std::vector<std::string> write{"WriteExercise", "ScoreBox"}, choose{"MultipleChoiceExercise", "ScoreBox"},
      gaps{kTiles, "ScoreBox"};
  // The cases of these two units carry {} in place of the top bar's lines, since their pages set
  // none. The last argument names object 8 of unit 11, which builds nothing, sets no lines and yet
  // must not fall through to the load error; the running book checks that further down.
  expectCases(work(11), {{1, 1, choose, {}}, {1, 2, write, {}}, {1, 3, gaps, {}}, {1, 4, gaps, {}}, {1, 5, write, {}},
                         {1, 6, write, {}}, {1, 7, {"WriteExercise"}, {}}},
              {{1, 8}});
  expectCases(work(12), {{1, 1, gaps, {}}, {1, 2, {kMatch, "ScoreBox"}, {}}, {1, 3, choose, {}}, {1, 4, gaps, {}},
                         {1, 5, gaps, {}}});
}

TEST(WorkTables, TracesMixStarterUnitAndWorkAsThePagesDo) {
  for (int n = 1; n <= 12; ++n) {
    SCOPED_TRACE("Work" + std::to_string(n));
    const PageTable& t = work(n);
    // The two words swap places between the loading trace and the unknown-part trace. Unit 3 loads
    // with "Unit 3, loading exercise : 2/3" and reports a missing part as "Work 3 Exercise Load
    // Error !!!"; unit 8 says "Work 8" when loading and "Unit 8" for the missing part.
    const bool unitFirst = n >= 3 && n <= 7;
    // Of the numbers passed after the unit, 2 and 3 come out as "2/3", while the 1 leaves no mark
    // in the text.
    EXPECT_EQ(PageTable::fill(t.loadingTrace, n, 1, 2, 3),
              std::string(unitFirst ? "Unit " : "Work ") + std::to_string(n) + ", loading exercise : 2/3");
    EXPECT_EQ(t.switchOnPart, n <= 10);
    EXPECT_FALSE(t.withWordlist);
    EXPECT_TRUE(t.withBravo);
    // Units 1 to 10 look up the part first, so there are two ways to miss: object 9 of the known
    // part 1 gives the "Starter" line, and the unknown part 7 gives the other one. Units 11 and 12
    // have one line for both, so part 3 with object 9 is enough to test it.
    if (n <= 10) {
      EXPECT_EQ(t.defaultTraceFor(n, 1, 9), "Starter " + std::to_string(n) + " Exercise Load Error !!!");
      EXPECT_EQ(t.defaultTraceFor(n, 7, 1), std::string(unitFirst ? "Work " : "Unit ") + std::to_string(n) +
                                                " Exercise Load Error !!!");
    } else {
      EXPECT_EQ(t.defaultTraceFor(n, 3, 9), "Work " + std::to_string(n) + " Exercise Load Error !!!");
    }
  }
}

// Every case's strip (at y 18, scale 1) and picture (scale 1) where its page puts them.
TEST(WorkTables, StripsAndPicturesStandWhereThePagesPutThem) {
  // Just the values that differ between pages are columns here; the strip's y of 18 and the scale
  // of 1 are written into the comparison. The json library compares whole numbers and floating
  // ones by value, so a table entry of 414 equals the 414.0 held in this struct.
  struct Where {
    int unit, part, obj;
    double rubrikX, bgX, bgY;
  };
  const Where where[] = {
      {1, 1, 1, 414, 41, 130},   {1, 2, 1, 405, 237, 69},     {1, 2, 2, 415, 62, 153},     {1, 3, 1, 428, 342, 50},    {1, 4, 1, 409, 42, 210},
      {1, 4, 2, 414, 240, 54},   {1, 5, 1, 409, 42, 136},     {1, 5, 2, 414, 170, 84},    {1, 6, 1, 409, 42, 136},
      {1, 6, 2, 413, 206, 59},   {2, 1, 1, 421, 40, 36},      {2, 2, 1, 418, 46, 64},     {2, 3, 1, 418, 33, 31},
      {2, 4, 1, 421, 42, 130},   {2, 4, 2, 333, 230, 114},    {2, 5, 1, 421, 42, 130},    {2, 5, 2, 421, 140, 56},
      {2, 6, 1, 421, 42, 130},   {2, 6, 2, 386, 219, 109},    {3, 1, 1, 414, 26, 55},     {3, 2, 1, 402, 36, 30},
      {3, 3, 1, 401, 186, 49},   {3, 3, 2, 414, 134, 104},    {3, 4, 1, 421, 42, 130},    {3, 4, 2, 363, 185, 143},
      {3, 5, 1, 421, 42, 130},   {3, 5, 2, 421, 203, 50},     {3, 6, 1, 421, 42, 130},    {3, 6, 2, 417, 196, 52},
      {4, 1, 1, 421, 0, 53},     {4, 2, 1, 422, 210, 50},     {4, 2, 2, 406, 80, 153},    {4, 3, 1, 385, 0, 50},
      {4, 4, 1, 397, 260, 53},   {4, 4, 2, 371, 0, 52},       {4, 5, 1, 421, 42, 130},    {4, 5, 2, 414, 246, 104},
      {4, 6, 1, 421, 42, 130},   {4, 6, 2, 322, 120, 103},    {5, 1, 1, 405, 87, 83},     {5, 1, 2, 415, 60, 153},
      {5, 2, 1, 373, 120, 70},   {5, 2, 2, 421, 218, 101},    {5, 3, 1, 421, 175, 71},    {5, 3, 2, 414, 139, 93},
      {5, 4, 1, 389, 210, 80},   {5, 4, 2, 409, 42, 136},     {5, 5, 1, 409, 42, 136},    {5, 5, 2, 409, 42, 136},
      {5, 5, 3, 414, 199, 159},  {5, 6, 1, 409, 42, 136},     {5, 6, 2, 414, 199, 69},    {6, 1, 1, 414, 0, 50},
      {6, 2, 1, 383, 220, 99},   {6, 2, 2, 401, 216, 81},     {6, 3, 1, 421, 57, 60},     {6, 4, 1, 409, 42, 136},
      {6, 4, 2, 396, 196, 80},   {6, 5, 1, 409, 42, 136},     {6, 5, 2, 393, 199, 83},    {6, 6, 1, 409, 42, 136},
      {6, 6, 2, 409, 42, 136},   {6, 6, 3, 414, 103, 148.8},  {7, 1, 1, 421, 10, 50},     {7, 2, 1, 418, 137, 79},
      {7, 2, 2, 401, 135, 112},  {7, 3, 1, 414, 87, 69},      {7, 4, 1, 381, 299, 54},    {7, 5, 1, 409, 42, 136},
      {7, 5, 2, 381, 144, 62},   {7, 6, 1, 409, 42, 136},     {7, 6, 2, 409, 42, 136},    {7, 6, 3, 414, 103, 106},
      {8, 1, 1, 422, 184, 48},   {8, 2, 1, 406, 188, 110},    {8, 2, 2, 421.5, 209.5, 54.2}, {8, 3, 1, 418, 37.85, 41.35},
      {8, 4, 1, 386, 39.9, 39.25}, {8, 5, 1, 408.5, 49.5, 132.45}, {8, 5, 2, 414.5, 68.7, 63.1}, {8, 6, 1, 408.5, 49.5, 133},
      {8, 6, 2, 408.5, 49.5, 133}, {8, 6, 3, 421, 31, 109},   {9, 1, 1, 414.5, 18.55, 69.15}, {9, 1, 2, 405, 12, 117},
      {9, 2, 1, 373, 281, 44},   {9, 3, 1, 383, 58.75, 55.15}, {9, 4, 1, 317, 0, 0},      {9, 5, 1, 408, 49, 134},
      {9, 5, 2, 414, 189.7, 59.05}, {9, 6, 1, 408.5, 49.5, 100.5}, {9, 6, 2, 408, 49.5, 132.5}, {9, 6, 3, 414, 84.15, 97.8},
      {10, 1, 1, 304.5, 60, 70.05}, {10, 2, 1, 418, 58, 51.7}, {10, 2, 2, 423, 137, 59.55}, {10, 3, 1, 389, 133, 51},
      {10, 4, 1, 414, 162, 50},  {10, 5, 1, 408.5, 41, 133.05}, {10, 5, 2, 389, 104, 39}, {10, 6, 1, 408.5, 14, 113},
      {10, 6, 2, 409, 41, 131.05}, {10, 6, 3, 414.5, 24.05, 124.05}};
  // Remembers which cases have a row, so that the loop at the end can find an exercise page that
  // was added without one. Pages that build nothing, such as object 2 of part 4 in units 7 and 10,
  // need no row.
  std::set<std::tuple<int, int, int>> seen;
  for (const Where& w : where) {
    SCOPED_TRACE("Work" + std::to_string(w.unit) + " part " + std::to_string(w.part) + " object " + std::to_string(w.obj));
    seen.insert({w.unit, w.part, w.obj});
    // The strip and the picture belong to the first exercise of a page. When a case has two
    // exercises, item 0 must therefore stay the one that carries them.
    const ItemRecord& first = itemAt(work(w.unit), w.part, w.obj, 0);
    EXPECT_EQ(setting(first, "rubrik"), json({{"exists", true}, {"x", w.rubrikX}, {"y", 18}, {"percent", 1}}));
    EXPECT_EQ(setting(first, "background"), json({{"exists", true}, {"x", w.bgX}, {"y", w.bgY}, {"percent", 1}}));
    EXPECT_EQ(setting(first, "x"), 0);
    EXPECT_EQ(setting(first, "y"), 0);
    // A second exercise shows neither strip nor picture.
    const ObjectRecord* r = work(w.unit).find(w.part, w.obj);
    if (r->items.size() > 1) {
      const ItemRecord& second = r->items[1];
      EXPECT_EQ(setting(second, "rubrik")["exists"], false);
      EXPECT_EQ(setting(second, "rubrik")["percent"], 0);
      EXPECT_EQ(setting(second, "background")["exists"], false);
      EXPECT_EQ(setting(second, "background")["percent"], 0);
    }
  }
  // Every built case of units 1 to 10 is in the list.
  for (int n = 1; n <= 10; ++n)
    for (const auto& o : work(n).objects)
      if (!o.items.empty()) EXPECT_TRUE(seen.count({n, o.part, o.obj})) << "Work" << n << " " << describe(o);
  // The one second exercise whose placement the page writes out.
  EXPECT_EQ(setting(itemAt(work(7), 5, 2, 1), "rubrik"), json({{"exists", false}, {"x", 414}, {"y", 18}, {"percent", 0}}));
  // Although the second exercise shows no picture, its record keeps the place of the first one's,
  // (144, 62), with a scale of 0. For the other pages with two exercises just the exists and
  // percent fields are checked.
  EXPECT_EQ(setting(itemAt(work(7), 5, 2, 1), "background"),
            json({{"exists", false}, {"x", 144}, {"y", 62}, {"percent", 0}}));
}

TEST(WorkTables, ColouringRegionsPalettesAndTheirSettings) {
  // One row describes one colouring: item is its index on the page, counted from 0, and answers[i]
  // holds the swatch numbers listed for region i + 1. The index is 1 where the colouring shares
  // its page with tiles, matching or a show-answer exercise that comes first.
  struct Colouring {
    int unit, part, obj, item;
    std::vector<std::vector<int>> answers;
    bool free;
  };
  const Colouring colourings[] = {
      {1, 1, 1, 0, each({6, 5, 3, 2, 8, 6, 5, 7, 1, 4, 3, 6, 7, 8, 4}), true},
      {1, 4, 2, 0, any(7), true},
      {1, 5, 2, 0, each({4, 3, 5}), true},
      {1, 6, 2, 0, any(2), true},
      {2, 4, 2, 1, any(10), true},
      {3, 1, 1, 0, any(7), false},
      {3, 2, 1, 0, any(6), false},
      {3, 3, 1, 0, any(6), false},
      {3, 3, 2, 0, each({4}), false},
      {3, 6, 2, 0, any(2), false},
      {4, 3, 1, 1, any(5), false},
      {4, 5, 2, 0, each({5, 6, 1, 4, 3, 5, 6}), true},
      {5, 3, 2, 0, each({5, 5, 6, 3, 8, 1, 6, 1, 4, 3}), true},
      {5, 5, 3, 0, each({3, 4, 2}), true},
      {5, 6, 2, 0, each({1, 5}), true},
      {6, 1, 1, 0, each({5, 1, 3, 1, 4, 5, 6, 5, 4, 3}), true},
      {6, 2, 1, 0, any(12), true},
      {6, 5, 2, 0, any(11), true},
      {6, 6, 3, 0, each({5, 6, 1}), true},
      {7, 3, 1, 0, any(5), true},
      {7, 5, 2, 1, any(1), true},
      {7, 6, 3, 0, {{3, 4, 8}, {3, 4, 8}, {1}, {1}, {5}, {6}, {2}}, true},
      {8, 5, 2, 0, each({3, 1, 2, 4, 1, 8, 2}), true},
      {9, 1, 1, 0, each({3, 3, 5, 1, 3, 5, 5, 7, 5, 1, 4}), true},
      {9, 3, 1, 0, each({1, 6, 5, 5, 1, 4, 8, 2, 1, 1, 4, 1}), true},
      {9, 5, 2, 0, {{1}, {3}, {4}, {2}, {}, {5}}, true},
      {9, 6, 3, 0, each({5, 5, 8, 5, 2, 1}), true},
      {10, 1, 1, 0, each({1, 6, 4, 3, 5, 4, 5, 6, 2, 5, 1, 1, 7, 6, 4, 7, 6, 5, 3, 2, 6, 4, 1, 1, 6, 2, 8, 1, 3, 7, 8}), true},
      {10, 4, 1, 0, each({8, 1, 8, 1, 4, 1, 1, 8, 1, 4}), true},
      {10, 6, 3, 0, each({1, 1, 4, 2, 5, 6, 5}), true},
  };
  // In swatch order, so answer k stands for standard[k - 1]. The single region of unit 3, part 3,
  // object 2 has answer 4, which is 0xE30613, the colour the running book is asked for later.
  const std::vector<std::uint32_t> standard{0xFFE500, 0x21BBEF, 0x33A700, 0xE30613, 0x804D03, 0xE88C96, 0x8D4A97, 0x007ABA};
  int count = 0;
  for (const Colouring& c : colourings) {
    SCOPED_TRACE("Work" + std::to_string(c.unit) + " part " + std::to_string(c.part) + " object " + std::to_string(c.obj));
    const ItemRecord& r = itemAt(work(c.unit), c.part, c.obj, static_cast<std::size_t>(c.item));
    // Ends the test if the row points at another kind of exercise, because the settings read next
    // would then not be those of a colouring.
    ASSERT_EQ(r.kind, kColour);
    EXPECT_EQ(answersOf(r), c.answers);
    // A record may leave the setting out, and that counts as not free. The null test has to come
    // first, since asking a null json value for a bool throws.
    EXPECT_EQ(setting(r, "free").is_null() ? false : setting(r, "free").get<bool>(), c.free);
    int id = 1;
    for (const auto& region : setting(r, "addColorItem")) {
      // Ids must run from 1 without a gap. The answer rows above, the colour groups below and the
      // taps on the running book all find a region by its position, and a skipped id would
      // separate the two.
      EXPECT_EQ(region["id"], id++);
      EXPECT_EQ(region["scale"], 1);
    }
    // The panel at (945, 98), 63 by 456.35; eight swatches 47.5 square at x 7.5.
    const json palette = setting(r, "setColorPalette");
    EXPECT_EQ(palette[0], json({{"x", 945}, {"y", 98}, {"width", 63}, {"height", 456.35}}));
    std::vector<double> ys;
    for (const auto& s : palette[1]) {
      ys.push_back(s["y"]);
      EXPECT_EQ(s["x"], 7.5);
      EXPECT_EQ(s["width"], 47.5);
      EXPECT_EQ(s["height"], 47.5);
    }
    // The steps are uneven: mostly 55, but 54 from the third swatch to the fourth, then 54.5 and
    // 54.2 at the end. A single formula would not give these places, so they are listed. The last
    // swatch ends at 395.65 + 47.5 = 443.15, inside the panel's height of 456.35.
    EXPECT_EQ(ys, (std::vector<double>{12.95, 67.95, 122.95, 176.95, 231.95, 286.95, 341.45, 395.65}));
    std::vector<std::uint32_t> want = standard;
    // Among these colourings a single page has its own palette: its seventh swatch, at index 6, is
    // orange, and the other seven stay standard.
    if (c.unit == 7 && c.part == 6 && c.obj == 3) want[6] = 0xFF6600;
    EXPECT_EQ(swatches(r), want);
    ++count;
  }
  // Every colouring of units 1 to 10 is in the list.
  int all = 0;
  for (int n = 1; n <= 10; ++n)
    for (const auto& o : work(n).objects)
      for (const auto& i : o.items) all += i.kind == kColour;
  // Equal counts show that no colouring lacks a row, as long as the rows are distinct. A row
  // entered twice would make up for a missing one, so check for that when adding to the list.
  EXPECT_EQ(count, all);

  // The regions whose places the pages give.
  auto corners = [](const ItemRecord& r) {
    // A region's x and y are its upper left corner. The test of the demo discs relies on the same
    // reading when it adds half the side to reach the middle.
    std::vector<std::pair<double, double>> out;
    for (const auto& region : setting(r, "addColorItem")) out.push_back({region["x"], region["y"]});
    return out;
  };
  // Comparing the whole list also proves that the page has just one region; the longer lists below
  // are sampled at a few indices instead.
  EXPECT_EQ(corners(itemAt(work(3), 3, 2, 0)), (std::vector<std::pair<double, double>>{{466, 107}}));
  EXPECT_EQ(corners(itemAt(work(7), 5, 2, 1)), (std::vector<std::pair<double, double>>{{462, 367}}));
  const auto first = corners(itemAt(work(1), 1, 1, 0));
  ASSERT_EQ(first.size(), 15u);
  EXPECT_EQ(first.front(), (std::pair<double, double>{67, 172}));
  EXPECT_EQ(first.back(), (std::pair<double, double>{761, 223}));
  const auto pairs = corners(itemAt(work(2), 4, 2, 1));
  EXPECT_EQ(pairs[0], (std::pair<double, double>{250, 186}));
  EXPECT_EQ(pairs[3], (std::pair<double, double>{236, 307}));

  // The special settings.
  for (auto [unit, part, obj, item] : {std::tuple{2, 4, 2, 1}, {4, 3, 1, 1}, {7, 5, 2, 1}})
    EXPECT_EQ(setting(itemAt(work(unit), part, obj, item), "forceBravo"), true) << unit << "/" << part << "/" << obj;
  EXPECT_TRUE(setting(itemAt(work(3), 3, 2, 0), "forceBravo").is_null()) << "the page's only exercise celebrates by itself";
  EXPECT_EQ(setting(itemAt(work(2), 4, 2, 1), "initialObjAlpha"), 0);
  // The numbers are region ids, and the groups split all ten regions without overlap: 3 + 5 + 2 =
  // 10. They agree with the answers listed above: regions 1, 3 and 8 have answer 8, regions 2, 4,
  // 6, 7 and 9 have answer 1, and regions 5 and 10 have answer 4. Change one and the other has to
  // follow.
  EXPECT_EQ(setting(itemAt(work(10), 4, 1, 0), "colorGroups"), json({{1, 3, 8}, {2, 4, 6, 7, 9}, {5, 10}}));
  int grouped = 0;
  for (int n = 1; n <= 10; ++n)
    for (const auto& o : work(n).objects)
      for (const auto& i : o.items) grouped += !setting(i, "colorGroups").is_null();
  // The groups checked above are the only ones in units 1 to 10, so a second page that gains them
  // has to be given its own check here.
  EXPECT_EQ(grouped, 1);
}

TEST(WorkTables, CirclesShowAnswersMatchingAndTiles) {
  // Circling: the areas, the ones to find, forceBravo where two exercises share a page.
  struct Circling {
    int unit, part, obj, item, areas;
    std::vector<int> toFind;
    bool forceBravo;
  };
  for (const Circling& c : {Circling{1, 2, 1, 0, 4, {3, 4}, true}, {2, 6, 2, 0, 4, {3, 4}, false}, {4, 4, 2, 0, 10, {9, 10}, false},
                            {4, 6, 2, 1, 4, {3, 4}, true}, {5, 1, 1, 1, 6, {4, 5, 6}, true}}) {
    const ItemRecord& r = itemAt(work(c.unit), c.part, c.obj, static_cast<std::size_t>(c.item));
    const json areas = setting(r, "addObject");
    ASSERT_EQ(areas.size(), static_cast<std::size_t>(c.areas)) << c.unit << "/" << c.part;
    // Collects the ids of the areas marked as answers, in record order. For unit 1 this gives {3,
    // 4}, which on the running page are objects()[2] and objects()[3], since that list counts from
    // 0.
    std::vector<int> find;
    for (const auto& a : areas)
      if (a["answer"].get<bool>()) find.push_back(a["id"]);
    EXPECT_EQ(find, c.toFind);
    // Tests whether the setting is there at all and not its value, unlike the check on the
    // colourings, which wants true.
    EXPECT_EQ(!setting(r, "forceBravo").is_null(), c.forceBravo);
  }
  // The four name labels and the four audio buttons beside the friends.
  const ItemRecord& friends = itemAt(work(1), 2, 1, 0);
  EXPECT_EQ(setting(friends, "addObject")[2], json({{"id", 3}, {"x", 507}, {"y", 74}, {"width", 107}, {"height", 224}, {"answer", true}}));
  const json labels = setting(friends, "customTexts");
  ASSERT_EQ(labels.size(), 4u);
  // Row by row: top left, top right, bottom left, bottom right. The audio buttons below keep the
  // same order, each standing 35 or 38 to the left of its label and 8 or 9 above it, as with 473,
  // 284 beside 508, 292.
  const double corners[][2] = {{508, 292}, {678, 292}, {508, 530}, {678, 530}};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(labels[i]["x"], corners[i][0]);
    EXPECT_EQ(labels[i]["y"], corners[i][1]);
    EXPECT_EQ(labels[i]["font"], "CCW Precursive 4");
    EXPECT_EQ(labels[i]["size"], 23);
    EXPECT_EQ(labels[i]["color"], 0);
    EXPECT_EQ(labels[i]["bold"], false);
    EXPECT_EQ(labels[i]["hAlign"], "center");
    EXPECT_EQ(labels[i]["width"], 104);
    EXPECT_EQ(labels[i]["height"], 39.6);
  }
  const ItemRecord& buttons = itemAt(work(1), 2, 1, 1);
  // Nested braces that hold numbers build arrays of arrays. In the comparisons above each inner
  // pair begins with a string, and there the same form of braces builds an object with named
  // fields.
  EXPECT_EQ(setting(buttons, "setAudioButtonsXY"), json({{473, 284}, {640, 284}, {473, 521}, {640, 521}}));
  EXPECT_EQ(setting(buttons, "setAudioButtonsPercent"), json({1, 1, 1, 1}));
  const json shelves = setting(itemAt(work(4), 4, 2, 0), "addObject");
  EXPECT_EQ(shelves[0], json({{"id", 1}, {"x", 519}, {"y", 146}, {"width", 42}, {"height", 52}, {"answer", false}}));
  EXPECT_EQ(shelves[9], json({{"id", 10}, {"x", 781}, {"y", 375}, {"width", 53}, {"height", 56}, {"answer", true}}));

  // Show-answer: one solution button and picture per item, the labels off the page.
  std::map<std::tuple<int, int, int>, std::pair<int, int>> shows{
      {{1, 2, 2}, {1, 1}}, {{1, 3, 1}, {1, 1}}, {{2, 1, 1}, {5, 5}}, {{2, 5, 2}, {2, 2}}, {{3, 5, 2}, {1, 1}},
      {{4, 1, 1}, {5, 5}}, {{4, 2, 2}, {1, 1}}, {{4, 4, 1}, {1, 2}}, {{4, 6, 2}, {2, 2}}, {{5, 1, 2}, {1, 1}},
      {{5, 2, 1}, {2, 2}}, {{6, 3, 1}, {5, 5}}, {{6, 4, 2}, {1, 1}}, {{7, 1, 1}, {5, 5}}, {{7, 4, 1}, {1, 1}},
      {{7, 5, 2}, {1, 1}}, {{8, 1, 1}, {4, 4}}, {{8, 2, 1}, {4, 4}}, {{8, 6, 3}, {2, 2}}, {{9, 1, 2}, {1, 1}},
      {{9, 2, 1}, {4, 4}}, {{10, 3, 1}, {4, 5}}, {{10, 5, 2}, {1, 1}}};
  // The check runs both ways. Each show-answer record must have an entry in the map, and the final
  // count must equal the map's size, so an entry whose page is gone is noticed too.
  int found = 0;
  for (int n = 1; n <= 10; ++n)
    for (const auto& o : work(n).objects)
      for (const auto& r : o.items) {
        if (r.kind != kShow) continue;
        ++found;
        auto it = shows.find({n, o.part, o.obj});
        // Has to stop the test, because the iterator is dereferenced on the next line and an
        // unlisted page would leave it at the end of the map.
        ASSERT_NE(it, shows.end()) << "Work" << n << " " << describe(o);
        // The two numbers differ on two pages: unit 4, part 4, object 1 has one solution button
        // and two labels, and unit 10, part 3 has four buttons and five labels. Buttons and
        // pictures follow the first number; label places and texts follow the second.
        const auto [items, labels] = it->second;
        EXPECT_EQ(setting(r, "setSolutionButtonMCsXY").size(), static_cast<std::size_t>(items));
        EXPECT_EQ(setting(r, "setPicturesXY").size(), static_cast<std::size_t>(items));
        EXPECT_EQ(setting(r, "setAnswerMCsXY").size(), static_cast<std::size_t>(labels));
        EXPECT_EQ(setting(r, "setAnswers"), json(std::vector<std::string>(static_cast<std::size_t>(labels), "Suggested answers")));
        // The page is 1024 wide, so an x of 1054 puts the label 30 beyond the right edge. The
        // pupil sees the picture that opens, while the label text remains in the record.
        for (const auto& l : setting(r, "setAnswerMCsXY")) EXPECT_EQ(l[0], 1054) << "the label stands off the page";
        EXPECT_EQ(setting(r, "setAnswerMCsDimensions")[0], json({215.05, 29.75}));
        EXPECT_EQ(setting(r, "setTextsFormat"), json({"ITC Flora Std", 20, 0xDD042B, false}));
        EXPECT_EQ(setting(r, "helpOn"), false);
      }
  EXPECT_EQ(found, static_cast<int>(shows.size()));
  EXPECT_EQ(setting(itemAt(work(4), 4, 1, 0), "setAnswerMCsXY"), json({{1054, 79}, {1054, 129}}));
  EXPECT_EQ(setting(itemAt(work(2), 1, 1, 0), "setSolutionButtonMCsXY"),
            json({{9, 300}, {269, 213}, {668, 138}, {301, 533}, {824, 524}}));

  // Matching: per end its start, scale 0.75, buttons at 1, a catcher where the page has one.
  struct Matching {
    // answers has one entry per end, naming its start counted from 1, and starts may be fewer than
    // ends. In unit 8 the list {1, 2, 1, 1, 2} joins ends 1, 3 and 4 to start 1, and ends 2 and 5
    // to start 2.
    int unit, part, obj, starts;
    std::vector<int> answers;
    bool catcher;
  };
  for (const Matching& m : {Matching{2, 2, 1, 4, {3, 1, 2, 4}, true}, {2, 3, 1, 4, {1, 4, 2, 3}, true},
                            {4, 3, 1, 4, {1, 3, 4, 2}, false}, {5, 1, 1, 3, {2, 1, 3}, false},
                            {7, 2, 1, 3, {2, 3, 1}, true}, {8, 3, 1, 2, {1, 2, 1, 1, 2}, true}, {10, 2, 1, 3, {1, 3, 2}, true}}) {
    SCOPED_TRACE("Work" + std::to_string(m.unit) + " part " + std::to_string(m.part));
    const ItemRecord& r = itemAt(work(m.unit), m.part, m.obj, 0);
    json answers = json::array();
    // The braces matter: they add a list holding one number, so {3, 1, 2, 4} becomes [[3], [1],
    // [2], [4]], the shape the record uses. Without them the numbers would be added bare and the
    // comparison would fail.
    for (int a : m.answers) answers.push_back({a});
    EXPECT_EQ(setting(r, "setAnswers"), answers);
    EXPECT_EQ(setting(r, "setStartsXY").size(), static_cast<std::size_t>(m.starts));
    EXPECT_EQ(setting(r, "setStartsScale"), json(std::vector<double>(static_cast<std::size_t>(m.starts), 0.75)));
    EXPECT_EQ(setting(r, "setEndsScale"), json(std::vector<double>(m.answers.size(), 0.75)));
    EXPECT_EQ(setting(r, "setEndsCheckButtonsScale"), json(std::vector<double>(m.answers.size(), 1)));
    EXPECT_EQ(!setting(r, "addClickBG").is_null(), m.catcher);
  }
  EXPECT_EQ(setting(itemAt(work(5), 1, 1, 0), "setStartsXY"), json({{191, 229}, {484, 229}, {807, 229}}));
  EXPECT_EQ(setting(itemAt(work(2), 2, 1, 0), "setEndsCheckButtonsXY"), json({{112, 537}, {320, 537}, {509, 537}, {920, 537}}));

  // Number tiles: 63 points square, the fixed look, the answers and their final texts.
  struct Tiles {
    int unit, part, obj;
    std::vector<std::string> tiles;
    int times;
    std::vector<int> answers;
  };
  std::vector<std::string> ten;
  for (int n = 1; n <= 10; ++n) ten.push_back(std::to_string(n));
  // Answers count the tiles from 1. In unit 8 the list {2, 1, 10, 10} expects the final texts "2",
  // "1", "10", "10", so tile 10 is needed twice; its four copies allow for that. Units 2 and 3
  // need each tile once and have one copy of each.
  for (const Tiles& t : {Tiles{2, 4, 2, {"2", "3"}, 1, {1, 2}}, {3, 4, 2, {"4", "5"}, 1, {1, 2}}, {8, 4, 1, ten, 4, {2, 1, 10, 10}}}) {
    SCOPED_TRACE("Work" + std::to_string(t.unit));
    const ItemRecord& r = itemAt(work(t.unit), t.part, t.obj, 0);
    EXPECT_EQ(setting(r, "setDropMCsTexts"), json(t.tiles));
    EXPECT_EQ(setting(r, "setDropMCsTimes"), json(std::vector<int>(t.tiles.size(), t.times)));
    EXPECT_EQ(setting(r, "setAnswers"), json(t.answers));
    json finals = json::array();
    for (int a : t.answers) finals.push_back(t.tiles[static_cast<std::size_t>(a - 1)]);
    EXPECT_EQ(setting(r, "setFinalTexts"), finals);
    EXPECT_EQ(setting(r, "setDropMCsDimensions")[0], json({63, 63}));
    EXPECT_EQ(setting(r, "setHitMCsDimensions")[0], json({63, 63}));
    EXPECT_EQ(setting(r, "setTextsColors"), json({0x00AEEE, 0x20EE00, 0xDC4C3C, 0x666666, 0x00AEEE}));
    EXPECT_EQ(setting(r, "setTextsFormat"), json({"GillInfant", 40, true}));
    EXPECT_EQ(setting(r, "drBackground"), false);
    EXPECT_EQ(setting(r, "filterColor"), 0x0000FF);
    EXPECT_EQ(setting(r, "addClickBG"), true);
  }
  EXPECT_EQ(setting(itemAt(work(2), 4, 2, 0), "setHitMCsXY"), json({{266, 505}, {579, 505}}));
  EXPECT_EQ(setting(itemAt(work(3), 4, 2, 0), "setHitButtonsXY"), json({{714, 292}, {714, 513}}));
  const json row = setting(itemAt(work(8), 4, 1, 0), "setDropMCsXY");
  // The two ends of the row are held here, the first slot exactly and the tenth to within a
  // hundredth.
  EXPECT_EQ(row[0], json({49, 513}));
  EXPECT_NEAR(row[9][0].get<double>(), 906, 0.01);

  // Pictures onto plates: five pieces once each, five targets, the fixed colours.
  const ItemRecord& plates = itemAt(work(9), 4, 1, 0);
  EXPECT_EQ(setting(plates, "setAnswers"), json({1, 2, 3, 4, 5}));
  EXPECT_EQ(setting(plates, "setDropMCsTimes"), json({1, 1, 1, 1, 1}));
  EXPECT_EQ(setting(plates, "helpOn"), json({false, false}));
  EXPECT_EQ(setting(plates, "setColors"), json({0x0000FF, 0x6DB31A, 0xE30013}));
  EXPECT_EQ(setting(plates, "showMCsExist"), false);
  // The starting places of the pieces are held to a band at the left of the page and not to exact
  // points, so a piece may be moved within x 93 to 197 and y 164 to 292 without changing this
  // test.
  for (const auto& p : setting(plates, "setDropMCsXY")) {
    EXPECT_GE(p[0].get<double>(), 93);
    EXPECT_LE(p[0].get<double>(), 197);
    EXPECT_GE(p[1].get<double>(), 164);
    EXPECT_LE(p[1].get<double>(), 292);
  }
}

// Units 11 and 12: the text objects' answers, counts, looks and score boxes.
TEST(WorkTables, TheTextObjectsOfUnits11And12) {
  const PageTable& w11 = work(11);
  const PageTable& w12 = work(12);
  // Static texts by role: numbers, words, lines, examples.
  struct Texts {
    const PageTable* page;
    int obj;
    TextRoles roles;
  };
  for (const Texts& t : {Texts{&w11, 2, {5, 0, 5, 1}}, {&w11, 3, {5, 5, 5, 1}}, {&w11, 4, {5, 10, 5, 1}},
                         {&w11, 5, {5, 10, 10, 2}}, {&w11, 6, {0, 5, 2, 0}}, {&w11, 7, {0, 0, 6, 0}},
                         {&w12, 1, {5, 0, 5, 1}}, {&w12, 2, {5, 4, 0, 1}}, {&w12, 4, {5, 15, 10, 2}},
                         {&w12, 5, {0, 16, 10, 0}}}) {
    EXPECT_EQ(rolesOf(itemAt(*t.page, 1, t.obj, 0)), t.roles) << "Work" << t.page->number << " object " << t.obj;
  }
  // Indexed by obj - 1. The leading 0 belongs to object 1, which has no static texts and which the
  // loop skips. The other entries are the sums of the role counts above: object 5 has 5 + 10 + 10
  // + 2 = 27.
  const int totals[] = {0, 11, 16, 21, 27, 7, 6};
  for (int obj = 2; obj <= 7; ++obj) EXPECT_EQ(rolesOf(itemAt(w11, 1, obj, 0)).total(), totals[obj - 1]) << obj;
  EXPECT_EQ(rolesOf(itemAt(w12, 1, 1, 0)).total(), 11);
  EXPECT_EQ(rolesOf(itemAt(w12, 1, 2, 0)).total(), 10);
  EXPECT_EQ(rolesOf(itemAt(w12, 1, 4, 0)).total(), 32);
  EXPECT_EQ(rolesOf(itemAt(w12, 1, 5, 0)).total(), 26);
  EXPECT_TRUE(setting(itemAt(w11, 1, 1, 0), "customTexts").is_null()) << "choices print on the picture";
  EXPECT_TRUE(setting(itemAt(w12, 1, 3, 0), "customTexts").is_null());

  // The roles' looks: numbers not bold but in object 5, examples in the worked-example colour.
  for (const auto& n : textsOf(itemAt(w11, 1, 3, 0), "number")) {
    // A loop over texts passes silently when it finds none. The role counts checked above guard
    // against that: they have already asked for five numbers on this object.
    EXPECT_EQ(n["font"], "VAG Rounded Std Bold");
    EXPECT_EQ(n["hAlign"], "center");
    EXPECT_EQ(n["bold"], false);
  }
  for (const auto& n : textsOf(itemAt(w11, 1, 5, 0), "number")) EXPECT_EQ(n["bold"], true);
  for (const auto& e : textsOf(itemAt(w11, 1, 5, 0), "example")) EXPECT_EQ(e["bold"], true);
  for (const auto& e : textsOf(itemAt(w12, 1, 4, 0), "example")) {
    EXPECT_EQ(e["color"], 0x00A4B7);
    EXPECT_EQ(e["bold"], false);
  }
  for (const auto& l : textsOf(itemAt(w11, 1, 2, 0), "line")) EXPECT_EQ(l["hAlign"], "left");
  for (const auto& l : textsOf(itemAt(w12, 1, 1, 0), "line")) EXPECT_EQ(l["hAlign"], "center");

  // Multiple choice: ring boxes per sentence, colour 3, help off after adding.
  const ItemRecord& mc11 = itemAt(w11, 1, 1, 0);
  // One entry per sentence, giving the right choice counted from 1: the first choice is right in
  // sentences 1 to 3 and the second in sentence 4. The lists of types and dimensions run over the
  // same four sentences.
  EXPECT_EQ(setting(mc11, "setCorrectSentenceChoices"), json({1, 1, 1, 2}));
  EXPECT_EQ(setting(mc11, "setSentencesType"), json({"rectangle", "rectangle", "rectangle", "rectangle"}));
  for (const auto& s : setting(mc11, "setChoicesDimensions")) {
    ASSERT_EQ(s.size(), 2u);
    for (const auto& d : s) EXPECT_EQ(d[1], 30);
  }
  EXPECT_EQ(setting(mc11, "setHelp"), json({false, 2, 1}));
  const ItemRecord& mc12 = itemAt(w12, 1, 3, 0);
  EXPECT_EQ(setting(mc12, "setCorrectSentenceChoices"), json({2, 1, 1, 1, 3, 1}));
  for (const auto& s : setting(mc12, "setChoicesDimensions")) EXPECT_EQ(s, json({{45, 32}, {27, 32}, {38, 32}}));
  for (const auto& s : setting(mc12, "setChoicesColors")) EXPECT_EQ(s, json({3, 3, 3}));
  const json buttons = setting(mc12, "setCheckButtonsXY");
  ASSERT_EQ(buttons.size(), 6u);
  EXPECT_EQ(buttons[5], json({810, 421.9}));
  // The first five buttons stand in one column at about x 160. The sixth is at x 810 because its
  // sentence is printed to the right of the fifth on the same line, which the next check confirms
  // by comparing the heights of their first rings.
  for (int s = 0; s < 5; ++s) EXPECT_NEAR(buttons[s][0].get<double>(), 160, 0.2);
  EXPECT_EQ(setting(mc12, "setChoicesXY")[4][0][1], setting(mc12, "setChoicesXY")[5][0][1]) << "sentences 5 and 6 share a line";

  // Writing: one box per sentence, the answers as given, the boxes' look.
  const std::vector<std::vector<std::string>> words{{"sofa"}, {"lamp"}, {"desk"}, {"chair"}};
  EXPECT_EQ(writingAnswers(itemAt(w11, 1, 2, 0)), words);
  const auto phrases = writingAnswers(itemAt(w11, 1, 5, 0));
  ASSERT_EQ(phrases.size(), 8u);
  // Steps through indices 0, 2, 4 and 6, which are sentences 1, 3, 5 and 7. The search is for a
  // small "there" at the very start; an answer opening with a capital, or with another word,
  // passes.
  for (std::size_t s = 0; s < 8; s += 2) EXPECT_NE(phrases[s][0].find("there"), 0u) << "odd sentences open the questions";
  // The apostrophe is the typographic one, so a table entry typed with the straight character
  // would not match.
  EXPECT_EQ(phrases[3][0], "there aren\u2019t");
  for (int obj : {2, 5, 6}) {
    for (const auto& sentence : setting(itemAt(w11, 1, obj, 0), "addSentence")) {
      // Has to hold before the box is read by index on the next line.
      ASSERT_EQ(sentence["texts"].size(), 1u);
      const json& box = sentence["texts"][0];
      EXPECT_EQ(box["font"], "VAG Rounded Std Bold");
      EXPECT_EQ(box["color"], 0xE73132);
      EXPECT_EQ(box["height"], 29);
      EXPECT_EQ(box["case_sensitive"], false);
      const double w = box["width"];
      // The limits on length and width depend on the object: short words in object 2, phrases of
      // up to 14 characters in object 5, and up to 12 in object 6. A new answer longer than its
      // limit needs a new maxChars here and in the table.
      if (obj == 2) {
        EXPECT_EQ(box["maxChars"], 8);
        EXPECT_TRUE(w >= 60 && w <= 73) << w;
      } else if (obj == 5) {
        EXPECT_EQ(box["maxChars"], 14);
        EXPECT_TRUE(w == 110 || w == 111) << w;
      } else {
        EXPECT_EQ(box["maxChars"], 12);
        EXPECT_TRUE(w == 91 || w == 93) << w;
      }
    }
  }
  // Backgrounds in this unit's writing records have the fields x, y and scale, without the exists
  // and percent of units 1 to 10, so the two forms cannot share one comparison.
  EXPECT_EQ(setting(itemAt(w11, 1, 2, 0), "background"), json({{"x", 60}, {"y", 106.2}, {"scale", 1}}));
  EXPECT_TRUE(setting(itemAt(w11, 1, 5, 0), "background").is_null());
  EXPECT_EQ(setting(itemAt(w11, 1, 6, 0), "background"), json({{"x", 152.5}, {"y", 71.8}, {"scale", 1}}));

  // The free writing: one box without answers, six ruled lines, no score box.
  const ItemRecord& free = itemAt(w11, 1, 7, 0);
  const json box = setting(free, "addSentence")[0]["texts"][0];
  // An empty list of answers is what sets this box apart from the others. The running page at the
  // end of the file shows the effect: the exercise counts as free and cannot be checked.
  EXPECT_EQ(box["answers"], json::array());
  EXPECT_EQ(box["maxChars"], 174);
  EXPECT_EQ(box["wordWrap"], true);
  EXPECT_EQ(box["vAlign"], "top");
  EXPECT_EQ((std::vector<double>{box["x"], box["y"], box["width"], box["height"]}), (std::vector<double>{478, 206, 457, 154}));
  std::vector<double> ys;
  for (const auto& l : textsOf(free, "line")) ys.push_back(l["y"]);
  // The steps are 25, 25, 24, 25 and 25, and all six lines fall inside the box, which runs from y
  // 206 to 206 + 154 = 360. Moving the box means moving the lines with it.
  EXPECT_EQ(ys, (std::vector<double>{209, 234, 259, 283, 308, 333}));

  // Word drag-and-drop: banks, copies, answers, final texts, looks.
  struct Bank {
    // copies has one number per word in the bank and answers one per gap, again counting words
    // from 1. Of the five text colours just the first and the last vary between objects; they are
    // kept here as normal and show.
    const PageTable* page;
    int obj;
    std::vector<int> copies, answers;
    double width;
    std::uint32_t normal, show;
  };
  // A word that is offered has as many copies as the object has gaps: 4 for four gaps, 8 for
  // eight, 10 for ten. A pupil can thus drop one word into all the gaps without emptying the bank.
  // The exception is word 1 of unit 12, object 1, which has no copies and is the answer to no gap.
  for (const Bank& b : {Bank{&w11, 3, {4, 4}, {1, 2, 1, 2}, 109, 0xDD042B, 0x0072BC},
                        {&w11, 4, {4, 4}, {2, 1, 2, 1}, 134, 0xDD042B, 0xDD042B},
                        {&w12, 1, {0, 4, 4, 4, 4}, {5, 2, 4, 3}, 80, 0xE73132, 0xE73132},
                        {&w12, 4, {8, 8, 8}, {3, 1, 2, 1, 3, 1, 2, 1}, 74, 0xE73132, 0xE73132},
                        {&w12, 5, {10, 10, 10}, {1, 1, 1, 1, 1, 2, 1, 3, 1, 1}, 74, 0xE73132, 0xE73132}}) {
    SCOPED_TRACE("Work" + std::to_string(b.page->number) + " object " + std::to_string(b.obj));
    const ItemRecord& r = itemAt(*b.page, 1, b.obj, 0);
    EXPECT_EQ(setting(r, "setDropMCsTimes"), json(b.copies));
    EXPECT_EQ(setting(r, "setAnswers"), json(b.answers));
    EXPECT_EQ(setting(r, "setHitMCsDimensions")[0], json({b.width, 40}));
    EXPECT_EQ(setting(r, "setTextsColors"), json({b.normal, 0x20EE00, 0xDC4C3C, 0x666666, b.show}));
    EXPECT_EQ(setting(r, "setTextsFormat"), json({"VAG Rounded Std Bold", 20, false}));
    EXPECT_EQ(setting(r, "drBackground"), false);
    EXPECT_EQ(setting(r, "filterColor"), 255);
    EXPECT_EQ(setting(r, "addClickBG"), true);
    // The value is exactly 58982/65536, which a double holds without rounding, so plain equality
    // works; a table entry of 0.9 would fail.
    for (const auto& s : setting(r, "setHitButtonsScale")) EXPECT_EQ(s, 0.899993896484375);
    const auto texts = setting(r, "setDropMCsTexts").get<std::vector<std::string>>();
    const auto finals = setting(r, "setFinalTexts").get<std::vector<std::string>>();
    for (std::size_t g = 0; g < finals.size(); ++g) {
      const std::string& word = texts[static_cast<std::size_t>(b.answers[g] - 1)];
      // The final text is either the bank's word or that word with a capital. In unit 12, object 4
      // the answers {3, 1, 2, 1, ...} become "There", "some", "any", "some", where word 3 has
      // gained its capital.
      EXPECT_TRUE(finals[g] == word || finals[g] == ebook::tables::text::capitalised(word)) << finals[g];
    }
    for (const auto& slot : setting(r, "setDropMCsXY")) EXPECT_EQ(slot[1], b.obj == 5 ? 55 : 81);
  }
  // Capitals where a gap begins a sentence.
  EXPECT_EQ(setting(itemAt(w12, 1, 4, 0), "setFinalTexts"), json({"There", "some", "any", "some", "There", "some", "any", "some"}));
  EXPECT_EQ(setting(itemAt(w12, 1, 5, 0), "setFinalTexts")[1], "Some");
  const json row3 = setting(itemAt(w11, 1, 3, 0), "setHitMCsXY");
  for (int g = 0; g < 4; ++g) {
    EXPECT_NEAR(row3[g][0].get<double>(), 334.1, 0.01);
    // The four gaps stand 60 apart, at y 255.05, 315.05, 375.05 and 435.05, and each button is
    // 334.1 - 252.6 = 81.5 to the left of its gap. The tolerance takes up rounding in the last
    // digits.
    EXPECT_NEAR(row3[g][1].get<double>(), 255.05 + 60 * g, 0.01);
    EXPECT_NEAR(setting(itemAt(w11, 1, 3, 0), "setHitButtonsXY")[g][0].get<double>(), 252.6, 0.01);
  }
  for (const auto& b : setting(itemAt(w12, 1, 5, 0), "setHitButtonsXY")) EXPECT_NEAR(b[0].get<double>(), 119.6, 0.01);

  // Matching: four starts beside items 2 to 5, four ends over the picture.
  const ItemRecord& m = itemAt(w12, 1, 2, 0);
  // One entry per end, as in the lower units: the first end belongs to start 2 and the last to
  // start 1. The starts count from 1 although they stand beside items 2 to 5.
  EXPECT_EQ(setting(m, "setAnswers"), json({{2}, {3}, {4}, {1}}));
  EXPECT_EQ(setting(m, "setStartsXY"), json({{297.95, 258.2}, {297.95, 324.2}, {297.95, 390.2}, {297.95, 455.2}}));
  EXPECT_EQ(setting(m, "setEndsXY"), json({{581.55, 180.45}, {757.55, 244.45}, {757.55, 388.55}, {580.55, 462.4}}));
  for (const auto& s : setting(m, "setEndsCheckButtonsScale")) EXPECT_EQ(s, 0.899993896484375);

  // Every object but the free writing has a score box over its exercise.
  for (const PageTable* t : {&w11, &w12})
    for (const auto& o : t->objects) EXPECT_EQ(o.items.back().kind == "ScoreBox", !(t == &w11 && o.obj == 7)) << o.obj;
}

// On every text page and every activity book page, nothing a pupil touches lies under a
// check button, nothing stands off the page, and a worked example is never a place to
// answer.
TEST(WorkTables, NothingTouchableLiesUnderACheckButtonAndExamplesTakeNoAnswers) {
  for (const PageTable* t : PageTables::all()) {
    if (t->stem != "Work" && t->stem != "RevisionWork") continue;
    for (const auto& o : t->objects) {
      const std::string where = t->stem + std::to_string(t->number) + " " + describe(o);
      // Gathers the spots of all the exercises on the page before comparing them, because a button
      // of one exercise could cover a box of another and a check within each exercise would miss
      // it.
      std::vector<Spot> spots;
      for (const auto& item : o.items)
        for (const auto& s : spotsOf(item)) spots.push_back(s);
      for (std::size_t a = 0; a < spots.size(); ++a) {
        const Spot& s = spots[a];
        EXPECT_TRUE(s.x >= 0 && s.y >= 0 && s.x + s.width <= 1024 && s.y + s.height <= 582)
            << where << ": " << s.what << " at " << s.x << ", " << s.y << " leaves the page";
        // Starting at a + 1 compares each pair once. A pair counts when at least one of the two is
        // a button, so two spots that are not buttons may overlap without failing the test.
        for (std::size_t b = a + 1; b < spots.size(); ++b)
          if (s.button || spots[b].button)
            EXPECT_FALSE(overlap(s, spots[b])) << where << ": " << s.what << " at " << s.x << ", " << s.y << " and "
                                               << spots[b].what << " at " << spots[b].x << ", " << spots[b].y;
      }
      for (const auto& item : o.items)
        for (const auto& e : textsOf(item, "example")) {
          Spot text{e["x"], e["y"], e["width"], e["height"], "example"};
          // An example is static text and not among the spots, so it needs its own comparison. It
          // is held against boxes and gaps; an example near another kind of spot is not tested
          // here.
          for (const auto& s : spots)
            if (s.what == "box" || s.what == "gap")
              EXPECT_FALSE(overlap(text, s)) << where << ": the example " << e["text"] << " lies over a " << s.what;
        }
    }
  }
}

// The demo book's colouring regions are discs: each is touched at its middle, so no
// later region may cover an earlier one's middle.
TEST(WorkTables, EveryDemoRegionCanBeTouchedAtItsMiddle) {
  for (const PageTable* t : PageTables::all()) {
    if (t->stem != "Work" && t->stem != "RevisionWork") continue;
    for (const auto& o : t->objects)
      for (const auto& item : o.items) {
        if (item.kind != kColour) continue;
        struct Disc {
          double x, y, r;
        };
        std::vector<Disc> discs;
        int k = 0;
        for (const auto& region : setting(item, "addColorItem")) {
          // The demo picture names count from 0 while region ids count from 1, so region 1 takes
          // its size from color_item_0. The counter moves on with each region and relies on both
          // lists having the same order.
          const json size = item.demo["pictures"]["color_item_" + std::to_string(k++)];
          const double side = size["width"];
          EXPECT_EQ(size["height"], side);
          discs.push_back({region["x"].get<double>() + side / 2, region["y"].get<double>() + side / 2, side / 2});
        }
        // Only the later disc's radius matters, since it is the one lying on top. A later disc of
        // radius 20 whose middle is 30 from an earlier one's passes even if the two overlap, but
        // at a distance of 15 it would cover that middle and fail.
        for (std::size_t i = 0; i < discs.size(); ++i)
          for (std::size_t j = i + 1; j < discs.size(); ++j)
            EXPECT_GE(std::hypot(discs[i].x - discs[j].x, discs[i].y - discs[j].y), discs[j].r)
                << t->stem << t->number << " " << describe(o) << ": region " << j + 1 << " covers region " << i + 1;
      }
  }
}

// --- On the running book ---

TEST(WorkPages, ObjectsAndPartsWithoutACaseTraceTheirPagesDefaults) {
  testing_support::BookPages book;
  struct Default {
    std::string page;
    int part, obj;
    std::string loading, error;
  };
  // The rows take both ways of missing a case. Work2 knows part 3 but not its object 2 and gives
  // the "Starter" line; part 7 does not exist there and gives "Unit 2". Work7 says "Work 7" for
  // the same miss, following the swap tested above. An empty loading text means that line is not
  // checked.
  for (const Default& d : {Default{"UnitTypes.Work.Work2", 3, 2, "Work 2, loading exercise : 2/1", "Starter 2 Exercise Load Error !!!"},
                           {"UnitTypes.Work.Work2", 7, 1, "", "Unit 2 Exercise Load Error !!!"},
                           {"UnitTypes.Work.Work3", 2, 2, "Unit 3, loading exercise : 2/1", "Starter 3 Exercise Load Error !!!"},
                           {"UnitTypes.Work.Work5", 4, 3, "", "Starter 5 Exercise Load Error !!!"},
                           {"UnitTypes.Work.Work7", 7, 1, "", "Work 7 Exercise Load Error !!!"},
                           {"UnitTypes.Work.Work11", 1, 9, "", "Work 11 Exercise Load Error !!!"}}) {
    SCOPED_TRACE(d.page + " part " + std::to_string(d.part) + " object " + std::to_string(d.obj));
    // Cleared before each page is opened, so that a line left by an earlier page cannot satisfy
    // the checks on this one.
    book.traces().clear();
    auto page = book.open(d.page, d.part, d.obj);
    ASSERT_TRUE(page);
    if (!d.loading.empty()) EXPECT_TRUE(book.traces().contains(d.loading));
    EXPECT_TRUE(book.traces().contains(d.error));
    EXPECT_EQ(page->childrenEx, 0);
    EXPECT_FALSE(page->wordlist);
    // Even a page without exercises has its celebration object, which must exist and stay hidden.
    ASSERT_TRUE(page->bravo);
    EXPECT_EQ(page->bravo->phase(), BravoBase::Phase::Hidden);
    book.close();
  }
  // Object 8 of unit 11 is empty and says nothing; the pages past a part's one object
  // button set only the top bar's lines.
  book.traces().clear();
  auto empty = book.open("UnitTypes.Work.Work11", 1, 8);
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->childrenEx, 0);
  EXPECT_FALSE(book.traces().contains("Work 11 Exercise Load Error !!!"));
  // Lines that report a gap in the tables are let through; any other error line fails the test.
  for (const auto& line : book.traces().lines()) EXPECT_FALSE(isErrorTrace(line) && !isTableGapTrace(line)) << line;
  book.close();
  for (const char* page : {"UnitTypes.Work.Work7", "UnitTypes.Work.Work10"}) {
    book.traces().clear();
    auto info = book.open(page, 4, 2);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->childrenEx, 0);
    auto r = book.report();
    EXPECT_EQ(r.topLine1, "Activity Book") << page;
    EXPECT_EQ(r.topLine2, "Lesson 4") << page;
    EXPECT_FALSE(book.traces().contains("Exercise Load Error"));
    book.close();
  }
}

namespace {
// Taps a swatch, then the middle of a region.
void colourRegion(testing_support::BookPages& book, ColorClickExercise& e, int swatch, int region) {
  // Both numbers count from 1, as in the tables, and are turned into indices here without a range
  // check, so callers must stay within the palette and the region list. The swatch goes first
  // because the region takes the colour chosen last; the time advanced after each tap lets the
  // book act on it before the next step.
  book.tap(*e.palette()->colors[static_cast<std::size_t>(swatch - 1)]);
  book.advance(100);
  book.tap(*e.colorObj()[static_cast<std::size_t>(region - 1)]);
  book.advance(200);
}
}  // namespace

TEST(WorkPages, TheOneHeartTakesOnlyRedAndCelebrates) {
  testing_support::BookPages book;
  auto page = book.open("UnitTypes.Work.Work3", 3, 2);
  ASSERT_TRUE(page);
  auto colour = std::dynamic_pointer_cast<ColorClickExercise>(page->exercise);
  ASSERT_TRUE(colour && colour->palette());
  ASSERT_EQ(colour->colorObj().size(), 1u);
  EXPECT_EQ(book.report().topLine2, "Lesson 3");
  ColorObject& heart = *colour->colorObj()[0];
  // Swatch 4, the one right answer, is missing from this list and is tapped after the loop. The
  // blank colour and the hidden celebration can then be checked while nothing but refused colours
  // has been tried.
  for (int swatch : {1, 2, 3, 5, 6, 7, 8}) {
    colourRegion(book, *colour, swatch, 1);
    EXPECT_FALSE(heart.solved) << "colour " << swatch << " is refused";
  }
  EXPECT_EQ(page->bravo->phase(), BravoBase::Phase::Hidden);
  EXPECT_EQ(heart.color(), 0xFFFFFF) << "a refused colour leaves the region blank";
  colourRegion(book, *colour, 4, 1);
  EXPECT_TRUE(heart.solved);
  EXPECT_EQ(heart.color(), 0xE30613);
  EXPECT_NE(page->bravo->phase(), BravoBase::Phase::Hidden) << "the page's only exercise celebrates";
  book.close();
}

TEST(WorkPages, TheForcedColouringCelebratesWhileTheTilesAreUnplaced) {
  testing_support::BookPages book;
  auto page = book.open("UnitTypes.Work.Work2", 4, 2);
  ASSERT_TRUE(page);
  ASSERT_EQ(page->childrenEx, 2);
  auto tiles = std::dynamic_pointer_cast<DragAndDropExercise>(page->exercisesArray[0]);
  auto colour = std::dynamic_pointer_cast<ColorClickExercise>(page->exercisesArray[1]);
  ASSERT_TRUE(tiles && colour);
  ASSERT_EQ(colour->colorObj().size(), 10u);
  for (int r = 1; r <= 10; ++r) {
    EXPECT_EQ(page->bravo->phase(), BravoBase::Phase::Hidden) << "not before the last region";
    // Works through the palette while going through the regions: region 1 gets swatch 2, region 7
    // swatch 8, region 8 swatch 1 and region 10 swatch 3. All eight colours are used, and each
    // must count as solved because these regions accept any of them.
    colourRegion(book, *colour, 1 + r % 8, r);
    EXPECT_TRUE(colour->colorObj()[static_cast<std::size_t>(r - 1)]->solved) << r;
  }
  EXPECT_EQ(tiles->activeNum(), 0) << "the tiles are still in the bank";
  EXPECT_NE(page->bravo->phase(), BravoBase::Phase::Hidden);
  book.close();
}

TEST(WorkPages, ABalloonGroupTakesTheColourOfItsFirstColouredBalloon) {
  testing_support::BookPages book;
  auto page = book.open("UnitTypes.Work.Work10", 4, 1);
  ASSERT_TRUE(page);
  auto colour = std::dynamic_pointer_cast<ColorClickExercise>(page->exercise);
  ASSERT_TRUE(colour);
  auto& regions = colour->colorObj();
  ASSERT_EQ(regions.size(), 10u);
  colourRegion(book, *colour, 2, 1);
  EXPECT_TRUE(regions[0]->occupied) << "the first of a group takes any colour";
  // Swatch 8 is the answer listed for region 3, yet it is refused, because region 1 of the same
  // group has already taken swatch 2. The group's first colour outweighs the listed answer. Region
  // 8 completes the group and is refused in the same way, and swatch 2 is then accepted.
  colourRegion(book, *colour, 8, 3);
  EXPECT_FALSE(regions[2]->occupied) << "another colour in the same group is refused";
  colourRegion(book, *colour, 8, 8);
  EXPECT_FALSE(regions[7]->occupied);
  colourRegion(book, *colour, 2, 3);
  EXPECT_TRUE(regions[2]->occupied);
  EXPECT_EQ(regions[2]->color(), 0x21BBEF);
  colourRegion(book, *colour, 5, 2);
  EXPECT_TRUE(regions[1]->occupied) << "another group starts with any colour";
  book.close();
}

TEST(WorkPages, ARegionWithoutAnswersTakesAnyColourAndShowsUntinted) {
  // Seeded before the book is opened, so that random choices drawn from this generator come out
  // the same on each run.
  Tools::seedRandom(3);
  testing_support::BookPages book;
  auto page = book.open("UnitTypes.Work.Work9", 5, 2);
  ASSERT_TRUE(page);
  auto colour = std::dynamic_pointer_cast<ColorClickExercise>(page->exercise);
  ASSERT_TRUE(colour);
  ASSERT_EQ(colour->colorObj().size(), 6u);
  EXPECT_TRUE(colour->colorObj()[4]->answer.empty());
  // The answer layer: the five regions in their one colour, the plate untinted.
  colour->showAll();
  book.advance(100);
  ASSERT_EQ(colour->solution().size(), 6u);
  // These follow the answers {1}, {3}, {4}, {2}, {}, {5} through the standard palette. The fifth
  // region has no answer to take a colour from and keeps 0xFFFFFF.
  const std::uint32_t codes[] = {0xFFE500, 0x33A700, 0xE30613, 0x21BBEF, 0xFFFFFF, 0x804D03};
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_TRUE(colour->solution()[i]->visible());
    EXPECT_EQ(colour->solution()[i]->color(), codes[i]) << "region " << i + 1;
  }
  // The answer layer is put away again before the pupil's own tap is tried, so the colour in the
  // fifth region comes from that tap.
  colour->hideAll();
  book.advance(100);
  colourRegion(book, *colour, 7, 5);
  EXPECT_TRUE(colour->colorObj()[4]->occupied) << "being free, it takes any colour";
  book.close();
}

TEST(WorkPages, AForcedColouringCelebratesBesideAShowAnswerAndTheOrangeSwatch) {
  testing_support::BookPages book;
  auto page = book.open("UnitTypes.Work.Work7", 5, 2);
  ASSERT_TRUE(page);
  ASSERT_EQ(page->childrenEx, 2);
  auto colour = std::dynamic_pointer_cast<ColorClickExercise>(page->exercisesArray[1]);
  ASSERT_TRUE(colour);
  // The page's only region takes any colour, so one tap finishes the colouring. The show-answer
  // exercise has not been touched when the celebration is checked.
  colourRegion(book, *colour, 3, 1);
  EXPECT_NE(page->bravo->phase(), BravoBase::Phase::Hidden);
  book.close();

  auto clown = book.open("UnitTypes.Work.Work7", 6, 3);
  ASSERT_TRUE(clown);
  auto palette = std::dynamic_pointer_cast<ColorClickExercise>(clown->exercise)->palette();
  ASSERT_EQ(palette->colors.size(), 8u);
  EXPECT_EQ(palette->colors[6]->code, 0xFF6600u);
  EXPECT_EQ(palette->colors[5]->code, 0xE88C96u);
  book.close();
}

TEST(WorkPages, CirclingTheTwoGirlsCelebratesBesideTheAudioButtons) {
  testing_support::BookPages book;
  auto page = book.open("UnitTypes.Work.Work1", 2, 1);
  ASSERT_TRUE(page);
  ASSERT_EQ(page->childrenEx, 2);
  auto circle = std::dynamic_pointer_cast<CircleExercise>(page->exercisesArray[0]);
  ASSERT_TRUE(circle && std::dynamic_pointer_cast<AudioButtonExercise>(page->exercisesArray[1]));
  ASSERT_EQ(circle->objects().size(), 4u);
  book.tapPage(730, 200);  // the boy, top right
  book.advance(200);
  EXPECT_FALSE(circle->objects()[0]->solved());
  // The point lies inside area 3, which runs from x 507 to 614 and from y 74 to 298. Area 3 is
  // objects()[2], and finding it alone must not yet start the celebration, since area 4 is still
  // open.
  book.tapPage(560, 150);  // the girl, top left
  book.advance(200);
  EXPECT_TRUE(circle->objects()[2]->solved());
  EXPECT_EQ(page->bravo->phase(), BravoBase::Phase::Hidden);
  book.tapPage(733, 420);  // the girl, bottom right
  book.advance(200);
  EXPECT_TRUE(circle->objects()[3]->solved());
  EXPECT_NE(page->bravo->phase(), BravoBase::Phase::Hidden) << "forced, though the page holds two exercises";
  book.close();
}

TEST(WorkPages, AnAnswerLabelWithoutAButtonTakesNoPart) {
  testing_support::BookPages book;
  auto page = book.open("UnitTypes.Work.Work10", 3, 1);
  ASSERT_TRUE(page);
  auto show = std::dynamic_pointer_cast<ShowAnswerPicturesExercise>(page->exercise);
  ASSERT_TRUE(show);
  ASSERT_EQ(show->answers().size(), 5u);
  EXPECT_FALSE(show->answers()[4].button) << "the fifth label gets no button";
  // Stops at the fourth answer, because the fifth has no button to tap. That fifth label must not
  // count against the pupil: the exercise is solved once the four buttons have been used.
  for (std::size_t i = 0; i < 4; ++i) {
    ASSERT_TRUE(show->answers()[i].button);
    book.tap(*show->answers()[i].button);
    book.advance(100);
  }
  int shown = 0;
  // The image pointer is tested first, so a picture entry without an image counts as not shown and
  // is not dereferenced.
  for (const auto& p : show->pictures()) shown += p.image && p.image->visible();
  EXPECT_EQ(shown, 4);
  EXPECT_TRUE(show->isSolved) << "every answer a button opens is open";
  book.close();
}

TEST(WorkPages, ScoreBoxesCountTheTextObjects) {
  testing_support::BookPages book;
  struct Score {
    const char* page;
    int obj, total;
  };
  // The totals agree with the tables: eight sentences to write in unit 11, object 5; six
  // multiple-choice sentences in unit 12, object 3; and ten gaps in unit 12, object 5. Nothing has
  // been answered yet, so the first number of each score is 0.
  for (const Score& s : {Score{"UnitTypes.Work.Work11", 5, 8}, {"UnitTypes.Work.Work12", 3, 6}, {"UnitTypes.Work.Work12", 5, 10}}) {
    auto page = book.open(s.page, 1, s.obj);
    ASSERT_TRUE(page);
    book.advance(300);
    auto r = book.report();
    ASSERT_EQ(r.scoreBoxes.size(), 1u) << s.page << " " << s.obj;
    EXPECT_EQ(r.scoreBoxes[0], (std::pair<int, int>{0, s.total})) << s.page << " " << s.obj;
    EXPECT_EQ(r.topLine1, "") << "units 11 and 12 set no object lines";
    book.close();
  }
  // The free writing: no check button, no score box, nothing for the bar to check.
  auto page = book.open("UnitTypes.Work.Work11", 1, 7);
  ASSERT_TRUE(page);
  auto write = std::dynamic_pointer_cast<WriteExercise>(page->exercise);
  ASSERT_TRUE(write);
  EXPECT_TRUE(write->isFree());
  EXPECT_FALSE(write->isCheckable());
  ASSERT_EQ(write->sentences().size(), 1u);
  // The sentence still owns a check button object, but without a parent it is not placed on the
  // page. The test is therefore for the missing parent and not for a null button.
  EXPECT_EQ(write->sentences()[0]->checkButton()->parent(), nullptr);
  EXPECT_TRUE(book.report().scoreBoxes.empty());
  EXPECT_EQ(book.bar().naviBar_check->state(), "disabled");
  book.close();
}
