// Review 6: text exercises with a score each: words letter by letter, matching,
// prepositions from a bank, questions and short answers, phrases, places, the weather.
// Item 1 of every object is its worked example.
#include <cmath>

#include "unitTypes/records/PageTables.hpp"
#include "unitTypes/records/TextMetrics.hpp"
#include "unitTypes/revision/RevisionTableForm.hpp"

namespace ebook {
namespace {
using namespace tables;

// Colour of the words typed into the boxes, also used in the bank exercise's text colours.
constexpr std::uint32_t kInk = 0xDD042B;
// The same colour is spelled out as #e73431 in numbered(), so change both together.
constexpr std::uint32_t kNumber = 0xE73431;
// Marks the worked examples, through worked().
constexpr std::uint32_t kExample = 0x00A4B8;
// The check buttons of the matching and the bank: 58982/65536, just under 0.9.
constexpr double kButtonScale = 58982.0 / 65536.0;

TextStyle plain() { return {}; }
TextStyle worked() {
  TextStyle s;
  s.color = kExample;
  s.bold = true;
  return s;
}

// "1" and two no-break spaces in the item colour, in bold, before the item's words.
std::string numbered(int n) {
  // The result is markup, not plain text: the tags and &nbsp; entities are part of the string, and
  // the words added after it fall outside the bold.
  return "<b><font color=\"#e73431\">" + std::to_string(n) + "&nbsp;&nbsp;</font></b>";
}

// A text box 29 high, the height the static texts use too. Upper and lower case count as equal,
// and several answers are alternatives for the same box.
json box(double x, double y, double width, const std::vector<std::string>& answers, int maxChars) {
  return {{"id", 1},          {"x", x},          {"y", y},         {"width", width},
          {"height", 29},     {"font", "VAG Rounded Std Light"}, {"size", 20}, {"color", kInk},
          {"bold", true},     {"align", "center"}, {"maxChars", maxChars}, {"case_sensitive", false},
          {"answers", answers}};
}

// One button serves all the boxes given, so blanks that belong together go into one sentence.
json sentence(int id, double buttonX, double buttonY, json boxes) {
  return {{"id", id}, {"button", pictureAt(buttonX, buttonY)}, {"texts", std::move(boxes)}};
}

// A worked example's answer written over the blank that begins at x.
json overBlank(const std::string& answer, double blankX, double blankWidth, double y) {
  // Centres the answer on the blank by its measured width: for a blank at 100 that is 80 wide and
  // an answer 30 wide, x is 100 + 40 - 15 = 125. The 20 added to the width only gives room at the
  // right and does not shift the start.
  const double w = textWidth(answer);
  return staticText(answer, blankX + blankWidth / 2 - w / 2, y - 4, w + 20, 29, worked());
}

// Covers the exercise alone; each object in this review adds a ScoreBox item after it.
ItemRecord scored(const std::string& kind, json settings) { return item(kind, nullptr, std::move(settings)); }

// Object 1: six words with letters left out, in two rows of three; the first is done.
ObjectRecord lettersLeftOut() {
  // The pattern and its letters are matched by count alone, so missing must hold one letter for
  // each "__" in the pattern.
  struct Word {
    std::string pattern;  // letters and "__" blanks
    std::string missing;  // the missing letters in order
  };
  const std::vector<Word> words{{"j __ __ __", "ump"},    {"d __ n __ __", "ace"}, {"l __ __ t __ __", "isen"},
                                {"w __ __ t __", "rie"}, {"c __ i __ __", "lmb"}, {"t __ r __ __", "how"}};
  // Column is k % 3 and row is k / 3: word 5 (k = 4) lands at x 470, y 380.
  const double xs[] = {200, 470, 740}, ys[] = {240, 380};
  const double blank = textWidth("__");
  json texts = json::array(), sentences = json::array();
  for (std::size_t k = 0; k < words.size(); ++k) {
    const double x = xs[k % 3], y = ys[k / 3];
    texts.push_back(staticText(words[k].pattern, x, y, 200, 29, plain()));
    // Each blank: where its "__" begins in the row.
    json boxes = json::array();
    // at is the search position in the pattern and letter counts the letters used. In "j __ __ __"
    // the blanks are found at 2, 5 and 8, and take u, m and p. As letter has already moved on when
    // a box is made, the first box of a word is 21 wide, the second 22, and so on in turn.
    std::size_t at = 0, letter = 0;
    while ((at = words[k].pattern.find("__", at)) != std::string::npos) {
      const double bx = x + textWidth(words[k].pattern.substr(0, at));
      const std::string answer(1, words[k].missing[letter++]);
      if (k == 0)
        texts.push_back(overBlank(answer, bx, blank, y));
      else
        boxes.push_back(box(bx + blank / 2 - (letter % 2 ? 10.5 : 11), y, letter % 2 ? 21 : 22, {answer}, 1));
      // Steps past the blank just handled; without it find would return the same one forever.
      at += 2;
    }
    // Word 1 has no boxes, only its letters written in, so sentence ids 1 to 5 belong to words 2
    // to 6.
    if (k > 0) sentences.push_back(sentence(static_cast<int>(k), x - 48, y - 6, boxes));
  }
  json s = {{"x", 0}, {"y", 0}, {"rubrik", pictureAt(464, 18)}, {"background", pictureAt(134, 77)}};
  s["addSentence"] = sentences;
  s["customTexts"] = texts;
  ItemRecord r = scored("WriteExercise", s);
  r.demo = {{"picture", {{"label", "Things I can do"}}}};
  return untitled(1, 1, {r, item("ScoreBox")});
}

// Object 2: five pictures (a to e) over five words; word 1 goes with picture d.
ObjectRecord matchPictures() {
  // Picture i and word i share a column, so both ends of the connecting lines use the same x
  // values.
  const double cols[] = {200, 355, 510, 665, 820};
  const std::vector<std::string> words{"run", "swim", "ride", "climb", "read"};
  TextStyle letter = plain();
  letter.color = kNumber;
  letter.bold = true;
  json texts = json::array();
  // For i = 3 this puts the letter d at x 631 above "4" and climb at x 635.
  for (int i = 0; i < 5; ++i) {
    texts.push_back(staticText(std::string(1, static_cast<char>('a' + i)), cols[i] - 34, 176, 20, 29, letter));
    texts.push_back(staticText(numbered(i + 1) + words[static_cast<std::size_t>(i)], cols[i] - 30, 389, 130, 29, plain()));
  }
  // Starts at the letters a, b, c and e; ends at the words 2 to 5.
  json starts = json::array(), ends = json::array(), buttons = json::array();
  // Index 3 is left out because picture d belongs to the worked example; the ends below leave out
  // word 1 for the same reason. That leaves four of each, the count the scale lists repeat.
  for (int i : {0, 1, 2, 4}) starts.push_back({cols[i], 192.45});
  for (int i = 1; i < 5; ++i) {
    ends.push_back({cols[i], 370.7});
    // Each check button sits 48.75 below its end point, at y 419.45.
    buttons.push_back({cols[i] - 18, 370.7 + 48.75});
  }
  json s = placement(placed(460.5, 18), placed(60.95, 107.8));
  s["addClickBG"] = true;
  s["setStartsXY"] = starts;
  s["setStartsScale"] = layout::repeat(4, 0.75);
  s["setEndsXY"] = ends;
  s["setEndsScale"] = layout::repeat(4, 0.75);
  s["setEndsCheckButtonsXY"] = buttons;
  s["setEndsCheckButtonsScale"] = layout::repeat(4, kButtonScale);
  // One list per start, counting the ends from 1 without the example, so end 1 is word 2. Picture
  // a goes with 1 (swim), b with 4 (read), c with 3 (climb) and e with 2 (ride), which must agree
  // with the label below.
  s["setAnswers"] = {{1}, {4}, {3}, {2}};
  s["customTexts"] = texts;
  ItemRecord r = scored("MatchingExercise", s);
  r.demo = {{"picture", {{"label", "a swim  b read  c climb  d run  e ride"}}}};
  return untitled(1, 2, {r, item("ScoreBox")});
}

// Object 3: where things are, with words from the bank; "on" is the worked example.
ObjectRecord prepositions() {
  const std::vector<std::string> bank{"in", "on", "under", "next to", "behind"};
  const std::vector<std::pair<std::string, std::string>> items{{"The cat is", "the box."},
                                                               {"The ball is", "the bag."},
                                                               {"The dog is", "the tree."},
                                                               {"The shoes are", "the bed."},
                                                               {"The girl is", "the door."}};
  // Positions in the bank counted from 1, for items 2 to 5: in, next to, under, behind. The 2 for
  // "on" is absent, since the example uses it.
  const std::vector<int> answers{1, 4, 3, 5};
  const double underline = underscoresWidth(8);
  json texts = json::array(), gaps = json::array(), buttons = json::array(), finals = json::array();
  for (std::size_t i = 0; i < items.size(); ++i) {
    const double y = 180 + 54.0 * static_cast<double>(i);
    TextLine line(300, y);
    line.add(numbered(static_cast<int>(i) + 1) + items[i].first + " ");
    // add returns the x at which the added piece begins, which is what places the gap over the
    // underscores.
    const double start = line.add(underscores(8));
    line.add(" " + items[i].second);
    texts.push_back(line.record(600));
    // The example gets its word written in and no gap, button or final text, so those three lists
    // have four entries.
    if (i == 0) {
      texts.push_back(overBlank(bank[1], start, underline, y));
      continue;
    }
    // 43 is half the gap's width of 86, which centres it on the underscores.
    gaps.push_back({start + underline / 2 - 43, y - 6});
    buttons.push_back({256, y - 4});
    // Two shifts by one: answers skips the example and counts the bank from 1. For i = 2,
    // answers[1] is 4 and bank[3] is "next to".
    finals.push_back(bank[static_cast<std::size_t>(answers[i - 1] - 1)]);
  }
  json s = placement(placed(465, 18), notPlaced());
  s["addClickBG"] = true;
  s["setTextsColors"] = {kInk, 0x20EE00, 0xDC4C3C, 0x666666, kInk};
  s["setTextsFormat"] = {"VAG Rounded Std Bold", 20, true};
  s["drBackground"] = false;
  // Five positions, one per bank word and in the bank's order; sizes, texts and times must stay
  // the same length.
  s["setDropMCsXY"] = {{283, 102}, {376, 102}, {470, 102}, {563, 102}, {656, 102}};
  s["setDropMCsDimensions"] = layout::sizes(5, 86, 40);
  s["setDropMCsTexts"] = bank;
  // The 0 falls on "on", the word already used in the example; the other four words get 4, the
  // number of gaps.
  s["setDropMCsTimes"] = {4, 0, 4, 4, 4};
  s["setHitMCsXY"] = gaps;
  s["setHitMCsDimensions"] = layout::sizes(4, 86, 40);
  s["setHitButtonsXY"] = buttons;
  s["setHitButtonsScale"] = layout::repeat(4, kButtonScale);
  s["setFinalTexts"] = finals;
  s["setAnswers"] = answers;
  s["filterColor"] = 255;
  s["customTexts"] = texts;
  return untitled(1, 3, {scored("DragAndDropExercise", s), item("ScoreBox")});
}

// A question with two blanks and its short answer at the right of the same line.
struct Question {
  // aux and verb fill the two blanks of the question, middle and rest are printed around them, and
  // answerVariants lists further accepted spellings of the short answer.
  std::string aux, middle, verb, rest, cue, answer;
  std::vector<std::string> answerVariants;
};

// Object 4: questions and short answers; item 1 is done.
ObjectRecord questionsAndAnswers() {
  const std::vector<Question> items{
      {"Do", "you", "like", "apples?", "(like, yes)", "Yes, I do", {}},
      {"Does", "he", "play", "football?", "(play, yes)", "Yes, he does", {"Yes he does"}},
      {"Do", "they", "drink", "milk?", "(drink, no)", "No, they don’t", {"No they don’t"}},
      {"Does", "he", "have", "a dog?", "(have, no)", "No, he doesn’t", {"No he doesn’t"}},
      {"Do", "you", "watch", "TV?", "(watch, yes)", "Yes, I do", {"Yes I do"}},
  };
  const std::string room = "&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;";
  constexpr double kBoxWidth = 121;
  // Takes enough underscores to cover a box, and the blank's width is then measured from that
  // count, since the two need not be equal.
  const int count = underscoresCovering(kBoxWidth);
  const double blank = underscoresWidth(count);
  json texts = json::array(), sentences = json::array();
  // Counted apart from i because each item after the first makes two sentences: item 2 has ids 1
  // and 2, item 5 has 7 and 8.
  int id = 0;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const Question& q = items[i];
    const double y = 120 + 73.0 * static_cast<double>(i);
    TextLine line(110, y);
    line.add(numbered(static_cast<int>(i) + 1));
    const double auxX = line.add(underscores(count));
    line.add(" " + q.middle + " ");
    const double verbX = line.add(underscores(count));
    line.add(" " + q.rest + " " + q.cue + room);
    // Answers line up at x 690 unless the question runs further: a line ending at 655 still gives
    // 690, one ending at 720 gives 720.
    const double answerX = line.addAt(std::max(line.end(), 690.0), underscores(count));
    line.add(".");
    texts.push_back(line.record(900));
    if (i == 0) {
      texts.push_back(overBlank(q.aux, auxX, blank, y));
      texts.push_back(overBlank(q.verb, verbX, blank, y));
      texts.push_back(overBlank(q.answer, answerX, blank, y));
      continue;
    }
    // Centres a box on its blank: with a blank 130 wide, the box starts 65 - 60.5 = 4.5 to the
    // right of it.
    auto at = [&](double x) { return x + blank / 2 - kBoxWidth / 2; };
    // The full form comes first, followed by the variants, such as the one without its comma.
    std::vector<std::string> answer{q.answer};
    answer.insert(answer.end(), q.answerVariants.begin(), q.answerVariants.end());
    // The two blanks of the question share one button at the left margin, while the short answer
    // is a sentence of its own with a button just before its blank.
    sentences.push_back(sentence(++id, 66, y - 6, {box(at(auxX), y, kBoxWidth, {q.aux}, 14), box(at(verbX), y, kBoxWidth, {q.verb}, 14)}));
    sentences.push_back(sentence(++id, answerX - 46, y - 6, {box(at(answerX), y, kBoxWidth, answer, 14)}));
  }
  json s = {{"x", 0}, {"y", 0}, {"rubrik", pictureAt(465, 18)}};
  s["addSentence"] = sentences;
  s["customTexts"] = texts;
  return untitled(1, 4, {scored("WriteExercise", s), item("ScoreBox")});
}

// Objects 5 to 7: numbered sentences with blanks of one width, a box over each; item 1
// is done. A sentence is its pieces: words, and "" for a blank.
struct BlankItems {
  // Filled by position in revision6Table, so moving or inserting a field shifts the values in all
  // three calls.
  int obj;
  double rubrikX;
  bool background;
  std::string backgroundLabel;
  double buttonX, firstY, boxWidth;
  int underscores, maxChars;
  std::vector<std::vector<std::string>> items;   // pieces; "" is a blank
  std::vector<std::vector<std::string>> answers;  // per item, one per blank
};

ObjectRecord blankSentences(const BlankItems& b) {
  // Enough underscores for the box over each blank.
  const int count = std::max(b.underscores, underscoresCovering(b.boxWidth));
  // Measured from the count in use, which may be above b.underscores when the box needs more.
  const double blank = underscoresWidth(count);
  json texts = json::array(), sentences = json::array();
  for (std::size_t i = 0; i < b.items.size(); ++i) {
    const double y = b.firstY + 54.0 * static_cast<double>(i);
    TextLine line(b.buttonX + 44, y);
    line.add(numbered(static_cast<int>(i) + 1));
    json boxes = json::array();
    // Counts the blanks of this item only. In "The __ is __." the first takes "lamp" and the
    // second "on the desk", so each item needs as many answers as it has empty pieces.
    std::size_t k = 0;
    for (const std::string& piece : b.items[i]) {
      if (!piece.empty()) {
        line.add(piece);
        continue;
      }
      const double x = line.add(underscores(count));
      const std::string& answer = b.answers[i][k++];
      if (i == 0)
        texts.push_back(overBlank(answer, x, blank, y));
      else
        boxes.push_back(box(x + blank / 2 - b.boxWidth / 2, y, b.boxWidth, {answer}, b.maxChars));
    }
    // Inserted at i rather than appended, so the sentences stay in item order at the front and the
    // example's answers come after them. The width reaches to x 1000: a line starting at 170 is
    // 830 wide.
    texts.insert(texts.begin() + static_cast<long>(i), line.record(1000 - line.x()));
    // The example has no boxes and gets no sentence, so id 1 is item 2.
    if (i > 0) sentences.push_back(sentence(static_cast<int>(i), b.buttonX, y - 6, boxes));
  }
  json s = {{"x", 0}, {"y", 0}, {"rubrik", pictureAt(b.rubrikX, 18)}};
  if (b.background) s["background"] = pictureAt(271, 103);
  s["addSentence"] = sentences;
  s["customTexts"] = texts;
  ItemRecord r = scored("WriteExercise", s);
  if (b.background) r.demo = {{"picture", {{"width", 480}, {"height", 130}, {"label", b.backgroundLabel}}}};
  return untitled(1, b.obj, {r, item("ScoreBox")});
}
}  // namespace

