/*
 * Builds page table records from the few values a case supplies. Most builders start from the
 * settings of layout::placement, add lists of positions worked out from a count, and pass the
 * result with an optional hint to item, which makes the record. Lists that belong together are
 * matched by index, so positions, scales and answers of one kind must keep the same length and
 * order. The karaoke builders work in two halves, text boxes and time windows, which
 * karaokeSettings brings together line by line.
 */
#include "unitTypes/records/TableHelpers.hpp"

#include <algorithm>
#include <cmath>

#include "unitTypes/records/CardWords.hpp"

namespace ebook::tables {

json audioPlayerHint() { return json::array({json::array({"audioPlayer"})}); }
json grammarVideoHint() { return json::array({json::array({"grammarVideo"})}); }
json showTextHint() { return json::array({json::array({"showText"})}); }
json pointHint() { return json::array({json::array({"audioPlayer", 435, 263}), json::array({"pointExercise"})}); }

std::string pointInstruction(const std::string& noun) {
  return "\n\nUse the audio controls to listen.\n\n\n\nClick on the correct " + noun + " to point.";
}

// Null settings become an empty object, so a record always has an object or the caller's own value
// there; null args stay null.
ItemRecord item(std::string kind, json args, json settings) {
  ItemRecord r;
  r.kind = std::move(kind);
  r.args = std::move(args);
  r.settings = settings.is_null() ? json::object() : std::move(settings);
  return r;
}

// Without a list the text is dropped as well, and the record gets null args. With a list the text
// is written even when it is empty.
json hinted(const json& list, const std::string& text) {
  if (list.is_null()) return nullptr;
  return {{"notification", list}, {"text", text}};
}

ObjectRecord object(int part, int obj, std::vector<ItemRecord> items, const std::string& title, const std::string& slot) {
  ObjectRecord o = untitled(part, obj, std::move(items));
  o.texts = std::make_pair(title, slot);
  return o;
}

ObjectRecord untitled(int part, int obj, std::vector<ItemRecord> items) {
  ObjectRecord o;
  o.part = part;
  o.obj = obj;
  o.items = std::move(items);
  return o;
}

ItemRecord display(const json& hint, bool rubrik, bool background) {
  return item("DisplayExercise", hinted(hint), layout::placement(rubrik, background));
}

ItemRecord videoLesson(const std::vector<std::string>& captions) {
  ItemRecord r = display(grammarVideoHint());
  r.demo = {{"video", captions}};
  return r;
}

ItemRecord karaokeImage() { return item("KaraokeImageExercise", hinted(audioPlayerHint())); }

ItemRecord point(const std::string& noun, const std::vector<std::string>& demoWords) {
  // The instruction travels in the args next to the hint list, so the noun is the only part of it
  // that varies.
  ItemRecord r = item("PointExercise", hinted(pointHint(), pointInstruction(noun)));
  if (!demoWords.empty()) r.demo = {{"words", demoWords}};
  return r;
}

// Sounds follow the place in the list and not the picture id: ids 12 and 7 get the sounds "1" and
// "2".
ItemRecord flashcards(const std::vector<int>& ids, const std::vector<std::string>& words) {
  std::vector<std::vector<std::string>> sounds;
  for (std::size_t i = 0; i < ids.size(); ++i) sounds.push_back({std::to_string(i + 1)});
  return flashcards(ids, sounds, words);
}

// There must be at least as many sound lists as ids, since both are read with the same index.
ItemRecord flashcards(const std::vector<int>& ids, const std::vector<std::vector<std::string>>& sounds,
                      const std::vector<std::string>& words) {
  const int n = static_cast<int>(ids.size());
  // Past five cards the top row takes the larger half: seven cards give four above and three
  // below.
  const int perRow = n > 5 ? (n + 1) / 2 : n;
  // Card pictures are 440 by 330: at most half size, side by side with a gap of a
  // tenth of a card.
  const double scale = std::min(0.5, std::floor(880.0 / perRow / 480 * 100) / 100);
  // Neighbouring centres are 480 * scale apart and each row is centred on x 512. For seven cards
  // the scale is 880 / 4 / 480 cut down to 0.45, so centres are 216 apart: the top row runs from
  // 188 to 836 and the lower one from 296 to 728.
  std::vector<engine::Point> centres;
  if (n <= perRow) {
    centres = layout::row(n, 300, 512 - (perRow - 1) * 480 * scale / 2, 512 + (perRow - 1) * 480 * scale / 2);
  } else {
    auto top = layout::row(perRow, 200, 512 - (perRow - 1) * 480 * scale / 2, 512 + (perRow - 1) * 480 * scale / 2);
    int rest = n - perRow;
    auto bottom = layout::row(rest, 420, 512 - (rest - 1) * 480 * scale / 2, 512 + (rest - 1) * 480 * scale / 2);
    centres = top;
    centres.insert(centres.end(), bottom.begin(), bottom.end());
  }
  json cards = json::array();
  for (int i = 0; i < n; ++i)
    cards.push_back({{"id", ids[static_cast<std::size_t>(i)]},
                     {"x", centres[static_cast<std::size_t>(i)].x},
                     {"y", centres[static_cast<std::size_t>(i)].y},
                     {"scale", scale},
                     {"sounds", sounds[static_cast<std::size_t>(i)]}});
  json s = layout::placement(false, false);
  s["addFlashcard"] = cards;
  ItemRecord r = item("FlashcardsExercise", nullptr, s);
  // The pictures are the book's: without words of its own a card takes the book's word.
  r.demo = {{"words", words.empty() ? cardWords(ids) : words}};
  return r;
}

// Here the layout values go into the args along with the words, and the settings stay empty.
ItemRecord memory(const std::vector<std::string>& words) {
  return item("MemoryCards", {{"words", words}, {"horizontalGap", 60}, {"verticalGap", 10}, {"left", 265}, {"top", 15}});
}

ItemRecord snakesAndLadders(const std::vector<std::string>& words) { return item("SnakesAndLadders", {{"words", words}}); }

// A swatch's id is its place in the list from 1, so reordering the colours changes what an answer
// number means. The first eight heights come from the table because their spacing is uneven; later
// ones follow a step of 55, so a ninth would stand at 452.95.
json paletteOf(const std::vector<std::uint32_t>& colours) {
  static const double ys[] = {12.95, 67.95, 122.95, 176.95, 231.95, 286.95, 341.45, 395.65};
  json swatches = json::array();
  for (std::size_t i = 0; i < colours.size(); ++i)
    swatches.push_back({{"id", static_cast<int>(i) + 1},
                        {"x", 7.5},
                        {"y", i < 8 ? ys[i] : 12.95 + 55.0 * static_cast<double>(i)},
                        {"code", colours[i]},
                        {"width", 47.5},
                        {"height", 47.5}});
  return json::array({{{"x", 945}, {"y", 98}, {"width", 63}, {"height", 456.35}}, swatches});
}

// These are the ids that paletteOf gives to a palette of eight colours.
std::vector<int> anyColour() { return {1, 2, 3, 4, 5, 6, 7, 8}; }

ItemRecord pictureDragAndDrop(const std::vector<int>& copies, const std::vector<int>& answers, const json& hint) {
  const int sources = static_cast<int>(copies.size()), targets = static_cast<int>(answers.size());
  // Sources of 120 points in a row at the foot of the page, targets in a row above.
  auto src = layout::row(sources, 430, 172, 852);
  auto dst = layout::row(targets, 220, 200, 824);
  // Started as arrays, so that an empty list is written as [] and not as null.
  json srcXY = json::array(), dstXY = json::array(), buttons = json::array();
  // A source's x moves from centre to left edge, while its y of 430 is used as it is. Targets
  // below move by 60 both ways, and their check button goes 50 right of and 40 below the centre,
  // near the square's lower right corner.
  for (auto& p : src) srcXY.push_back({p.x - 60, p.y});
  for (auto& p : dst) {
    dstXY.push_back({p.x - 60, p.y - 60});
    buttons.push_back({p.x + 50, p.y + 40});
  }
  // The order of these assignments has no effect on the record, since nlohmann::json keeps its
  // keys sorted.
  json s = layout::placement();
  s["helpOn"] = {false, false};
  s["addClickBG"] = true;
  s["setColors"] = {0x0000FF, 0x6DB31A, 0xE30013};
  s["setDropMCsXY"] = srcXY;
  s["setDropMCsPercent"] = layout::repeat(sources, 1);
  s["setDropMCsTimes"] = copies;
  s["setHitMCsXY"] = dstXY;
  s["setHitMCsPercent"] = layout::repeat(targets, 1);
  s["setHitMCsCheckButtonsXY"] = buttons;
  s["setHitMCsCheckButtonsPercent"] = layout::repeat(targets, 1);
  s["setAnswers"] = answers;
  s["showMCsExist"] = false;
  s["setShowMCsXY"] = json::array();
  s["setShowMCsPercent"] = json::array();
  return item("DragAndDropPicturesExercise", hinted(hint), s);
}

ItemRecord audioButtons(int n, bool rubrik, bool background) {
  json s = layout::placement(rubrik, background);
  s["setAudioButtonsXY"] = layout::pairs(layout::row(n, 520, 200, 824));
  s["setAudioButtonsPercent"] = layout::repeat(n, 1);
  return item("AudioButtonExercise", nullptr, s);
}

ItemRecord circle(const std::vector<bool>& answers, const json& hint) {
  const int n = static_cast<int>(answers.size());
  auto centres = layout::grid(n, std::min(n, 5), {112, 110, 800, 420});
  json objects = json::array();
  // Boxes are 120 by 100, hence the shift of 60 and 50 from centre to corner. The cast on the
  // answer makes sure json receives a plain bool, as vector<bool> may hand out a proxy.
  for (int i = 0; i < n; ++i)
    objects.push_back({{"id", i + 1},
                       {"x", centres[static_cast<std::size_t>(i)].x - 60},
                       {"y", centres[static_cast<std::size_t>(i)].y - 50},
                       {"width", 120},
                       {"height", 100},
                       {"answer", static_cast<bool>(answers[static_cast<std::size_t>(i)])}});
  json s = layout::placement();
  s["addObject"] = objects;
  return item("CircleExercise", hinted(hint), s);
}

ItemRecord matching(int starts, const std::vector<std::vector<int>>& answers, const json& hint) {
  // The number of ends follows from the answers, but the number of starts has to be passed in,
  // since a start that no end takes would not show up there.
  const int ends = static_cast<int>(answers.size());
  json s = layout::placement();
  s["addClickBG"] = true;
  s["setStartsXY"] = layout::pairs(layout::column(starts, 330, 130, 500));
  s["setStartsScale"] = layout::repeat(starts, 0.75);
  s["setEndsXY"] = layout::pairs(layout::column(ends, 690, 130, 500));
  s["setEndsScale"] = layout::repeat(ends, 0.75);
  // Each check button stands 30 points right of its end and 15 higher, on the same column spacing.
  json buttons = json::array();
  for (auto& p : layout::column(ends, 720, 130, 500)) buttons.push_back({p.x, p.y - 15});
  s["setEndsCheckButtonsXY"] = buttons;
  s["setEndsCheckButtonsScale"] = layout::repeat(ends, 1);
  s["setAnswers"] = answers;
  return item("MatchingExercise", hinted(hint), s);
}

ItemRecord showAnswerPictures(const std::vector<std::string>& answers) {
  const int n = static_cast<int>(answers.size());
  json s = layout::placement();
  s["setTextsFormat"] = {"ITC Flora Std", 20, 0xDD042B, false};
  auto centres = layout::row(n, 300, 200, 824);
  json labels = json::array(), buttons = json::array(), pictures = json::array();
  // The answer labels are listed down x 1054, to the right of the 1024 points the story pane
  // spans, 40 points apart: the third is at y 159. Buttons and pictures share the row's centres,
  // so each button stays under its picture.
  for (int i = 0; i < n; ++i) {
    labels.push_back({1054, 79 + 40 * i});
    buttons.push_back({centres[static_cast<std::size_t>(i)].x - 20, 460});
    pictures.push_back({centres[static_cast<std::size_t>(i)].x - 80, 160});
  }
  s["setAnswerMCsXY"] = labels;
  s["setAnswerMCsDimensions"] = layout::sizes(n, 215.05, 29.75);
  s["setAnswers"] = answers;
  s["setSolutionButtonMCsXY"] = buttons;
  s["setSolutionButtonMCsPercent"] = layout::repeat(n, 1);
  s["setPicturesXY"] = pictures;
  s["setPicturesPercent"] = layout::repeat(n, 1);
  s["helpOn"] = false;
  return item("ShowAnswerPicturesExercise", nullptr, s);
}

// With top 100 and step 52 the third line's box starts at y 204; the step is counted from top to
// top, so it includes the height.
std::vector<KaraokeLine> karaokeColumn(const std::vector<std::string>& texts, double x, double top, double width,
                                       double height, double step, const std::string& align) {
  std::vector<KaraokeLine> out;
  for (std::size_t i = 0; i < texts.size(); ++i)
    out.push_back({texts[i], x, top + step * static_cast<double>(i), width, height, align});
  return out;
}

json heardWindows(int lines, const std::vector<int>& heard, const Reading& reading) {
  json out = json::array();
  for (int i = 0; i < lines; ++i) out.push_back(json::array());
  double t = reading.start;
  for (int line : heard) {
    if (line > 0) out.at(static_cast<std::size_t>(line - 1)).push_back({t, t + reading.length});
    t += reading.length + reading.gap;
  }
  return out;
}

json karaokeWindows(int n, int passes, double start, double length, double gap) {
  std::vector<int> heard;
  for (int pass = 0; pass < passes; ++pass)
    for (int line : layout::sequence(n)) heard.push_back(line);
  return heardWindows(n, heard, {start, length, gap});
}

// Formats and texts are plain arrays whose meaning lies in the position of each value, so nothing
// may be inserted or swapped. The highlight repeats the font and size of the lines. The windows
// need one list per line, in the order of the lines.
json karaokeSettings(const std::string& font, double size, const std::vector<KaraokeLine>& lines, const json& windows,
                     const std::string& highlightAlign, bool rubrik, bool background) {
  json s = layout::placement(rubrik, background);
  s["setAfterFormat"] = {font, size, 0x0000FF, false, false, highlightAlign, "center"};
  json texts = json::array();
  for (const auto& l : lines) texts.push_back({l.text, l.x, l.y, l.width, l.height, font, size, 0x000000, false, l.align, "center"});
  s["setKaraokeTexts"] = texts;
  s["setKaraokeTimes"] = windows;
  return s;
}

ItemRecord karaokeText(const std::string& font, double size, const std::vector<KaraokeLine>& lines, const json& windows,
                       const std::string& highlightAlign, bool rubrik, bool background) {
  // The args are written out because hinted has no place for the font.
  return item("KaraokeExercise", {{"font", font}, {"notification", audioPlayerHint()}, {"text", ""}},
              karaokeSettings(font, size, lines, windows, highlightAlign, rubrik, background));
}

std::vector<ItemRecord> story(const std::string& font, double size, const std::vector<KaraokeLine>& lines,
                              const json& windows, const json& scrollTimes, const std::vector<double>& scrollYs,
                              double pictureHeight, const std::string& highlightAlign, bool rubrik) {
  json s = karaokeSettings(font, size, lines, windows, highlightAlign, rubrik, true);
  s["setScrollTimes"] = scrollTimes;
  s["setScrollYs"] = scrollYs;
  ItemRecord exercise = item("KaraokeScrollExercise",
                             {{"font", font}, {"pane", "pane"}, {"notification", audioPlayerHint()}, {"text", ""}}, s);
  exercise.demo = {{"picture", {{"width", layout::kPictureWidth}, {"height", pictureHeight}, {"label", "The story"}}}};
  // The pane comes before the exercise that names it.
  return {storyPane(), exercise};
}

ItemRecord storyPane() {
  ItemRecord pane = item("MyScrollPane", {{"x", 0}, {"y", 0}, {"width", 1024}, {"height", 582}});
  // Must equal the "pane" argument that story gives its exercise.
  pane.id = "pane";
  return pane;
}

}  // namespace ebook::tables
