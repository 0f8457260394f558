/*
 * Turns the short descriptions in the page tables into full exercise records. Each builder takes a
 * Place for the strip and picture, starts its settings from placement, fills in positions the page
 * left out, and wraps the result with withDemo, which attaches the sizes and words of the demo
 * pictures; audioButtons alone attaches none. Default positions come from pictureRoom, the
 * estimated area of the page picture, except in pictureTiles, which uses fixed ones. Some defaults
 * build on others, such as buttons placed from targets, so the order of the steps inside a builder
 * matters. The functions keep no state between calls.
 */
#include "unitTypes/work/WorkTableForm.hpp"

#include <algorithm>
#include <cmath>

namespace ebook::tables::work {
namespace {
using json = nlohmann::json;

// The palette's left edge: a colouring page's picture keeps left of it.
constexpr double kPaletteLeft = 935;
constexpr double kStripY = 18, kStripHeight = 34;

json xy(double x, double y) { return json::array({x, y}); }
json xys(const Points& ps) {
  json a = json::array();
  for (const auto& p : ps) a.push_back(xy(p.x, p.y));
  return a;
}

// The picture's room from its corner to the right edge (or the palette) and the foot
// of the content area.
engine::Rect pictureRoom(const Place& p, bool palette) {
  // With the palette the limit is 935, so a picture at x 139 may be 796 wide; without it the
  // picture stops 10 short of the page's right edge.
  const double right = palette ? kPaletteLeft : layout::kWidth - 10;
  // The limits keep the demo picture usable for extreme corners. The minimum wins over the fit: a
  // corner very near the right edge still gets a width of 160 and runs past the limit.
  const double w = std::clamp(right - p.bgX, 160.0, 940.0), h = std::clamp(layout::kHeight - 8 - p.bgY, 120.0, 520.0);
  return {p.bgX, p.bgY, std::floor(w), std::floor(h)};
}

// The demo's strip and picture for an exercise of the prefix.
json demoPictures(const std::string& prefix, const Place& p, const Demo& d, bool palette) {
  json pictures = json::object();
  // Takes the strip's left margin off both sides, which centres it, then holds the width between
  // 120 and 900.
  const double strip = std::clamp(std::floor(layout::kWidth - 2 * p.rubrikX), 120.0, 900.0);
  pictures[prefix + "rubrik"] = {{"width", strip}, {"height", kStripHeight}, {"label", d.instruction}};
  const engine::Rect room = pictureRoom(p, palette);
  pictures[prefix + "BG"] = {{"width", room.width}, {"height", room.height}, {"label", d.picture}};
  // Printed words are given in page points but stored relative to the picture, hence the
  // subtraction of its corner: with bgX 139, a word at x 239 is stored at 100. The "texts" key is
  // left out when there are none.
  if (!d.printed.empty()) {
    json texts = json::array();
    for (const auto& [words, r] : d.printed)
      texts.push_back({{"text", words}, {"x", std::round(r.x - p.bgX)}, {"y", std::round(r.y - p.bgY)},
                       {"width", std::round(r.width)}, {"height", std::round(r.height)}});
    pictures[prefix + "BG"]["texts"] = texts;
  }
  return pictures;
}

ItemRecord withDemo(ItemRecord r, json pictures) {
  r.demo = {{"pictures", std::move(pictures)}};
  return r;
}

// n top-left corners of squares of the side, spread over the rectangle in a grid.
Points spread(int n, const engine::Rect& area, double side) {
  Points out;
  // Without this return, n = 0 would bring columns down to 0 and the row count would divide by
  // zero.
  if (n <= 0) return out;
  // Picks the columns so that cells come out roughly square. Ten items in 756 by 400 give the root
  // of 18.9, about 4.35, so 5 columns and, rounding up, 2 rows. A height below 1 counts as 1 to
  // keep the division finite.
  int columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(n * area.width / std::max(1.0, area.height)))));
  // A wide area can ask for more columns than there are items, which would leave empty cells at
  // the right: one item in an area twice as wide as high would get 2.
  columns = std::min(columns, n);
  const int rows = (n + columns - 1) / columns;
  const double cw = area.width / columns, rh = area.height / rows;
  // Each square is centred in its cell, row by row. With 5 columns, i = 7 falls in column 2 of row
  // 1, both counted from 0. A last row that isn't full stays at the left.
  for (int i = 0; i < n; ++i)
    out.push_back({std::round(area.x + cw * (i % columns + 0.5) - side / 2),
                   std::round(area.y + rh * (i / columns + 0.5) - side / 2)});
  return out;
}

