// The starter pages' tables held to what their pages list: the form (traces, the
// object alone, no top-bar texts), the kinds of every case in order, and per kind the
// counts, answers, placements and telling positions given, with the layout rules that
// keep them usable (every box on its blank, every right letter inside its row, every
// button beside its box).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>
#include <tuple>

#include "demo/DemoDirectives.hpp"
#include "TableExpect.hpp"
#include "declarations/AssetDeclarations.hpp"
#include "exercises/ExerciseBase.hpp"
#include "unitTypes/records/ItemBuilder.hpp"
#include "unitTypes/records/PageTables.hpp"

using namespace ebook;
using namespace page_testing;
using json = nlohmann::json;

namespace {

// Throws when the table is missing, so callers can use the reference without a null check.
// GoogleTest catches an exception that leaves a test body, fails that test with its message, here
// for instance "no table Starter30", and goes on with the next test.
const PageTable& starter(int n) {
  const PageTable* t = PageTables::find("Starter", n);
  if (!t) throw std::runtime_error("no table Starter" + std::to_string(n));
  return *t;
}
// The part is fixed at 1, because the starter tables hold no other. Objects are numbered from 1
// but items from 0: itemOf(26, 4, 1) is the second item of object 4, the write that follows the
// pictures.
const ItemRecord& itemOf(int unit, int obj, std::size_t i) { return itemAt(starter(unit), 1, obj, i); }

const std::string kLight = "VAG Rounded Std Light", kBold = "VAG Rounded Std Bold";
// The kinds stand in the order in which an object lists its items, and that order matters below:
// totalOf takes the last item as the score box, and expectWrite takes the one before it as the
// write. In kPictures the write follows the drag-and-drop, which puts it on top.
const std::vector<std::string> kDisplay{"DisplayExercise"}, kCircle{"CircleExercise"},
    kWrite{"WriteExercise", "ScoreBox"}, kPictures{"DragAndDropPicturesExercise", "WriteExercise", "ScoreBox"},
    kAudioText{"AudioTextExercise"};

// Placement as the display, circle, matching, colouring, karaoke and drag-and-drop items store it,
// with a flag for whether the picture is shown. Whole objects are compared, so a missing or an
// extra key fails as well as a wrong value, while 1 and 1.0 count as equal in nlohmann json.
json placed(bool exists, double x, double y, double percent) {
  return {{"exists", exists}, {"x", x}, {"y", y}, {"percent", percent}};
}
// A write stores its rubric and background in another shape: a scale instead of a percent, and no
// exists flag. When a write has no background the whole record is absent, so callers test for null
// and not for a false flag.
json record(double x, double y) { return {{"x", x}, {"y", y}, {"scale", 1}}; }

// Everything a write holds: its sentences' answers, its boxes and its static texts.
std::vector<std::vector<std::string>> answersOf(const ItemRecord& write) {
  // One inner list per sentence, with one string per box in reading order: unit 7's rows give
  // {{"F"}, {"e", "f"}}. Just the first accepted answer of a box is taken, which loses nothing
  // where expectAnswerFormat has also found that the box has a single one.
  std::vector<std::vector<std::string>> out;
  for (const auto& s : setting(write, "addSentence")) {
    out.emplace_back();
    for (const auto& b : s["texts"]) out.back().push_back(b["answers"][0]);
  }
  return out;
}

// The box format every starter answer box shares.
void expectAnswerFormat(const json& box, int maxChars, const std::string& where) {
  EXPECT_EQ(box["height"], 29) << where;
  // The limit is a parameter because the letter boxes take one character, while the numeral and
  // number word boxes of unit 29 take eight.
  EXPECT_EQ(box["maxChars"], maxChars) << where;
  EXPECT_EQ(box["case_sensitive"], true) << where;
  EXPECT_EQ(box["font"], kBold) << where;
  EXPECT_EQ(box["size"], 20) << where;
  EXPECT_EQ(box["color"], 0xDD042B) << where;
  EXPECT_EQ(box["bold"], true) << where;
  EXPECT_EQ(box["align"], "center") << where;
  // A second accepted spelling would go unseen by answersOf, which reads the first answer alone,
  // so the count is held to one here.
  EXPECT_EQ(box["answers"].size(), 1u) << where;
}

// Every box stands on a blank: its middle over a static text of underscores, level with it.
void expectBoxesOnBlanks(const ItemRecord& write, const std::string& where) {
  const json texts = setting(write, "customTexts");
  for (const auto& s : setting(write, "addSentence"))
    for (const auto& b : s["texts"]) {
      // The middle of the box is tested and not its edges, since several boxes can share one text.
      // Unit 7's second row has boxes at 537 and 578, both 28 wide, so their middles are 551 and
      // 592. Both lie on the text that runs from 535.05 to 666, and its y of 317.95 is 1.95 from
      // the boxes' 316, inside the 6 points allowed.
      const double mid = b["x"].get<double>() + b["width"].get<double>() / 2, y = b["y"];
      // One matching text is enough. Two underscores in a row mark a text as a blank, so this
      // works for runs of two, three, four or nine, and a printed word that happens to lie under a
      // box does not count.
      bool on = false;
      for (const auto& t : texts)
        on = on || (t["text"].get<std::string>().find("__") != std::string::npos && mid >= t["x"].get<double>() &&
                    mid <= t["x"].get<double>() + t["width"].get<double>() && std::abs(t["y"].get<double>() - y) <= 6);
      EXPECT_TRUE(on) << where << ": the box for " << b["answers"][0] << " at " << mid << ", " << y
                      << " stands on no blank";
    }
}

// The static texts' styles: words, blanks, the worked example and the item numbers.
void expectTextStyles(const ItemRecord& exercise, const std::string& where) {
  // The colour decides which rule applies: the two coloured styles must be in the bold font with
  // the bold flag set, and anything else must be pure black and not bold. A text in a new colour
  // therefore fails in the else branch until its colour is added to the condition.
  for (const auto& t : setting(exercise, "customTexts")) {
    EXPECT_EQ(t["vAlign"], "center") << where;
    const std::uint32_t colour = t["color"];
    if (colour == 0x00A4B7 || colour == 0xE73132) {
      EXPECT_EQ(t["font"], kBold) << where << " " << t.dump();
      EXPECT_EQ(t["bold"], true) << where << " " << t.dump();
    } else {
      EXPECT_EQ(colour, 0u) << where << " " << t.dump();
      EXPECT_EQ(t["bold"], false) << where << " " << t.dump();
    }
  }
}

// What a score box over named members counts at the start: sentences and targets.
int totalOf(const ObjectRecord& o) {
  // Adds up what the box's named members contribute, matching names to item ids. Sentences count
  // and not boxes, so unit 7's second object gives 2 although it has three boxes. Unit 26's last
  // object gives 2 sentences + 2 targets = 4.
  int total = 0;
  // Needs an object with at least one item. The kind is checked with EXPECT because a function
  // that returns a value cannot use ASSERT, so the count still runs after a mismatch.
  const ItemRecord& box = o.items.back();
  EXPECT_EQ(box.kind, "ScoreBox");
  // A member the box does not name adds nothing, even if it could be scored: unit 15's third
  // object names the write alone and comes to 1, though a picture target stands beside it. A name
  // that matches no item adds nothing either, and then shows up as a total that is too low.
  for (const auto& id : box.args["exercises"])
    for (const auto& i : o.items)
      if (i.id == id.get<std::string>()) {
        if (i.kind == "WriteExercise") total += static_cast<int>(setting(i, "addSentence").size());
        if (i.kind == "DragAndDropPicturesExercise") total += static_cast<int>(setting(i, "setHitMCsXY").size());
        if (i.kind == "MatchingExercise") total += static_cast<int>(setting(i, "setEndsXY").size());
      }
  return total;
}

// A letter page's second and third objects as the pages list them.
struct Circle {
  // Where the circle's background picture stands; its areas are given in page coordinates and not
  // relative to this point.
  double x, y;
  // areas is the number of all areas, while upper and lower count the right ones in each row. The
  // wrong ones are what is left: unit 2 has 12 - 4 - 4 = 4, a short and a long one per row, and
  // unit 4 has 10 - 4 - 3 = 3.
  int areas, upper, lower;
};
struct Write {
  double rubrikX;
  // Left empty for a page whose write has no background record. expectWrite then demands that the
  // setting is absent, so empty here is a statement about the table and not a value to skip.
  std::optional<std::pair<double, double>> background;
  std::vector<std::vector<std::string>> answers;
  int texts;
  // The form picks the rule for the check buttons in expectWrite: with Rows they stand at the
  // start of the row, far from the box, and with the other two, on the units before 15, close to
  // the left of it. texts is the number of static texts, printed words and blanks together.
  enum Form { Rows, Pairs, WordStart } form;
};
struct Pictures {
  std::string letter;
  // rubrikX belongs to the write, which shows the rubric for the whole object. hiddenScale is the
  // percent stored for the drag-and-drop's own background, which is switched off, so it has no
  // visible effect but is still held to the listed value. The two defaults fit the rows that do
  // not give their own; units 4 and 21 do.
  double rubrikX, sourceScale, targetScale, sourceY = 82.45, hiddenScale = 0;
};
struct LetterPage {
  // A row must set exactly one of circle and rows, and exactly one of write and pictures. The
  // kinds test reads circle and pictures alone and expects a write when they are empty, while the
  // content test skips whatever is empty. A row with neither would thus have its kinds checked and
  // its contents passed over.
  int unit;
  std::string caption;
  std::pair<double, double> display;
  std::optional<Circle> circle;
  std::optional<Write> rows;  // object 2 when no circle
  std::optional<Write> write;  // object 3 when no pictures
  std::optional<Pictures> pictures;
};

// Scales shared by many rows: kS for the picture in the bank, kT for the one on the target. They
// are compared for exact equality with the tables, so no digit may be rounded away.
const double kT = 1.00006103515625, kS = 0.99884033203125;
const std::vector<LetterPage>& letterPages() {
  // Units 2 to 25, built once on the first call and then shared by reference. Units 1 and 26 to 29
  // are absent because their objects do not follow the pattern of a display, then a circle or
  // rows, then a write or pictures; they have their own checks.
  static const std::vector<LetterPage> p{
      {2, "Aa", {257.05, 37.25}, Circle{358.5, 211, 12, 4, 4}, {},
       Write{464, {{270.25, 193.25}}, {{"A"}, {"a"}}, 6, Write::WordStart}, {}},
      {3, "Bb", {257.05, 37.25}, Circle{350, 211, 11, 3, 4}, {}, Write{464, {{281, 77}}, {{"B"}, {"a"}, {"b"}}, 13, Write::Pairs}, {}},
      {4, "Cc", {257.05, 44.25}, Circle{349, 211, 10, 4, 3}, {}, {}, Pictures{"c", 380, 0.9954833984375, 0.9958648681640625, 72.45}},
      {5, "Dd", {257.05, 43.25}, {}, Write{460, {}, {{"D"}, {"d"}}, 8, Write::Rows}, {}, Pictures{"d", 370, 1, 1}},
      {6, "Ee", {257, 43.25}, Circle{353.5, 210, 10, 2, 4}, {},
       Write{464, {{146, 193}}, {{"D"}, {"d"}, {"E"}, {"e"}}, 8, Write::Pairs}, {}},
      {7, "Ff", {257.05, 43.25}, {}, Write{460, {}, {{"F"}, {"e", "f"}}, 6, Write::Rows}, {}, Pictures{"f", 369, 0.9, kT}},
      {8, "Gg", {257.05, 43.25}, Circle{346.5, 211, 12, 4, 4}, {}, Write{464, {}, {{"G"}, {"g"}}, 10, Write::Pairs}, {}},
      {9, "Hh", {257.05, 43.25}, {}, Write{460, {}, {{"H"}, {"g", "h"}}, 6, Write::Rows}, {}, Pictures{"h", 369, 0.99, kT}},
      {10, "Ii", {257.05, 43.25}, Circle{376, 209, 11, 4, 3}, {}, Write{464, {{284, 107}}, {{"i"}}, 5, Write::WordStart}, {}},
      {11, "Jj", {257.05, 43.25}, {}, Write{460, {}, {{"J"}, {"i", "j"}}, 6, Write::Rows}, {}, Pictures{"j", 369, kS, kT}},
      {12, "Kk", {257.05, 43.25}, Circle{355.5, 215, 12, 4, 4}, {}, Write{464, {{289, 127}}, {{"k"}}, 5, Write::WordStart}, {}},
      {13, "Ll", {257.05, 43.25}, {}, Write{460, {}, {{"L"}, {"k", "l"}}, 6, Write::Rows},
       Write{370, {{360, 284}}, {{"l"}}, 5, Write::WordStart}, {}},
      {14, "Mm", {257.05, 43.25}, Circle{349, 217, 10, 3, 3}, {}, Write{464, {}, {{"m"}, {"M"}}, 10, Write::Pairs}, {}},
      {15, "Nn", {257.05, 43.25}, {}, Write{463, {}, {{"N"}, {"m", "n"}}, 6, Write::Rows}, {}, Pictures{"n", 369, kS, kT}},
      {16, "Oo", {257.05, 43.25}, Circle{363.5, 211, 10, 3, 3}, {}, {}, Pictures{"o", 369, kS, kT}},
      {17, "Pp", {257.05, 43.25}, {}, Write{460, {}, {{"P"}, {"o", "p"}}, 6, Write::Rows}, {}, Pictures{"p", 370, kS, kT}},
      {18, "Qq", {257.05, 43.25}, Circle{344.15, 208, 11, 3, 4}, {}, Write{463, {{271, 157}}, {{"q"}}, 5, Write::WordStart}, {}},
      {19, "Rr", {257.05, 43.25}, {}, Write{460, {}, {{"R"}, {"q", "r"}}, 6, Write::Rows}, {}, Pictures{"r", 369, kS, kT}},
      {20, "Ss", {257.05, 43.25}, Circle{357, 210, 13, 4, 5}, {}, Write{464, {{262, 136}}, {{"s"}}, 5, Write::WordStart}, {}},
      {21, "Tt", {257.05, 43.25}, {}, Write{460, {}, {{"T"}, {"s", "t"}}, 6, Write::Rows}, {}, Pictures{"t", 369, kS, kT, 82.45, 1}},
      {22, "Uu", {257.05, 43.25}, Circle{357.5, 213, 12, 4, 4}, {}, {}, Pictures{"u", 369, kS, kT}},
      {23, "Vv", {257.05, 43.25}, {}, Write{460, {}, {{"V"}, {"u", "v"}}, 6, Write::Rows}, {}, Pictures{"v", 369, kS, kT}},
      {24, "Ww", {257.05, 43.25}, Circle{352, 216, 12, 4, 4}, {}, Write{464, {{252, 126}}, {{"w"}}, 5, Write::WordStart}, {}},
      {25, "Xx", {257.05, 43.25}, {}, Write{460, {}, {{"X"}, {"w", "x"}}, 6, Write::Rows}, {}, Pictures{"x", 370, kS, kT}},
  };
  return p;
}

void expectDisplay(const ItemRecord& d, std::pair<double, double> at, const std::string& where) {
  EXPECT_EQ(d.kind, "DisplayExercise") << where;
  EXPECT_TRUE(d.args.is_null()) << where << ": no hint";
  // A display without a rubric still carries the record, with the flag false and zeros, so an
  // absent setting would fail here.
  EXPECT_EQ(setting(d, "rubrik"), placed(false, 0, 0, 0)) << where;
  EXPECT_EQ(setting(d, "background"), placed(true, at.first, at.second, 1)) << where;
}

// Checks one circle object against its row of the list. secondHalf is true from unit 15 on, where
// the areas keep to other size ranges. The order of the areas carries meaning: the wrong ones come
// first, then the right ones, and the two loops below split the list at that point.
void expectCircle(const ItemRecord& c, const Circle& want, const std::string& where, bool secondHalf) {
  EXPECT_TRUE(c.args.is_null()) << where;
  EXPECT_EQ(setting(c, "rubrik"), placed(true, 415, 18, 1)) << where;
  EXPECT_EQ(setting(c, "background"), placed(true, want.x, want.y, 1)) << where;
  const json areas = setting(c, "addObject");
  // The loops below index by the expected counts, so a wrong number of areas has to end the check
  // here. ASSERT leaves this helper alone; the calling test goes on with its next page.
  ASSERT_EQ(areas.size(), static_cast<std::size_t>(want.areas)) << where;
  const int wrong = want.areas - want.upper - want.lower;
  for (std::size_t i = 0; i < areas.size(); ++i) EXPECT_EQ(areas[i]["id"], i + 1) << where;
  // The wrong areas first, each row's short one then its long one; then the right ones.
  std::vector<json> longs;
  for (int i = 0; i < wrong; ++i) {
    const json& a = areas[static_cast<std::size_t>(i)];
    EXPECT_EQ(a["answer"], false) << where << " area " << i + 1;
    const double w = a["width"], h = a["height"], y = a["y"];
    // The threshold works for both halves: short areas are at most 80 or 67 wide, long ones at
    // least 151 or 175. Since the upper row's areas come before the lower row's, longs[0] ends up
    // as the upper long area and longs[1] as the lower one, which the right areas rely on below.
    if (w >= 151) longs.push_back(a);
    // Wrong areas stand in their rows as the right ones do.
    EXPECT_TRUE(y < 270 ? y >= 202.4 && y <= 212.5 : y >= 318.4 && y <= 335.5) << where << " wrong area " << i + 1 << " at y " << y;
    if (secondHalf) {
      EXPECT_TRUE((w >= 14 && w <= 67) || (w >= 175 && w <= 260)) << where << " area " << i + 1 << " " << w;
      EXPECT_TRUE(h >= 34 && h <= 40) << where << " area " << i + 1;
    } else {
      EXPECT_TRUE((w >= 21 && w <= 80) || (w >= 151 && w <= 273)) << where << " area " << i + 1 << " " << w;
      EXPECT_TRUE(h >= 33 && h <= 47) << where << " area " << i + 1;
    }
  }
  // Must hold before longs[0] and longs[1] are read. It also catches a row whose wide area is
  // missing, which the width ranges above would let through.
  ASSERT_EQ(longs.size(), 2u) << where << ": a long area in each row";
  int upper = 0, lower = 0;
  // Starts at a position no area has, so the first right area is not compared with a neighbour.
  double lastX = -1, lastY = -1;
  for (std::size_t i = static_cast<std::size_t>(wrong); i < areas.size(); ++i) {
    const json& a = areas[i];
    EXPECT_EQ(a["answer"], true) << where;
    EXPECT_EQ(a["width"], 27) << where;
    EXPECT_EQ(a["height"], 37) << where;
    const double x = a["x"], y = a["y"];
    // 270 lies in the gap between the rows: upper areas have y from 202.4 to 212.5 and lower ones
    // from 318.4 to 335.5. The wrong areas above are split at the same value, so both kinds agree
    // on what a row is.
    const bool top = y < 270;
    (top ? upper : lower)++;
    EXPECT_TRUE(top ? y >= 202.4 && y <= 212.5 : y >= 318.4 && y <= 335.5) << where << " right area at y " << y;
    // Over its row's long area, at most 6 points beyond it; reading order.
    const json& row = longs[top ? 0 : 1];
    // The 6 points are needed at the row ends. Unit 16's last upper area starts at 634.95 and ends
    // at 661.95, past the end of its long area at 453 + 206 = 659 but inside 665.
    EXPECT_GE(x, row["x"].get<double>() - 6) << where;
    EXPECT_LE(x + 27, row["x"].get<double>() + row["width"].get<double>() + 6) << where;
    // Neighbours are compared just when they have exactly the same y, so the step from the end of
    // the upper row back to the start of the lower one is not taken for an overlap. 27 is the
    // width of a right area: unit 2's second one at 552.95 is past 507.2 + 27 = 534.2.
    if (y == lastY) {
      EXPECT_GE(x, lastX + 27) << where << ": right areas apart, left to right";
    }
    lastX = x;
    lastY = y;
  }
  EXPECT_EQ(upper, want.upper) << where;
  EXPECT_EQ(lower, want.lower) << where;
  EXPECT_TRUE(setting(c, "customTexts").is_null()) << where << ": the rows are the picture's";
}

void expectWrite(const ObjectRecord& o, const Write& want, const std::string& where, int unit) {
  // The next line takes the second item from the end, and with fewer than two items the unsigned
  // subtraction would wrap round to a huge index.
  ASSERT_GE(o.items.size(), 2u);
  // Counting from the end finds the write both in a plain write object and in one with pictures,
  // because the score box is last in both.
  const ItemRecord& w = o.items[o.items.size() - 2];
  EXPECT_EQ(w.kind, "WriteExercise") << where;
  EXPECT_TRUE(w.args.is_null()) << where;
  EXPECT_EQ(setting(w, "rubrik"), record(want.rubrikX, 18)) << where;
  if (want.background)
    EXPECT_EQ(setting(w, "background"), record(want.background->first, want.background->second)) << where;
  else
    EXPECT_TRUE(setting(w, "background").is_null()) << where << ": no background record";
  EXPECT_EQ(answersOf(w), want.answers) << where;
  EXPECT_EQ(setting(w, "customTexts").size(), static_cast<std::size_t>(want.texts)) << where;
  // Sentence ids must run 1, 2, 3 in list order, and box ids start again at 1 in each sentence.
  // The page tests address sentences and inputs by such numbers, counted from 1.
  int id = 1;
  const bool secondHalf = unit >= 15;
  for (const auto& s : setting(w, "addSentence")) {
    EXPECT_EQ(s["id"], id++) << where;
    EXPECT_EQ(s["button"]["scale"], 1) << where;
    int boxId = 1;
    for (const auto& b : s["texts"]) {
      expectAnswerFormat(b, 1, where);
      EXPECT_EQ(b["id"], boxId++) << where;
      const double width = b["width"];
      if (secondHalf)
        EXPECT_EQ(width, 26) << where;
      else
        EXPECT_TRUE(width >= 26 && width <= 35) << where;
    }
    // The first box of a sentence stands for the sentence: the button is measured against it, and
    // a second box is placed by its distance from the first further down.
    const double bx = s["button"]["x"], by = s["button"]["y"];
    const double boxX = s["texts"][0]["x"], boxY = s["texts"][0]["y"];
    if (want.form == Write::Rows) {
      // Both buttons at the start of their rows.
      if (secondHalf)
        EXPECT_TRUE(bx >= 294 && bx <= 361) << where << " button x " << bx;
      else
        EXPECT_TRUE(bx >= 384 && bx <= 421) << where << " button x " << bx;
    } else if (!secondHalf) {
      // Unit 6 shows the spread: its left boxes at 459 have buttons at 406, 53 away, and its right
      // boxes at 690 have buttons at 608, exactly the 82 allowed. Its boxes are 4 points lower
      // than their buttons. For units from 15 on no general distance is checked here; the test of
      // telling rows gives positions for units 18, 20 and 24.
      EXPECT_TRUE(boxX - bx >= 46 && boxX - bx <= 82) << where << ": the button " << boxX - bx << " left of its box";
      EXPECT_LE(std::abs(boxY - by), 5) << where;
    }
    if (s["texts"].size() == 2) {
      // Two boxes in one sentence are the alphabet rows' neighbouring letters. Unit 7 has them at
      // 537 and 578 and unit 15 at 581 and 622, 41 apart in both, which the two ranges share.
      const double gap = s["texts"][1]["x"].get<double>() - boxX;
      EXPECT_TRUE(secondHalf ? gap >= 39 && gap <= 41 : gap >= 40 && gap <= 42) << where << " boxes " << gap << " apart";
    }
  }
  expectBoxesOnBlanks(w, where);
  expectTextStyles(w, where);
  for (const auto& t : setting(w, "customTexts")) {
    EXPECT_EQ(t["size"], 20) << where;
    const double h = t["height"];
    EXPECT_TRUE(h == 28.3 || h == 29) << where << " " << t.dump();
  }
}

// The drag-and-drop's settings that every one-picture object shares, and the write.
void expectPictures(const ObjectRecord& o, const Pictures& want, const std::string& where, int unit) {
  // Three items are the drag-and-drop, the write and the score box, in that order. The indexes 0
  // and 1 below depend on it.
  ASSERT_EQ(o.items.size(), 3u) << where;
  const ItemRecord& d = o.items[0];
  EXPECT_TRUE(d.args.is_null()) << where;
  EXPECT_EQ(setting(d, "helpOn"), json({false, false})) << where;
  EXPECT_EQ(setting(d, "x"), 0);
  EXPECT_EQ(setting(d, "addClickBG"), true) << where;
  // Rubric and background of the drag-and-drop are switched off but keep their stored positions.
  // The visible ones are the write's, checked below, and its background stands at (360, 284),
  // practically where the hidden one would be.
  EXPECT_EQ(setting(d, "rubrik"), placed(false, 369, 13.85, 0)) << where;
  EXPECT_EQ(setting(d, "background"), placed(false, 359.95, 284, want.hiddenScale)) << where;
  EXPECT_EQ(setting(d, "setColors"), json({0x0000FF, 0x6DB31A, 0xE30013})) << where;
  EXPECT_EQ(setting(d, "setDropMCsXY"), json({{458.75, want.sourceY}})) << where;
  EXPECT_EQ(setting(d, "setDropMCsPercent"), json({want.sourceScale})) << where;
  EXPECT_EQ(setting(d, "setDropMCsTimes"), json({1})) << where;
  EXPECT_EQ(setting(d, "setHitMCsXY"), json({{359.95, 399.05}})) << where;
  EXPECT_EQ(setting(d, "setHitMCsPercent"), json({want.targetScale})) << where;
  // The button stands 52 points left of the target's x and 20.95 below its y: 359.95 - 307.95 and
  // 420 - 399.05. The targets of units 26 and 28 keep practically the same offset.
  EXPECT_EQ(setting(d, "setHitMCsCheckButtonsXY"), json({{307.95, 420}})) << where;
  EXPECT_EQ(setting(d, "setHitMCsCheckButtonsPercent"), json({1})) << where;
  // One entry per target, naming the source that belongs on it, counted from 1. With one picture
  // and one target there is no other possible value.
  EXPECT_EQ(setting(d, "setAnswers"), json({1})) << where;
  EXPECT_EQ(setting(d, "showMCsExist"), false) << where;
  EXPECT_EQ(setting(d, "setShowMCsXY"), json::array()) << where;
  EXPECT_EQ(setting(d, "setShowMCsPercent"), json::array()) << where;

  const ItemRecord& w = o.items[1];
  EXPECT_EQ(setting(w, "rubrik"), record(want.rubrikX, 18)) << where;
  EXPECT_EQ(setting(w, "background"), record(360, 284)) << where;
  // A single sentence with a single box. It has to be an ASSERT, because sentence 0 and box 0 are
  // read directly further down.
  ASSERT_EQ(answersOf(w), (std::vector<std::vector<std::string>>{{want.letter}})) << where;
  const json texts = setting(w, "customTexts");
  ASSERT_EQ(texts.size(), 5u) << where;
  // The first three texts are the printed upper row and the last two are the lower row with the
  // word to complete, about 100 points below. The narrow ranges make sure no text slips from one
  // row into the other.
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_GE(texts[i]["y"].get<double>(), 322.4) << where;
    EXPECT_LE(texts[i]["y"].get<double>(), 325.5) << where;
  }
  for (std::size_t i = 3; i < 5; ++i) {
    EXPECT_GE(texts[i]["y"].get<double>(), 424.95) << where;
    EXPECT_LE(texts[i]["y"].get<double>(), 425.35) << where;
  }
  const json s = setting(w, "addSentence")[0];
  const double bx = s["button"]["x"], by = s["button"]["y"], x = s["texts"][0]["x"], y = s["texts"][0]["y"];
  EXPECT_TRUE(bx >= 558 && bx <= 559 && by >= 418 && by <= 420) << where;
  // On unit 25 the missing letter ends its word instead of beginning it, so the box stands further
  // right than on the other pages. Its height is still held by expectBoxesOnBlanks, which ties it
  // to the blank.
  if (unit == 25) {
    EXPECT_EQ(x, 635);
  } else {
    EXPECT_TRUE(x >= 607 && x <= 613 && y >= 420 && y <= 422) << where << " box at " << x << ", " << y;
  }
  expectAnswerFormat(s["texts"][0], 1, where);
  expectBoxesOnBlanks(w, where);
  expectTextStyles(w, where);
  // The target at the start of row 2, left of the word to complete.
  EXPECT_LT(359.95, texts[3]["x"].get<double>());
}

}  // namespace

