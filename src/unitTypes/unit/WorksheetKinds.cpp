/*
 * Turns words, questions, letter grids and the like into item records for worksheet pages. Each
 * builder works out positions from a few constants, collects them in JSON arrays that run in
 * parallel, and hands these to item() as settings; what the demo pictures should show goes
 * separately into the record's demo field. The small helpers at the top make the text entries and
 * measure widths, and the cell measures tie boxes and drop targets to the underscores printed
 * beneath them. Nothing is remembered between calls. Loops count from 0, while most ids written
 * into the settings count from 1.
 */
#include "unitTypes/unit/WorksheetKinds.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "unitTypes/records/TextMetrics.hpp"

namespace ebook::tables::worksheet {
namespace {

// The picture the worksheet stands on.
constexpr double kLeft = 112, kTop = 76, kWidth = 800;
// The strip, narrowed so that it ends before the score box at 860.
constexpr double kRubrikPercent = 0.85;

// The face names serve both the text entries and the width measurements, so a changed face moves
// the boxes that are placed by measured width along with the text.
const std::string kBold = "VAG Rounded Std Bold";
const std::string kLight = "VAG Rounded Std Light";
constexpr std::uint32_t kNumberRed = 0xE73132;
constexpr std::uint32_t kExampleBlue = 0x00A4B7;
constexpr std::uint32_t kAnswerRed = 0xDD042B;

// A non-breaking space, which spreads letters and keeps the runs the text is given.
const std::string kNbsp = "\u00A0";

// Joins the glyphs with the given number of no-break spaces between neighbours, with none before
// the first or after the last. An empty list gives an empty string.
std::string spaced(const std::vector<std::string>& glyphs, int blanks) {
  std::string out;
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    if (i) for (int b = 0; b < blanks; ++b) out += kNbsp;
    out += glyphs[i];
  }
  return out;
}

// An estimate of a line's width at the given size, for boxes that hold one line.
double lineWidth(const std::string& text, double size) {
  // Counts characters rather than bytes: the test below skips UTF-8 continuation bytes, so an
  // accented letter stored in two bytes counts once.
  std::size_t letters = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++letters;
  // Takes 0.48 of the size per character and adds 8 points of slack. Ten characters at 22 give
  // 105.6, rounded up to 106, so 114.
  return std::ceil(letters * size * 0.48) + 8;
}

// A complete text entry for the customTexts settings, with its vertical alignment fixed to the
// centre.
json text(const std::string& t, double x, double y, double w, double h, const std::string& font, double size,
          std::uint32_t colour, bool bold, const std::string& hAlign = "left") {
  return {{"text", t},      {"x", x},        {"y", y},          {"width", w},       {"height", h},        {"font", font},
          {"size", size},   {"color", colour}, {"bold", bold}, {"hAlign", hAlign}, {"vAlign", "center"}};
}

// The lighter entry for the demo's printed list. It carries no font, colour or alignment, so it
// does not replace text() in customTexts.
json printed(const std::string& t, double x, double y, double w, double h, double size = 22) {
  return {{"text", t}, {"x", x}, {"y", y}, {"width", w}, {"height", h}, {"size", size}};
}

// The cells of a word template: each letter's blank is a run of three underscores, wide
// enough for a letter's box or drop target to stand on it, and cells are two no-break
// spaces apart. Widths are measured from the faces that draw them.
const std::string kBlank = "___";
// Must agree with the two no-break spaces written out in cellPitch below. Changing only one of
// them would make the drawn template drift away from the boxes and gaps placed on it.
constexpr int kCellSpaces = 2;
// The distance from the start of one blank to the start of the next: a blank with its two spaces,
// measured as a single string.
double cellPitch() { return textWidth(kBlank + kNbsp + kNbsp, kLight); }
double blankWidth() { return textWidth(kBlank, kLight); }
// Measured at 20 and bold, as lettersPage draws the example's letters.
double boldWidth(const std::string& s) { return textWidth(s, kBold, 20, true); }

// The letters spread so that each stands in the middle of its cell.
std::string overCells(const std::string& letters) {
  // Letters are taken byte by byte, so the word has to consist of one-byte characters. The first
  // letter gets no spaces before it; the caller shifts the whole text to centre that letter on its
  // cell.
  std::string out;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    if (i) {
      // Neighbouring centres should lie one pitch apart, and half of each letter already fills
      // part of that. With a pitch of 40 and letters 12 and 14 wide, 27 points are left to fill.
      const double gap =
          cellPitch() - (boldWidth(letters.substr(i - 1, 1)) + boldWidth(letters.substr(i, 1))) / 2;
      // Rounds to whole spaces: 27 points at 5 a space is 5.4, so five are added. Each gap can
      // therefore be off by up to half a space.
      for (long b = std::lround(gap / boldWidth(kNbsp)); b > 0; --b) out += kNbsp;
    }
    out += letters[i];
  }
  return out;
}


}  // namespace