// The side of a region's demo picture: as large as leaves its neighbours' corners
// clear, so that each region can be touched at its middle.
std::vector<double> regionSides(const Points& at) {
  std::vector<double> out;
  for (std::size_t i = 0; i < at.size(); ++i) {
    // Starting from 120 gives a lone region the full size. Otherwise the distance to the closest
    // other corner decides: one 30 across and 40 down is 50 away, so the side is 50. Coinciding
    // corners give 0, which the clamp raises to 12.
    double nearest = 120;
    for (std::size_t j = 0; j < at.size(); ++j)
      if (j != i) nearest = std::min(nearest, std::hypot(at[i].x - at[j].x, at[i].y - at[j].y));
    out.push_back(std::clamp(std::floor(nearest), 12.0, 120.0));
  }
  return out;
}

}  // namespace

PageTable workTable(int number) {
  PageTable t;
  t.stem = "Work";
  t.number = number;
  t.unitType = "work";
  // From 11 on the page switches on the object alone, so no part default trace is set and the
  // early return leaves that field as PageTable has it.
  if (number >= 11) {
    t.switchOnPart = false;
    t.loadingTrace = "Work {unit}, loading exercise : {obj}/{objs}";
    t.objectDefaultTrace = "Work {unit} Exercise Load Error !!!";
    return t;
  }
  // Units 3 to 7 swap the two words: 5 gets "Unit" in the loading trace and "Work" in the part
  // default, 8 the other way round. The braces stay in the text as placeholders; nothing here
  // replaces them.
  const bool unitFirst = number >= 3 && number <= 7;
  t.loadingTrace = std::string(unitFirst ? "Unit" : "Work") + " {unit}, loading exercise : {obj}/{objs}";
  t.objectDefaultTrace = "Starter {unit} Exercise Load Error !!!";
  t.partDefaultTrace = std::string(unitFirst ? "Work" : "Unit") + " {unit} Exercise Load Error !!!";
  return t;
}

// The part number doubles as the lesson number on the top bar, so parts 5, 1 and 5, 3 both read
// "Lesson 5".
ObjectRecord lessonObject(int part, int obj, std::vector<ItemRecord> items) {
  return object(part, obj, std::move(items), "Activity Book", "Lesson " + std::to_string(part));
}

ObjectRecord infoTextsOnly(int part, int obj) { return lessonObject(part, obj, {}); }

// Gives the JSON object to which the builders add their own settings, so they call it before
// setting any key. Strip and picture share one flag and one scale.
json placement(const Place& p, bool shown) {
  const double scale = shown ? 1 : 0;
  return layout::placement(layout::picture(shown, p.rubrikX, kStripY, scale), layout::picture(shown, p.bgX, p.bgY, scale));
}

ItemRecord display(const Place& p, const Demo& demo) {
  return withDemo(item("DisplayExercise", nullptr, placement(p)), demoPictures("display_", p, demo, false));
}

ItemRecord colouring(const Place& p, const Colouring& c, const Demo& demo) {
  // The answers fix the number of regions. Corners given by the page must be at least as many,
  // since the loops below index them up to n.
  const int n = static_cast<int>(c.answers.size());
  Points at = c.at;
  std::vector<double> sides;
  if (at.empty()) {
    const engine::Rect room = pictureRoom(p, true);
    // Clear of the picture's name along its foot.
    const engine::Rect inner{room.x + 20, room.y + 20, room.width - 40, room.height - 40 - room.height / 10};
    // The same column rule as in spread, needed here first because the side depends on the cell
    // size and spread needs the side.
    const int columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(n * inner.width / inner.height))));
    const int rows = (n + columns - 1) / columns;
    // Three quarters of the shorter cell edge leaves space between regions. For ten regions in 756
    // by 400 the cells are 151.2 by 200, so the side is 113.
    const double side = std::clamp(std::floor(std::min(inner.width / columns, inner.height / rows) * 0.75), 40.0, 120.0);
    at = spread(n, inner, side);
    sides.assign(static_cast<std::size_t>(n), side);
  } else {
    sides = regionSides(at);
  }
  json pictures = c.shown ? demoPictures("color_", p, demo, true) : json::object();
  // Picture keys count from 0 and labels from 1: color_item_0 shows "1". These pictures are added
  // even when the exercise has no strip and picture of its own.
  for (int i = 0; i < n; ++i) {
    const auto k = static_cast<std::size_t>(i);
    pictures["color_item_" + std::to_string(i)] = {{"width", sides[k]}, {"height", sides[k]}, {"label", std::to_string(i + 1)}};
  }
  // Both flags are needed: color_BG exists only when shown, and indexing it otherwise would create
  // an entry without a size. The numbers replace any printed words demoPictures put there.
  if (c.markRegions && c.shown) {
    json texts = json::array();
    for (int i = 0; i < n; ++i) {
      const auto k = static_cast<std::size_t>(i);
      texts.push_back({{"text", std::to_string(i + 1)}, {"x", std::round(at[k].x - p.bgX)}, {"y", std::round(at[k].y - p.bgY)},
                       {"width", sides[k]}, {"height", sides[k]}});
    }
    pictures["color_BG"]["texts"] = texts;
  }
  // The qualifier selects the shared helper in tables rather than this function. It receives the
  // completed corners in at, not c.at, which may be empty.
  return withDemo(tables::colouring({.answers = c.answers,
                                     .free = c.free,
                                     .palette = c.palette,
                                     .at = at,
                                     .placement = placement(p, c.shown),
                                     .forceBravo = c.forceBravo,
                                     .initialObjAlpha = c.initialObjAlpha,
                                     .groups = c.groups}),
                  pictures);
}