// Runs over all 29 tables, including those of unit 1 and the reviews, so it may ask just for what
// they have in common. What differs from page to page is left to the tests below.
TEST(StarterTables, EveryPageFollowsTheForm) {
  for (int n = 1; n <= 29; ++n) {
    SCOPED_TRACE("Starter" + std::to_string(n));
    const PageTable& t = starter(n);
    EXPECT_EQ(t.unitType, "starter");
    EXPECT_FALSE(t.switchOnPart) << "the object alone decides, and part 1 always";
    // The words in braces are placeholders filled in when the page loads. The page tests see the
    // result, for example "Starter 26, loading exercise : 4/" followed by the number of objects.
    EXPECT_EQ(t.loadingTrace, "Starter {unit}, loading exercise : {obj}/{objs}");
    EXPECT_EQ(t.objectDefaultTrace, "Starter {unit} Exercise Load Error !!!");
    EXPECT_TRUE(t.partDefaultTrace.empty());
    EXPECT_TRUE(t.spareCases.empty());
    EXPECT_TRUE(t.withBravo);
    EXPECT_FALSE(t.withWordlist);
    for (const auto& o : t.objects) {
      EXPECT_EQ(o.part, 1);
      EXPECT_FALSE(o.texts) << "starter pages set no top-bar texts";
      EXPECT_FALSE(o.videoHook);
      // x and y 0 on every exercise: all positions are the page's.
      for (const auto& i : o.items)
        if (i.kind != "ScoreBox" && i.kind != "MyScrollPane") {
          // The score box and the scroll pane are left out of this rule. The pane, for one, takes
          // its place from its arguments, as the hello page's check shows, and not from x and y
          // settings.
          EXPECT_EQ(setting(i, "x"), 0) << describe(o);
          EXPECT_EQ(setting(i, "y"), 0) << describe(o);
        }
    }
  }
}