// The placement for pages standing on the worksheet picture, with the narrowed strip. Either part
// can be switched off, which sets it to notPlaced(). wordButtons calls layout::placement() instead
// and gets that helper's defaults.
json placement(bool rubrik, bool background) {
  return layout::placement(rubrik ? layout::picture(true, layout::kRubrikX, layout::kRubrikY, kRubrikPercent)
                                  : layout::notPlaced(),
                           background ? layout::picture(true, kLeft, kTop, 1) : layout::notPlaced());
}

// Lays out one row per sentence: lead, choices, tail and check button. The arrays for type,
// position, size, colour and button gain one entry per sentence, so their order is the order of
// sentences, and correct has to follow it too because it is passed on unchanged.
ItemRecord multipleChoice(const json& hint, const std::vector<Choices>& sentences, const std::vector<int>& correct,
                          const std::string& instruction) {
  const int n = static_cast<int>(sentences.size());
  // Sentences down the picture; the choices in columns after their start.
  constexpr double kFirstChoice = 470, kPitch = 120, kMarkW = 110, kMarkH = 40, kButtonX = 860;
  auto rows = layout::column(n, 0, 116, 436);
  json types = json::array(), xy = json::array(), dims = json::array(), colours = json::array(), buttons = json::array();
  json print = json::array();
  for (int i = 0; i < n; ++i) {
    const auto& s = sentences[static_cast<std::size_t>(i)];
    // The row's y is its centre; the marks and buttons are placed by their top, 20 points higher.
    const double top = rows[static_cast<std::size_t>(i)].y - kMarkH / 2;
    types.push_back("rectangle");
    json cxy = json::array(), cd = json::array(), cc = json::array();
    for (std::size_t c = 0; c < s.words.size(); ++c) {
      // Columns are 120 apart and marks 110 wide, so 10 points stay free between them: the second
      // choice starts at 590 and the first ends at 580.
      const double x = kFirstChoice + kPitch * static_cast<double>(c);
      cxy.push_back({x, top});
      cd.push_back({kMarkW, kMarkH});
      cc.push_back(3);
      print.push_back(printed(s.words[c], x + 4, top + 4, kMarkW - 8, kMarkH - 8));
    }
    xy.push_back(cxy);
    dims.push_back(cd);
    colours.push_back(cc);
    buttons.push_back({kButtonX, top});
    const std::string lead = std::to_string(i + 1) + ".  " + s.lead;
    const double leadW = lineWidth(lead, 22);
    // Set back by its own estimated width, so that each lead ends at 462, just before the first
    // choice, however long it is.
    print.push_back(printed(lead, kFirstChoice - 8 - leadW, top, leadW, kMarkH));
    if (!s.tail.empty()) {
      const double x = kFirstChoice + kPitch * static_cast<double>(s.words.size());
      // The tail takes the column after the last choice and is cut to end at 852, before the check
      // button. After two choices it starts at 710 and has at most 142 points.
      print.push_back(printed(s.tail, x, top, std::min(lineWidth(s.tail, 22), kButtonX - 8 - x), kMarkH));
    }
  }
  json st = placement();
  st["setSentencesType"] = types;
  st["setChoicesXY"] = xy;
  st["setChoicesDimensions"] = dims;
  st["setChoicesColors"] = colours;
  st["setCorrectSentenceChoices"] = correct;
  st["setCheckButtonsXY"] = buttons;
  st["setCheckButtonsScale"] = layout::repeat(n, 1);
  st["setHelp"] = {false, 2, 1};
  ItemRecord r = item("MultipleChoiceExercise", hinted(hint), st);
  r.demo = {{"printed", print}, {"rubric", instruction}};
  return r;
}