ItemRecord circling(const Place& p, const Circling& c, const Demo& demo) {
  Rects at = c.at;
  if (at.empty()) {
    const engine::Rect room = pictureRoom(p, false);
    // About three squares fit along the shorter edge of the room: 300 gives 85, and from 385 up
    // the side stays at 110.
    const double side = std::clamp(std::floor(std::min(room.width, room.height) / 3.5), 50.0, 110.0);
    for (const auto& corner : spread(c.areas, {room.x + 10, room.y + 10, room.width - 20, room.height - 20}, side))
      at.push_back({corner.x, corner.y, side, side});
  }
  json areas = json::array();
  for (int i = 0; i < c.areas; ++i) {
    const auto& r = at[static_cast<std::size_t>(i)];
    // Ids count from 1 while i counts from 0, hence i + 1. An id in toFind above the number of
    // areas matches nothing and has no effect.
    const bool find = std::find(c.toFind.begin(), c.toFind.end(), i + 1) != c.toFind.end();
    areas.push_back({{"id", i + 1}, {"x", r.x}, {"y", r.y}, {"width", r.width}, {"height", r.height}, {"answer", find}});
  }
  json s = placement(p, c.shown);
  s["addObject"] = areas;
  // Written only when set, so otherwise the key is absent rather than false.
  if (c.forceBravo) s["forceBravo"] = true;
  if (!c.labels.empty()) {
    json texts = json::array();
    for (const auto& [text, corner] : c.labels)
      texts.push_back({{"text", text},        {"x", corner.x},  {"y", corner.y},        {"width", 104},
                       {"height", 39.6},      {"font", "CCW Precursive 4"}, {"size", 23}, {"color", 0x000000},
                       {"bold", false},       {"hAlign", "center"}, {"vAlign", "center"}});
    s["customTexts"] = texts;
  }
  return withDemo(item("CircleExercise", nullptr, s), c.shown ? demoPictures("circle_", p, demo, false) : json::object());
}