TEST(StarterTables, TheLetterPagesCasesAndKinds) {
  // The expected kinds follow from which optional parts a row fills: unit 2 has a circle and no
  // pictures, so it expects a display, a circle and a write with its score box. Unit 5 has rows
  // and pictures, so it expects the write second and the pictures with their word third.
  for (const auto& p : letterPages()) {
    std::vector<ExpectedCase> cases{{1, 1, kDisplay, std::nullopt}};
    cases.push_back({1, 2, p.circle ? kCircle : kWrite, std::nullopt});
    cases.push_back({1, 3, p.pictures ? kPictures : kWrite, std::nullopt});
    expectCases(starter(p.unit), cases);
  }
  // Unit 26 covers two letters and so has two displays, which moves the circle to object 3 and the
  // pictures to object 4. This is why it has no row in letterPages.
  expectCases(starter(26), {{1, 1, kDisplay, std::nullopt},
                            {1, 2, kDisplay, std::nullopt},
                            {1, 3, kCircle, std::nullopt},
                            {1, 4, kPictures, std::nullopt}});
}

TEST(StarterTables, LetterDisplaysCirclesAndWritesAsListed) {
  for (const auto& p : letterPages()) {
    const std::string where = "Starter" + std::to_string(p.unit);
    SCOPED_TRACE(where);
    expectDisplay(itemOf(p.unit, 1, 0), p.display, where + " object 1");
    // The optionals decide which checks run, and an empty one is passed over without a failure.
    // That the object is then of the other kind is settled by the test of cases and kinds.
    if (p.circle) expectCircle(itemOf(p.unit, 2, 0), *p.circle, where + " object 2", p.unit >= 15);
    if (p.rows) expectWrite(*starter(p.unit).find(1, 2), *p.rows, where + " object 2", p.unit);
    if (p.write) expectWrite(*starter(p.unit).find(1, 3), *p.write, where + " object 3", p.unit);
    if (p.pictures) expectPictures(*starter(p.unit).find(1, 3), *p.pictures, where + " object 3", p.unit);
  }
  for (int obj : {1, 2}) expectDisplay(itemOf(26, obj, 0), {282, 160}, "Starter26");
  // 11 areas with 4 right ones above and 3 below leave 4 wrong ones, a short and a long one per
  // row.
  expectCircle(itemOf(26, 3, 0), {357, 211, 11, 4, 3}, "Starter26 object 3", true);
}

TEST(StarterTables, ScoreBoxesCountWhatThePagesSay) {
  // Every letter write counts its sentences; every picture with its word 2, but unit
  // 15's, which counts the word alone; unit 26's two pictures and two words 4.
  std::map<std::pair<int, int>, int> totals;
  // Starts at 2 because no object of unit 1 has a score box. An object without one gets no entry
  // at all, so comparing the whole map also proves that no other object of these units has gained
  // or lost its box.
  for (int n = 2; n <= 29; ++n)
    for (const auto& o : starter(n).objects)
      if (o.items.back().kind == "ScoreBox") totals[{n, o.obj}] = totalOf(o);
  // The key is unit and object, the value the total shown after the slash. The spelling object
  // {27, 5} counts 4 words and not their 23 letters, and {28, 3} counts 5 pictures and 5 words.
  const std::map<std::pair<int, int>, int> want{
      {{2, 3}, 2},  {{3, 3}, 3},  {{4, 3}, 2},  {{5, 2}, 2},  {{5, 3}, 2},  {{6, 3}, 4},  {{7, 2}, 2},  {{7, 3}, 2},
      {{8, 3}, 2},  {{9, 2}, 2},  {{9, 3}, 2},  {{10, 3}, 1}, {{11, 2}, 2}, {{11, 3}, 2}, {{12, 3}, 1}, {{13, 2}, 2},
      {{13, 3}, 1}, {{14, 3}, 2}, {{15, 2}, 2}, {{15, 3}, 1}, {{16, 3}, 2}, {{17, 2}, 2}, {{17, 3}, 2}, {{18, 3}, 1},
      {{19, 2}, 2}, {{19, 3}, 2}, {{20, 3}, 1}, {{21, 2}, 2}, {{21, 3}, 2}, {{22, 3}, 2}, {{23, 2}, 2}, {{23, 3}, 2},
      {{24, 3}, 1}, {{25, 2}, 2}, {{25, 3}, 2}, {{26, 4}, 4}, {{27, 2}, 10}, {{27, 3}, 15}, {{27, 5}, 4}, {{28, 2}, 5},
      {{28, 3}, 10}, {{29, 2}, 9}, {{29, 3}, 8}};
  EXPECT_EQ(totals, want);
  // The write lies above the pictures: added after them, the score box last.
  EXPECT_EQ(itemOf(15, 3, 2).args, json({{"exercises", {"write"}}}));
  EXPECT_EQ(itemOf(26, 4, 2).args, json({{"exercises", {"write", "pictures"}}}));
}