// One audio button per word in a single row, with the word below it. Buttons and labels come from
// the same centres, so they stay paired by index.
ItemRecord wordButtons(const std::vector<std::string>& words) {
  const int n = static_cast<int>(words.size());
  auto centres = layout::row(n, 260, 200, 824);
  json buttons = json::array(), labels = json::array();
  for (std::size_t i = 0; i < words.size(); ++i) {
    const auto& c = centres[i];
    buttons.push_back({c.x - 30, c.y - 30});
    // The box is 140 wide and starts 70 left of the centre, so the centred word stands in the
    // middle under its button.
    labels.push_back(text(words[i], c.x - 70, c.y + 50, 140, 44, "KG Second Chances Solid", 28, 0x004D56, false, "center"));
  }
  json s = layout::placement();
  s["setAudioButtonsXY"] = buttons;
  s["setAudioButtonsPercent"] = layout::repeat(n, 1);
  s["customTexts"] = labels;
  ItemRecord r = item("AudioButtonExercise", nullptr, s);
  r.demo = {{"rubric", "Listen and say."}};
  return r;
}

// One sentence in one balloon with one button, so every per-balloon list here has a single entry.
// Text, balloon and movement all use kBalloonX and kBalloonY and have to move together.
ItemRecord balloon(const std::string& sentence) {
  const std::string font = "KG Fall For You";
  // The balloon stands over the picture's upper half; its button below at the left.
  constexpr double kBalloonX = 330, kBalloonY = 120;
  json s = placement(false, true);
  s["setAudioButtonsXY"] = json::array({{220, 420}});
  s["setAudioButtonsPercent"] = json::array({1});
  s["setTextsFormat"] = {font, 27, 0x000000, false, "center"};
  s["setTexts"] = json::array({sentence});
  // The text box starts 30 points right of and 40 below the balloon's corner, at (360, 160).
  s["setTextsXY"] = json::array({{kBalloonX + 30, kBalloonY + 40}});
  s["setTextsDimensions"] = json::array({{340, 90}});
  s["setBalloonsXY"] = json::array({{kBalloonX, kBalloonY}});
  s["setBalloonsPercent"] = json::array({1});
  s["setTextsTurn"] = json::array({json::array({1})});
  s["uniqueBalloon"] = false;
  // The button's balloon glides to where it already stands.
  s["setBalloonsMovement"] = json::array({json::array({1, {kBalloonX, kBalloonY}})});
  s["helpOn"] = {false, json::array({1})};
  return item("AudioTextBalloonExercise", {{"font", font}}, s);
}

ItemRecord scoreBox() { return item("ScoreBox"); }

