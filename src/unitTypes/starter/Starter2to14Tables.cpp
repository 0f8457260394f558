// Starter units 2 to 14, the letters A to M: a letter display, a letter circle or the
// alphabet rows, and a word start, letter pairs or a picture to place with its word.
// Each letter has a word of its own (apple, ball, cat...); a worked example uses the
// word of the letter before.
#include <algorithm>

#include "unitTypes/records/PageTables.hpp"
#include "unitTypes/starter/StarterTableForm.hpp"

namespace ebook {
using namespace tables;
using namespace tables::starter;

namespace {

// The four worked-example and box positions of a letter-pairs object: the left pair
// (box x 459) and the right one (box x 690), upper row 200 and lower row 330.
constexpr double kLeftBox = 459, kRightBox = 690, kUpperBox = 200, kLowerBox = 330;

// A pair whose printed letter stands left of its run; the run under a box of `box`
// width at boxX.
double runUnder(double boxX, double boxWidth, const std::string& runText) {
  return boxX + boxWidth / 2 - textWidth(runText) / 2;
}

// The word-start write of a picture drag-and-drop with write on these pages.
WordStart wordStartAtoM(const std::string& exampleWord, const std::string& target, double rubrikX) {
  WordStart w;
  w.exampleLetter = exampleWord.substr(0, 1);
  w.exampleRest = exampleWord.substr(1);
  w.letter = target.substr(0, 1);
  w.rest = target.substr(1);
  w.rubrikX = rubrikX;
  w.buttonX = 559;
  w.buttonY = 419;
  w.boxX = 610;
  w.boxY = 421;
  w.boxWidth = 28;
  // The worked letter over the middle of its run.
  w.exampleX = textWidth(w.exampleLetter, 20, true) > 12 ? 615.45 : 617.45;
  return w;
}

OnePicture pictureOf(const std::string& target, double sourceScale, double targetScale, double sourceY = 82.45) {
  OnePicture p;
  p.word = target;
  p.sourceScale = sourceScale;
  p.targetScale = targetScale;
  p.sourceY = sourceY;
  return p;
}

// Alphabet rows in the arrangement of unit 7: both buttons 48.8 points left of the rows.
AlphabetRows rowsAtoM(char letter, double buttonX) {
  AlphabetRows a;
  a.letter = letter;
  a.rowX = buttonX + 48.8;
  a.capitalY = 195.35;
  a.smallY = 318.35;
  a.buttonX = buttonX;
  a.boxWidth = 28;
  return a;
}

// A word start of two rows with its own picture beside them (units 10 and 12): the
// worked example above, the word with its box below.
ItemRecord wordStartWithPicture(const std::string& exampleWord, const std::string& target, double bgX, double bgY) {
  const std::string exLetter = exampleWord.substr(0, 1), exRest = exampleWord.substr(1);
  const std::string letter = target.substr(0, 1), rest = target.substr(1);
  std::vector<json> texts{
      run(kRun, 581.95, 187.5, 93),
      word(exRest, 616.8, 186.35, 77.15),
      example(exLetter, 594.45, 183.4, 60.5),
      run(kRun, 577.05, 334.95, 171.9),
      word(rest, 610.8, 333.35, 127.15),
  };
  std::vector<json> sentences{sentence(1, 523, 329, {answerBox(1, letter, 580, 331, 28)})};
  ItemRecord w = letterWrite(464, std::make_pair(bgX, bgY), sentences, texts, "Write the first letter.");
  writeBackgroundDemo(w, 225, 290, exampleWord + " " + target,
                      {{exampleWord, {10, 187.5 - bgY - 25, 205, 80}}, {target, {10, 334.95 - bgY - 25, 205, 80}}});
  return w;
}

}  // namespace

const PageTable& starter2Table() {
  static const PageTable t = [] {
    PageTable p = starterTable(2);
    // The circle as the page gives it: the long areas over the rows, the a's in them.
    std::vector<CircleRow> rows{
        givenRow(383, 55, 467, 208, 211.4, 33, 209.5, {507.2, 552.95, 598.95, 644.95}, "A", othersThan("A", true)),
        givenRow(383, 55, 467, 208, 328.4, 33, 329.35, {484.95, 530.95, 600.95, 647.95}, "a", othersThan("A", false)),
    };
    rows[1].wrongY = 329.4;  // the lower long area stands a point below its short one
    ItemRecord circle = letterCircle(358.5, 211, rows, "Find and circle A and a.");
    // The lower short area keeps its own top.
    circle.settings["addObject"][2]["y"] = 328.4;

    // Two words printed whole, then the word again with its first letter to write.
    auto row = [](const std::string& w, double y, int id) -> std::pair<std::vector<json>, json> {
      const double box = 600, runX = box - 9;
      std::vector<json> texts{word(w, 541 - textWidth(w) - 10, y + 2.35, textWidth(w) + 10),
                              run("____", runX, y + 2, 60), word(w.substr(1), runX + textWidth("____"), y + 2.35, 100)};
      return {texts, sentence(id, box - 50, y - 3, {answerBox(1, w.substr(0, 1), box, y, 30)})};
    };
    auto [row1, s1] = row("Ant", 226, 1);
    auto [row2, s2] = row("apple", 326, 2);
    std::vector<json> texts = row1;
    texts.insert(texts.end(), row2.begin(), row2.end());
    ItemRecord write = letterWrite(464, std::make_pair(270.25, 193.25), {s1, s2}, texts, "Write the first letter.");
    writeBackgroundDemo(write, 200, 190, "ant apple", {{"ant", {10, 10, 180, 70}}, {"apple", {10, 110, 180, 70}}});

    p.objects = {
        starterObject(1, {letterDisplay("A a", "apple", 257.05, 37.25)}),
        starterObject(2, {circle}),
        starterObject(3, {write, scoreBox({"write"})}),
    };
    return p;
  }();
  return t;
}

const PageTable& starter3Table() {
  static const PageTable t = [] {
    PageTable p = starterTable(3);
    // Four numbered pairs in two columns: A a (worked), B and its copy, a and b to write
    // before their printed letters.
    const double left = 470, right = 690, upper = 150.35, lower = 300.35;
    const double runL = left + textWidth("A") + textWidth(" ");
    const double runR = right + textWidth("B") + textWidth(" ");
    const double run3 = left, run4 = right;
    auto boxOn = [](double runX) { return runX + textWidth(kRun) / 2 - 13; };
    std::vector<json> texts{
        itemNumber(1, left, upper - 42),
        word("A", left, upper, 30),
        run(kRun, runL, upper - 0.35, 50.55),
        example("a", runL + textWidth(kRun) / 2 - textWidth("a", 20, true) / 2, upper - 2.35, 53.5),
        itemNumber(2, right, upper - 42),
        word("B", right, upper, 30),
        run(kRun, runR, upper - 0.35, 50.55),
        itemNumber(3, left, lower - 42),
        run(kRun, run3, lower - 0.35, 50.55),
        word("a", run3 + textWidth(kRun) + textWidth(" "), lower, 30),
        itemNumber(4, right, lower - 42),
        run(kRun, run4, lower - 0.35, 50.55),
        word("b", run4 + textWidth(kRun) + textWidth(" "), lower, 30),
    };
    std::vector<json> sentences{
        // Its printed B stands between the button and the box.
        sentence(1, boxOn(runR) - 80, upper - 5.35, {answerBox(1, "B", boxOn(runR), upper - 3.35)}),
        sentence(2, boxOn(run3) - 50, lower - 5.35, {answerBox(1, "a", boxOn(run3), lower - 3.35)}),
        sentence(3, boxOn(run4) - 50, lower - 5.35, {answerBox(1, "b", boxOn(run4), lower - 3.35)}),
    };
    ItemRecord write = letterWrite(464, std::make_pair(281.0, 77.0), sentences, texts, "Write the letters.");
    writeBackgroundDemo(write, 140, 300, "A a B b", {{"A a", {10, 40, 120, 70}}, {"B b", {10, 190, 120, 70}}});
    p.objects = {
        starterObject(1, {letterDisplay("B b", "ball", 257.05, 37.25)}),
        starterObject(2, {circleOf("B", "b", 350, 211, 48, 170, 3, 48, 200, 4)}),
        starterObject(3, {write, scoreBox({"write"})}),
    };
    return p;
  }();
  return t;
}

const PageTable& starter4Table() {
  static const PageTable t = [] {
    PageTable p = starterTable(4);
    p.objects = {
        starterObject(1, {letterDisplay("C c", "cat", 257.05, 44.25)}),
        // No short area in the upper row: three wrong areas, the c's from id 4.
        starterObject(2, {circleOf("C", "c", 349, 211, 0, 240, 4, 40, 190, 3)}),
        starterObject(3, pictureDragAndDropWithWrite(pictureOf("cat", 0.9954833984375, 0.9958648681640625, 72.45),
                                                     wordStartAtoM("ball", "cat", 380))),
    };
    return p;
  }();
  return t;
}

const PageTable& starter5Table() {
  static const PageTable t = [] {
    PageTable p = starterTable(5);
    // A to D: each row a run with the worked A over it, B and C, and a run for D.
    auto row = [](const std::string& first, const std::string& between, const std::string& last, double y, int id,
                  double buttonY, double boxY) -> std::pair<std::vector<json>, json> {
      const double x = 469.8;
      const double middle = x + textWidth(kRun) + textWidth(" ");
      const double second = middle + textWidth(between) + textWidth(" ");
      std::vector<json> texts{run(kRun, x, y + 0.7, 50.55), word(between, middle, y, 80), run(kRun, second, y + 0.6, 100.45),
                              example(first, x + textWidth(kRun) / 2 - textWidth(first, 20, true) / 2, y - 1.4, 53.5)};
      return {texts, sentence(id, 421, buttonY, {answerBox(1, last, second + textWidth(kRun) / 2 - 14, boxY, 28)})};
    };
    auto [capitals, s1] = row("A", "B C", "D", 195.35, 1, 189, 194);
    auto [smalls, s2] = row("a", "b c", "d", 318.35, 2, 312, 316);
    std::vector<json> texts = capitals;
    texts.insert(texts.end(), smalls.begin(), smalls.end());
    ItemRecord rows = letterWrite(460, std::nullopt, {s1, s2}, texts, "Write the missing letters.");
    p.objects = {
        starterObject(1, {letterDisplay("D d", "dog")}),
        starterObject(2, {rows, scoreBox({"write"})}),
        starterObject(3, pictureDragAndDropWithWrite(pictureOf("dog", 1, 1), wordStartAtoM("cat", "dog", 370))),
    };
    return p;
  }();
  return t;
}

const PageTable& starter6Table() {
  static const PageTable t = [] {
    PageTable p = starterTable(6);
    // D and E in pairs, no worked example: a run before a printed small letter, a
    // printed capital before a run; runs of four.
    const std::string four = "____";
    auto pairRow = [&](char capital, double boxY, int firstId) -> std::pair<std::vector<json>, std::vector<json>> {
      const std::string cap(1, capital), small(1, static_cast<char>(capital + 32));
      const double y = boxY + 1.35;
      const double leftRun = runUnder(kLeftBox, 35, four), rightRun = runUnder(kRightBox, 35, four);
      std::vector<json> texts{run(four, leftRun, y - 0.35, 60), word(small, leftRun + textWidth(four) + textWidth(" "), y, 30),
                              word(cap, rightRun - textWidth(" ") - textWidth(cap), y, 30), run(four, rightRun, y - 0.35, 60)};
      std::vector<json> sentences{sentence(firstId, 406, boxY - 4, {answerBox(1, cap, kLeftBox, boxY, 35)}),
                                  sentence(firstId + 1, 608, boxY - 4, {answerBox(1, small, kRightBox, boxY, 35)})};
      return {texts, sentences};
    };
    auto [dTexts, dSentences] = pairRow('D', kUpperBox, 1);
    auto [eTexts, eSentences] = pairRow('E', kLowerBox, 3);
    std::vector<json> texts = dTexts, sentences = dSentences;
    texts.insert(texts.end(), eTexts.begin(), eTexts.end());
    sentences.insert(sentences.end(), eSentences.begin(), eSentences.end());
    ItemRecord write = letterWrite(464, std::make_pair(146.0, 193.0), sentences, texts, "Write the letters.");
    writeBackgroundDemo(write, 240, 180, "D d E e", {{"dog", {10, 5, 220, 70}}, {"egg", {10, 135, 220, 40}}});
    p.objects = {
        starterObject(1, {letterDisplay("E e", "egg", 257, 43.25)}),
        starterObject(2, {circleOf("E", "e", 353.5, 210, 60, 160, 2, 35, 210, 4)}),
        starterObject(3, {write, scoreBox({"write"})}),
    };
    return p;
  }();
  return t;
}

const PageTable& starter7Table() {
  static const PageTable t = [] {
    PageTable p = starterTable(7);
    // The alphabet rows as the page gives them.
    std::vector<json> texts{
        word("A B C D", 469.8, 195.35, 174.45),
        run(kRun, 541.45, 196.05, 50.55),
        run(kRun, 579.05, 195.95, 100.45),
        example("E", 551.95, 193.95, 53.5),
        word("a b c d", 469.8, 318.35, 226.65),
        run(kDoubleRun, 535.05, 317.95, 130.95),
    };
    std::vector<json> sentences{
        sentence(1, 421, 189, {answerBox(1, "F", 583, 194, 30)}),
        sentence(2, 421, 312, {answerBox(1, "e", 537, 316, 28), answerBox(2, "f", 578, 316, 28)}),
    };
    p.objects = {
        starterObject(1, {letterDisplay("F f", "fish")}),
        starterObject(2, {letterWrite(460, std::nullopt, sentences, texts, "Write the missing letters."),
                          scoreBox({"write"})}),
        starterObject(3, pictureDragAndDropWithWrite(pictureOf("fish", 0.9, 1.00006103515625),
                                                     wordStartAtoM("egg", "fish", 369))),
    };
    return p;
  }();
  return t;
}

namespace {
// Letter pairs with two worked examples of the letter before above and the page's
// letter to write below; `capitalFirst` puts the pair whose capital is printed on the
// left of each row.
ItemRecord workedPairs(char before, char letter, bool capitalFirst) {
  const std::string bCap(1, before), bSmall(1, static_cast<char>(before + 32));
  const std::string cap(1, letter), small(1, static_cast<char>(letter + 32));
  const double boxW = 30, upper = kUpperBox + 1.35, lower = kLowerBox + 1.35;
  const double leftRun = runUnder(kLeftBox, boxW, kRun), rightRun = runUnder(kRightBox, boxW, kRun);
  auto over = [](double runX, const std::string& l) { return runX + textWidth(kRun) / 2 - textWidth(l, 20, true) / 2; };
  auto after = [](double runX) { return runX + textWidth(kRun) + textWidth(" "); };
  auto leading = [](double runX, const std::string& l) { return runX - textWidth(" ") - textWidth(l); };
  std::vector<json> texts;
  std::vector<json> sentences;
  if (!capitalFirst) {
    // Run and small letter on the left, capital and run on the right.
    texts = {run(kRun, leftRun, upper - 0.35, 50.55),
             word(bSmall, after(leftRun), upper, 30),
             example(bCap, over(leftRun, bCap), upper - 2.35, 53.5),
             word(bCap, leading(rightRun, bCap), upper, 30),
             run(kRun, rightRun, upper - 0.35, 50.55),
             example(bSmall, over(rightRun, bSmall), upper - 2.35, 53.5),
             run(kRun, leftRun, lower - 0.35, 50.55),
             word(small, after(leftRun), lower, 30),
             word(cap, leading(rightRun, cap), lower, 30),
             run(kRun, rightRun, lower - 0.35, 50.55)};
    sentences = {sentence(1, 406, kLowerBox - 4, {answerBox(1, cap, kLeftBox, kLowerBox, boxW)}),
                 sentence(2, 608, kLowerBox - 4, {answerBox(1, small, kRightBox, kLowerBox, boxW)})};
  } else {
    // Capital and run on the left, run and small letter on the right.
    const double capRun = leftRun + 20, boxL = kLeftBox + 20;
    texts = {word(bCap, leading(capRun, bCap), upper, 30),
             run(kRun, capRun, upper - 0.35, 50.55),
             example(bSmall, over(capRun, bSmall), upper - 2.35, 53.5),
             run(kRun, rightRun, upper - 0.35, 50.55),
             word(bSmall, after(rightRun), upper, 30),
             example(bCap, over(rightRun, bCap), upper - 2.35, 53.5),
             word(cap, leading(capRun, cap), lower, 30),
             run(kRun, capRun, lower - 0.35, 50.55),
             run(kRun, rightRun, lower - 0.35, 50.55),
             word(small, after(rightRun), lower, 30)};
    // The printed M stands between the first button and its box.
    sentences = {sentence(1, boxL - 80, kLowerBox - 4, {answerBox(1, small, boxL, kLowerBox, boxW)}),
                 sentence(2, kRightBox - 50, kLowerBox - 4, {answerBox(1, cap, kRightBox, kLowerBox, boxW)})};
  }
  return letterWrite(464, std::nullopt, sentences, texts, "Write the letters.");
}
}  // namespace

const PageTable& starter8Table() {
  static const PageTable t = [] {
    PageTable p = starterTable(8);
    p.objects = {
        starterObject(1, {letterDisplay("G g", "goat")}),
        starterObject(2, {circleOf("G", "g", 346.5, 211, 30, 200, 4, 70, 210, 4)}),
        starterObject(3, {workedPairs('F', 'G', false), scoreBox({"write"})}),
    };
    return p;
  }();
  return t;
}

const PageTable& starter9Table() {
  static const PageTable t = [] {
    PageTable p = starterTable(9);
    p.objects = {
        starterObject(1, {letterDisplay("H h", "hat")}),
        starterObject(2, {alphabetRows(rowsAtoM('H', 409), 460), scoreBox({"write"})}),
        starterObject(3, pictureDragAndDropWithWrite(pictureOf("hat", 0.99, 1.00006103515625),
                                                     wordStartAtoM("goat", "hat", 369))),
    };
    return p;
  }();
  return t;
}

const PageTable& starter10Table() {
  static const PageTable t = [] {
    PageTable p = starterTable(10);
    p.objects = {
        starterObject(1, {letterDisplay("I i", "igloo")}),
        starterObject(2, {circleOf("I", "i", 376, 209, 50, 215, 4, 25, 175, 3)}),
        starterObject(3, {wordStartWithPicture("hat", "igloo", 284, 107), scoreBox({"write"})}),
    };
    return p;
  }();
  return t;
}

const PageTable& starter11Table() {
  static const PageTable t = [] {
    PageTable p = starterTable(11);
    p.objects = {
        starterObject(1, {letterDisplay("J j", "jam")}),
        starterObject(2, {alphabetRows(rowsAtoM('J', 397), 460), scoreBox({"write"})}),
        starterObject(3, pictureDragAndDropWithWrite(pictureOf("jam", 0.99884033203125, 1.00006103515625),
                                                     wordStartAtoM("igloo", "jam", 369))),
    };
    return p;
  }();
  return t;
}

const PageTable& starter12Table() {
  static const PageTable t = [] {
    PageTable p = starterTable(12);
    p.objects = {
        starterObject(1, {letterDisplay("K k", "kite")}),
        starterObject(2, {circleOf("K", "k", 355.5, 215, 45, 205, 4, 60, 200, 4)}),
        starterObject(3, {wordStartWithPicture("jam", "kite", 289, 127), scoreBox({"write"})}),
    };
    return p;
  }();
  return t;
}

const PageTable& starter13Table() {
  static const PageTable t = [] {
    PageTable p = starterTable(13);
    // Placed like the write of a picture drag-and-drop, with the two words' pictures
    // where the picture to place would go.
    ItemRecord write = dragAndDropWordStart(wordStartAtoM("kite", "lion", 370));
    writeBackgroundDemo(write, 230, 240, "kite lion", {{"kite", {10, 10, 210, 80}}, {"lion", {10, 125, 210, 80}}});
    p.objects = {
        starterObject(1, {letterDisplay("L l", "lion")}),
        starterObject(2, {alphabetRows(rowsAtoM('L', 384), 460), scoreBox({"write"})}),
        starterObject(3, {write, scoreBox({"write"})}),
    };
    return p;
  }();
  return t;
}

const PageTable& starter14Table() {
  static const PageTable t = [] {
    PageTable p = starterTable(14);
    p.objects = {
        starterObject(1, {letterDisplay("M m", "mouse")}),
        starterObject(2, {circleOf("M", "m", 349, 217, 70, 180, 3, 40, 185, 3)}),
        starterObject(3, {workedPairs('L', 'M', true), scoreBox({"write"})}),
    };
    return p;
  }();
  return t;
}

}  // namespace ebook
