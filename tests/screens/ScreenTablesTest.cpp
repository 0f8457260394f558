// The screens' tables: the book menu row, the unit table and every row of the part
// table against the object counts the book is written for.
#include <gtest/gtest.h>

#include <map>
#include <numeric>

#include "screens/parameters/BookContainerParams.hpp"
#include "screens/parameters/PartContainerParams.hpp"
#include "screens/parameters/UnitContainerParams.hpp"
#include "support/HeadlessApp.hpp"

using namespace ebook;
using testing_support::TraceCapture;

namespace {

// Objects per part, written out again here so that a slip in the table shows.
const std::map<int, std::vector<int>> kUnitCounts{
    {1, {3, 3, 3, 3, 2, 2, 1, 3}}, {2, {3, 4, 4, 3, 2, 2, 1, 3}},  {3, {3, 3, 4, 3, 2, 2, 1, 3}},
    {4, {3, 3, 4, 3, 2, 2, 1, 3}}, {5, {3, 4, 4, 2, 4, 2, 1, 3}},  {6, {3, 4, 4, 2, 2, 4, 1, 3}},
    {7, {3, 3, 4, 3, 2, 4, 1, 3}}, {8, {3, 3, 4, 4, 2, 4, 1, 3}},  {9, {3, 4, 4, 2, 2, 4, 1, 3}},
    {10, {3, 4, 4, 4, 2, 4, 1, 3}}};
// Activity book rows have six parts against the eight of a coursebook unit, so the loops below
// index this map with parts 1 to 6.
const std::map<int, std::vector<int>> kWorkCounts{
    {1, {1, 2, 1, 2, 2, 2}}, {2, {1, 1, 1, 2, 2, 2}}, {3, {1, 1, 2, 2, 2, 2}}, {4, {1, 2, 1, 2, 2, 2}},
    {5, {2, 2, 2, 2, 3, 2}}, {6, {1, 2, 1, 2, 2, 3}}, {7, {1, 2, 1, 1, 2, 3}}, {8, {1, 2, 1, 1, 2, 3}},
    {9, {2, 1, 1, 1, 2, 3}}, {10, {1, 2, 1, 1, 2, 3}}};

// Checks what all rows share, whatever their type: the timings, the scales and the pulse
// durations. The row's name goes into each message, because the callers run this in loops and a
// bare failure would not tell which row broke.
void expectWellFormed(const PartParameters& p, const std::string& where) {
  EXPECT_EQ(p.delayTimer, 150) << where;
  EXPECT_DOUBLE_EQ(p.delayTween, 0.3) << where;
  EXPECT_FALSE(p.loaderVisible) << where;
  EXPECT_DOUBLE_EQ(p.exButtonsParams.startScale, 0.666) << where;
  EXPECT_DOUBLE_EQ(p.exButtonsParams.endScale, 1) << where;
  EXPECT_EQ(p.exButtonsParams.zoom1DurationMS, 1000) << where;
  EXPECT_EQ(p.exButtonsParams.zoom2DurationMS, 1000) << where;
  EXPECT_EQ(p.exButtonsParams.pauseDurationMS, 4000) << where;
  // A row may have positions without pictures, as part 1 of hello does. Once it names pictures
  // there must be one for each position, since the two lists are matched by index.
  if (!p.exButtonsType.empty()) {
    EXPECT_EQ(p.exButtonsType.size(), p.exButtonsXY.size()) << where;
  }
  // The limits are exclusive: a button at x 0 or y 582 fails, as does one left at the origin
  // because its coordinates were not filled in.
  for (auto& xy : p.exButtonsXY) {
    EXPECT_TRUE(xy.x > 0 && xy.x < 1024 && xy.y > 0 && xy.y < 582) << where;
  }
}

int total(const std::vector<int>& v) { return std::accumulate(v.begin(), v.end(), 0); }

}  // namespace

