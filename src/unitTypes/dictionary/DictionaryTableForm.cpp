/*
 * Turns a page's short description into a full page table. The picture's rectangle is worked out
 * first; tap areas come from the page itself or, when it gives none, from a grid over that
 * rectangle. Each word then becomes a tap area and a label with a common id, and everything goes
 * as settings into one exercise. No state is kept between calls, so pages can use the rectangle
 * and grid helpers to prepare their own areas.
 */
#include "unitTypes/dictionary/DictionaryTableForm.hpp"

#include <algorithm>
#include <cmath>

#include "unitTypes/records/TableHelpers.hpp"

namespace ebook::tables {
namespace {
constexpr double kLabelHeight = 29;
constexpr double kCentredWidth = 478;  // a picture in the middle: 273 to 751
}  // namespace

engine::Rect pictureOf(const DictionaryPage& page) {
  // A full-width picture has equal margins: x of 7.5 gives a width of 1009.
  double width = page.fullWidth ? 1024 - 2 * page.x : kCentredWidth;
  return {page.x, page.y, width, 582 - page.y};
}

std::vector<engine::Rect> dictionaryGrid(int n, const engine::Rect& area, int columns) {
  std::vector<engine::Rect> out;
  // Never more columns than items, and at least one, so that n of 0 does not divide by zero below
  // and returns an empty list.
  columns = std::max(1, std::min(columns, n));
  // Rounds up: 10 items in 3 columns need 4 rows.
  const int rows = (n + columns - 1) / columns;
  const double cw = area.width / columns, ch = area.height / rows;
  for (int i = 0; i < n; ++i) {
    const double cx = area.x + cw * (i % columns), cy = area.y + ch * (i / columns);
    // The area over the upper part of its cell; the label stands under it.
    out.push_back({std::round(cx + 8), std::round(cy + 8), std::floor(cw - 16), std::floor(ch - kLabelHeight - 20)});
  }
  return out;
}

PageTable dictionaryTable(const DictionaryPage& page) {
  PageTable t;
  t.stem = "Dictionary";
  t.number = page.number;
  t.unitType = "dictionary";
  t.switchOnPart = false;
  t.loadingTrace = "Dictionary {unit}, loading exercise : {obj}/{objs}";
  t.objectDefaultTrace = "Dictionary {unit} Exercise Load Error !!!";

  const engine::Rect picture = pictureOf(page);
  const int n = static_cast<int>(page.words.size());
  std::vector<engine::Rect> areas = page.areas;
  if (areas.empty()) areas = dictionaryGrid(n, picture, page.fullWidth ? (n > 12 ? 6 : 4) : (n > 8 ? 3 : 2));

  json items = json::array();
  for (int i = 0; i < n; ++i) {
    // Areas and, when given, ids are matched to words by index, so a page that sets them needs one
    // for each word.
    const auto& a = areas[static_cast<std::size_t>(i)];
    const int id = page.ids.empty() ? i + 1 : page.ids[static_cast<std::size_t>(i)];
    // The label in the lower part of its area, or just under it when the area is low.
    double labelY = a.y + a.height + 4;
    // Moves the label inside the area when it would pass the page's lower edge or the area is
    // tall. An area at 400 that is 150 high would put it at 554, ending at 583, so it goes to 517
    // instead.
    if (labelY + kLabelHeight > 582 || a.height > 150) labelY = a.y + a.height - kLabelHeight - 4;
    // Narrow areas still get a label 60 wide, which may reach past their right edge.
    double labelWidth = std::max(60.0, a.width - 8);
    std::string align = "center";
    for (const auto& [leftId, width] : page.leftLabels)
      if (leftId == id) {
        align = "left";
        labelWidth = width;
      }
    items.push_back({{"click", {{"x", a.x}, {"y", a.y}, {"width", a.width}, {"height", a.height}, {"id", id}}},
                     {"text",
                      {{"text", page.words[static_cast<std::size_t>(i)]},
                       {"x", a.x + 4},
                       {"y", labelY},
                       {"width", labelWidth},
                       {"height", kLabelHeight},
                       {"font", page.font},
                       {"size", 20},
                       {"color", 0xDD042B},
                       {"bold", page.bold},
                       {"hAlign", align},
                       {"vAlign", "center"},
                       {"id", id}}}});
  }
  json texts = json::array();
  for (const auto& w : page.always)
    texts.push_back({{"text", w.text},
                     {"x", w.x},
                     {"y", w.y},
                     {"width", w.width},
                     {"height", kLabelHeight},
                     {"font", "VAG Rounded Std Bold"},
                     {"size", 20},
                     {"color", 0xDD042B},
                     {"bold", page.alwaysBold},
                     {"hAlign", "center"},
                     {"vAlign", "center"}});

  json s = json::object();
  s["background"] = {{"exists", true}, {"x", page.x}, {"y", page.y}, {"scale", 1}};
  s["rubrik"] = {{"exists", false}, {"x", 0}, {"y", 0}, {"scale", 0}};
  s["addItem"] = items;
  // Left out altogether when the page has no words that are always shown.
  if (!texts.empty()) s["customTexts"] = texts;
  s["setHelp"] = false;
  ItemRecord exercise = item("ClickShowExercise", nullptr, s);
  exercise.demo = {{"picture", {{"width", picture.width}, {"height", picture.height}, {"label", page.topic}}}};

  t.objects.push_back(untitled(1, 1, {exercise}));
  return t;
}

}  // namespace ebook::tables