TEST(StarterTables, TellingRowsOfTheLetterPages) {
  auto areas = [](int unit) { return setting(itemOf(unit, 2, 0), "addObject"); };
  // Unit 2's circle as given.
  const json a2 = areas(2);
  // Reads an area as x, y, width and height, so that one comparison covers the whole rectangle and
  // a failure prints all four numbers.
  auto rect = [](const json& a) { return std::vector<double>{a["x"], a["y"], a["width"], a["height"]}; };
  EXPECT_EQ(rect(a2[0]), (std::vector<double>{383, 211.4, 55, 33}));
  EXPECT_EQ(rect(a2[1]), (std::vector<double>{467, 211.4, 208, 33}));
  EXPECT_EQ(rect(a2[2]), (std::vector<double>{383, 328.4, 55, 33}));
  EXPECT_EQ(rect(a2[3]), (std::vector<double>{467, 329.4, 208, 33}));
  std::vector<double> xs;
  // Index 4 is the first right area, after the four wrong ones. The list holds the upper row's
  // four and then the lower row's four, which is why the x values drop back from 644.95 to 484.95
  // in the middle.
  for (std::size_t i = 4; i < 12; ++i) xs.push_back(a2[i]["x"]);
  EXPECT_EQ(xs, (std::vector<double>{507.2, 552.95, 598.95, 644.95, 484.95, 530.95, 600.95, 647.95}));
  EXPECT_EQ(a2[4]["y"], 209.5);
  EXPECT_EQ(a2[8]["y"], 329.35);
  // Unit 4 has no short area in its upper row: its right areas start at id 4.
  EXPECT_EQ(areas(4)[3]["answer"], true);
  EXPECT_EQ(areas(4)[2]["answer"], false);
  // Unit 16's circle as given.
  const json a16 = areas(16);
  EXPECT_EQ(rect(a16[0]), (std::vector<double>{401, 209.5, 21, 36}));
  EXPECT_EQ(rect(a16[1]), (std::vector<double>{453, 209.5, 206, 36}));
  EXPECT_EQ(rect(a16[2]), (std::vector<double>{401, 329.5, 67, 36}));
  EXPECT_EQ(rect(a16[3]), (std::vector<double>{491, 329.5, 175, 36}));
  xs.clear();
  for (std::size_t i = 4; i < 10; ++i) xs.push_back(a16[i]["x"]);
  EXPECT_EQ(xs, (std::vector<double>{485.2, 570.95, 634.95, 502.95, 578.95, 620.95}));

  auto sentences = [](int unit, int obj) {
    // Works for any object that ends in a write and its score box. For an object with pictures the
    // second item from the end is the write too, so the same helper serves unit 25's third object
    // below.
    const ObjectRecord& o = *starter(unit).find(1, obj);
    return setting(o.items[o.items.size() - 2], "addSentence");
  };
  auto texts = [](int unit, int obj) {
    const ObjectRecord& o = *starter(unit).find(1, obj);
    return setting(o.items[o.items.size() - 2], "customTexts");
  };
  auto box = [](const json& t) { return std::vector<double>{t["x"], t["y"], t["width"], t["height"]}; };
  // Unit 7's alphabet rows.
  const json s7 = sentences(7, 2);
  EXPECT_EQ(s7[0]["button"]["x"], 421);
  EXPECT_EQ(s7[0]["button"]["y"], 189);
  EXPECT_EQ(box(s7[0]["texts"][0]), (std::vector<double>{583, 194, 30, 29}));
  EXPECT_EQ(box(s7[1]["texts"][0]), (std::vector<double>{537, 316, 28, 29}));
  EXPECT_EQ(box(s7[1]["texts"][1]), (std::vector<double>{578, 316, 28, 29}));
  const json t7 = texts(7, 2);
  EXPECT_EQ(box(t7[0]), (std::vector<double>{469.8, 195.35, 174.45, 28.3}));
  EXPECT_EQ(box(t7[3]), (std::vector<double>{551.95, 193.95, 53.5, 29}));
  EXPECT_EQ(t7[3]["text"], "E");
  EXPECT_EQ(t7[3]["color"], 0x00A4B7);
  EXPECT_EQ(t7[5]["text"], "___ \u00A0___");
  EXPECT_EQ(box(t7[5]), (std::vector<double>{535.05, 317.95, 130.95, 29}));
  // Unit 6's pairs.
  const json s6 = sentences(6, 3);
  const std::vector<std::pair<double, double>> buttons6{{406, 196}, {608, 196}, {406, 326}, {608, 326}};
  const std::vector<std::pair<double, double>> boxes6{{459, 200}, {690, 200}, {459, 330}, {690, 330}};
  // Two columns and two rows, listed row by row: the capital and the small letter of one pair
  // share a y, so sentences 1 and 2 are the D pair and 3 and 4 the E pair.
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(s6[i]["button"]["x"], buttons6[i].first);
    EXPECT_EQ(s6[i]["button"]["y"], buttons6[i].second);
    EXPECT_EQ(box(s6[i]["texts"][0]), (std::vector<double>{boxes6[i].first, boxes6[i].second, 35, 29}));
  }
  EXPECT_EQ(texts(6, 3)[0]["text"], "____") << "runs of four on unit 6";
  // Unit 3's item numbers and worked example.
  const json t3 = texts(3, 3);
  // These are the texts that open an item. The first item has four texts, since the worked letter
  // at index 3 belongs to it, and the others three: 4 + 3 + 3 + 3 = 13, the count listed for unit
  // 3.
  for (std::size_t i : {0, 4, 7, 10}) {
    EXPECT_EQ(t3[i]["color"], 0xE73132);
    EXPECT_EQ(t3[i]["width"], 19.4);
  }
  EXPECT_EQ(t3[3]["text"], "a");
  EXPECT_EQ(t3[3]["color"], 0x00A4B7);
  // Unit 2: each word printed whole, then a run of four and the rest of the same word.
  const json t2 = texts(2, 3);
  // A row is three texts: the whole word, the run and the rest. The rest must be the whole word
  // without its first letter, so a five-letter word has to be followed by its last four letters.
  // This ties the one box per row to the initial letter.
  for (std::size_t row : {0, 3}) {
    const std::string whole = t2[row]["text"], rest = t2[row + 2]["text"];
    EXPECT_EQ(t2[row + 1]["text"], "____");
    EXPECT_EQ(whole.substr(1), rest);
    EXPECT_EQ(std::tolower(whole[0]), 'a');
  }
  // The case of the printed initials matches the answers listed for unit 2: "A" for the first row
  // and "a" for the second. As the boxes are case sensitive, swapping the rows would make the page
  // contradict its own words.
  EXPECT_TRUE(std::isupper(t2[0]["text"].get<std::string>()[0]));
  EXPECT_TRUE(std::islower(t2[3]["text"].get<std::string>()[0]));

  // Unit 15's alphabet rows and the capital box moving right to unit 25's.
  const json s15 = sentences(15, 2);
  EXPECT_EQ(s15[0]["button"]["x"], 358);
  EXPECT_EQ(s15[0]["texts"][0]["x"], 641);
  EXPECT_EQ(s15[1]["texts"][0]["x"], 581);
  EXPECT_EQ(s15[1]["texts"][1]["x"], 622);
  EXPECT_EQ(box(texts(15, 2)[0]), (std::vector<double>{406.8, 202.35, 299.15, 28.3}));
  double last = 0;
  const std::map<int, double> rowStarts{{15, 406.8}, {17, 410.8}, {19, 378.8}, {21, 363.8}, {23, 352.8}, {25, 342.8}};
  // A std::map is walked in key order, so the units come as 15, 17 and so on up to 25. The
  // comparison with the previous capital box depends on that order.
  for (auto [unit, start] : rowStarts) {
    const json s = sentences(unit, 2);
    const json t = texts(unit, 2);
    const double capital = s[0]["texts"][0]["x"];
    EXPECT_GT(capital, last) << unit;
    last = capital;
    EXPECT_EQ(t[0]["x"], start) << unit;
    // Text 4 opens the second row, the small letters, and both rows must start at the same x.
    EXPECT_EQ(t[4]["x"], start) << unit;
    EXPECT_TRUE(t[0]["width"] >= 299.15 && t[0]["width"] <= 433.15) << unit;
    EXPECT_NEAR(s[0]["texts"][0]["y"].get<double>(), 198, 2) << unit;
    // The lower row sits at about 329 on units 15 and 17 and moves down to about 348 from unit 19
    // on, while the upper row stays near 198 on all six.
    EXPECT_NEAR(s[1]["texts"][0]["y"].get<double>(), unit <= 17 ? 329 : 348, 2) << unit;
    // The capitals from A to the letter two before the page's, then its run; the worked
    // letter just before the page's.
    const char letter = static_cast<char>('N' + (unit - 15));
    // For unit 15 the page's letter is N: the printed capitals must run from A to L and the worked
    // letter must be M, which leaves N for the box. For unit 25 the letter is 'N' + 10 = X, so
    // they end in V and the worked letter is W.
    const std::string caps = t[0]["text"];
    EXPECT_EQ(caps.front(), 'A');
    EXPECT_EQ(caps.back(), letter - 2) << unit;
    EXPECT_EQ(t[3]["text"], std::string(1, static_cast<char>(letter - 1))) << unit;
    EXPECT_EQ(t[5]["text"], "___ \u00A0___");
  }
  // After the loop, last holds the value from the highest unit, 25.
  EXPECT_NEAR(last, 744, 1) << "unit 25's capital box";

  // Unit 18's word start as given; units 20 and 24 lower.
  const json s18 = sentences(18, 3);
  EXPECT_EQ(s18[0]["button"]["x"], 523);
  EXPECT_EQ(box(s18[0]["texts"][0]), (std::vector<double>{580, 331, 26, 29}));
  EXPECT_EQ(box(texts(18, 3)[3]), (std::vector<double>{577.05, 334.95, 171.9, 29}));
  for (auto [unit, buttonY] : {std::pair{20, 379.0}, {24, 386.0}}) {
    const json s = sentences(unit, 3);
    EXPECT_EQ(s[0]["button"]["x"], 567) << unit;
    EXPECT_EQ(s[0]["button"]["y"], buttonY) << unit;
    const json t = texts(unit, 3);
    // Texts 0 to 2 are the upper row and texts 3 and 4 the row to complete. The lower range is
    // wide enough for both pages, whose buttons differ by 7 points.
    for (std::size_t i = 0; i < 3; ++i) EXPECT_TRUE(t[i]["y"] >= 193.4 && t[i]["y"] <= 197.5) << unit << t[i].dump();
    for (std::size_t i = 3; i < 5; ++i) EXPECT_TRUE(t[i]["y"] >= 383.35 && t[i]["y"] <= 390.95) << unit << t[i].dump();
  }
  // Unit 25: x ends its word, so the printed part stands before the run.
  const json t25 = texts(25, 3);
  // Text 3 is the run and text 4 the printed part, so list order and reading order are opposite
  // here: the printed part starts at 608.8, left of the run at 634.05. The box of this page stands
  // at 635, on that run.
  EXPECT_EQ(box(t25[3]), (std::vector<double>{634.05, 424.95, 114.9, 29}));
  EXPECT_EQ(t25[4]["x"], 608.8);
}

TEST(StarterTables, TheTwoPicturesOfUnit26) {
  const ItemRecord& d = itemOf(26, 4, 0);
  EXPECT_EQ(setting(d, "setDropMCsXY"), json({{334.95, 82.45}, {563.45, 82.45}}));
  EXPECT_EQ(setting(d, "setDropMCsPercent"), json({0.99578857421875, 0.99578857421875}));
  // Two copies of each picture, so that either one can lie on both targets at once. The page test
  // does this with the first picture and reaches 3 of 4; with a single copy that wrong answer
  // could not be given.
  EXPECT_EQ(setting(d, "setDropMCsTimes"), json({2, 2}));
  EXPECT_EQ(setting(d, "setHitMCsXY"), json({{466.95, 304}, {664.95, 304}}));
  EXPECT_EQ(setting(d, "setHitMCsPercent"), json({1.00006103515625, 0.9916534423828125}));
  EXPECT_EQ(setting(d, "setHitMCsCheckButtonsXY"), json({{414.95, 324.95}, {612.95, 324.95}}));
  EXPECT_EQ(setting(d, "setAnswers"), json({1, 2}));
  EXPECT_EQ(setting(d, "background"), placed(false, 269.95, 304, 0));
  EXPECT_EQ(setting(d, "helpOn"), json({false, false}));
  EXPECT_EQ(setting(d, "addClickBG"), true);
  const ItemRecord& w = itemOf(26, 4, 1);
  EXPECT_EQ(setting(w, "rubrik"), record(370, 18));
  EXPECT_EQ(setting(w, "background"), record(270, 304));
  EXPECT_EQ(answersOf(w), (std::vector<std::vector<std::string>>{{"y"}, {"z"}}));
  const json s = setting(w, "addSentence");
  // The whole button object is compared, so a further key in it would fail too. Both buttons share
  // a y of 448 because the two words stand side by side in one row.
  EXPECT_EQ(s[0]["button"], json({{"x", 429}, {"y", 448}, {"scale", 1}}));
  EXPECT_EQ(s[1]["button"], json({{"x", 616}, {"y", 448}, {"scale", 1}}));
  EXPECT_EQ(s[0]["texts"][0]["x"], 480);
  EXPECT_EQ(s[1]["texts"][0]["x"], 680);
  const json t = setting(w, "customTexts");
  ASSERT_EQ(t.size(), 7u);
  for (const auto& text : t) EXPECT_TRUE(text["y"] >= 452.4 && text["y"] <= 455.5) << text.dump();
  expectBoxesOnBlanks(w, "Starter26 object 4");
}

TEST(StarterTables, TheAlphabetReview) {
  expectCases(starter(27), {{1, 1, kDisplay, std::nullopt},
                            {1, 2, kWrite, std::nullopt},
                            {1, 3, {"MatchingExercise", "ScoreBox"}, std::nullopt},
                            {1, 4, kAudioText, std::nullopt},
                            {1, 5, kWrite, std::nullopt},
                            {1, 6, kAudioText, std::nullopt}});
  // Object 1 shows the audio player's hint.
  const ItemRecord& display = itemOf(27, 1, 0);
  // The hint is in the arguments, as a nested list with one entry, and the text beside it is
  // empty. The displays of the letter pages have no arguments at all.
  EXPECT_EQ(display.args, json({{"notification", {{"audioPlayer"}}}, {"text", ""}}));
  EXPECT_EQ(setting(display, "rubrik"), placed(true, 398.5, 18, 1));
  EXPECT_EQ(setting(display, "background"), placed(true, 0, 151, 1));

  // Object 2: the letter grid.
  const ItemRecord& grid = itemOf(27, 2, 0);
  EXPECT_EQ(setting(grid, "rubrik"), record(464, 18));
  EXPECT_TRUE(setting(grid, "background").is_null());
  EXPECT_EQ(answersOf(grid), (std::vector<std::vector<std::string>>{
                                 {"D"}, {"f"}, {"g"}, {"H"}, {"m"}, {"p"}, {"q"}, {"t"}, {"w"}, {"y"}}));
  // Per sentence the box's x and y, then the button's x and y, in the order of the answers above.
  // The first row of the grid has one box because its other blank carries the worked "b".
  const std::vector<std::vector<double>> boxes{{592, 99, 541, 97},  {313, 160, 245, 156}, {457, 160, 389, 156},
                                               {594, 160, 540, 156}, {461, 219, 389, 215}, {744, 219, 676, 215},
                                               {313, 279, 245, 276}, {602, 279, 530, 276}, {458, 338, 390, 335},
                                               {665, 338, 598, 335}};
  const json sentences = setting(grid, "addSentence");
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    EXPECT_EQ(sentences[i]["texts"][0]["x"], boxes[i][0]);
    EXPECT_EQ(sentences[i]["texts"][0]["y"], boxes[i][1]);
    EXPECT_EQ(sentences[i]["texts"][0]["width"], 26);
    EXPECT_EQ(sentences[i]["button"]["x"], boxes[i][2]);
    EXPECT_EQ(sentences[i]["button"]["y"], boxes[i][3]);
    expectAnswerFormat(sentences[i]["texts"][0], 1, "Starter27 object 2");
  }
  const json texts = setting(grid, "customTexts");
  ASSERT_EQ(texts.size(), 38u);
  // The three counters cover 15 + 11 + 1 = 27 of the 38 texts. The other 11 are single printed
  // letters, one beside each blank, which go through the loop without being counted.
  int whole = 0, blanks = 0, worked = 0;
  std::set<double> rows;
  for (const auto& t : texts) {
    const std::string s = t["text"];
    // Brings all texts of a row to one height before they are collected: a blank is stored 0.35
    // higher than the printed letters and the worked letter 2.35 higher. The set must then hold
    // exactly five values, so a text off its row by any amount adds a sixth.
    rows.insert(t["y"].get<double>() + (s == "___" ? 0.35 : t["color"] == 0x00A4B7 ? 2.35 : 0));
    if (t["color"] == 0x00A4B7) {
      ++worked;
      EXPECT_EQ(s, "b");
    } else if (s == "___") {
      ++blanks;
    } else if (s.size() > 1) {
      ++whole;
      // size() counts bytes. A pair with a plain space is 3 bytes; a pair with a space and a
      // no-break space is 5, because U+00A0 takes two bytes in UTF-8: 1 + 1 + 2 + 1.
      const bool single = s == "U u" || s == "V v" || s == "X x";
      EXPECT_EQ(s.size(), single ? 3u : 5u) << s << ": a blank and a no-break space";
    }
    EXPECT_GE(t["x"].get<double>(), 284) << s;
    EXPECT_LE(t["x"].get<double>(), 815) << s;
  }
  EXPECT_EQ(whole, 15);
  EXPECT_EQ(blanks, 11) << "ten to write on and the worked one";
  EXPECT_EQ(worked, 1);
  EXPECT_EQ(rows, (std::set<double>{102.35, 162.75, 222.75, 282.75, 342.75}));
  expectBoxesOnBlanks(grid, "Starter27 object 2");
  expectTextStyles(grid, "Starter27 object 2");

  // Object 3: four groups of letters to join.
  const ItemRecord& join = itemOf(27, 3, 0);
  EXPECT_TRUE(join.args.is_null());
  EXPECT_EQ(setting(join, "rubrik"), placed(true, 458, 18, 1));
  EXPECT_EQ(setting(join, "background"), placed(true, 236, 57.45, 1));
  EXPECT_EQ(setting(join, "addClickBG"), true);
  // One list per end, naming the starts that belong to it, counted from 1: end 2 takes start 3 and
  // end 3 takes start 2. The page test joins by the same list.
  EXPECT_EQ(setting(join, "setAnswers"),
            json({{1}, {3}, {2}, {5}, {4}, {7}, {6}, {9}, {10}, {11}, {8}, {13}, {12}, {15}, {14}}));
  const json starts = setting(join, "setStartsXY"), ends = setting(join, "setEndsXY"),
             buttons = setting(join, "setEndsCheckButtonsXY");
  ASSERT_EQ(starts.size(), 15u);
  ASSERT_EQ(ends.size(), 15u);
  EXPECT_EQ(setting(join, "setStartsScale"), json(std::vector<double>(15, 0.75)));
  EXPECT_EQ(setting(join, "setEndsScale"), json(std::vector<double>(15, 0.75)));
  EXPECT_EQ(setting(join, "setEndsCheckButtonsScale"), json(std::vector<double>(15, 0.899993896484375)));
  EXPECT_EQ(starts[0], json({326.4, 141.2}));
  EXPECT_EQ(starts[2], json({423.45, 141.2}));
  EXPECT_EQ(ends[0], json({275.55, 193.45}));
  EXPECT_EQ(starts[3], json({584.45, 133.2}));
  EXPECT_EQ(starts[6], json({711.45, 133.2}));
  EXPECT_EQ(ends[14], json({704.3, 469}));
  // Half-open ranges of ends, counted from 0. Starts are grouped the same way, but the answers
  // count from 1, so an answer must be greater than the lower bound and may equal the upper one:
  // end 4 has index 3 and answer 5, inside 3 to 7.
  const std::vector<std::pair<int, int>> groups{{0, 3}, {3, 7}, {7, 11}, {11, 15}};
  const std::vector<double> buttonYs{250.5, 237.5, 529.5, 528.5};
  for (std::size_t g = 0; g < groups.size(); ++g)
    for (int e = groups[g].first; e < groups[g].second; ++e) {
      const int answer = setting(join, "setAnswers")[static_cast<std::size_t>(e)][0];
      EXPECT_TRUE(answer > groups[g].first && answer <= groups[g].second) << "end " << e + 1 << " in its group";
      const json& b = buttons[static_cast<std::size_t>(e)];
      const json& end = ends[static_cast<std::size_t>(e)];
      EXPECT_EQ(b[1], buttonYs[g]);
      EXPECT_NEAR(end[0].get<double>() - b[0].get<double>(), 20, 1);
      // y grows downwards, so a positive value means the button is under its end. The first one is
      // at 250.5 - 193.45 = 57.05 and the last at 528.5 - 469 = 59.5, close to the upper limit.
      const double below = b[1].get<double>() - end[1].get<double>();
      EXPECT_TRUE(below >= 47 && below <= 60) << below;
      EXPECT_LT(end[1].get<double>(), b[1].get<double>());
      EXPECT_GT(end[1].get<double>(), starts[static_cast<std::size_t>(answer - 1)][1].get<double>()) << "ends below starts";
    }

  // Object 5: words from their vowels.
  const ItemRecord& spell = itemOf(27, 5, 0);
  EXPECT_EQ(setting(spell, "rubrik"), record(418, 18));
  EXPECT_EQ(setting(spell, "background"), record(328, 51));
  const auto answers = answersOf(spell);
  ASSERT_EQ(answers.size(), 4u);
  // The lengths of the four words, one box per letter. A sentence is right when all its letters
  // are, which is why the score box counts 4 here.
  const std::vector<std::size_t> letters{3, 5, 7, 8};
  const std::string vowels = "eiou";
  const json s5 = setting(spell, "addSentence");
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(answers[i].size(), letters[i]);
    EXPECT_EQ(answers[i][0], std::string(1, vowels[i])) << "the word begins with its vowel";
    EXPECT_EQ(s5[i]["button"]["x"], i == 3 ? 494 : 495);
    for (std::size_t k = 0; k < s5[i]["texts"].size(); ++k) {
      expectAnswerFormat(s5[i]["texts"][k], 1, "Starter27 object 5");
      EXPECT_EQ(s5[i]["texts"][k]["width"], 26);
      // Boxes follow each other in steps of 45 from 548, each allowed to be a point off: the
      // eighth box of the last word is expected near 548 + 315 = 863.
      EXPECT_NEAR(s5[i]["texts"][k]["x"].get<double>(), 548 + 45.0 * static_cast<double>(k), 1);
    }
  }
  EXPECT_EQ(setting(spell, "customTexts").size(), 31u);
  expectBoxesOnBlanks(spell, "Starter27 object 5");
  expectTextStyles(spell, "Starter27 object 5");
}