// Makes two items that share one set of rows: a drag-and-drop for the first letter of each word,
// and a writing exercise for the typed letters after it. The worked example takes the top row.
// Both use cellCentre and rowTop, which keeps gaps, boxes and underscores aligned.
std::vector<ItemRecord> lettersPage(const LettersPage& page) {
  // Item rows down the picture, under the bank of letters; every letter of a word has
  // a cell (cellPitch), a typed or dragged letter's cell a blank to stand on.
  constexpr double kRowTop = 140, kRowStep = 66, kRowH = 40, kNumberX = 160, kCellsX = 230;
  constexpr double kGapW = 36, kBoxW = 32, kGapButtonX = 700, kSentenceButtonX = 760;
  // Counts cells from 0 and assumes that the cells before cell i are blanks, as they are for the
  // dragged letter and the typed ones. Letters printed after them have their own widths and do not
  // follow this pitch.
  auto cellCentre = [&](int i) { return kCellsX + blankWidth() / 2 + cellPitch() * i; };
  // Item 0 is the example at 140, so words[k] stands in row k + 1: the first word at 206, the
  // second at 272.
  auto rowTop = [&](int item) { return kRowTop + kRowStep * item; };

  const std::vector<LetterWord>& words = page.words;
  // Checked before anything is built, because the loop below reads answers by the index of the
  // word.
  if (page.answers.size() != words.size()) throw std::invalid_argument("one gap per word to complete");

  // The drag-and-drop: the bank, one gap on the first blank of every word.
  json slotsXY = json::array(), gapsXY = json::array(), gapButtons = json::array(), finals = json::array();
  const int slots = static_cast<int>(page.bank.size());
  // Centres the bank on 512, with slots 50 wide and 80 apart. Three slots start at 407, 487 and
  // 567.
  for (int s = 0; s < slots; ++s) slotsXY.push_back({512 - 25 + 80.0 * (s - (slots - 1) / 2.0), 88});
  for (std::size_t k = 0; k < words.size(); ++k) {
    const double top = rowTop(static_cast<int>(k) + 1);
    gapsXY.push_back({cellCentre(0) - kGapW / 2, top});
    gapButtons.push_back({kGapButtonX, top});
    // Answers are slot numbers from 1. The bounds-checked at() throws for a number outside the
    // bank, and also for 0, which becomes a huge index after the cast.
    finals.push_back(page.bank.at(static_cast<std::size_t>(page.answers[k] - 1)));
  }
  json d = placement();
  d["addClickBG"] = true;
  d["setTextsColors"] = {kAnswerRed, 0x20EE00, 0xDC4C3C, 0x666666, kAnswerRed};
  d["setTextsFormat"] = {kBold, 20, false};
  d["drBackground"] = false;
  d["setDropMCsXY"] = slotsXY;
  d["setDropMCsDimensions"] = layout::sizes(slots, 50, 40);
  d["setDropMCsTexts"] = page.bank;
  d["setDropMCsTimes"] = page.copies;
  d["setHitMCsXY"] = gapsXY;
  d["setHitMCsDimensions"] = layout::sizes(static_cast<int>(words.size()), kGapW, kRowH);
  d["setHitButtonsXY"] = gapButtons;
  d["setHitButtonsScale"] = layout::repeat(static_cast<int>(words.size()), 1);
  // The final texts hold the letters themselves, the answers the slot numbers they came from; both
  // have one entry per word.
  d["setFinalTexts"] = finals;
  d["setAnswers"] = page.answers;
  d["filterColor"] = 0x0000FF;
  // The example's dragged letter, already in its place.
  d["customTexts"] = json::array({text(page.bank.at(static_cast<std::size_t>(page.exampleSlot - 1)),
                                       cellCentre(0) - kGapW / 2, rowTop(0), kGapW, kRowH, kBold, 20, kExampleBlue, false,
                                       "center")});
  ItemRecord dnd = item("DragAndDropExercise", nullptr, d);
  dnd.demo = {{"rubric", "Complete the words."}};

  // The writing: the typed blanks of every word, and the page's texts.
  json sentences = json::array();
  for (std::size_t k = 0; k < words.size(); ++k) {
    const double top = rowTop(static_cast<int>(k) + 1);
    // Box b takes letter b of the word, counted from 0, because letter 0 is the dragged one. With
    // "hat" and two typed letters there are boxes for "a" and "t". A typed count that reaches the
    // word's length makes at() throw.
    json boxes = json::array();
    for (int b = 1; b <= words[k].typed; ++b)
      boxes.push_back({{"id", b},
                       {"x", cellCentre(b) - kBoxW / 2},
                       {"y", top},
                       {"width", kBoxW},
                       {"height", kRowH},
                       {"font", kBold},
                       {"size", 20},
                       {"color", kAnswerRed},
                       {"bold", true},
                       {"align", "center"},
                       {"answers", {std::string(1, words[k].word.at(static_cast<std::size_t>(b)))}},
                       {"maxChars", 1},
                       {"case_sensitive", false}});
    // Each word is a sentence of its own with its own button, to the right of the gap's button at
    // 700.
    sentences.push_back({{"id", static_cast<int>(k) + 1},
                         {"button", {{"x", kSentenceButtonX}, {"y", top}, {"scale", 1}}},
                         {"texts", boxes}});
  }
  json statics = json::array();
  // One more than the words, for the example. It is printed as number 1, so words[0] is number 2
  // on the page although its sentence id is 1.
  const int items = static_cast<int>(words.size()) + 1;
  for (int i = 0; i < items; ++i)
    statics.push_back(text(std::to_string(i + 1), kNumberX, rowTop(i), 40, kRowH, kBold, 20, kNumberRed, true));
  // The example's other letters, spread over their blanks.
  const std::string shown = page.example.word.substr(1);
  // Starts half a letter's width left of the centre of cell 1, which puts the first remaining
  // letter in the middle of its blank; overCells spaces the others from there.
  statics.push_back(text(overCells(shown), cellCentre(1) - boldWidth(shown.substr(0, 1)) / 2, rowTop(0),
                         cellPitch() * static_cast<double>(shown.size()) + 20, kRowH, kBold, 20, kExampleBlue, true));
  // Blanks stand for letter 0 and the typed ones, and the rest is printed as it is. "jumper" with
  // two typed letters gives three blanks, then p, e and r.
  auto templ = [](const LetterWord& w) {
    std::vector<std::string> cells;
    for (std::size_t i = 0; i < w.word.size(); ++i)
      cells.push_back(i <= static_cast<std::size_t>(w.typed) ? kBlank : std::string(1, w.word[i]));
    return spaced(cells, kCellSpaces);
  };
  LetterWord example = page.example;
  // Turns every letter of the copy into a blank, since the example's letters are drawn over the
  // template as texts of their own.
  example.typed = static_cast<int>(example.word.size()) - 1;
  for (int i = 0; i < items; ++i) {
    const LetterWord& w = i == 0 ? example : words[static_cast<std::size_t>(i - 1)];
    // Drawn 4 points lower than the letters and boxes of the same row.
    statics.push_back(text(templ(w), kCellsX, rowTop(i) + 4, cellPitch() * static_cast<double>(w.word.size()) + 24, kRowH,
                           kLight, 20, 0x000000, false));
  }
  json s;
  s["x"] = 0;
  s["y"] = 0;
  // Drawn at no size: the page shows the drag-and-drop's pictures.
  s["background"] = {{"x", kLeft}, {"y", kTop}, {"scale", 0}};
  s["rubrik"] = {{"x", layout::kRubrikX}, {"y", layout::kRubrikY}, {"scale", 0}};
  s["addSentence"] = sentences;
  s["customTexts"] = statics;
  return {dnd, item("WriteExercise", nullptr, s)};
}