ItemRecord showAnswers(const Place& p, const ShowAnswers& a, const Demo& demo) {
  Points buttons = a.buttons, pictures = a.pictures;
  const engine::Rect room = pictureRoom(p, false);
  // Each item gets an equal share of the width less 20, held between 120 and 220, at a 4 to 3
  // shape: four items in 800 give 180 by 135. Counting at least one item avoids dividing by zero.
  const double pw = std::clamp(std::floor(room.width / std::max(1, a.items) - 20), 120.0, 220.0), ph = std::floor(pw * 0.75);
  // The buttons decide for both lists. When they are given, the pictures are used just as they
  // came, so a page should give both or neither.
  if (buttons.empty()) {
    // Each button on the picture near what it answers, its answer beside it.
    for (int i = 0; i < a.items; ++i) {
      // The middle of the item's share: with four items in 800 the centres lie 100, 300, 500 and
      // 700 from the room's left edge. The button's top is 60 above the foot and the picture ends
      // 80 above it, leaving 20 between them.
      const double cx = room.x + room.width * (i + 0.5) / a.items;
      buttons.push_back({std::round(cx - 20), std::round(room.y + room.height - 60)});
      pictures.push_back({std::round(cx - pw / 2), std::round(room.y + room.height - 80 - ph)});
    }
  }
  // A count of 0 means one label per item. The labels then run down from y 79, at 119 and 159 next
  // with the default step of 40.
  const int labels = a.labels > 0 ? a.labels : a.items;
  json labelXY = json::array();
  for (int i = 0; i < labels; ++i) labelXY.push_back(xy(1054, 79 + a.labelStep * i));
  json s = placement(p, a.shown);
  s["setTextsFormat"] = {"ITC Flora Std", 20, 0xDD042B, false};
  s["setPicturesXY"] = xys(pictures);
  s["setPicturesPercent"] = layout::repeat(a.items, 1);
  s["setAnswerMCsXY"] = labelXY;
  s["setAnswerMCsDimensions"] = layout::sizes(labels, 215.05, 29.75);
  s["setAnswers"] = layout::repeat(labels, "Suggested answers");
  s["setSolutionButtonMCsXY"] = xys(buttons);
  s["setSolutionButtonMCsPercent"] = layout::repeat(a.items, 1);
  s["helpOn"] = false;
  json demoPics = a.shown ? demoPictures("sap_", p, demo, false) : json::object();
  // These keys count from 1, unlike the colouring regions' keys, and are added even when the strip
  // and picture are not shown.
  for (int i = 1; i <= a.items; ++i)
    demoPics["sap_picture_" + std::to_string(i)] = {{"width", pw}, {"height", ph}};
  return withDemo(item("ShowAnswerPicturesExercise", nullptr, s), demoPics);
}

ItemRecord matching(const Place& p, const Matching& m, const Demo& demo) {
  const int ends = static_cast<int>(m.answers.size());
  Points starts = m.startsAt, endsAt = m.endsAt, buttons = m.buttonsAt;
  const engine::Rect room = pictureRoom(p, false);
  // Spreads n points evenly over the picture's width at a fixed height; the picture's own y plays
  // no part.
  auto across = [&](int n, double y) {
    Points out;
    for (int i = 0; i < n; ++i) out.push_back({std::round(room.x + room.width * (i + 0.5) / n), y});
    return out;
  };
  if (starts.empty()) starts = across(m.starts, 290);
  if (endsAt.empty()) endsAt = across(ends, 385);
  // Must follow the default for the ends, because each button is placed from its end, 20 to the
  // left.
  if (buttons.empty())
    for (const auto& e : endsAt) buttons.push_back({e.x - 20, 530});
  json answers = json::array();
  // Each end's single start is wrapped in its own list, so {2, 3, 1} becomes [[2], [3], [1]].
  for (int a : m.answers) answers.push_back(json::array({a}));
  json s = placement(p, m.shown);
  if (m.clickCatcher) s["addClickBG"] = true;
  s["setStartsXY"] = xys(starts);
  s["setStartsScale"] = layout::repeat(m.starts, 0.75);
  s["setEndsXY"] = xys(endsAt);
  s["setEndsScale"] = layout::repeat(ends, 0.75);
  s["setEndsCheckButtonsXY"] = xys(buttons);
  s["setEndsCheckButtonsScale"] = layout::repeat(ends, 1);
  s["setAnswers"] = answers;
  return withDemo(item("MatchingExercise", nullptr, s), m.shown ? demoPictures("match_", p, demo, false) : json::object());
}