TEST(StarterTables, TheColoursReview) {
  expectCases(starter(28), {{1, 1, {"KaraokeExercise"}, std::nullopt},
                            {1, 2, {"MatchingExercise", "ScoreBox"}, std::nullopt},
                            {1, 3, kPictures, std::nullopt},
                            {1, 4, {"ColorClickExercise"}, std::nullopt}});
  // Object 2: colour words to things.
  const ItemRecord& m = itemOf(28, 2, 0);
  EXPECT_EQ(setting(m, "rubrik"), placed(true, 458.5, 18, 1));
  EXPECT_EQ(setting(m, "background"), placed(true, 109.5, 70.45, 1));
  EXPECT_EQ(setting(m, "setStartsXY"), json({{452, 119}, {451, 259.8}, {451, 331.45}, {451, 399.4}, {451, 470.1}}));
  EXPECT_EQ(setting(m, "setEndsXY"),
            json({{755.4, 113.5}, {308.5, 291.5}, {709.5, 291}, {254.35, 483.45}, {782.45, 468.15}}));
  EXPECT_EQ(setting(m, "setEndsCheckButtonsXY"),
            json({{908.5, 95.5}, {116.5, 273.5}, {834.45, 271}, {63.5, 461.45}, {909.3, 449.45}}));
  EXPECT_EQ(setting(m, "setAnswers"), json({{4}, {2}, {1}, {5}, {3}}));
  EXPECT_EQ(setting(m, "setEndsCheckButtonsScale"), json(std::vector<double>(5, 0.899993896484375)));
  // Six words for five starts. The starts lie 13 to 16 points below the tops of their words, and
  // the second word, at 175.8, has none beside it: the starts jump from 119 to 259.8.
  const json words = setting(m, "customTexts");
  ASSERT_EQ(words.size(), 6u);
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(words[i]["x"], 435.75);
    // The expected value is computed, so it may differ from the stored one in the last bits of a
    // double; the tolerance covers that and nothing visible.
    EXPECT_NEAR(words[i]["y"].get<double>(), 105.8 + 70.0 * static_cast<double>(i), 1e-9);
    EXPECT_EQ(words[i]["width"], 152.55);
    EXPECT_EQ(words[i]["hAlign"], "center");
    EXPECT_EQ(words[i]["font"], kLight);
  }

  // Object 3: the cats over their colour words.
  const ObjectRecord& o3 = *starter(28).find(1, 3);
  const ItemRecord& d = o3.items[0];
  EXPECT_EQ(setting(d, "setDropMCsXY"), json({{50, 68}, {251, 68}, {458.5, 68}, {664.05, 68}, {866.45, 68}}));
  EXPECT_EQ(setting(d, "setDropMCsPercent"),
            json({0.982421875, 0.96453857421875, 0.927734375, 0.927734375, 0.96759033203125}));
  // Five copies of each of the five pictures, enough to put the same one on all targets.
  EXPECT_EQ(setting(d, "setDropMCsTimes"), json({5, 5, 5, 5, 5}));
  const json hits = setting(d, "setHitMCsXY"), hitButtons = setting(d, "setHitMCsCheckButtonsXY");
  EXPECT_EQ(hits, json({{464.9, 204.05}, {744.95, 204}, {168.85, 384}, {464.95, 384}, {744.95, 384}}));
  for (std::size_t k = 0; k < 5; ++k) {
    // The same offset as on the letter pages, 52 to the left and 21 down, with half a point of
    // play because the stored positions were not all rounded alike: the first pair of y values is
    // held to the same rule as the rest.
    EXPECT_NEAR(hits[k][0].get<double>() - hitButtons[k][0].get<double>(), 52, 0.5);
    EXPECT_NEAR(hitButtons[k][1].get<double>() - hits[k][1].get<double>(), 21, 0.5);
  }
  EXPECT_EQ(setting(d, "setHitMCsPercent"),
            json({1.00006103515625, 0.9916534423828125, 0.9916534423828125, 0.9916534423828125, 0.9916534423828125}));
  EXPECT_EQ(setting(d, "setAnswers"), json({1, 2, 3, 4, 5}));
  EXPECT_EQ(setting(d, "background"), placed(false, 168.95, 204, 0));
  EXPECT_EQ(setting(d, "rubrik"), placed(false, 369, 13.85, 0));
  const ItemRecord& w = o3.items[1];
  EXPECT_EQ(setting(w, "rubrik"), record(364, 18));
  EXPECT_EQ(setting(w, "background"), record(169, 204));
  const std::vector<std::vector<std::vector<double>>> boxes{{{484, 313}, {506, 313}},
                                                            {{761, 312}, {785, 312}},
                                                            {{191, 492}, {226, 492}},
                                                            {{464, 492}, {510, 492}},
                                                            {{778, 489}, {816, 489}, {843, 489}}};
  const std::vector<std::vector<double>> buttons{{392, 307}, {685, 309}, {97, 489}, {391, 489}, {690, 489}};
  const json sentences = setting(w, "addSentence");
  ASSERT_EQ(sentences.size(), 5u);
  for (std::size_t s = 0; s < 5; ++s) {
    EXPECT_EQ(sentences[s]["button"]["x"], buttons[s][0]);
    EXPECT_EQ(sentences[s]["button"]["y"], buttons[s][1]);
    ASSERT_EQ(sentences[s]["texts"].size(), boxes[s].size());
    for (std::size_t b = 0; b < boxes[s].size(); ++b) {
      EXPECT_EQ(sentences[s]["texts"][b]["x"], boxes[s][b][0]);
      EXPECT_EQ(sentences[s]["texts"][b]["y"], boxes[s][b][1]);
      expectAnswerFormat(sentences[s]["texts"][b], 1, "Starter28 object 3");
    }
  }
  // The answers are the missing letters of each colour word, read from its texts.
  const json texts = setting(w, "customTexts");
  ASSERT_EQ(texts.size(), 22u);
  EXPECT_EQ(texts[0]["x"], 154.9);
  EXPECT_EQ(texts[0]["y"], 315.35);
  // How many texts make up each phrase. Together with the five texts before them this gives 5 + 4
  // + 3 + 3 + 3 + 4 = 22, the size asserted above, so the index at cannot run past the end.
  const std::vector<int> perSentence{4, 3, 3, 3, 4};
  std::size_t at = 5;
  // More names than the five phrases need, so the check asks for a real colour word and does not
  // fix which one belongs to which cat.
  const std::set<std::string> colours{"green", "blue", "pink", "purple", "yellow", "red", "brown", "orange"};
  for (std::size_t s = 0; s < 5; ++s) {
    std::string phrase;
    for (int k = 0; k < perSentence[s]; ++k) phrase += texts[at++]["text"].get<std::string>();
    // "a" + the colour word with "__" per missing letter + "cat".
    ASSERT_EQ(phrase.substr(0, 1), "a");
    ASSERT_EQ(phrase.substr(phrase.size() - 3), "cat");
    // Cuts the leading "a" and the final "cat", 1 + 3 characters. The spaces before "cat" and the
    // no-break spaces have to go before the letters are counted, or the filled word would not
    // match a plain colour name.
    std::string word = phrase.substr(1, phrase.size() - 4);
    while (!word.empty() && word.back() == ' ') word.pop_back();
    // No-break spaces may space a word's letters out to its boxes; they are no letter.
    for (std::size_t nb = word.find("\u00A0"); nb != std::string::npos; nb = word.find("\u00A0"))
      word.erase(nb, std::string("\u00A0").size());
    std::string filled;
    std::size_t letter = 0;
    // Two underscores stand for one missing letter, and the extra step of i skips the second. A
    // word printed as gr____n with the answers e and e would become "green": two gaps, two letters
    // taken, the rest copied.
    for (std::size_t i = 0; i < word.size(); ++i)
      if (word.compare(i, 2, "__") == 0) {
        filled += sentences[s]["texts"][letter++]["answers"][0].get<std::string>();
        ++i;
      } else {
        filled += word[i];
      }
    // All boxes of the sentence must have been used, so a box without a gap in the printed word
    // fails although the word itself came out right.
    EXPECT_EQ(letter, boxes[s].size()) << phrase;
    EXPECT_TRUE(colours.count(filled)) << phrase << " makes " << filled;
  }
  // Every text was read, so no phrase is longer than its count says.
  EXPECT_EQ(at, 22u);
  expectBoxesOnBlanks(w, "Starter28 object 3");
  EXPECT_EQ(o3.items[2].args, json({{"exercises", {"write", "pictures"}}}));

  // Object 4: colour by the legend.
  const ItemRecord& c = itemOf(28, 4, 0);
  EXPECT_TRUE(c.args.is_null());
  EXPECT_EQ(setting(c, "rubrik"), placed(true, 457, 16.35, 1));
  EXPECT_EQ(setting(c, "background"), placed(true, 302, 7.8, 1));
  // These four settings must be absent, not merely false, so that the exercise runs with whatever
  // it does by default.
  EXPECT_TRUE(setting(c, "free").is_null());
  EXPECT_TRUE(setting(c, "colorGroups").is_null());
  EXPECT_TRUE(setting(c, "initialObjAlpha").is_null());
  EXPECT_TRUE(setting(c, "forceBravo").is_null());
  // Per region its x and y and the number of the swatch it takes, counted from 1 in palette order.
  // The page test taps the swatches in this same order of regions.
  const std::vector<std::tuple<double, double, int>> regions{
      {302, 9, 2},         {302, 212.05, 4},  {323.85, 90.4, 2},    {481.35, 156.2, 5}, {425.85, 309.15, 6},
      {536.85, 363.2, 6}, {304, 356.8, 4},   {548.65, 285.95, 1},  {575.55, 395.05, 3}, {323.85, 323.7, 5},
      {628.25, 118.4, 4}};
  const json items = setting(c, "addColorItem");
  ASSERT_EQ(items.size(), regions.size());
  for (std::size_t i = 0; i < regions.size(); ++i) {
    const auto [x, y, swatch] = regions[i];
    EXPECT_EQ(items[i], json({{"id", i + 1}, {"x", x}, {"y", y}, {"scale", 1}, {"answer", {swatch}}})) << i + 1;
  }
  const json palette = setting(c, "setColorPalette");
  EXPECT_EQ(palette[0], json({{"x", 877.45}, {"y", 97.15}, {"width", 76}, {"height", 374}}));
  const std::vector<std::uint32_t> codes{0xFFFF00, 0x0072BC, 0xFF66CC, 0x33A700, 0xE30013, 0xFF9900};
  ASSERT_EQ(palette[1].size(), 6u);
  for (std::size_t k = 0; k < 6; ++k) {
    const json& s = palette[1][k];
    EXPECT_EQ(s["code"], codes[k]);
    EXPECT_EQ(s["id"], k + 1);
    // The first swatch stands one point further left than the other five, while the vertical steps
    // of 60 are even.
    EXPECT_EQ(s["x"], k == 0 ? 7.5 : 8.5);
    EXPECT_NEAR(s["y"].get<double>(), 12.95 + 60.0 * static_cast<double>(k), 1e-9);
    EXPECT_EQ(s["width"], 47.5);
    EXPECT_EQ(s["height"], 47.5);
  }
  // The legend: numbers 1 to 6 in red, right aligned; the words name swatches 5, 3, 2,
  // 4, 1 and 6.
  const json legend = setting(c, "customTexts");
  ASSERT_EQ(legend.size(), 12u);
  const std::vector<std::string> names{"red", "pink", "blue", "green", "yellow", "orange"};
  for (std::size_t n = 0; n < 6; ++n) {
    // Numbers and names alternate in the list, number n at index 2n and its name right after it,
    // and the two share a y. The whole record is compared, so every style key is fixed as well as
    // the text.
    const json& number = legend[2 * n];
    const json& name = legend[2 * n + 1];
    const double y = 167.45 + 50.0 * static_cast<double>(n);
    EXPECT_EQ(number, json({{"text", std::to_string(n + 1)}, {"x", 55.95}, {"y", y}, {"width", 69.4}, {"height", 41.45},
                            {"font", kBold}, {"size", 26}, {"color", 0xE73132}, {"bold", true}, {"hAlign", "right"},
                            {"vAlign", "center"}}));
    EXPECT_EQ(name, json({{"text", names[n]}, {"x", 135.55}, {"y", y}, {"width", 109.8}, {"height", 40.65},
                          {"font", kLight}, {"size", 26}, {"color", 0}, {"bold", false}, {"hAlign", "left"},
                          {"vAlign", "center"}}));
  }
}