// Questions in rows, each with a clue and a line to write on. The first is a worked example with
// its reply printed; the others get a typing box and a check button.
ItemRecord replyWriting(const std::vector<Question>& questions, const std::string& instruction) {
  constexpr double kFirst = 92, kStep = 56, kH = 34, kLineX = 532, kLineW = 300, kButtonX = 848;
  json sentences = json::array(), statics = json::array(), print = json::array();
  // The answer box ends where the drawn line of underscores does, not at the end of
  // its room.
  const std::string line(22, '_');
  // The box starts 4 points to the right of the line, so 4 are taken off its measured width to
  // make both end at the same place.
  const double boxWidth = std::floor(textWidth(line) - 4);
  for (std::size_t i = 0; i < questions.size(); ++i) {
    const auto& q = questions[i];
    const double top = kFirst + kStep * static_cast<double>(i);
    statics.push_back(text(std::to_string(i + 1), 124, top, 32, kH, kBold, 20, kNumberRed, true));
    statics.push_back(text(q.question, 158, top, 320, kH, kLight, 20, 0x000000, false));
    statics.push_back(text(line, kLineX, top + 6, kLineW, kH, kLight, 20, 0x000000, false));
    print.push_back(printed(q.clue, 484, top, 40, kH, 26));
    // The example leaves the loop before a box is made, so addSentence holds one entry fewer than
    // there are questions.
    if (i == 0) {
      statics.push_back(text(q.reply, kLineX + 4, top, kLineW - 4, kH, kBold, 20, kExampleBlue, true));
      continue;
    }
    // The reply is the only accepted answer, with case ignored. Typing is limited to 20
    // characters, so a reply must be no longer than that.
    json box = {{"id", 1},
                {"x", kLineX + 4},
                {"y", top},
                {"width", boxWidth},
                {"height", kH},
                {"font", kBold},
                {"size", 20},
                {"color", kAnswerRed},
                {"bold", true},
                {"align", "left"},
                {"answers", {q.reply}},
                {"maxChars", 20},
                {"case_sensitive", false}};
    // With the example skipped, i already starts at 1 here. Sentence 1 is therefore the question
    // printed as number 2.
    sentences.push_back({{"id", static_cast<int>(i)},
                         {"button", {{"x", kButtonX}, {"y", top - 3}, {"scale", 1}}},
                         {"texts", json::array({box})}});
  }
  json s;
  s["x"] = 0;
  s["y"] = 0;
  s["background"] = {{"x", kLeft}, {"y", kTop}, {"scale", 1}};
  s["rubrik"] = {{"x", layout::kRubrikX}, {"y", layout::kRubrikY}, {"scale", 1}};
  s["addSentence"] = sentences;
  s["customTexts"] = statics;
  ItemRecord r = item("WriteExercise", nullptr, s);
  r.demo = {{"printed", print}, {"rubric", instruction}};
  return r;
}

