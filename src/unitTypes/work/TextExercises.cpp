#include "unitTypes/work/TextExercises.hpp"

#include <algorithm>
#include <cmath>
#include <map>

#include "unitTypes/records/Layout.hpp"
#include "unitTypes/records/TableHelpers.hpp"

namespace ebook::tables::text {
namespace {

json xy(double x, double y) { return json::array({x, y}); }

// Used where a record names the factor "scale"; flatPlacement writes the same value as "percent"
// and adds an "exists" flag.
json pictureRecord(const Picture& p) { return {{"x", p.x}, {"y", p.y}, {"scale", p.scale}}; }

// Gaps grouped by sentence, in order.
std::vector<std::vector<const Place*>> bySentence(const Sheet& sheet) {
  // One list per sentence, left empty when the sentence has no gaps, so an index here is still the
  // sentence number. The lists hold pointers into the sheet, which must outlive them.
  std::vector<std::vector<const Place*>> out(static_cast<std::size_t>(sheet.sentences()));
  for (const auto& g : sheet.gaps()) out[static_cast<std::size_t>(g.sentence)].push_back(&g);
  return out;
}

// The word drag-and-drop settings both kinds share, in the order the pages give them.
json bankSettings(const WordBank& b) {
  const auto& gaps = b.sheet->gaps();
  json s = flatPlacement(b.rubrik, b.background);
  s["addClickBG"] = true;
  s["setTextsColors"] = {b.colours[0], b.colours[1], b.colours[2], b.colours[3], b.colours[4]};
  s["setTextsFormat"] = {b.font, 20, b.bold};
  s["drBackground"] = false;
  json slots = json::array(), hits = json::array(), buttons = json::array();
  for (const auto& p : b.slotsAt) slots.push_back(xy(p.x, p.y));
  for (const auto& g : gaps) {
    // The gap stands on its line of underscores, centred on it.
    const double left = b.centred ? g.x + g.width / 2 - b.size.x / 2 : g.x;
    // Only the horizontal position depends on `centred`; vertically the target is centred on the
    // gap in both cases. A gap at x 100 and 80 wide, with slots 60 wide, gives 110 when centred
    // and 100 otherwise. Rounding keeps two decimals.
    hits.push_back(xy(std::round(left * 100) / 100,
                      std::round((g.y + g.height / 2 - b.size.y / 2) * 100) / 100));
    engine::Point at = b.button(g);
    buttons.push_back(xy(at.x, at.y));
  }
  // Target and button lists have one entry per gap, slot lists one per word, so `slotsAt` and
  // `copies` need as many entries as `words`.
  const int n = static_cast<int>(gaps.size());
  s["setDropMCsXY"] = slots;
  s["setDropMCsDimensions"] = layout::sizes(static_cast<int>(b.words.size()), b.size.x, b.size.y);
  s["setDropMCsTexts"] = b.words;
  s["setDropMCsTimes"] = b.copies;
  s["setHitMCsXY"] = hits;
  s["setHitMCsDimensions"] = layout::sizes(n, b.size.x, b.size.y);
  s["setHitButtonsXY"] = buttons;
  s["setHitButtonsScale"] = layout::repeat(n, b.buttonScale);
  s["filterColor"] = 0x0000FF;
  s["customTexts"] = b.sheet->texts();
  return s;
}

}  // namespace

// The strip gets the same margin on the right as `stripX` leaves on the left. A picture without a
// positive size of its own reaches to 10 short of the right edge and 8 short of the bottom, within
// the clamps; a given size is taken unclamped. Without a picture only the strip is described.
json demoOf(const std::string& prefix, double stripX, const std::optional<Picture>& picture, const DemoPictures& d) {
  json pictures = json::object();
  const double strip = std::clamp(std::floor(layout::kWidth - 2 * stripX), 100.0, 900.0);
  pictures[prefix + "rubrik"] = {{"width", strip}, {"height", 34}, {"label", d.instruction}};
  if (picture) {
    const double w = d.width > 0 ? d.width : std::clamp(std::floor(layout::kWidth - 10 - picture->x), 120.0, 1000.0);
    const double h = d.height > 0 ? d.height : std::clamp(std::floor(layout::kHeight - 8 - picture->y), 80.0, 560.0);
    json bg = {{"width", w}, {"height", h}, {"label", d.picture}};
    if (!d.look.empty()) bg["look"] = d.look;
    if (!d.texts.empty()) bg["texts"] = d.texts;
    pictures[prefix + "BG"] = bg;
  }
  return {{"pictures", pictures}};
}

// An absent picture still yields a full record, with "exists" false and zeros, so both keys are
// present either way.
json flatPlacement(const std::optional<Picture>& rubrik, const std::optional<Picture>& background) {
  auto flat = [](const std::optional<Picture>& p) {
    if (!p) return json{{"exists", false}, {"x", 0}, {"y", 0}, {"percent", 0}};
    return json{{"exists", true}, {"x", p->x}, {"y", p->y}, {"percent", p->scale}};
  };
  return {{"x", 0}, {"y", 0}, {"rubrik", flat(rubrik)}, {"background", flat(background)}};
}

// Places with the same lineX and y get the same spot, which suits one button per line; beforeGap
// keeps gaps on one line apart. With lineX 200 and y 100 the result is 154, 95, as the half in
// 94.5 rounds up.
ButtonAt beforeLine() {
  return [](const Place& g) { return engine::Point{std::round(g.lineX - 46), std::round(g.y - 5.5)}; };
}

ButtonAt beforeGap() {
  return [](const Place& g) { return engine::Point{std::round(g.x - 42), std::round(g.y - 5.5)}; };
}

ItemRecord writing(const Writing& w, const DemoPictures& demo) {
  json sentences = json::array();
  int index = 0;
  int id = 1;
  auto groups = bySentence(*w.sheet);
  // `order` holds sentence numbers from 0 and also selects: {2, 0} puts the third sentence first,
  // the first one second, and drops the rest.
  if (!w.order.empty()) {
    std::vector<std::vector<const Place*>> ordered;
    for (int k : w.order) ordered.push_back(groups[static_cast<std::size_t>(k)]);
    groups = ordered;
  }
  for (const auto& gaps : groups) {
    // Skipped sentences use up no id, so the ids run on from 1 without holes.
    if (gaps.empty()) continue;
    json boxes = json::array();
    int boxId = 1;
    for (const Place* g : gaps) {
      json box = {{"id", boxId++},
                  {"x", std::round(g->x * 100) / 100},
                  {"y", g->y},
                  {"width", std::round(g->width)},
                  {"height", w.box.height},
                  {"font", w.box.font},
                  {"size", 20},
                  {"color", w.box.color},
                  {"bold", w.box.bold},
                  {"align", w.box.align},
                  {"answers", g->answers},
                  {"maxChars", w.box.maxChars},
                  {"case_sensitive", false}};
      // The tweak runs after the defaults are set, so it can override any of them. `index` counts
      // boxes through the whole exercise from 0, in output order, while box ids restart in each
      // sentence.
      if (w.tweak) w.tweak(box, *g, index);
      ++index;
      boxes.push_back(box);
    }
    engine::Point at = w.button(*gaps.front());
    sentences.push_back({{"id", id++}, {"button", {{"x", at.x}, {"y", at.y}, {"scale", 1}}}, {"texts", boxes}});
  }
  json s = {{"x", 0}, {"y", 0}, {"rubrik", pictureRecord(w.rubrik)}};
  if (w.background) s["background"] = pictureRecord(*w.background);
  s["addSentence"] = sentences;
  if (!w.sheet->texts().empty()) s["customTexts"] = w.sheet->texts();
  ItemRecord r = item("WriteExercise", nullptr, s);
  r.demo = demoOf("write_", w.rubrik.x, w.background, demo);
  return r;
}

ItemRecord wordBank(const WordBank& b, const DemoPictures& demo) {
  json s = bankSettings(b);
  json finals = json::array();
  // Answers are slot numbers from 1. A final text given for a gap wins; later gaps fall back to
  // the word in their slot. With answers {2, 3} and one final text, the first gap shows that text
  // and the second shows words[2].
  for (std::size_t g = 0; g < b.answers.size(); ++g)
    finals.push_back(g < b.finals.size() ? b.finals[g] : b.words[static_cast<std::size_t>(b.answers[g] - 1)]);
  s["setFinalTexts"] = finals;
  s["setAnswers"] = b.answers;
  ItemRecord r = item("DragAndDropExercise", nullptr, s);
  // The strip is described even when the bank has none; 460 then stands in for its x.
  r.demo = demoOf("dnd_", b.rubrik ? b.rubrik->x : 460, b.background, demo);
  return r;
}

ItemRecord categoryBank(const CategoryBank& c, const DemoPictures& demo) {
  const WordBank& b = c.bank;
  json s = bankSettings(b);
  // Show-all fills each category with each of its words once, in the order of its list.
  json finals = json::array(), dragTexts = json::array();
  std::map<std::vector<int>, std::size_t> seen;
  for (const auto& list : c.categories) {
    // The counter belongs to the whole list, so only gaps with identical lists share it. Lists {1,
    // 4}, {1, 4}, {2} show words 1, 4 and 2; a third {1, 4} would start again at word 1. A list
    // must not be empty, since its size is the divisor.
    std::size_t k = seen[list]++;
    finals.push_back(json::array({b.words[static_cast<std::size_t>(list[k % list.size()] - 1)]}));
    json words = json::array();
    for (int slot : list) words.push_back(b.words[static_cast<std::size_t>(slot - 1)]);
    dragTexts.push_back(words);
  }
  s["setFinalTexts"] = finals;
  s["setAnswers"] = c.categories;
  s["setFinalDragTexts"] = dragTexts;
  ItemRecord r = item("DragAndDropCategoriesExercise", nullptr, s);
  r.demo = demoOf("dnd_", b.rubrik ? b.rubrik->x : 460, b.background, demo);
  return r;
}

// Fills row by row: with 3 per row, the fourth slot starts the second row at `x`.
std::vector<engine::Point> slotRows(int n, int perRow, double x, double y, double stepX, double stepY) {
  std::vector<engine::Point> out;
  for (int i = 0; i < n; ++i) out.push_back({x + stepX * (i % perRow), y + stepY * (i / perRow)});
  return out;
}

// Centres the row on the page, gaps counted only between slots: 3 slots 100 wide with gaps of 20
// take 340 and stand 120 apart.
std::vector<engine::Point> slotRow(int n, double width, double y, double gap) {
  const double total = n * width + (n - 1) * gap;
  return slotRows(n, n, std::round((layout::kWidth - total) / 2), y, width + gap, 0);
}

ItemRecord choosing(const Choosing& c, const DemoPictures& demo) {
  std::vector<std::vector<const Place*>> lines;
  std::vector<int> lineOf;
  for (const auto& p : c.sheet->choices()) {
    // A new sentence starts whenever the line number changes, so the choices of one line must be
    // adjacent in the sheet. `correct` follows these groups.
    if (lines.empty() || lineOf.back() != p.line) {
      lines.emplace_back();
      lineOf.push_back(p.line);
    }
    lines.back().push_back(&p);
  }
  json types = json::array(), at = json::array(), sizes = json::array(), colours = json::array(), buttons = json::array();
  for (const auto& line : lines) {
    json a = json::array(), z = json::array(), k = json::array();
    for (const Place* p : line) {
      // Short words still get a mark of `minMark`, centred on the word. A word at x 50 and 30
      // wide, with padding 8 and minimum 44, gets a mark 44 wide at x 43.
      const double w = std::max(c.minMark, std::round(p->width + c.padding));
      a.push_back(xy(std::floor(p->x + p->width / 2 - w / 2), std::floor(p->y + p->height / 2 - c.markHeight / 2)));
      z.push_back(xy(w, c.markHeight));
      k.push_back(3);
    }
    types.push_back("rectangle");
    at.push_back(a);
    sizes.push_back(z);
    colours.push_back(k);
    engine::Point b = c.button(*line.front());
    buttons.push_back(xy(b.x, b.y));
  }
  json s = flatPlacement(c.rubrik, c.background);
  s["setSentencesType"] = types;
  s["setChoicesXY"] = at;
  s["setChoicesDimensions"] = sizes;
  s["setChoicesColors"] = colours;
  s["setCorrectSentenceChoices"] = c.correct;
  s["setCheckButtonsXY"] = buttons;
  s["setCheckButtonsScale"] = layout::repeat(static_cast<int>(lines.size()), 1);
  s["setHelp"] = {false, 2, 1};
  ItemRecord r = item("MultipleChoiceExercise", nullptr, s);
  DemoPictures d = demo;
  // Texts given by the caller win; otherwise the sheet's own print is used, taken relative to the
  // picture's corner.
  if (d.texts.empty()) d.texts = c.sheet->printedOn(c.background.x, c.background.y);
  r.demo = demoOf("mc_", c.rubrik.x, c.background, d);
  return r;
}

ItemRecord joining(const Joining& j, const DemoPictures& demo) {
  json s = flatPlacement(j.rubrik, j.background);
  json starts = json::array(), ends = json::array(), buttons = json::array(), answers = json::array();
  for (const auto& p : j.starts) starts.push_back(xy(p.x, p.y));
  for (const auto& p : j.ends) ends.push_back(xy(p.x, p.y));
  for (const auto& p : j.buttons) buttons.push_back(xy(p.x, p.y));
  // Each answer becomes a list of its own: 2, 1 is written as [[2], [1]].
  for (int a : j.answers) answers.push_back(json::array({a}));
  s["addClickBG"] = true;
  s["setStartsXY"] = starts;
  s["setStartsScale"] = layout::repeat(static_cast<int>(j.starts.size()), 0.75);
  s["setEndsXY"] = ends;
  s["setEndsScale"] = layout::repeat(static_cast<int>(j.ends.size()), 0.75);
  s["setEndsCheckButtonsXY"] = buttons;
  // Button scales are counted by the ends, so `buttons` needs one point per end.
  s["setEndsCheckButtonsScale"] = layout::repeat(static_cast<int>(j.ends.size()), j.buttonScale);
  s["setAnswers"] = answers;
  if (!j.customTexts.empty()) s["customTexts"] = j.customTexts;
  ItemRecord r = item("MatchingExercise", nullptr, s);
  r.demo = demoOf("match_", j.rubrik.x, j.background, demo);
  return r;
}

ItemRecord scoreBox() { return item("ScoreBox"); }

}  // namespace ebook::tables::text