// Asks the table for each row, compares its object count with the copy above and adds it to a
// total per type. The row checks name the faulty row; the totals catch a row that the loops or the
// copy leave out.
TEST(PartTable, EveryRowHasAsManyButtonsAsObjectsAndTotalsPerTypeMatch) {
  std::map<std::string, int> totals;
  for (auto& [unit, counts] : kUnitCounts)
    for (int part = 1; part <= 8; ++part) {
      auto p = PartContainerParams::getParameters("unit", unit, part);
      std::string where = "unit " + std::to_string(unit) + " part " + std::to_string(part);
      expectWellFormed(p, where);
      // Parts count from 1 and the vector from 0, so part 8 reads counts[7].
      EXPECT_EQ(p.objsNo(), counts[part - 1]) << where;
      // Stricter than the shared check: a coursebook row may not leave its picture list empty.
      EXPECT_EQ(p.exButtonsType.size(), p.exButtonsXY.size()) << where;
      totals["unit"] += p.objsNo();
    }
  for (auto& [unit, counts] : kWorkCounts)
    for (int part = 1; part <= 6; ++part) {
      auto p = PartContainerParams::getParameters("work", unit, part);
      std::string where = "work " + std::to_string(unit) + " part " + std::to_string(part);
      expectWellFormed(p, where);
      EXPECT_EQ(p.objsNo(), counts[part - 1]) << where;
      // Activity book rows use one picture for all their buttons and stack them in a single column
      // at x 300, so just y differs within a row.
      for (auto& t : p.exButtonsType) EXPECT_EQ(t, "rotate") << where;
      for (auto& xy : p.exButtonsXY) EXPECT_EQ(xy.x, 300) << where;
      totals["work"] += p.objsNo();
    }
  int expectedUnit = 0, expectedWork = 0;
  for (auto& [u, c] : kUnitCounts) expectedUnit += total(c);
  for (auto& [u, c] : kWorkCounts) expectedWork += total(c);
  EXPECT_EQ(totals["unit"], expectedUnit);
  EXPECT_EQ(totals["work"], expectedWork);
  // Unit 1 gives 3+3+3+3+2+2+1+3 = 20, and the ten units together 225; the activity book's ten
  // rows give 103. The literals catch a change made to both the table and the copy above, which
  // the two comparisons before them would let through.
  EXPECT_EQ(expectedUnit, 225);
  EXPECT_EQ(expectedWork, 103);

  // A type whose units are read with part 1 alone. Both ends of the range are included, and a type
  // may take several entries when its counts change along the way, as starter does.
  struct Single {
    std::string type;
    int from, to;
    std::vector<int> counts;  // by unit number from `from`; one entry means every unit
  };
  const std::vector<Single> singles{
      {"revision", 1, 5, {4}},     {"revisionWork", 1, 1, {2}}, {"celebration", 1, 3, {1}},
      {"starter", 1, 1, {4}},      {"starter", 2, 25, {3}},     {"starter", 26, 29, {4, 6, 4, 4}},
      {"dictionary", 1, 37, {1}},  {"Writing", 1, 2, {3}},      {"poster", 1, 1, {3}},
      {"song", 1, 1, {10}},        {"game", 1, 1, {10}},        {"grammarVideo", 1, 1, {12}}};
  for (auto& s : singles)
    for (int n = s.from; n <= s.to; ++n) {
      auto p = PartContainerParams::getParameters(s.type, n, 1);
      std::string where = s.type + " " + std::to_string(n);
      expectWellFormed(p, where);
      // For starter 27 the entry starts at 26, so counts[27 - 26] gives 6. A list with one number
      // is not indexed by unit at all.
      int expected = s.counts.size() == 1 ? s.counts[0] : s.counts[n - s.from];
      EXPECT_EQ(p.objsNo(), expected) << where;
      totals[s.type] += p.objsNo();
    }
  EXPECT_EQ(totals["revision"], 20);
  EXPECT_EQ(totals["celebration"], 3);
  // Unit 1 has 4 objects, units 2 to 25 have 3 each (72), and units 26 to 29 have 4+6+4+4 = 18,
  // which makes 94.
  EXPECT_EQ(totals["starter"], 4 + 24 * 3 + 18);
  EXPECT_EQ(totals["dictionary"], 37);
  EXPECT_EQ(totals["Writing"], 6);
  auto hello1 = PartContainerParams::getParameters("hello", 1, 1);
  auto hello2 = PartContainerParams::getParameters("hello", 1, 2);
  EXPECT_EQ(hello1.objsNo(), 3);
  EXPECT_EQ(hello2.objsNo(), 8);
  // Part 1 has three objects yet no pictures, so the object count must not be taken from the
  // picture list.
  EXPECT_TRUE(hello1.exButtonsType.empty());
}