TEST(StarterTables, TheNumbersReview) {
  expectCases(starter(29), {{1, 1, kAudioText, std::nullopt},
                            {1, 2, {"MatchingExercise", "ScoreBox"}, std::nullopt},
                            {1, 3, kWrite, std::nullopt},
                            {1, 4, kAudioText, std::nullopt}});
  const ItemRecord& m = itemOf(29, 2, 0);
  EXPECT_EQ(setting(m, "rubrik"), placed(true, 458.5, 18, 1));
  EXPECT_EQ(setting(m, "background"), placed(true, 213.95, 58.45, 1));
  const json starts = setting(m, "setStartsXY");
  ASSERT_EQ(starts.size(), 9u);
  const std::vector<double> startYs{89, 138.8, 188.45, 240.4, 338.1, 390.1, 442.1, 490.1, 537.1};
  // Only the first start is a point further right. The heights are listed one by one because they
  // follow the words unevenly, with a gap between 240.4 and 338.1.
  for (std::size_t i = 0; i < 9; ++i) EXPECT_EQ(starts[i], json({i == 0 ? 451 : 450, startYs[i]}));
  EXPECT_EQ(setting(m, "setEndsXY"), json({{641.4, 94.1},
                                           {305.45, 209.1},
                                           {695.5, 209.1},
                                           {349.3, 319.1},
                                           {640.45, 319.1},
                                           {320.45, 419.1},
                                           {694.45, 419.1},
                                           {352.45, 534.1},
                                           {642.45, 536.1}}));
  EXPECT_EQ(setting(m, "setEndsCheckButtonsXY"), json({{744.5, 73.1},
                                                       {167.5, 194.1},
                                                       {798.45, 190.1},
                                                       {213.5, 298.45},
                                                       {742.3, 297.45},
                                                       {183.3, 400.45},
                                                       {796.3, 400.45},
                                                       {214.3, 520.45},
                                                       {743.3, 517.45}}));
  EXPECT_EQ(setting(m, "setAnswers"), json({{7}, {3}, {9}, {1}, {4}, {5}, {6}, {2}, {8}}));
  // Ten number words, not in counting order, one of each.
  const json words = setting(m, "customTexts");
  // Ten words but nine starts: the fifth word, at 275.8, has no start beside it, which is the gap
  // in the list of heights above.
  ASSERT_EQ(words.size(), 10u);
  std::set<std::string> seen;
  std::vector<std::string> order;
  for (std::size_t i = 0; i < 10; ++i) {
    // In steps of 50, but the fourth a point lower.
    EXPECT_NEAR(words[i]["y"].get<double>(), 75.8 + 50.0 * static_cast<double>(i) + (i == 3 ? 1 : 0), 1e-9);
    EXPECT_EQ(words[i]["x"], 435.75);
    seen.insert(words[i]["text"]);
    order.push_back(words[i]["text"]);
  }
  // Ten texts that fill a set of ten different names must each occur once, so this also rules out
  // a repeated word. The next line then makes sure the order is not simply the counting order, in
  // which the joins would be too easy to foresee.
  EXPECT_EQ(seen, (std::set<std::string>{"one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten"}));
  EXPECT_NE(order, (std::vector<std::string>{"one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten"}));

  // Object 3: numerals and number words.
  const ItemRecord& w = itemOf(29, 3, 0);
  EXPECT_EQ(setting(w, "rubrik"), record(418, 18));
  EXPECT_EQ(setting(w, "background"), record(307, 48));
  EXPECT_EQ(answersOf(w), (std::vector<std::vector<std::string>>{{"1", "one"},
                                                                 {"2", "two"},
                                                                 {"4", "four"},
                                                                 {"6", "six"},
                                                                 {"10", "ten"},
                                                                 {"7", "seven"},
                                                                 {"9", "nine"},
                                                                 {"8", "eight"}}));
  // Per sentence: x and y of the numeral's box, x, y and width of the word's box, then x and y of
  // the button. The numeral's width is not listed, being 26 throughout.
  const std::vector<std::vector<double>> rows{{628, 102, 677, 102, 79, 575, 98},   {288, 202, 338, 202, 78, 236, 201},
                                              {629, 203, 674, 203, 83, 575, 202},  {289, 312, 335, 313, 83, 236, 309},
                                              {629, 311, 674, 309, 86, 575, 309},  {289, 421, 335, 422, 83, 236, 418},
                                              {629, 420, 674, 418, 86, 575, 418},  {629, 507, 674, 506, 86, 575, 505}};
  const json sentences = setting(w, "addSentence");
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const json& numeral = sentences[i]["texts"][0];
    const json& word = sentences[i]["texts"][1];
    EXPECT_EQ(numeral["x"], rows[i][0]);
    EXPECT_EQ(numeral["y"], rows[i][1]);
    EXPECT_EQ(numeral["width"], 26);
    EXPECT_EQ(word["x"], rows[i][2]);
    EXPECT_EQ(word["y"], rows[i][3]);
    EXPECT_EQ(word["width"], rows[i][4]);
    EXPECT_EQ(sentences[i]["button"]["x"], rows[i][5]);
    EXPECT_EQ(sentences[i]["button"]["y"], rows[i][6]);
    expectAnswerFormat(numeral, 8, "Starter29 object 3");
    expectAnswerFormat(word, 8, "Starter29 object 3");
  }
  const json texts = setting(w, "customTexts");
  ASSERT_EQ(texts.size(), 10u);
  // Nine lines of blanks for eight sentences; the remaining one carries the worked example. Each
  // line is one text with a short run for the numeral and a long one for the word, so both boxes
  // of a sentence find their blank in the same text.
  for (std::size_t i = 0; i < 9; ++i) {
    EXPECT_EQ(texts[i]["text"], "___ \u00A0\u00A0_________");
    EXPECT_EQ(texts[i]["width"], i == 0 ? 187.4 : 205.4);
    EXPECT_TRUE(texts[i]["x"] == 283.55 || texts[i]["x"] == 623.55);
  }
  EXPECT_EQ(texts[9]["color"], 0x00A4B7) << "the worked example last";
  expectBoxesOnBlanks(w, "Starter29 object 3");
  expectTextStyles(w, "Starter29 object 3");
}

TEST(StarterTables, TheDemoCirclePicturesPrintTheLetterUnderEveryRightArea) {
  // Each circle's picture prints its rows: the page's letter under each right area and
  // nowhere else, every letter inside a wrong area of its row.
  std::vector<std::tuple<int, int, std::string, std::string>> circles;
  // The caption supplies the two letters to look for: "Aa" gives "A" and "a". Unit 26 is added by
  // hand because its two letters are different ones, "Y" and "z".
  for (const auto& p : letterPages())
    if (p.circle) circles.push_back({p.unit, 2, p.caption.substr(0, 1), p.caption.substr(1, 1)});
  circles.push_back({26, 3, "Y", "z"});
  for (const auto& [unit, obj, upper, lower] : circles) {
    const std::string where = "Starter" + std::to_string(unit);
    ExercisePosition at;
    at.unitType = "starter";
    at.unitNo = unit;
    at.partNo = 1;
    at.objNo = obj;
    AssetDeclarations out;
    declareDemoObject(starter(unit), *starter(unit).find(1, obj), at, out);
    // Points into out.pictures, so out must stay alive and unchanged while bg is used. It is
    // declared inside the loop for this reason and gets filled afresh for each page.
    const DeclaredPicture* bg = nullptr;
    for (const auto& d : out.pictures)
      if (d.folder == ExerciseBase::objectFolder(at) && d.name == "circle_BG") bg = &d;
    ASSERT_TRUE(bg) << where;
    const ItemRecord& c = itemOf(unit, obj, 0);
    const double bx = setting(c, "background")["x"], by = setting(c, "background")["y"];
    const json areas = setting(c, "addObject");
    // Tests a letter's middle against an area in page coordinates. The height is widened by 4
    // points at both ends, since the letters need not sit exactly level with the areas; the width
    // is not, so a letter beside an area does not count as in it.
    auto inside = [](const json& a, double x, double y) {
      return x >= a["x"].get<double>() && x <= a["x"].get<double>() + a["width"].get<double>() &&
             y >= a["y"].get<double>() - 4 && y <= a["y"].get<double>() + a["height"].get<double>() + 4;
    };
    int found = 0;
    for (const auto& t : bg->texts) {
      // The letters' positions are relative to the picture, so the background's place on the page
      // is added before they are compared with the areas.
      const double x = bx + t.x + t.width / 2.0, y = by + t.y + t.height / 2.0;
      bool right = false, wrong = false;
      // The areas overlap on purpose: a right area lies over the long wrong area of its row, so a
      // letter to be circled sets both flags. That is why wrong is expected for all letters below,
      // while right must agree with the letter being the page's.
      for (const auto& a : areas) (a["answer"].get<bool>() ? right : wrong) |= inside(a, x, y);
      const bool letter = t.text == upper || t.text == lower;
      EXPECT_EQ(letter, right) << where << ": \"" << t.text << "\" at " << x << ", " << y;
      EXPECT_TRUE(wrong) << where << ": \"" << t.text << "\" outside its row";
      found += letter;
    }
    int rights = 0;
    for (const auto& a : areas) rights += a["answer"].get<bool>();
    // Closes the gap the loop leaves: a right area with no letter printed under it would raise no
    // failure above, but it makes the two counts differ.
    EXPECT_EQ(found, rights) << where;
  }
}

