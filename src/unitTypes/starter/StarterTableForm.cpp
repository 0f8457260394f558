/*
 * Builds the records of starter pages: a page table, and exercise items whose settings are json
 * objects handed to item(). Small helpers make single pieces (a text, an answer box, a sentence, a
 * position), and the larger builders assemble these into circle, write, drag, matching and audio
 * exercises. Several builders also fill a record's demo with picture descriptions, whose names
 * start with a prefix for the exercise, such as circle_ or write_. letterWrite sets the demo as a
 * whole, so pictures are added after it has returned. Nothing is kept between calls: each result
 * depends on the arguments and on constants.
 */
#include "unitTypes/starter/StarterTableForm.hpp"

#include <algorithm>
#include <cmath>

#include "unitTypes/records/TextMetrics.hpp"

namespace ebook::tables::starter {
namespace {

// How far a letter circle's wrong areas stand below its right areas.
constexpr double kWrongDrop = 1.9;

// Rounds to two decimals, halves away from zero: 12.346 becomes 12.35.
double round2(double v) { return std::round(v * 100) / 100; }

}  // namespace

// The braces in the two traces stay as literal text here; no unit or object number is put into
// them.
PageTable starterTable(int unit) {
  PageTable t;
  t.stem = "Starter";
  t.number = unit;
  t.unitType = "starter";
  t.switchOnPart = false;
  t.loadingTrace = "Starter {unit}, loading exercise : {obj}/{objs}";
  t.objectDefaultTrace = "Starter {unit} Exercise Load Error !!!";
  return t;
}

ObjectRecord starterObject(int obj, std::vector<ItemRecord> items) { return untitled(1, obj, std::move(items)); }

// The call is qualified because an unqualified textWidth would find this function first and hide
// the one in the outer namespace.
double textWidth(const std::string& text, double size, bool bold) {
  return tables::textWidth(text, bold ? kBold : kLight, size);
}

json shown(double x, double y, double percent) { return {{"exists", true}, {"x", x}, {"y", y}, {"percent", percent}}; }
// Has the same keys as shown, so a hidden element still carries its position and percent; only the
// exists flag differs.
json hidden(double x, double y, double percent) {
  return {{"exists", false}, {"x", x}, {"y", y}, {"percent", percent}};
}
json pictureRecord(double x, double y, double scale) { return {{"x", x}, {"y", y}, {"scale", scale}}; }

// Position and width are rounded to two decimals because callers often compute them from measured
// text; height goes through unrounded. The vertical alignment is fixed to center.
json staticText(const std::string& text, double x, double y, double width, double height, const std::string& font,
                double size, std::uint32_t color, bool bold, const std::string& hAlign) {
  return {{"text", text},   {"x", round2(x)}, {"y", round2(y)},   {"width", round2(width)},
          {"height", height}, {"font", font},  {"size", size},     {"color", color},
          {"bold", bold},     {"hAlign", hAlign}, {"vAlign", "center"}};
}
json word(const std::string& text, double x, double y, double width, double height) {
  return staticText(text, x, y, width, height, kLight, 20, kInk, false);
}
// Like word, but with the fixed height kRunHeight, so the caller gives no height.
json run(const std::string& text, double x, double y, double width) {
  return staticText(text, x, y, width, kRunHeight, kLight, 20, kInk, false);
}
json example(const std::string& text, double x, double y, double width) {
  return staticText(text, x, y, width, kRunHeight, kBold, 20, kExample, true);
}
json itemNumber(int n, double x, double y) {
  return staticText(std::to_string(n), x, y, 19.4, kRunHeight, kBold, 20, kNumber, true);
}

// The answer is wrapped in an array although there is one, and it is compared with case, so "a"
// and "A" are different answers. Unlike x and y, width is stored as given.
json answerBox(int id, const std::string& answer, double x, double y, double width, int maxChars) {
  return {{"id", id},
          {"x", round2(x)},
          {"y", round2(y)},
          {"width", width},
          {"height", 29},
          {"answers", json::array({answer})},
          {"maxChars", maxChars},
          {"case_sensitive", true},
          {"font", kBold},
          {"size", 20},
          {"color", kAnswer},
          {"bold", true},
          {"align", "center"}};
}

// Ties one button to its answer boxes. The vector becomes a json array whatever its length, so a
// single box is still stored in a list.
json sentence(int id, double buttonX, double buttonY, std::vector<json> boxes) {
  return {{"id", id},
          {"button", {{"x", round2(buttonX)}, {"y", round2(buttonY)}, {"scale", 1}}},
          {"texts", json(std::move(boxes))}};
}

// Returns an object with one picture, to which callers may add more. x must be the same left edge
// as the strip has in the settings. At x = 415 the width is min(480, 435) = 435; at x = 360 the
// cap of 480 applies. Beyond 850 the width would turn negative.
json rubrikDemo(const std::string& prefix, double x, const std::string& words) {
  // The score box stands at (860, 5): the strip ends 10 points before it.
  const int width = static_cast<int>(std::min(480.0, 850 - x));
  return {{prefix + "rubrik", {{"width", width}, {"height", 40}, {"label", words}}}};
}

ItemRecord letterDisplay(const std::string& pair, const std::string& word, double x, double y, double width,
                         double height) {
  json s = {{"x", 0}, {"y", 0}, {"rubrik", hidden()}, {"background", shown(x, y)}};
  ItemRecord r = item("DisplayExercise", nullptr, s);
  // The sizes become ints first, so the divisions below are whole-number ones. They multiply
  // before dividing, since 3 / 4 alone would be 0. For 400 by 200 the pair gets a 300 by 80 box at
  // (50, 25), and the word a 300 by 40 box at (50, 110).
  const int w = static_cast<int>(width), h = static_cast<int>(height);
  r.demo = {{"pictures",
             {{"display_BG",
               {{"width", w},
                {"height", h},
                {"label", pair + " " + word},
                {"texts",
                 json::array({{{"text", pair}, {"x", w / 8}, {"y", h / 8}, {"width", w * 3 / 4}, {"height", h * 2 / 5}},
                              {{"text", word},
                               {"x", w / 8},
                               {"y", h * 11 / 20},
                               {"width", w * 3 / 4},
                               {"height", h / 5}}})}}}}}};
  return r;
}

// Lays out one row: an optional short area with other letters, then a long area mixing them with
// the wanted letter. The wanted letters' positions go to rightXs, from which letterCircle makes
// the right areas. others must not be empty, as it is indexed modulo its length, and longWidth
// must leave room for at least `rights` slots.
CircleRow circleRow(double y, double x, double shortWidth, double longWidth, int rights, const std::string& letter,
                    const std::string& others) {
  constexpr double kPitch = 23;
  CircleRow row;
  row.y = y;
  row.wrongY = y + kWrongDrop;
  row.wrongHeight = 35;
  row.shortX = x;
  row.shortWidth = shortWidth;
  // Without a short area the long one starts at x itself; with one of 60 it starts 86 further
  // right, a gap of 26.
  row.longX = shortWidth > 0 ? x + shortWidth + 26 : x;
  row.longWidth = longWidth;
  std::size_t next = 0;
  // Cycles through others in order. The counter is shared by both areas, so the long area goes on
  // where the short one stopped.
  auto other = [&] { return std::string(1, others[next++ % others.size()]); };
  // The short area's letters, centred in it.
  if (shortWidth > 0) {
    // One letter for each full 27 points, but at least one even in a narrower area. A width of 60
    // gives two letters, the first at x + (60 - 54) / 2 + 2 = x + 5.
    const int n = std::max(1, static_cast<int>(shortWidth / 27));
    const double start = x + (shortWidth - n * 27) / 2 + 2;
    for (int i = 0; i < n; ++i) row.letters.push_back({start + i * 27, other()});
  }
  // The long area's slots, the page's letter in `rights` of them spread along it.
  const int slots = static_cast<int>((longWidth - 8) / kPitch);
  std::vector<bool> right(static_cast<std::size_t>(slots), false);
  // Takes the middle of each of `rights` equal stretches. With 8 slots and 2 rights, k = 0 gives
  // 1.5, rounded to slot 2, and k = 1 gives 5.5, rounded to slot 6. If rights exceeded slots,
  // several k would fall on one slot and the row would hold fewer wanted letters than asked for.
  for (int k = 0; k < rights; ++k)
    right[static_cast<std::size_t>(std::round((k + 0.5) * slots / rights - 0.5))] = true;
  for (int i = 0; i < slots; ++i) {
    const double slotX = row.longX + 4 + i * kPitch;
    if (right[static_cast<std::size_t>(i)]) {
      row.letters.push_back({slotX, letter});
      // The right area is 27 wide and the letter 23, so starting 2 points earlier leaves the same
      // margin on both sides.
      row.rightXs.push_back(round2(slotX - 2));
    } else {
      row.letters.push_back({slotX, other()});
    }
  }
  return row;
}

// The counterpart of circleRow for known positions: the caller gives the right areas' left edges
// and the wrong areas' own y and height, and only the other letters are placed by calculation.
// rightXs may come in any order; the row keeps that order, and a separate list is sorted for the
// filling. others must not be empty.
CircleRow givenRow(double shortX, double shortWidth, double longX, double longWidth, double wrongY, double wrongHeight,
                   double rightY, std::vector<double> rightXs, const std::string& letter, const std::string& others) {
  constexpr double kPitch = 23;
  CircleRow row;
  row.y = rightY;
  row.shortX = shortX;
  row.shortWidth = shortWidth;
  row.longX = longX;
  row.longWidth = longWidth;
  row.wrongY = wrongY;
  row.wrongHeight = wrongHeight;
  // The parameter is moved from here, so the code below reads row.rightXs instead.
  row.rightXs = std::move(rightXs);
  std::size_t next = 0;
  auto other = [&] { return std::string(1, others[next++ % others.size()]); };
  if (shortWidth > 0) {
    const int n = std::max(1, static_cast<int>(shortWidth / 27));
    const double start = shortX + (shortWidth - n * 27) / 2 + 2;
    for (int i = 0; i < n; ++i) row.letters.push_back({start + i * 27, other()});
  }
  // Other letters fill the long area between the page's, about a letter's width apart.
  std::vector<double> anchors{longX + 4 - kPitch};
  // Adds back the 2 points by which a right area starts before its letter.
  for (double x : row.rightXs) anchors.push_back(x + 2);
  std::sort(anchors.begin() + 1, anchors.end());
  anchors.push_back(longX + longWidth - kPitch + 4);
  for (std::size_t i = 0; i + 1 < anchors.size(); ++i) {
    // The first anchor is skipped, and the loop ends before the last one, so no wanted letter is
    // drawn at either end.
    if (i > 0) row.letters.push_back({anchors[i], letter});
    const double gap = anchors[i + 1] - anchors[i];
    // A gap of 71 rounds to 3 pitches and so takes 2 fillers, 23.67 apart. For a gap under half a
    // pitch the count would be -1, which max turns into none.
    const int fillers = std::max(0, static_cast<int>(std::round(gap / kPitch)) - 1);
    for (int k = 1; k <= fillers; ++k) row.letters.push_back({anchors[i] + gap * k / (fillers + 1), other()});
  }
  return row;
}

// Returns the alphabet in keyboard order without the letters in skip, in capitals or small
// letters. Either case in skip removes the letter, so "A" drops a from the small list too. The
// order decides which letters circleRow prints first.
std::string othersThan(const std::string& skip, bool capital) {
  std::string out;
  for (char c : std::string("QWERTYUIOPASDFGHJKLZXCVBNM")) {
    // In ASCII a small letter lies 32 above its capital.
    const char small = static_cast<char>(c + 32);
    if (skip.find(c) != std::string::npos || skip.find(small) != std::string::npos) continue;
    out += capital ? c : small;
  }
  return out;
}

// Two rows, capitals above small letters, both starting 30 points inside the background. A
// background y of 205 puts the upper row at 203.5 and the lower at 323.5; one of 230 is held at
// 210.6, where the wrong areas reach 212.5.
ItemRecord circleOf(const std::string& upperLetter, const std::string& lowerLetter, double bgX, double bgY,
                    double upperShort, double upperLong, int upper, double lowerShort, double lowerLong, int lower) {
  // The upper row's areas stand 202.4 to 212.5 down the page, the lower row 120 below:
  // the wrong areas, a little lower than the letters' own, must fit as well.
  const double top = std::clamp(bgY - 1.5, 202.4, 212.5 - kWrongDrop);
  const double x = bgX + 30;
  // Both forms are left out of both rows, so a wanted letter never turns up as a filler outside
  // the right areas.
  const std::string skip = upperLetter + lowerLetter;
  std::vector<CircleRow> rows{circleRow(top, x, upperShort, upperLong, upper, upperLetter, othersThan(skip, true)),
                              circleRow(top + 120, x, lowerShort, lowerLong, lower, lowerLetter, othersThan(skip, false))};
  return letterCircle(bgX, bgY, rows, "Find and circle " + upperLetter + " and " + lowerLetter + ".");
}

// Turns rows into clickable areas and a matching demo picture. Ids count up over all rows, first
// the wrong areas and then the right ones: two rows with short areas use 1 to 4 for wrong, and the
// first right area is 5.
ItemRecord letterCircle(double bgX, double bgY, const std::vector<CircleRow>& rows, const std::string& instruction) {
  json areas = json::array();
  int id = 1;
  auto area = [&](double x, double y, double w, double h, bool answer) {
    areas.push_back({{"id", id++}, {"x", x}, {"y", y}, {"width", w}, {"height", h}, {"answer", answer}});
  };
  for (const auto& r : rows) {
    if (r.shortWidth > 0) area(r.shortX, r.wrongY, r.shortWidth, r.wrongHeight, false);
    area(r.longX, r.wrongY, r.longWidth, r.wrongHeight, false);
  }
  // A right area lies over part of its row's long wrong area. Its 27 by 37 leaves 2 points beside
  // and 4 points above and below the 23 by 29 letter drawn further down.
  for (const auto& r : rows)
    for (double x : r.rightXs) area(x, r.y, 27, 37, true);

  // areas is copied into the settings, so the loop at the end can still read it.
  json s = {{"x", 0}, {"y", 0}, {"rubrik", shown(415, 18)}, {"background", shown(bgX, bgY)}, {"addObject", areas}};
  ItemRecord c = item("CircleExercise", nullptr, s);

  // The folder's picture prints the rows under the areas; a found letter gets a ring.
  double right = bgX, bottom = bgY;
  json texts = json::array();
  for (const auto& r : rows) {
    right = std::max(right, r.longX + r.longWidth);
    bottom = std::max(bottom, r.y + 37);
    for (const auto& [x, letter] : r.letters)
      texts.push_back({{"text", letter},
                       {"x", static_cast<int>(std::round(x - bgX))},
                       {"y", static_cast<int>(std::round(r.y + 4 - bgY))},
                       {"width", 23},
                       {"height", 29}});
  }
  json pictures = rubrikDemo("circle_", 415, instruction);
  pictures["circle_BG"] = {{"width", static_cast<int>(right - bgX + 24)},
                           {"height", static_cast<int>(bottom - bgY + 12)},
                           {"look", "sheet"},
                           {"texts", texts}};
  // The picture name carries the area's id, so a change in numbering changes these names as well.
  // Wrong areas get no picture.
  for (const auto& a : areas)
    if (a["answer"].get<bool>()) pictures["circle_" + std::to_string(a["id"].get<int>())] = {{"look", "outline"}};
  c.demo = {{"pictures", pictures}};
  return c;
}

// Builds the common write exercise. Without a background the key is left out altogether rather
// than set to a hidden one.
ItemRecord letterWrite(double rubrikX, std::optional<std::pair<double, double>> background, std::vector<json> sentences,
                       std::vector<json> texts, const std::string& instruction) {
  json s = {{"x", 0}, {"y", 0}, {"rubrik", pictureRecord(rubrikX, 18)}};
  if (background) s["background"] = pictureRecord(background->first, background->second);
  s["addSentence"] = json(std::move(sentences));
  s["customTexts"] = json(std::move(texts));
  ItemRecord w = item("WriteExercise", nullptr, s);
  // pictureDragAndDropWithWrite names this id in its score box, so both must change together.
  w.id = "write";
  // This replaces the demo, so background pictures have to be added afterwards.
  w.demo = {{"pictures", rubrikDemo("write_", rubrikX, instruction)}};
  return w;
}

// Adds one picture to the item's demo and keeps those already there, except one of the same name,
// which is replaced. Each box gives x, y, width and height in that order. A negative x or y is
// raised to 0, but the size is not reduced to match.
void pictureDemo(ItemRecord& item, const std::string& name, double width, double height, const std::string& label,
                 const PlacedTexts& texts, const std::string& look) {
  json placed = json::array();
  // A picture of one thing shows its name across it.
  const PlacedTexts named = texts.empty() ? PlacedTexts{{label, {10, 10, width - 20, height - 20}}} : texts;
  for (const auto& [text, box] : named)
    placed.push_back({{"text", text},
                      {"x", static_cast<int>(std::max(0.0, box.at(0)))},
                      {"y", static_cast<int>(std::max(0.0, box.at(1)))},
                      {"width", static_cast<int>(box.at(2))},
                      {"height", static_cast<int>(box.at(3))}});
  json picture = {{"width", static_cast<int>(width)}, {"height", static_cast<int>(height)}, {"label", label}};
  if (!placed.empty()) {
    picture["texts"] = placed;
    picture["look"] = look;
  }
  // An item without a demo object gets one first; an existing object must not be reset, or its
  // rubrik picture would be lost.
  if (!item.demo.is_object()) item.demo = json::object();
  item.demo["pictures"][name] = picture;
}

void writeBackgroundDemo(ItemRecord& write, double width, double height, const std::string& label,
                         const PlacedTexts& texts) {
  pictureDemo(write, "write_BG", width, height, label, texts);
}

// Prints two rows of the alphabet up to the page's letter. For E the capital row reads A B C, then
// D as the worked example and a box for E; the small row reads a b c, then boxes for d and e. The
// letter must be a capital from B on, since the one before it is printed too. For B the printed
// lists are empty.
ItemRecord alphabetRows(const AlphabetRows& a, double rubrikX) {
  const int n = a.letter - 'A';  // letters before the page's: the last of them is the worked example
  std::string capitals, smalls;
  for (int i = 0; i < n - 1; ++i) {
    if (i > 0) {
      capitals += " ";
      smalls += " ";
    }
    capitals += static_cast<char>('A' + i);
    smalls += static_cast<char>('a' + i);
  }
  // Each run starts where the measured text before it ends, plus one blank, so the boxes move
  // right as the alphabet grows.
  const double blank = textWidth(" ");
  const double runWidth = textWidth(kRun);
  const double run1 = a.rowX + textWidth(capitals) + blank;
  const double run2 = run1 + runWidth;
  const double doubleRun = a.rowX + textWidth(smalls) + blank;
  const std::string before(1, static_cast<char>(a.letter - 1)), page(1, a.letter);
  const std::string beforeSmall(1, static_cast<char>(a.letter - 1 + 32)), pageSmall(1, static_cast<char>(a.letter + 32));

  // A given width wins; zero or less means measure. A text 61.2 wide gets ceil(91.2) = 92.
  const double capitalWidth = a.capitalWidth > 0 ? a.capitalWidth : std::ceil(textWidth(capitals) + 30);
  const double smallWidth = a.smallWidth > 0 ? a.smallWidth : std::ceil(textWidth(smalls) + 30);
  std::vector<json> texts{
      word(capitals, a.rowX, a.capitalY, capitalWidth),
      run(kRun, run1, a.capitalY - 0.85, 50.55),
      run(kRun, run2, a.capitalY - 0.9, 100.45),
      example(before, run1 + 7.5, a.capitalY - 2.95, 53.5),
      word(smalls, a.rowX, a.smallY, smallWidth),
      run(kDoubleRun, doubleRun, a.smallY - 0.4, 130.95),
  };
  // Box ids start again at 1 in each sentence. The capital box stands on the second run because
  // the first holds the example; the small row's two boxes share the double run, boxGap apart.
  std::vector<json> sentences{
      sentence(1, a.buttonX, a.capitalY - 5.35, {answerBox(1, page, run2 + 6, a.capitalY - 3.35, a.boxWidth)}),
      sentence(2, a.buttonX, a.smallY - 6.35,
               {answerBox(1, beforeSmall, doubleRun + 4.45, a.smallY - 3.35, a.boxWidth),
                answerBox(2, pageSmall, doubleRun + 4.45 + a.boxGap, a.smallY - 3.35, a.boxWidth)}),
  };
  return letterWrite(rubrikX, std::nullopt, sentences, texts, "Write the missing letters.");
}

// Builds a write exercise, not a dragging one: an example row with its first letter filled in, and
// 100 points lower a row whose first letter is the answer.
ItemRecord dragAndDropWordStart(const WordStart& w, const std::string& instruction) {
  std::vector<json> texts{
      run(kRun, 607.95, 325.5, 93),
      word(w.exampleRest, 641.8, 325.35, 130.15),
      example(w.exampleLetter, w.exampleX, w.exampleY, 70.5),
      run(kRun, 608.05, 424.95, 114.9),
      word(w.rest, 640.8, 425.35, 127.15),
  };
  std::vector<json> sentences{sentence(1, w.buttonX, w.buttonY, {answerBox(1, w.letter, w.boxX, w.boxY, w.boxWidth)})};
  ItemRecord write = letterWrite(w.rubrikX, std::make_pair(360.0, 284.0), sentences, texts, instruction);
  // The worked example's picture at the start of its row, above the target.
  writeBackgroundDemo(write, 230, 100, w.exampleLetter + w.exampleRest);
  return write;
}

// One picture and one target. The lists for sources, targets and answers are parallel, each with a
// single entry, so a second picture would need an entry in every one. The rubrik is hidden, since
// the write exercise beside it shows the instruction.
ItemRecord onePictureDragAndDrop(const OnePicture& p) {
  json s = {{"helpOn", {false, false}},
            {"x", 0},
            {"y", 0},
            {"addClickBG", true},
            {"rubrik", hidden(369, 13.85, 0)},
            {"background", hidden(359.95, 284, p.backgroundScale)},
            {"setColors", {0x0000FF, 0x6DB31A, 0xE30013}},
            {"setDropMCsXY", {{458.75, p.sourceY}}},
            {"setDropMCsPercent", {p.sourceScale}},
            {"setDropMCsTimes", {1}},
            {"setHitMCsXY", {{359.95, 399.05}}},
            {"setHitMCsPercent", {p.targetScale}},
            {"setHitMCsCheckButtonsXY", {{307.95, 420}}},
            {"setHitMCsCheckButtonsPercent", {1}},
            {"setAnswers", {1}},
            {"showMCsExist", false},
            {"setShowMCsXY", json::array()},
            {"setShowMCsPercent", json::array()}};
  ItemRecord d = item("DragAndDropPicturesExercise", nullptr, s);
  // The score box in pictureDragAndDropWithWrite refers to this id.
  d.id = "pictures";
  // The target is as tall as the space under row 2 leaves.
  d.demo = {{"pictures", {{"dndp_drag_0", {{"label", p.word}}}, {"dndp_drop_0", {{"width", 120}, {"height", 110}, {"look", "outline"}}}}}};
  return d;
}

// Returns the dragging, the writing and their score box, in that order. The writing's rubrik
// speaks for both exercises, but the score covers the pictures only when scoreOverBoth is set.
std::vector<ItemRecord> pictureDragAndDropWithWrite(const OnePicture& picture, const WordStart& write,
                                                    bool scoreOverBoth) {
  ItemRecord w = dragAndDropWordStart(write, "Put the picture in its place. Write the letter.");
  return {onePictureDragAndDrop(picture), w,
          scoreOverBoth ? scoreBox({"write", "pictures"}) : scoreBox({"write"})};
}

json xyList(const std::vector<std::pair<double, double>>& points) {
  // Starting from an array keeps an empty list as [] instead of null.
  json out = json::array();
  for (const auto& [x, y] : points) out.push_back({round2(x), round2(y)});
  return out;
}

// Each scale list takes its length from its own list of points, so three starts give three values
// of 0.75. The counts of ends and buttons are not compared here, and the caller has to keep them
// in step with answers.
ItemRecord matchingOf(std::pair<double, double> rubrik, std::pair<double, double> background,
                      const std::vector<std::pair<double, double>>& starts,
                      const std::vector<std::pair<double, double>>& ends,
                      const std::vector<std::pair<double, double>>& buttons, const std::vector<std::vector<int>>& answers,
                      std::vector<json> texts, const std::string& instruction) {
  json s = {{"x", 0},
            {"y", 0},
            {"rubrik", shown(rubrik.first, rubrik.second)},
            {"background", shown(background.first, background.second)},
            {"addClickBG", true},
            {"setStartsXY", xyList(starts)},
            {"setStartsScale", json(std::vector<double>(starts.size(), 0.75))},
            {"setEndsXY", xyList(ends)},
            {"setEndsScale", json(std::vector<double>(ends.size(), 0.75))},
            {"setEndsCheckButtonsXY", xyList(buttons)},
            {"setEndsCheckButtonsScale", json(std::vector<double>(buttons.size(), 0.899993896484375))},
            {"setAnswers", answers}};
  // Without texts the key is absent rather than an empty list.
  if (!texts.empty()) s["customTexts"] = json(std::move(texts));
  ItemRecord m = item("MatchingExercise", nullptr, s);
  m.id = "match";
  m.demo = {{"pictures", rubrikDemo("match_", rubrik.first, instruction)}};
  return m;
}

// Holds the same eleven values as staticText in the same order, but as a plain array without keys,
// so the position alone tells what a value is.
json litText(const LitText& t) {
  return {t.text, round2(t.x), round2(t.y), round2(t.width), t.height, t.font, t.size, t.color, t.bold, t.hAlign, "center"};
}

// Texts and click areas become parallel arrays: entry i of the positions, sizes and links belongs
// to area i. windows is passed on as given, so its entries must already match the order of texts.
ItemRecord audioText(std::pair<double, double> background, const std::string& font, double size,
                     const std::vector<LitText>& texts, const json& windows, const std::vector<ClickArea>& areas,
                     const std::string& hAlign) {
  json lines = json::array(), xy = json::array(), sizes = json::array(), links = json::array();
  for (const auto& t : texts) lines.push_back(litText(t));
  for (const auto& a : areas) {
    xy.push_back({round2(a.x), round2(a.y)});
    sizes.push_back({round2(a.width), round2(a.height)});
    links.push_back(a.texts);
  }
  json s = {{"x", 0},
            {"y", 0},
            {"background", shown(background.first, background.second)},
            {"setAfterFormat", {font, size, 0x0000FF, false, false, hAlign, "center"}},
            {"setKaraokeTexts", lines},
            {"setKaraokeTimes", windows},
            {"setClickAreasXY", xy},
            {"setClickAreasDimensions", sizes},
            {"connectClickAreasWithTexts", links}};
  return item("AudioTextExercise", hinted(audioPlayerHint()), s);
}

// The ids must equal those set on the exercise records, such as "write", "pictures" or "match".
ItemRecord scoreBox(const std::vector<std::string>& ids) { return item("ScoreBox", {{"exercises", ids}}); }

}  // namespace ebook::tables::starter