TEST(PartTable, PicturesOfTheCoursebookRows) {
  struct Case {
    int unit, part;
    std::vector<std::string> pictures;
  };
  // The rows are picked where neighbours differ. Part 2 has exButton4 in the middle for unit 1 but
  // exButton5 for units 3 and 4, and part 4 has two, three or four pictures depending on the unit.
  const std::vector<Case> cases{
      {1, 1, {"exButton3", "exButton4", "exButton2"}},
      {4, 1, {"exButton3", "exButton4", "exButton2"}},
      {1, 2, {"exButton3", "exButton4", "exButton2"}},
      {3, 2, {"exButton3", "exButton5", "exButton2"}},
      {4, 2, {"exButton3", "exButton5", "exButton2"}},
      {9, 4, {"exButton3", "exButton5"}},
      {1, 3, {"exButton3", "exButton4", "exButton5"}},
      {2, 3, {"exButton3", "exButton4", "exButton5", "exButton2"}},
      {8, 4, {"exButton3", "exButton4", "exButton5", "exButton2"}},
      {10, 4, {"exButton3", "exButton4", "exButton5", "exButton2"}},
      {7, 4, {"exButton3", "exButton4", "exButton5"}},
      {5, 5, {"exButton3", "exButton4", "exButton5", "exButton6"}},
      {6, 5, {"exButton3", "exButton4"}},
      {6, 6, {"exButton3", "exButton4", "exButton5", "exButton6"}},
      {2, 7, {"rotate"}},
      {10, 8, {"exButton6", "exButton2", "exButton"}},
  };
  for (auto& c : cases) {
    auto p = PartContainerParams::getParameters("unit", c.unit, c.part);
    // Comparing whole vectors checks the order as well as the names, so two swapped pictures fail
    // here although the object count stays right.
    EXPECT_EQ(p.exButtonsType, c.pictures) << "unit " << c.unit << " part " << c.part;
  }
  auto u2p7 = PartContainerParams::getParameters("unit", 2, 7);
  // Stops the test when the row is missing, because the next line would otherwise read past the
  // end of an empty list.
  ASSERT_EQ(u2p7.objsNo(), 1);
  EXPECT_EQ(u2p7.exButtonsXY[0], engine::Point(310, 100));
  auto r4 = PartContainerParams::getParameters("revision", 4, 1);
  // Revision 4 has its third button 40 lower than revision 3, at y 380 instead of 340. The
  // dictionary and starter checks below likewise compare units whose positions differ, such as x
  // 520 in starter 14 and 487 in starter 22.
  EXPECT_EQ(r4.exButtonsXY[2], engine::Point(500, 380));
  EXPECT_EQ(PartContainerParams::getParameters("revision", 3, 1).exButtonsXY[2], engine::Point(500, 340));
  EXPECT_EQ(PartContainerParams::getParameters("dictionary", 7, 1).exButtonsXY[0], engine::Point(91, 115));
  EXPECT_EQ(PartContainerParams::getParameters("dictionary", 9, 1).exButtonsXY[0], engine::Point(292, 115));
  auto s14 = PartContainerParams::getParameters("starter", 14, 1).exButtonsXY;
  EXPECT_EQ(s14[1], engine::Point(297, 449));
  EXPECT_EQ(s14[2], engine::Point(520, 449));
  EXPECT_EQ(PartContainerParams::getParameters("starter", 22, 1).exButtonsXY[2], engine::Point(487, 449));
}

// Which number is out of range decides whether a trace appears. For unit and work a wrong unit
// number traces and a wrong part number is silent; for hello it is the other way round. An unknown
// type has a message of its own.
TEST(PartTable, MissingRowsTraceAndGiveNoButtons) {
  struct Case {
    std::string type;
    int unit, part;
    std::string trace;  // empty: silent
  };
  const std::vector<Case> cases{
      {"unit", 11, 1, "Parts Unit No Parameters Error !!!"},
      {"unit", 3, 9, ""},
      {"work", 12, 1, "Parts Unit No Parameters Error !!!"},
      {"work", 2, 7, ""},
      {"hello", 1, 3, "Parts Unit No Parameters Error !!!"},
      {"hello", 2, 1, ""},
      {"revision", 6, 1, "Parts Unit No Parameters Error !!!"},
      {"revisionWork", 2, 1, "Parts Unit No Parameters Error !!!"},
      {"celebration", 4, 1, "Parts Unit No Parameters Error !!!"},
      {"starter", 30, 1, "Parts Unit No Parameters Error !!!"},
      {"comic", 1, 1, "Parts Unit Type Parameters Error !!!"},
  };
  for (auto& c : cases) {
    // A new capture for each row, so that a message from an earlier row can neither satisfy nor
    // spoil this one.
    TraceCapture traces;
    auto p = PartContainerParams::getParameters(c.type, c.unit, c.part);
    EXPECT_EQ(p.objsNo(), 0) << c.type << " " << c.unit;
    // The gtest macro shields its own inner if, so the else below belongs to this condition. A
    // silent row must trace nothing at all, not merely lack the error text.
    if (c.trace.empty()) EXPECT_TRUE(traces.lines().empty()) << c.type << " " << c.unit;
    else EXPECT_TRUE(traces.contains(c.trace)) << c.type << " " << c.unit;
  }
  // The four kinds opened from their section have one row whatever the unit number.
  EXPECT_EQ(PartContainerParams::getParameters("song", 7, 3).objsNo(), 10);
}