ItemRecord numberTiles(const Place& p, const NumberTiles& n, const Demo& demo) {
  const int tiles = static_cast<int>(n.tiles.size()), gaps = static_cast<int>(n.answers.size());
  Points tilesAt = n.tilesAt, gapsAt = n.gapsAt, buttons = n.buttonsAt;
  const engine::Rect room = pictureRoom(p, false);
  // The 31.5 is half of a tile's 63, which centres each tile in its share of the width.
  if (tilesAt.empty())
    for (int i = 0; i < tiles; ++i) tilesAt.push_back({std::round(room.x + room.width * (i + 0.5) / tiles - 31.5), 513});
  if (gapsAt.empty())
    for (int i = 0; i < gaps; ++i)
      gapsAt.push_back({std::round(room.x + room.width * (i + 0.5) / gaps - 31.5), std::round(room.y + room.height / 2)});
  // Comes after the gap defaults, since buttons are placed from the gaps: 50 to the left and 11
  // below the gap's top.
  if (buttons.empty())
    for (const auto& g : gapsAt) buttons.push_back({g.x - 50, g.y + 11});
  json finals = json::array();
  // Answers count tiles from 1, so 10 picks index 9. Each must lie between 1 and the number of
  // tiles, as the index is not checked.
  for (int a : n.answers) finals.push_back(n.tiles[static_cast<std::size_t>(a - 1)]);
  json s = placement(p);
  s["addClickBG"] = true;
  s["setTextsColors"] = {0x00AEEE, 0x20EE00, 0xDC4C3C, 0x666666, 0x00AEEE};
  s["setTextsFormat"] = {"GillInfant", 40, true};
  s["drBackground"] = false;
  s["setDropMCsXY"] = xys(tilesAt);
  s["setDropMCsDimensions"] = layout::sizes(tiles, 63, 63);
  s["setDropMCsTexts"] = n.tiles;
  s["setDropMCsTimes"] = layout::repeat(tiles, n.times);
  s["setHitMCsXY"] = xys(gapsAt);
  s["setHitMCsDimensions"] = layout::sizes(gaps, 63, 63);
  s["setHitButtonsXY"] = xys(buttons);
  s["setHitButtonsScale"] = layout::repeat(gaps, 1);
  s["setFinalTexts"] = finals;
  s["setAnswers"] = n.answers;
  s["filterColor"] = 0x0000FF;
  return withDemo(item("DragAndDropExercise", nullptr, s), demoPictures("dnd_", p, demo, false));
}

ItemRecord pictureTiles(const Place& p, const PictureTiles& t, const Demo& demo) {
  const int targets = static_cast<int>(t.answers.size());
  // The highest answer is taken as the number of pieces, so repeats add none: {1, 2, 2} means two.
  // The answers must not be empty, because the result of max_element is dereferenced.
  const int pieces = *std::max_element(t.answers.begin(), t.answers.end());
  Points piecesAt = t.piecesAt, targetsAt = t.targetsAt, buttons = t.buttonsAt;
  // Two columns 104 apart with rows 64 apart: the fifth piece, i = 4, starts the third row at 93,
  // 292.
  if (piecesAt.empty())
    for (int i = 0; i < pieces; ++i) piecesAt.push_back({93.0 + (i % 2) * 104, 164.0 + (i / 2) * 64});
  // Targets step down by 80 each and alternate between two columns, so the fifth stands at 400,
  // 465. The buttons are derived from them and so come afterwards.
  if (targetsAt.empty())
    for (int i = 0; i < targets; ++i) targetsAt.push_back({400.0 + (i % 2) * 122, 145.0 + i * 80});
  if (buttons.empty())
    for (const auto& g : targetsAt) buttons.push_back({g.x + 90, g.y + 10});
  json s = placement(p);
  s["helpOn"] = {false, false};
  s["addClickBG"] = true;
  s["setColors"] = {0x0000FF, 0x6DB31A, 0xE30013};
  s["setDropMCsXY"] = xys(piecesAt);
  s["setDropMCsPercent"] = layout::repeat(pieces, 1);
  s["setDropMCsTimes"] = layout::repeat(pieces, 1);
  s["setHitMCsXY"] = xys(targetsAt);
  s["setHitMCsPercent"] = layout::repeat(targets, 1);
  s["setHitMCsCheckButtonsXY"] = xys(buttons);
  s["setHitMCsCheckButtonsPercent"] = layout::repeat(targets, 1);
  s["setAnswers"] = t.answers;
  s["showMCsExist"] = false;
  s["setShowMCsXY"] = json::array();
  s["setShowMCsPercent"] = json::array();
  json pictures = demoPictures("dndp_", p, demo, false);
  // One picture is added for each piece, but a single drop picture however many targets there are.
  for (int i = 0; i < pieces; ++i) pictures["dndp_drag_" + std::to_string(i)] = {{"width", 90}, {"height", 56}};
  pictures["dndp_drop_0"] = {{"width", 90}, {"height", 56}};
  return withDemo(item("DragAndDropPicturesExercise", nullptr, s), pictures);
}

// Shows neither strip nor picture and returns the item without withDemo. The number of buttons is
// simply the number of points.
ItemRecord audioButtons(const Place& p, const Points& at) {
  json s = placement(p, false);
  s["setAudioButtonsXY"] = xys(at);
  s["setAudioButtonsPercent"] = layout::repeat(static_cast<int>(at.size()), 1);
  return item("AudioButtonExercise", nullptr, s);
}

}  // namespace ebook::tables::work
