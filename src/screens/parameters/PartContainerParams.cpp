/*
 * Chooses the exercise buttons of a part from constant tables and small rules. The public lookup
 * branches on the unit type, checks the unit number and lets a helper fill a new PartParameters
 * through rowOf or allOf. Since the number of positions is also the number of objects of the part,
 * adding or removing a point changes more than the layout. An unknown type or a number without a
 * row is reported by a trace, and the caller still receives a usable record with default timings
 * and no buttons.
 */
#include "screens/parameters/PartContainerParams.hpp"

#include <array>

#include "engine/core/Trace.hpp"
#include "screens/HomeContainer.hpp"
#include "screens/ScreenContext.hpp"

namespace ebook {
namespace {

using engine::Point;
using Row = std::vector<Point>;

// Both ends are included. The table lookups below index without a check of their own, so these
// tests are what keeps them in bounds.
bool between(int v, int lo, int hi) { return v >= lo && v <= hi; }

// Button centres of parts 2 to 6 of the coursebook units 1 to 10.
const std::array<std::array<Row, 5>, 10>& unitMiddleParts() {
  // The first index is unitNo - 1, the second partNo - 2, because part 1 has no row here. Unit 2,
  // part 3 is rows[1][1], four points starting at (320, 190) and ending at (860, 280). Rows differ
  // in length, and the order of the points decides which picture each one gets.
  static const std::array<std::array<Row, 5>, 10> rows{{
      {{{{320, 110}, {320, 320}, {860, 280}},
        {{320, 190}, {700, 300}, {320, 350}},
        {{290, 120}, {420, 230}, {320, 350}},
        {{460, 150}, {320, 200}},
        {{310, 130}, {405, 260}}}},
      {{{{320, 190}, {700, 250}, {320, 400}, {860, 280}},
        {{320, 190}, {320, 380}, {700, 450}, {860, 280}},
        {{290, 120}, {700, 250}, {320, 370}},
        {{470, 150}, {320, 280}},
        {{320, 150}, {320, 280}}}},
      {{{{320, 190}, {320, 350}, {860, 280}},
        {{320, 190}, {320, 390}, {700, 450}, {860, 280}},
        {{290, 120}, {700, 230}, {320, 350}},
        {{470, 150}, {320, 280}},
        {{320, 150}, {320, 280}}}},
      {{{{320, 190}, {320, 350}, {860, 280}},
        {{320, 170}, {320, 400}, {700, 450}, {860, 280}},
        {{320, 150}, {700, 250}, {320, 350}},
        {{470, 150}, {320, 280}},
        {{320, 150}, {320, 280}}}},
      {{{{320, 150}, {320, 250}, {320, 420}, {860, 280}},
        {{320, 190}, {700, 450}, {320, 350}, {860, 280}},
        {{320, 100}, {320, 250}},
        {{480, 150}, {320, 250}, {480, 350}, {320, 420}},
        {{320, 150}, {320, 280}}}},
      {{{{320, 150}, {320, 250}, {320, 420}, {860, 280}},
        {{320, 190}, {320, 350}, {700, 450}, {860, 280}},
        {{320, 100}, {320, 250}},
        {{480, 150}, {320, 250}},
        {{320, 150}, {320, 250}, {320, 350}, {320, 420}}}},
      {{{{320, 150}, {320, 250}, {860, 280}},
        {{320, 190}, {700, 300}, {320, 350}, {860, 280}},
        {{320, 100}, {320, 250}, {700, 450}},
        {{480, 150}, {320, 250}},
        {{320, 150}, {320, 250}, {320, 350}, {320, 420}}}},
      {{{{320, 250}, {320, 420}, {860, 280}},
        {{320, 190}, {320, 280}, {320, 450}, {860, 280}},
        {{320, 100}, {320, 250}, {700, 450}, {860, 280}},
        {{480, 150}, {320, 250}},
        {{320, 150}, {320, 250}, {320, 350}, {320, 420}}}},
      {{{{320, 150}, {320, 250}, {320, 420}, {860, 280}},
        {{320, 190}, {320, 280}, {320, 450}, {860, 280}},
        {{320, 250}, {700, 450}},
        {{480, 150}, {320, 250}},
        {{320, 150}, {320, 250}, {320, 350}, {320, 420}}}},
      {{{{320, 150}, {320, 250}, {320, 420}, {860, 280}},
        {{320, 190}, {700, 300}, {320, 350}, {860, 280}},
        {{320, 150}, {320, 250}, {320, 350}, {860, 280}},
        {{480, 150}, {320, 250}},
        {{320, 150}, {320, 250}, {320, 330}, {320, 420}}}},
  }};
  return rows;
}

// Pictures of parts 2 to 6: exButton3 to exButton6 in object order; the last button at
// (860, 280) wears exButton2; a few rows leave exButton4 out.
std::vector<std::string> middlePartPictures(const Row& xy, bool withoutFour) {
  // With exButton4 left out, the later pictures move up one place: the second button wears
  // exButton5 instead.
  std::vector<std::string> seq = withoutFour ? std::vector<std::string>{"exButton3", "exButton5", "exButton6"}
                                             : std::vector<std::string>{"exButton3", "exButton4", "exButton5", "exButton6"};
  std::vector<std::string> out;
  for (std::size_t i = 0; i < xy.size(); ++i) {
    // Only the last point is tested for the special place, by exact coordinates. Four points
    // ending at (860, 280) give exButton3, exButton4, exButton5, exButton2; moving that point in
    // the table would turn its picture into exButton6.
    bool last = i + 1 == xy.size();
    // The index is capped at the end of the sequence, so a row longer than the sequence would
    // repeat exButton6 rather than read past it.
    if (last && xy[i] == Point(860, 280)) out.push_back("exButton2");
    else out.push_back(seq[std::min(i, seq.size() - 1)]);
  }
  return out;
}

// y of every button of the activity book units 1 to 10, parts 1 to 6 (all at x 300).
const std::array<std::array<std::vector<double>, 6>, 10>& workRows() {
  // Indexed by unitNo - 1 and partNo - 1. Unit 5, part 5 is rows[4][4], three buttons at y 80, 220
  // and 370.
  static const std::array<std::array<std::vector<double>, 6>, 10> rows{{
      {{{140}, {80, 370}, {80}, {80, 200}, {80, 240}, {80, 230}}},
      {{{140}, {80}, {80}, {80, 240}, {80, 240}, {80, 240}}},
      {{{140}, {80}, {80, 390}, {80, 280}, {80, 240}, {80, 240}}},
      {{{140}, {80, 390}, {80}, {80, 260}, {80, 240}, {80, 240}}},
      {{{140, 380}, {80, 320}, {80, 320}, {80, 355}, {80, 220, 370}, {90, 230}}},
      {{{140}, {80, 300}, {80}, {80, 250}, {80, 250}, {90, 230, 350}}},
      {{{140}, {80, 300}, {80}, {80}, {80, 250}, {90, 230, 350}}},
      {{{140}, {80, 300}, {80}, {80}, {80, 240}, {80, 240, 360}}},
      {{{140, 390}, {80}, {80}, {80}, {80, 240}, {80, 240, 340}}},
      {{{140}, {80, 370}, {80}, {80}, {80, 240}, {80, 230, 340}}},
  }};
  return rows;
}

// Second x of the two lower buttons of starter units 2 to 25, and the first.
const std::array<std::pair<double, double>, 24>& starterLowerX() {
  // Indexed by unitNo - 2, so unit 2 reads (294, 502) and unit 25 the last pair. In each pair the
  // first button's x comes first.
  static const std::array<std::pair<double, double>, 24> xs{{
      {294, 502}, {298, 482}, {294, 502}, {300, 472}, {294, 484}, {300, 472}, {294, 517}, {297, 469},
      {297, 481}, {297, 469}, {297, 493}, {297, 493}, {297, 520}, {297, 493}, {297, 493}, {297, 507},
      {297, 507}, {297, 507}, {297, 507}, {297, 507}, {297, 487}, {297, 507}, {297, 507}, {297, 507},
  }};
  return xs;
}

// Items of the four kinds that open their page at once: their buttons are never shown,
// so they only need to exist (one per item), laid out in rows of five.
Row hiddenItems(int count) {
  Row xy;
  // The integer division gives the row and the remainder the column. Item 7 is in column 2 of row
  // 1: x = 212 + 2 * 150 = 512, y = 120 + 1 * 150 = 270.
  for (int i = 0; i < count; ++i) xy.push_back({212.0 + (i % 5) * 150.0, 120.0 + (i / 5) * 150.0});
  return xy;
}

// Replaces both lists together. Leaving types out empties the picture list, which marks a row that
// gives positions only.
void rowOf(PartParameters& p, Row xy, std::vector<std::string> types = {}) {
  p.exButtonsXY = std::move(xy);
  p.exButtonsType = std::move(types);
}

void allOf(PartParameters& p, Row xy, const std::string& picture) {
  // The list is sized before xy is moved away; after the move its size could no longer be relied
  // on.
  std::vector<std::string> types(xy.size(), picture);
  rowOf(p, std::move(xy), std::move(types));
}

// unitNo must already be within 1 to 10, as the caller checks; only partNo is tested here. Parts
// 1, 7 and 8 are the same for every unit, the parts between them come from the table.
void unitRow(PartParameters& p, int unitNo, int partNo) {
  switch (partNo) {
    case 1:
      rowOf(p, {{320, 200}, {320, 280}, {860, 280}}, {"exButton3", "exButton4", "exButton2"});
      return;
    case 7:
      rowOf(p, {{310, 100}}, {"rotate"});
      return;
    case 8:
      rowOf(p, {{480, 90}, {860, 180}, {860, 280}}, {"exButton6", "exButton2", "exButton"});
      return;
    default:
      break;
  }
  if (!between(partNo, 2, 6)) return;  // no row for this part: passed over silently
  const Row& xy = unitMiddleParts()[unitNo - 1][partNo - 2];
  // These three rows skip exButton4. Unit 3, part 2 has three points ending at (860, 280) and gets
  // exButton3, exButton5, exButton2; unit 9, part 4 has two and gets exButton3, exButton5.
  bool withoutFour = (partNo == 2 && (unitNo == 3 || unitNo == 4)) || (partNo == 4 && unitNo == 9);
  rowOf(p, xy, middlePartPictures(xy, withoutFour));
}

void workRow(PartParameters& p, int unitNo, int partNo) {
  // A part outside the table leaves the record without buttons and without a trace. As in unitRow,
  // the unit number has been checked by the caller.
  if (!between(partNo, 1, 6)) return;
  Row xy;
  // The table holds heights only. Unit 1, part 2 becomes (300, 80) and (300, 370).
  for (double y : workRows()[unitNo - 1][partNo - 1]) xy.push_back({300, y});
  allOf(p, std::move(xy), "rotate");
}

// Expects a unit number from 1 to 29. Whatever matches no test reaches the last return, which
// under that range is unit 29 alone.
Row starterRow(int unitNo) {
  if (unitNo == 1) return {{97, 117}, {500, 50}, {500, 243}, {500, 403}};
  if (between(unitNo, 2, 25)) {
    // One button on top and two side by side at y 449. Unit 3 reads the pair (298, 482) and gives
    // (294, 108), (298, 449), (482, 449).
    auto [a, b] = starterLowerX()[unitNo - 2];
    return {{294, 108}, {a, 449}, {b, 449}};
  }
  if (unitNo == 26) return {{294, 108}, {294, 295}, {297, 453}, {479, 453}};
  if (unitNo == 27) return {{296, 116}, {296, 169}, {497, 169}, {296, 276}, {296, 358}, {526, 358}};
  if (unitNo == 28) return {{94, 116}, {95, 225}, {95, 375.95}, {499, 50}};
  return {{294, 119}, {294, 215}, {525, 215}, {294, 436}};
}

Row dictionaryRow(int unitNo) {
  // The units listed here have their single button at x 91, the others at x 292; the height is 115
  // for both.
  static const std::vector<int> left{6, 7, 8, 15, 20, 21, 22, 23, 28, 29, 30, 31, 34, 35, 36, 37};
  for (int n : left)
    if (n == unitNo) return {{91, 115}};
  return {{292, 115}};
}

}  // namespace

PartParameters PartContainerParams::getParameters(const UnitType& unitType, int unitNo) {
  // Without a home screen the part is 0. That matches no row of "unit", "work" or "hello", so
  // those come back without buttons, while types that ignore the part are unaffected.
  auto* home = ScreenContext::home();
  return getParameters(unitType, unitNo, home ? home->partNo : 0);
}

PartParameters PartContainerParams::getParameters(const UnitType& unitType, int unitNo, int partNo) {
  PartParameters p;
  // Raised by a branch that has no row for the number, so the trace is written once at the end. A
  // "unit" or "work" part out of range does not raise it.
  bool noRow = false;
  if (unitType == UnitKind::UNIT) {
    if (between(unitNo, 1, 10)) unitRow(p, unitNo, partNo);
    else noRow = true;
  } else if (unitType == UnitKind::WORK) {
    if (between(unitNo, 1, 10)) workRow(p, unitNo, partNo);
    else noRow = true;
  } else if (unitType == UnitKind::HELLO) {
    if (unitNo == 1) {
      if (partNo == 1) rowOf(p, {{87, 123}, {690, 135}, {969, 520}});
      else if (partNo == 2)
        rowOf(p, {{96, 113}, {262, 113}, {96, 305}, {96, 374}, {497, 83}, {497, 267}, {497, 448}, {969, 520}});
      else noRow = true;
    }
  } else if (unitType == UnitKind::REVISION) {
    if (between(unitNo, 1, 5)) {
      // Only the third button's height depends on the unit: 340 for units 1 to 3, 380 for units 4
      // and 5.
      double third = unitNo <= 3 ? 340 : 380;
      rowOf(p, {{120, 200}, {500, 150}, {500, third}, {900, 450}}, {"exButton3", "exButton4", "exButton5", "exButton6"});
    } else {
      noRow = true;
    }
  } else if (unitType == UnitKind::REVISION_WORK) {
    if (unitNo == 1) rowOf(p, {{480, 80}, {880, 80}}, {"exButton11", "exButton12"});
    else noRow = true;
  } else if (unitType == UnitKind::CELEBRATION) {
    if (unitNo == 1 || unitNo == 2) allOf(p, {{320, 120}}, "rotate");
    else if (unitNo == 3) allOf(p, {{120, 120}}, "rotate");
    else noRow = true;
  } else if (unitType == UnitKind::STARTER) {
    if (between(unitNo, 1, 29)) rowOf(p, starterRow(unitNo));
    else noRow = true;
  } else if (unitType == UnitKind::DICTIONARY) {
    if (between(unitNo, 1, 37)) rowOf(p, dictionaryRow(unitNo));
    else noRow = true;
  } else if (unitType == UnitKind::WRITING) {
    if (unitNo == 1) rowOf(p, {{129, 169}, {514, 215}, {514, 404}});
    else if (unitNo == 2) rowOf(p, {{142, 164}, {514, 243}, {514, 404}});
    else noRow = true;
  } else if (unitType == UnitKind::POSTER) {
    // The four kinds from here on ignore the unit number. The count is what matters, since it
    // becomes objsNo(): 3 here, 10 for songs and games, 12 for grammar videos.
    allOf(p, hiddenItems(3), "rotate");
  } else if (unitType == UnitKind::SONG) {
    allOf(p, hiddenItems(10), "rotate");
  } else if (unitType == UnitKind::GAME) {
    allOf(p, hiddenItems(10), "rotate");
  } else if (unitType == UnitKind::GRAMMAR_VIDEO) {
    allOf(p, hiddenItems(12), "rotate");
  } else {
    engine::trace("Parts Unit Type Parameters Error !!!");
    return p;
  }
  if (noRow) engine::trace("Parts Unit No Parameters Error !!!");
  return p;
}

}  // namespace ebook