const PageTable& revision6Table() {
  static const PageTable table = [] {
    PageTable t = revisionTable(6);
    // Listed in object order, 1 to 7. The values for object 5 read: rubric at x 466, no
    // background, buttons at x 126, first line at y 150, boxes 181 wide, at least 14 underscores
    // and at most 16 characters.
    t.objects = {
        lettersLeftOut(),
        matchPictures(),
        prepositions(),
        questionsAndAnswers(),
        blankSentences({5,
                        466,
                        false,
                        "",
                        126,
                        150,
                        181,
                        14,
                        16,
                        {{"I’ve got ", "", ". (ball, a, red)"},
                         {"She has got ", "", ". (cat, black, a)"},
                         {"We can see ", "", ". (tree, a, big)"},
                         {"He has got ", "", ". (hat, a, blue)"},
                         {"They have got ", "", ". (small, dog, a)"}},
                        {{"a red ball"}, {"a black cat"}, {"a big tree"}, {"a blue hat"}, {"a small dog"}}}),
        blankSentences({6,
                        466,
                        true,
                        "In my room",
                        90,
                        250,
                        240,
                        18,
                        23,
                        {{"The cat is ", "", "."},
                         {"The ball is ", "", "."},
                         {"The book is ", "", "."},
                         {"The dog is ", "", "."},
                         {"The ", "", " is ", "", "."},
                         {"The shoes are ", "", "."}},
                        {{"on the sofa"},
                         {"under the table"},
                         {"on the chair"},
                         {"next to the door"},
                         {"lamp", "on the desk"},
                         {"under the bed"}}}),
        blankSentences({7,
                        465,
                        true,
                        "The weather this week",
                        163,
                        250,
                        190,
                        15,
                        13,
                        {{"On Monday it is ", "", "."},
                         {"On Tuesday it is ", "", "."},
                         {"On Wednesday it is ", "", " and ", "", "."},
                         {"On Thursday it is ", "", "."},
                         {"On Friday it is ", "", "."},
                         {"On Saturday it is ", "", "."}},
                        {{"sunny"}, {"rainy"}, {"cold", "windy"}, {"cloudy"}, {"snowy"}, {"hot"}}}),
    };
    return t;
  }();
  return table;
}

}  // namespace ebook