// Sets each row's pieces in up to four fixed columns, with key pieces in red. The captions are not
// drawn as texts; they go to the demo's video.
ItemRecord grammarTable(const std::vector<std::vector<Piece>>& rows, bool headingCentred,
                        const std::vector<std::string>& captions) {
  // Pieces in columns, a piece wider than its column pushing the rest along.
  constexpr double kRowTop = 136, kRowStep = 36, kRowH = 34, kSpace = 14;
  const double columns[] = {150, 350, 490, 660};
  json statics = json::array();
  for (std::size_t r = 0; r < rows.size(); ++r) {
    // Starts again for each row, so a long piece pushes only the pieces after it in its own row.
    double end = 0;
    for (std::size_t j = 0; j < rows[r].size(); ++j) {
      const auto& p = rows[r][j];
      // Takes the column or 14 points after the previous piece, whichever is further right.
      // Sixteen letters at 24 are estimated at 193 points and end at 343, so the next piece moves
      // from 350 to 357. From the fifth piece on there is no column, and pieces simply follow each
      // other.
      const double x = std::max(j < 4 ? columns[j] : 0.0, end + kSpace), w = lineWidth(p.text, 24);
      statics.push_back(text(p.text, x, kRowTop + kRowStep * static_cast<double>(r), w, kRowH, kLight, 24,
                             p.key ? kNumberRed : 0x000000, false));
      end = x + w;
    }
  }
  // Centred over the full width of the picture, or left-aligned with the first column of the
  // table.
  statics.push_back(headingCentred ? text("Look and learn.", kLeft, 90, kWidth, 36, kBold, 24, 0x000000, false, "center")
                                   : text("Look and learn.", columns[0], 90, 400, 36, kBold, 24, 0x000000, false, "left"));
  json s = placement(false, true);
  s["customTexts"] = statics;
  ItemRecord d = item("DisplayExercise", hinted(grammarVideoHint()), s);
  d.demo = {{"video", captions}};
  return d;
}