namespace {

using Box = std::array<double, 4>;  // x, y, width, height
using Window = std::pair<double, double>;

// One setKaraokeTexts entry as its parts.
struct Line {
  // The fields follow the order of the entry, which is a plain array of eleven values without
  // names: text, x, y, width, height, font, size, colour, bold, horizontal and vertical alignment.
  std::string text;
  Box box;
  std::string font;
  double size;
  std::uint32_t color;
  bool bold;
  std::string hAlign, vAlign;
};
std::vector<Line> linesOf(const ItemRecord& k) {
  std::vector<Line> out;
  for (const auto& t : setting(k, "setKaraokeTexts")) {
    EXPECT_EQ(t.size(), 11u) << t.dump();
    // Reads by position, so two values swapped in a table would turn up here as a wrong field or,
    // when the types do not fit, as an exception from the json conversion.
    out.push_back({t[0], {t[1], t[2], t[3], t[4]}, t[5], t[6], t[7], t[8], t[9], t[10]});
  }
  return out;
}
// The key is a parameter because the scroll stops store their windows in the same shape: a list
// per text or stop, holding pairs of start and end in milliseconds.
std::vector<std::vector<Window>> windowsOf(const ItemRecord& k, const std::string& key = "setKaraokeTimes") {
  std::vector<std::vector<Window>> out;
  for (const auto& line : setting(k, key)) {
    out.emplace_back();
    for (const auto& w : line) out.back().push_back({w[0], w[1]});
  }
  return out;
}

// What the demo folder of a case holds.
AssetDeclarations declared(int unit, int obj) {
  // The position names the folder that the declarations are filed under. folderOf builds the same
  // position, so the two must be kept alike, or the lookups by folder find nothing.
  ExercisePosition at;
  at.unitType = "starter";
  at.unitNo = unit;
  at.partNo = 1;
  at.objNo = obj;
  AssetDeclarations out;
  declareDemoObject(starter(unit), *starter(unit).find(1, obj), at, out);
  return out;
}
std::string folderOf(int unit, int obj) {
  ExercisePosition at;
  at.unitType = "starter";
  at.unitNo = unit;
  at.partNo = 1;
  at.objNo = obj;
  return ExerciseBase::objectFolder(at);
}

// The karaoke objects of the hello page as listed: per object its placement, its
// boxes, the look of its texts and the windows given.
struct KaraokeCase {
  int obj;
  std::string kind, font;
  json rubrik, background;
  std::vector<Box> boxes;
  std::string textFont;
  double size;
  std::string hAlign;
  // The number of windows is the same for all texts of one object: the song has 2, because it is
  // sung through twice, and the other three objects have 1.
  std::size_t windowsPerText;
  // Windows given, by text (0-based) and window index.
  std::vector<std::tuple<std::size_t, std::size_t, Window>> given;
};

const std::vector<KaraokeCase>& helloCases() {
  const std::string kg = "KG Fall For You";
  static const std::vector<KaraokeCase> c{
      {1, "KaraokeScrollExercise", kg, placed(false, 0, 0, 0), placed(true, 0, 0, 1),
       {{619.45, 117.5, 186, 42.9}, {324.95, 188.05, 186, 42.9}, {358.9, 332.4, 304.05, 88.3}}, kg, 30, "center", 1,
       {{0, 0, {8226, 10500}}, {1, 0, {12267, 14713}}, {2, 0, {20783, 26744}}}},
      {2, "KaraokeExercise", kg, placed(true, 447, 18, 1), placed(true, 62, 98.95, 1),
       {{162.95, 103.05, 186, 42.9}, {457.45, 103.05, 131.5, 42.9}, {710.7, 103.05, 131.5, 42.9}}, kg, 30, "center", 1,
       {{0, 0, {5288, 7446}}, {1, 0, {9249, 10330}}, {2, 0, {12100, 13126}}}},
      {3, "KaraokeExercise", kLight, placed(true, 401, 18, 1), placed(true, 0, 138.95, 1),
       {{134.95, 223.05, 331, 45.95}, {134.95, 268.05, 331, 45.95}, {134.95, 313.05, 331, 45.95},
        {134.95, 358.05, 331, 45.95}, {614.95, 223.05, 331, 45.95}, {614.95, 268.05, 331, 45.95},
        {614.95, 313.05, 331, 45.95}, {614.95, 358.05, 331, 45.95}},
       kLight, 28, "left", 2,
       {{0, 0, {14712, 18860}}, {7, 0, {38218, 40635}}, {0, 1, {49000, 52990}}, {7, 1, {72674, 74629}}}},
      {4, "KaraokeExercise", kg, placed(true, 405, 18, 1), placed(true, 87, 108.95, 1),
       {{121.95, 116.05, 312, 42.9}, {718.45, 116.05, 193.5, 42.9}}, kg, 30, "center", 1,
       {{0, 0, {5986, 8248}}, {1, 0, {9972, 11328}}}},
  };
  return c;
}

// Every window of every line lies before the next window of the same line, and the
// lines are sung in their order: window k of line i+1 starts once window k of line i
// has ended.
void expectSungInOrder(const std::vector<std::vector<Window>>& w, const std::string& where) {
  // Lines may have different numbers of windows; a pass that the next line lacks is simply not
  // compared. Two lines may touch, one starting at the moment the other ends, but windows of the
  // same line must leave a gap.
  for (std::size_t i = 0; i < w.size(); ++i)
    for (std::size_t k = 0; k < w[i].size(); ++k) {
      EXPECT_LT(w[i][k].first, w[i][k].second) << where << " line " << i + 1;
      if (k + 1 < w[i].size()) EXPECT_LT(w[i][k].second, w[i][k + 1].first) << where << " line " << i + 1;
      if (i + 1 < w.size() && k < w[i + 1].size())
        EXPECT_GE(w[i + 1][k].first, w[i][k].second) << where << " lines " << i + 1 << " and " << i + 2 << ", pass " << k + 1;
    }
}

}  // namespace

TEST(StarterTables, TheHelloPageIsFourKaraokeObjects) {
  expectCases(starter(1), {{1, 1, {"MyScrollPane", "KaraokeScrollExercise"}, std::nullopt},
                           {1, 2, {"KaraokeExercise"}, std::nullopt},
                           {1, 3, {"KaraokeExercise"}, std::nullopt},
                           {1, 4, {"KaraokeExercise"}, std::nullopt}});
  for (const auto& c : helloCases()) {
    const std::string where = "Starter1 object " + std::to_string(c.obj);
    SCOPED_TRACE(where);
    const ObjectRecord& o = *starter(1).find(1, c.obj);
    // The exercise is the last item: object 1 lists its scroll pane before it, and the other
    // objects have nothing else.
    const ItemRecord& k = o.items.back();
    ASSERT_EQ(k.kind, c.kind);
    EXPECT_EQ(k.args["font"], c.font);
    EXPECT_EQ(k.args["notification"], json::parse(R"([["audioPlayer"]])"));
    EXPECT_EQ(k.args["text"], "");
    EXPECT_EQ(setting(k, "rubrik"), c.rubrik);
    EXPECT_EQ(setting(k, "background"), c.background);
    // Index 2 of the format for a lit text is its colour; index 0 is the font, as the check of
    // unit 29 shows.
    EXPECT_EQ(setting(k, "setAfterFormat")[2], 0x0000FF);
    const auto lines = linesOf(k);
    ASSERT_EQ(lines.size(), c.boxes.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_EQ(lines[i].box, c.boxes[i]) << "text " << i + 1;
      EXPECT_EQ(lines[i].font, c.textFont);
      EXPECT_EQ(lines[i].size, c.size);
      EXPECT_EQ(lines[i].color, 0u);
      EXPECT_FALSE(lines[i].bold);
      EXPECT_EQ(lines[i].hAlign, c.hAlign);
      EXPECT_EQ(lines[i].vAlign, "center");
      EXPECT_FALSE(lines[i].text.empty());
    }
    const auto windows = windowsOf(k);
    // Has to hold before the windows are read by text number, and a text without a window list
    // could not be lit by the page audio.
    ASSERT_EQ(windows.size(), lines.size()) << "one window list per text";
    for (const auto& w : windows) EXPECT_EQ(w.size(), c.windowsPerText);
    for (const auto& [text, index, window] : c.given) EXPECT_EQ(windows.at(text).at(index), window) << "text " << text + 1;
    expectSungInOrder(windows, where);
  }
  // Object 1 scrolls in a pane over the whole page, the third bubble with a question
  // on two lines.
  const ObjectRecord& o1 = *starter(1).find(1, 1);
  EXPECT_EQ(o1.items[0].args, json({{"x", 0}, {"y", 0}, {"width", 1024}, {"height", 582}}));
  const ItemRecord& scroll = o1.items[1];
  // The exercise finds its pane by id, and the pane stands before it in the list. The page test
  // also sees that the pane is not counted among the page's exercises.
  EXPECT_EQ(scroll.args["pane"], o1.items[0].id);
  EXPECT_EQ(setting(scroll, "setScrollYs"), json({0, 320}));
  // One list of windows per stop. The top holds until 17920 and the lower stop from 17930 to
  // 27300, then the top again. In the 10 ms between, no stop applies and the pane stays where it
  // was: the page test sees it still at 0 at 17925 and at 320 once 17935 is reached.
  EXPECT_EQ(windowsOf(scroll, "setScrollTimes"),
            (std::vector<std::vector<Window>>{{{0, 17920}, {27300, 31582}}, {{17930, 27300}}}));
  const auto bubbles = linesOf(scroll);
  EXPECT_NE(bubbles[2].text.find("<br>"), std::string::npos);
  EXPECT_NE(bubbles[2].text.find('?'), std::string::npos);
  // Object 4: the learner's answer is left open.
  EXPECT_NE(linesOf(itemOf(1, 4, 0))[1].text.find("..."), std::string::npos);
}