// Units differ in the last two part buttons alone among those checked: they stand at x 630 and 855
// in odd units, and closer together at 670 and 820 in even ones.
TEST(UnitTable, PartsPerUnitType) {
  for (int u = 1; u <= 10; ++u) {
    auto p = UnitContainerParams::getParameters("unit", u);
    // The indexes 6 and 7 below rely on this count, so a shorter row ends the whole test here.
    ASSERT_EQ(p.partsNo(), 8);
    EXPECT_EQ(p.partButtonsScale, std::vector<double>(8, 0.37));
    bool even = u % 2 == 0;
    EXPECT_EQ(p.partButtonsXY[6], even ? engine::Point(670, 460) : engine::Point(630, 460));
    EXPECT_EQ(p.partButtonsXY[7], even ? engine::Point(820, 460) : engine::Point(855, 460));
    EXPECT_EQ(p.partButtonsXY[0], engine::Point(160, 195));
    EXPECT_EQ(UnitContainerParams::getParameters("work", u).partsNo(), 6);
  }
  EXPECT_EQ(UnitContainerParams::getParameters("hello", 1).partsNo(), 2);
  EXPECT_EQ(UnitContainerParams::getParameters("hello", 1).partButtonsScale[0], 0.45);
  // The number is the highest unit tried, and each unit up to it has a single part. It is not a
  // count of parts: game 4 means that games 1 to 4 have one part each.
  for (auto [type, n] : std::vector<std::pair<std::string, int>>{
           {"revision", 6}, {"revisionWork", 6}, {"Writing", 2}, {"poster", 6}, {"celebration", 3},
           {"song", 1}, {"game", 4}, {"grammarVideo", 12}}) {
    for (int u = 1; u <= n; ++u) EXPECT_EQ(UnitContainerParams::getParameters(type, u).partsNo(), 1) << type << u;
  }
  auto p = UnitContainerParams::getParameters("unit", 3);
  EXPECT_EQ(p.delayTimer, 150);
  EXPECT_DOUBLE_EQ(p.delayTween, 0.3);
  EXPECT_FALSE(p.loaderVisible);
  EXPECT_TRUE(p.inactiveParts.empty());

  // One capture serves both lookups because their messages differ: starter has no entry by type,
  // while unit is a known type without a number 12.
  TraceCapture traces;
  EXPECT_EQ(UnitContainerParams::getParameters("starter", 1).partsNo(), 0);
  EXPECT_TRUE(traces.contains("Parts Unit Type Parameters Error !!!"));
  EXPECT_EQ(UnitContainerParams::getParameters("unit", 12).partsNo(), 0);
  EXPECT_TRUE(traces.contains("Parts Unit No Parameters Error !!!"));
}

TEST(BookTable, BookOneAndAnUnknownBook) {
  auto p = BookContainerParams::getParameters(1);
  EXPECT_EQ(p.unitButtonsXY.size(), 12u);
  EXPECT_EQ(p.unitButtonsLinks.size(), 12u);
  EXPECT_EQ(p.workButtonsXY.size(), 5u);
  EXPECT_EQ(p.workButtonsLinks.size(), 5u);
  // The last two links run against their positions, with index 10 leading to section_23 and index
  // 11 to section_22, so sorting the list would swap two buttons.
  EXPECT_EQ(p.unitButtonsLinks[10], "section_23");
  EXPECT_EQ(p.unitButtonsLinks[11], "section_22");
  EXPECT_EQ(p.workButtonsLinks[1], "section_28");
  EXPECT_EQ(p.workButtonsXY[3], engine::Point(100, 200));
  // Ten titles and details stand against twelve unit buttons, so a button index of 10 or 11 must
  // not be used to look up a title.
  EXPECT_EQ(p.unitTitles.size(), 10u);
  EXPECT_EQ(p.unitTitles[9], "10");
  EXPECT_EQ(p.unitDetails.size(), 10u);
  EXPECT_EQ(p.unitDetails[2], "Colours and shapes");
  EXPECT_TRUE(p.inactiveUnitButtons.empty());
  EXPECT_TRUE(p.inactiveWorkButtons.empty());

  // An unknown book still gets the usual timings, so a caller can run its button sequence over the
  // empty lists; per the trace, the error is reported but nothing is thrown.
  TraceCapture traces;
  auto none = BookContainerParams::getParameters(2);
  EXPECT_TRUE(traces.contains("Book Parameters Error !!!"));
  EXPECT_EQ(none.delayTimer, 150);
  EXPECT_DOUBLE_EQ(none.delayTween, 0.3);
  EXPECT_TRUE(none.unitButtonsXY.empty());
  EXPECT_TRUE(none.workButtonsXY.empty());
}