// Question at the upper left, answer at the lower right. The boxes share the x range from 500 to
// 520 but lie 70 points apart in height, so they do not overlap.
ItemRecord speech(const std::string& question, const std::string& answer, const std::string& instruction) {
  const std::string font = "KG Fall For You";
  json s = placement();
  s["customTexts"] = json::array({text(question, 200, 130, 320, 100, font, 27, 0x000000, false, "center"),
                                  text(answer, 500, 300, 340, 100, font, 27, 0x000000, false, "center")});
  ItemRecord d = item("DisplayExercise", nullptr, s);
  d.demo = {{"rubric", instruction}};
  return d;
}

// Each number in areas says how many spots that quarter of the scene has. Every spot gets a
// picture on the left, a target on the right and a printed number, all tied together by one id.
ItemRecord picturePlacing(const std::vector<int>& areas, const std::vector<std::string>& pictureWords,
                          const std::string& instruction) {
  // The pictures to place in a grid on the left, the scene in four areas on the right,
  // both at 0.6 of their 120 by 100 points.
  constexpr double kScale = 0.6, kPicW = 72, kPicH = 60;
  const engine::Rect scene{440, 92, 460, 416};
  // The total sizes the grid of starting places, from which ids are later looked up. The loop
  // below places at most four spots an area, so counts should stay within four.
  int spots = 0;
  for (int a : areas) spots += a;
  auto starts = layout::grid(spots, 3, {130, 100, 290, 400});
  json pairs = json::array(), statics = json::array(), print = json::array();
  int id = 0;
  for (std::size_t a = 0; a < areas.size(); ++a) {
    // Areas run left to right, then down: the fourth, at index 3, starts at (670, 300). The scene
    // has room for four.
    const double ax = scene.x + static_cast<double>(a % 2) * scene.width / 2;
    const double ay = scene.y + static_cast<double>(a / 2) * scene.height / 2;
    statics.push_back(text(std::string(1, static_cast<char>('A' + a)), ax + 8, ay + 4, 34, 36, "JuniorMyriad", 30, 0x0072BC,
                           false, "center"));
    // Up to four spots an area, two by two, each with its number at its left.
    for (int k = 0; k < areas[a] && k < 4; ++k) {
      // Runs on through all areas instead of starting again: with counts of 2 and 1, area A has
      // spots 1 and 2 and area B has spot 3.
      ++id;
      const double sx = ax + 56 + 110.0 * (k % 2), sy = ay + 48 + 80.0 * (k / 2);
      const auto& st = starts[static_cast<std::size_t>(id - 1)];
      // Grid places are centres, so half of the scaled 72 by 60 picture is taken off; the target's
      // position is already its corner. The order inside the pair is start first, then target.
      pairs.push_back({{{"id", id}, {"x", st.x - kPicW / 2}, {"y", st.y - kPicH / 2}, {"scale", kScale}},
                       {{"id", id}, {"x", sx}, {"y", sy}, {"scale", kScale}}});
      statics.push_back(text(std::to_string(id), sx - 30, sy + 14, 28, 32, kBold, 24, 0x000000, false, "center"));
    }
  }
  // Stops at the shorter list, so areas without a word are simply left without one in the demo.
  for (std::size_t w = 0; w < pictureWords.size() && w < areas.size(); ++w) {
    const double ax = scene.x + static_cast<double>(w % 2) * scene.width / 2;
    const double ay = scene.y + static_cast<double>(w / 2) * scene.height / 2;
    print.push_back(printed(pictureWords[w], ax + 50, ay + 10, scene.width / 2 - 60, 28, 20));
  }
  json s = placement();
  s["soundBtnX"] = 40;
  s["soundBtnY"] = 500;
  s["addObjects"] = pairs;
  s["customTexts"] = statics;
  ItemRecord r = item("Click2ClickPictureGame", nullptr, s);
  r.demo = {{"printed", print}, {"rubric", instruction}};
  return r;
}