// The listening objects of the reviews: audio texts (words lit by the page audio, click
// areas that play one word) and the colour song.
TEST(StarterTables, TheReviewsListeningObjectsAsListed) {
  struct AudioTextCase {
    int unit, obj;
    std::pair<double, double> background;
    std::vector<Box> areas;
    // One list per click area, naming the texts it lights, counted from 1. The page tests count
    // from 0, so {3, 4} for unit 27's second area is their {2, 3}.
    std::vector<std::vector<int>> links;
  };
  std::vector<Box> vowelAreas, articleAreas, numberAreas;
  // The four areas repeat the places of the four lines, 40 points apart, and are narrower than the
  // 169.6 of the texts.
  for (int k = 0; k < 4; ++k) vowelAreas.push_back({551.35, 256.95 + 40.0 * k, 125, 36});
  const std::vector<double> articleWidths{79, 90, 91, 103};
  for (int k = 0; k < 4; ++k) articleAreas.push_back({480.95, 135.95 + 100.0 * k, articleWidths[k], 39});
  const std::vector<AudioTextCase> cases{
      {27, 4, {108, 18}, vowelAreas, {{1}, {2}, {3}, {4}}},
      {27, 6, {108, 20}, articleAreas, {{1, 2}, {3, 4}, {5, 6}, {7, 8}}},
      {29, 1, {0, 18}, {}, {{1}, {2}, {3}, {4}, {5}, {6}, {7}, {8}, {9}, {10}}},
      {29, 4, {125, 20},
       {{257.95, 154, 100, 39}, {703.95, 154, 110, 39}, {248.95, 271, 100, 39}, {703.95, 271, 102, 39},
        {248.95, 394, 116, 39}, {703.95, 394, 133, 39}},
       {{1}, {2, 3}, {4}, {5, 6}, {7}, {8, 9}}},
  };
  for (const auto& c : cases) {
    const std::string where = "Starter" + std::to_string(c.unit) + " object " + std::to_string(c.obj);
    SCOPED_TRACE(where);
    const ItemRecord& a = itemOf(c.unit, c.obj, 0);
    ASSERT_EQ(a.kind, "AudioTextExercise");
    EXPECT_EQ(a.args["notification"], json::parse(R"([["audioPlayer"]])"));
    EXPECT_EQ(a.args["text"], "");
    // Here the setting is absent, unlike object 1 of the hello page, which has the record with its
    // flag off. The demo folder check has to cope with both.
    EXPECT_TRUE(setting(a, "rubrik").is_null()) << "no rubric";
    EXPECT_EQ(setting(a, "background"), placed(true, c.background.first, c.background.second, 1));
    EXPECT_EQ(setting(a, "setAfterFormat")[2], 0x0000FF);
    EXPECT_EQ(setting(a, "connectClickAreasWithTexts"), json(c.links));
    const json xy = setting(a, "setClickAreasXY"), wh = setting(a, "setClickAreasDimensions");
    ASSERT_EQ(xy.size(), c.links.size());
    ASSERT_EQ(wh.size(), c.links.size());
    // Runs over the listed areas, so for unit 29's first object, whose list is empty, nothing is
    // compared here; its ten areas are checked against their words further down.
    for (std::size_t j = 0; j < c.areas.size(); ++j)
      EXPECT_EQ((Box{xy[j][0], xy[j][1], wh[j][0], wh[j][1]}), c.areas[j]) << "area " << j + 1;
    // Texts linked to one area share their windows.
    const auto windows = windowsOf(a);
    // Gives every text its list of windows, which makes the lookups by link in the next loop valid
    // as long as the links name existing texts.
    ASSERT_EQ(windows.size(), linesOf(a).size());
    for (const auto& l : c.links)
      for (int t : l) EXPECT_EQ(windows[static_cast<std::size_t>(t - 1)], windows[static_cast<std::size_t>(l[0] - 1)]);
  }

  // The vowel chant: four identical lines, each lit once a round, four rounds.
  {
    const auto lines = linesOf(itemOf(27, 4, 0));
    ASSERT_EQ(lines.size(), 4u);
    for (std::size_t k = 0; k < 4; ++k) {
      EXPECT_EQ(lines[k].text, "a \u00A0e \u00A0i \u00A0o \u00A0u");
      EXPECT_EQ(lines[k].box, (Box{551.35, 256.95 + 40.0 * static_cast<double>(k), 169.6, 39.95}));
      EXPECT_EQ(lines[k].font, kLight);
      EXPECT_EQ(lines[k].size, 26);
      EXPECT_EQ(lines[k].color, 0u);
      EXPECT_EQ(lines[k].hAlign, "left");
    }
    const auto w = windowsOf(itemOf(27, 4, 0));
    EXPECT_EQ(w[0], (std::vector<Window>{{10106, 13474}, {29327, 32654}, {53300, 56647}, {72527, 75855}}));
    EXPECT_EQ(w[3], (std::vector<Window>{{24515, 27897}, {43730, 47050}, {67715, 71029}, {86868, 90200}}));
    for (const auto& line : w) EXPECT_EQ(line.size(), 4u);
    expectSungInOrder(w, "the vowel chant");
  }
  // The articles: grey "a" or "an" (the one the word takes) before a black word.
  {
    const auto lines = linesOf(itemOf(27, 6, 0));
    ASSERT_EQ(lines.size(), 8u);
    const std::vector<std::vector<Window>> rows{{{7847, 8666}}, {{10803, 11634}}, {{13710, 14730}}, {{16762, 17724}}};
    const auto w = windowsOf(itemOf(27, 6, 0));
    for (std::size_t r = 0; r < 4; ++r) {
      // Two texts per row, the article at the even index and its noun after it. Their common y is
      // what makes them one row.
      const Line &article = lines[2 * r], &noun = lines[2 * r + 1];
      const double y = 136 + 100.0 * static_cast<double>(r);
      EXPECT_EQ(article.text, r < 2 ? "a" : "an");
      // Both sides must agree: "an" before a noun that starts with a vowel letter and "a" before
      // any other. The first two rows have "a" and the last two "an", so both directions are met.
      EXPECT_EQ(std::string("aeiou").find(noun.text[0]) != std::string::npos, article.text == "an") << noun.text;
      EXPECT_EQ(article.box, (Box{480.95, y, 70, 45.95}));
      EXPECT_EQ(noun.box, (Box{r < 2 ? 511.95 : 526.95, y, 122, 45.95}));
      EXPECT_EQ(article.color, 0x969696u);
      EXPECT_EQ(noun.color, 0u);
      for (const Line* l : {&article, &noun}) {
        EXPECT_EQ(l->font, kLight);
        EXPECT_EQ(l->size, 28);
        EXPECT_EQ(l->hAlign, "left");
      }
      // The article's windows alone are compared, because the loop over the links has already
      // shown that the noun has the same ones.
      EXPECT_EQ(w[2 * r], rows[r]);
    }
  }
  // The number words: one to ten in grey bold, one window each in two runs of five;
  // words 9 and 10 overlap by 20 ms and no others do.
  {
    const ItemRecord& a = itemOf(29, 1, 0);
    const auto lines = linesOf(a);
    const std::vector<std::string> words{"one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten"};
    ASSERT_EQ(lines.size(), 10u);
    const json xy = setting(a, "setClickAreasXY"), wh = setting(a, "setClickAreasDimensions");
    for (std::size_t i = 0; i < 10; ++i) {
      EXPECT_EQ(lines[i].text, words[i]);
      EXPECT_EQ(lines[i].font, kBold);
      EXPECT_EQ(lines[i].size, 28);
      EXPECT_EQ(lines[i].color, 0x969696u);
      EXPECT_EQ(lines[i].hAlign, "center");
      EXPECT_EQ(lines[i].box[3], 45.95);
      EXPECT_GE(lines[i].box[2], 56.95);
      EXPECT_LE(lines[i].box[2], 88.5);
      // Its area within a few points of it.
      EXPECT_NEAR(xy[i][0].get<double>(), lines[i].box[0], 3) << words[i];
      EXPECT_NEAR(xy[i][1].get<double>(), lines[i].box[1], 3) << words[i];
      EXPECT_EQ(wh[i][1], 39);
      EXPECT_GE(wh[i][0].get<double>(), 57);
      EXPECT_LE(wh[i][0].get<double>(), 80);
    }
    EXPECT_EQ((std::array<double, 2>{lines[0].box[0], lines[0].box[1]}), (std::array<double, 2>{445.45, 345.95}));
    EXPECT_EQ((std::array<double, 2>{lines[4].box[0], lines[4].box[1]}), (std::array<double, 2>{97, 482}));
    EXPECT_EQ((std::array<double, 2>{lines[9].box[0], lines[9].box[1]}), (std::array<double, 2>{839.45, 484.45}));
    EXPECT_EQ(xy[0], json({445.95, 346.4}));
    EXPECT_EQ(wh[0][0], 57);
    EXPECT_EQ(xy[9], json({839.95, 484.9}));
    EXPECT_EQ(wh[9][0], 57);
    const auto w = windowsOf(a);
    EXPECT_EQ(w[0], (std::vector<Window>{{18772, 19329}}));
    EXPECT_EQ(w[4], (std::vector<Window>{{21010, 21600}}));
    EXPECT_EQ(w[5], (std::vector<Window>{{23472, 24069}}));
    EXPECT_EQ(w[9], (std::vector<Window>{{25863, 26409}}));
    for (std::size_t i = 0; i + 1 < 10; ++i) {
      ASSERT_EQ(w[i].size(), 1u);
      EXPECT_LT(w[i][0].first, w[i + 1][0].first);
      // Positive when a word is still lit as the next begins. Word 10 starts at 25863 and word 9
      // ends 20 ms later, at 25883. The page test looks on both sides of that moment: at 25870
      // both are lit, at 25890 word 10 alone.
      const double overlap = w[i][0].second - w[i + 1][0].first;
      if (i == 8)
        EXPECT_EQ(overlap, 20);
      else
        EXPECT_LE(overlap, 0) << "words " << i + 1 << " and " << i + 2;
    }
  }
  // One and more: per row the singular phrase, the plural phrase without its ending,
  // and the ending in bold just after it.
  {
    const ItemRecord& a = itemOf(29, 4, 0);
    EXPECT_EQ(setting(a, "setAfterFormat")[0], "VAG Rounded Std Thin");
    const auto lines = linesOf(a);
    ASSERT_EQ(lines.size(), 9u);
    // The ending starts inside the plural's box, which runs from 703.95 to 861.95, at a different
    // x in each row because the phrases differ in length.
    const std::vector<double> ys{154, 271, 394}, endings{789.95, 780.95, 814.95};
    const std::vector<Window> one{{5979, 7012}, {12209, 13396}, {18606, 19863}},
        more{{8689, 10099}, {14932, 16455}, {21288, 23034}};
    const auto w = windowsOf(a);
    for (std::size_t r = 0; r < 3; ++r) {
      // Three texts per row in a fixed order, so row r begins at index 3r. The links above tie the
      // second and third together as one area.
      const Line &singular = lines[3 * r], &plural = lines[3 * r + 1], &ending = lines[3 * r + 2];
      EXPECT_EQ(singular.box, (Box{248.95, ys[r], 158, 45.95}));
      EXPECT_EQ(plural.box, (Box{703.95, ys[r], 158, 45.95}));
      EXPECT_EQ(ending.box[0], endings[r]);
      EXPECT_EQ(ending.box[1], ys[r]);
      EXPECT_EQ(ending.text, "s");
      EXPECT_EQ(ending.font, kBold);
      EXPECT_EQ(singular.font, kLight);
      EXPECT_EQ(plural.font, kLight);
      for (const Line* l : {&singular, &plural, &ending}) {
        EXPECT_EQ(l->size, 28);
        EXPECT_EQ(l->color, 0u);
        EXPECT_EQ(l->hAlign, "left");
      }
      // "one cat" and "ten cat" + "s": the number word for one, a larger one, one noun.
      ASSERT_EQ(singular.text.rfind("one ", 0), 0u) << singular.text;
      // "one " is four characters, so the rest is the noun. The plural phrase must end in the same
      // noun without its s, as the s is a text of its own.
      const std::string noun = singular.text.substr(4);
      ASSERT_GT(plural.text.size(), noun.size());
      EXPECT_EQ(plural.text.substr(plural.text.size() - noun.size()), noun);
      EXPECT_NE(plural.text.rfind("one ", 0), 0u);
      EXPECT_EQ(w[3 * r], std::vector<Window>{one[r]});
      // The ending needs no check of its own: it is linked to the same area as the plural, and
      // linked texts were shown to share their windows. At 9000 ms the page test finds both lit.
      EXPECT_EQ(w[3 * r + 1], std::vector<Window>{more[r]});
    }
  }
  // The colour song: four lines down a column, six windows each; three times a line
  // begins before the one before it ends, by 276 ms at most.
  {
    const ItemRecord& k = itemOf(28, 1, 0);
    ASSERT_EQ(k.kind, "KaraokeExercise");
    EXPECT_EQ(k.args["font"], kLight);
    EXPECT_EQ(k.args["notification"], json::parse(R"([["audioPlayer"]])"));
    EXPECT_EQ(setting(k, "rubrik"), placed(true, 398.5, 18, 1));
    EXPECT_EQ(setting(k, "background"), placed(true, 0, 54.95, 1));
    EXPECT_EQ(setting(k, "setAfterFormat")[2], 0x0000FF);
    const auto lines = linesOf(k);
    ASSERT_EQ(lines.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
      EXPECT_EQ(lines[i].box, (Box{62, 274.5 + 45.0 * static_cast<double>(i), 331, 45.95}));
      EXPECT_EQ(lines[i].font, kLight);
      EXPECT_EQ(lines[i].size, 28);
      EXPECT_EQ(lines[i].color, 0u);
      EXPECT_EQ(lines[i].hAlign, "left");
    }
    const auto w = windowsOf(k);
    for (const auto& line : w) EXPECT_EQ(line.size(), 6u);
    EXPECT_EQ(w[0].front(), (Window{17532, 20074}));
    EXPECT_EQ(w[0].back(), (Window{84584, 87591}));
    EXPECT_EQ(w[3].front(), (Window{24842, 26976}));
    EXPECT_EQ(w[3].back(), (Window{99300, 101687}));
    int overlaps = 0;
    double most = 0;
    // Compares all windows of a line with all windows of the next one. Two windows overlap by the
    // earlier end minus the later start, which is zero or negative when they are apart. Lines that
    // are not neighbours are not compared here.
    for (std::size_t i = 0; i + 1 < 4; ++i)
      for (const auto& a : w[i])
        for (const auto& b : w[i + 1]) {
          const double o = std::min(a.second, b.second) - std::max(a.first, b.first);
          if (o > 0) {
            ++overlaps;
            most = std::max(most, o);
          }
        }
    EXPECT_EQ(overlaps, 3);
    EXPECT_EQ(most, 276);
    // Within a line the windows must stay apart and in order, so an overlap can only light two
    // different lines and never the same one twice.
    for (std::size_t i = 0; i < 4; ++i)
      for (std::size_t r = 0; r + 1 < 6; ++r) EXPECT_LT(w[i][r].second, w[i][r + 1].first);
  }
}

// The demo folders of the listening objects carry what their kinds load: the page
// sound longer than every window (and every scroll stop), a tap sound per text or area,
// the background (the scrolling one as tall as its lower stop needs) and the rubric
// where one is shown.
TEST(StarterTables, TheListeningObjectsDemoFoldersHoldTheirSoundsAndPictures) {
  const std::vector<std::tuple<int, int, std::string>> cases{{1, 1, "karaoke_"}, {1, 2, "karaoke_"}, {1, 3, "karaoke_"},
                                                             {1, 4, "karaoke_"}, {27, 4, "at_"},     {27, 6, "at_"},
                                                             {28, 1, "karaoke_"}, {29, 1, "at_"},    {29, 4, "at_"}};
  for (const auto& [unit, obj, prefix] : cases) {
    const std::string where = "Starter" + std::to_string(unit) + " object " + std::to_string(obj);
    SCOPED_TRACE(where);
    // The last item again, so that object 1 of the hello page gives its exercise and not the pane.
    const ItemRecord& k = starter(unit).find(1, obj)->items.back();
    double latest = 0;
    for (const auto& line : windowsOf(k))
      for (const auto& w : line) latest = std::max(latest, w.second);
    // The scroll stops can outlast the texts: on the hello page the last text ends at 26744 but
    // the last stop at 31582, so the sound has to be longer than the latter for the pane's way
    // back to the top to play out.
    if (k.kind == "KaraokeScrollExercise")
      for (const auto& stop : windowsOf(k, "setScrollTimes"))
        for (const auto& w : stop) latest = std::max(latest, w.second);
    const AssetDeclarations out = declared(unit, obj);
    const std::string folder = folderOf(unit, obj);
    // A sound declared twice is written as long as the longer wish.
    std::map<std::string, double> sounds;
    for (const auto& s : out.sounds)
      if (s.folder == folder) sounds[s.name] = std::max(sounds[s.name], s.minMs);
    ASSERT_TRUE(sounds.count("obj" + std::to_string(obj)));
    // Strictly longer, since a sound that ended exactly with the last window would leave no moment
    // after it in which the text goes out.
    EXPECT_GT(sounds["obj" + std::to_string(obj)], latest) << "the page sound ends after every window";
    // Audio texts have one sound per click area, which can be fewer than the texts: unit 29's
    // fourth object has 9 texts but 6 areas. Karaoke objects have one per text. The names count
    // from 0, so six areas need at_sound_0 to at_sound_5.
    const std::size_t taps =
        k.kind == "AudioTextExercise" ? setting(k, "setClickAreasXY").size() : setting(k, "setKaraokeTexts").size();
    for (std::size_t i = 0; i < taps; ++i) EXPECT_TRUE(sounds.count(prefix + "sound_" + std::to_string(i))) << i;
    const DeclaredPicture* bg = nullptr;
    bool rubrik = false;
    for (const auto& p : out.pictures)
      if (p.folder == folder) {
        if (p.name == prefix + "BG") bg = &p;
        rubrik = rubrik || p.name == prefix + "rubrik";
      }
    ASSERT_TRUE(bg);
    const json shownRubrik = setting(k, "rubrik");
    // The rubric picture must be declared exactly when it is shown. is_object() comes first
    // because value() throws on null, which is what the audio texts have here.
    EXPECT_EQ(rubrik, shownRubrik.is_object() && shownRubrik.value("exists", false));
    // The pane shows 582 points and scrolls down by 320, so the picture must reach 902 for the
    // lower stop to be filled.
    if (k.kind == "KaraokeScrollExercise") EXPECT_GE(bg->height, 582 + 320);
  }
}