// Cells are numbered from 1 along the rows, and a hidden word names its first and last cell by
// these numbers. Each word becomes a box over its cells and a mark beside its clue.
ItemRecord wordGrid(const std::vector<std::string>& rows, const std::vector<HiddenWord>& words,
                    const std::string& instruction) {
  constexpr double kCell = 44, kGridX = 136, kGridY = 96, kCheckX = 600, kClueX = 648;
  // Taken from the first row, so all rows must have that length for the cell numbers to fit.
  // Without rows there must be no words either, as rowOf and colOf would divide by zero.
  const int columns = rows.empty() ? 0 : static_cast<int>(rows[0].size());
  // With ten columns, cell 23 is in row 2 and column 2, both counted from 0.
  auto rowOf = [&](int id) { return (id - 1) / columns; };
  auto colOf = [&](int id) { return (id - 1) % columns; };
  json letters = json::array(), answers = json::array(), print = json::array();
  int id = 0;
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (std::size_t c = 0; c < rows[r].size(); ++c) {
      ++id;
      const double x = kGridX + kCell * static_cast<double>(c), y = kGridY + kCell * static_cast<double>(r);
      // Letters are placed by the centre of their cell, unlike the answer boxes below, which are
      // placed by their corner.
      letters.push_back({{"id", id}, {"x", x + kCell / 2}, {"y", y + kCell / 2}, {"width", kCell}, {"height", kCell}});
      print.push_back(printed(std::string(1, rows[r][c]), x + 6, y + 6, kCell - 12, kCell - 12, 26));
    }
  for (std::size_t w = 0; w < words.size(); ++w) {
    const auto& h = words[w];
    // The first cell must not lie below or to the right of the last, or the box gets a width or
    // height of zero or less. With ten columns, cells 3 to 7 give a box at x 224, 220 wide and 44
    // high.
    const int r0 = rowOf(h.from), c0 = colOf(h.from), r1 = rowOf(h.to), c1 = colOf(h.to);
    // Clues go down the right side in the order of words, whatever row the word itself is hidden
    // in.
    const double top = kGridY + kCell * static_cast<double>(w);
    // A pair with one id: the box over the word, then the mark at the clue. The character "3" is a
    // tick in the Zapf Dingbats face, so the font and the text have to change together.
    answers.push_back({{{"id", static_cast<int>(w) + 1},
                        {"x", kGridX + kCell * c0},
                        {"y", kGridY + kCell * r0},
                        {"width", kCell * (c1 - c0 + 1)},
                        {"height", kCell * (r1 - r0 + 1)},
                        {"from", h.from},
                        {"to", h.to}},
                       {{"id", static_cast<int>(w) + 1},
                        {"txt", "3"},
                        {"x", kCheckX},
                        {"y", top + 2},
                        {"width", 40},
                        {"height", 40},
                        {"font", "ITC Zapf Dingbats"},
                        {"size", 100},
                        {"color", 0x0072BC},
                        {"bold", false},
                        {"hAlign", "center"},
                        {"vAlign", "center"}}});
    print.push_back(printed(h.clue, kClueX, top + 4, 240, kCell - 8, 24));
  }
  json s = placement();
  s["addLetter"] = letters;
  s["addAnswer"] = answers;
  ItemRecord r = item("CryptexGame", nullptr, s);
  r.demo = {{"printed", print}, {"rubric", instruction}};
  return r;
}

}  // namespace ebook::tables::worksheet
