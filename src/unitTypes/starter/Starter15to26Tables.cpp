// Starter units 15 to 26, the letters N to Z: a letter display, the alphabet rows or a
// letter circle, and a picture to place with its word or a word start; unit 26 shows Y
// and Z, circles both and places two pictures. Each letter keeps its word (nest,
// orange, pig...); a worked example uses the word of the letter before.
#include <algorithm>

#include "unitTypes/records/PageTables.hpp"
#include "unitTypes/starter/StarterTableForm.hpp"

namespace ebook {
using namespace tables;
using namespace tables::starter;

namespace {

// Only the row's left edge and the small row's top vary by page; the capitals stay at 202.35, the
// height unit 15 uses. Unit 17 keeps the small row at 332.35 and the later pages lower it to
// 351.35.
ItemRecord rowsNtoZ(char letter, double rowX, double smallY, double rubrikX = 460) {
  AlphabetRows a;
  a.letter = letter;
  a.rowX = rowX;
  a.capitalY = 202.35;
  a.smallY = smallY;
  // The button stands 48.8 left of the row but no further right than 361. For P, 410.8 - 48.8 =
  // 362 is cut to 361; for R, 378.8 - 48.8 = 330 stands.
  a.buttonX = std::min(361.0, rowX - 48.8);
  std::string capitals;
  // Stops two letters short of `letter`, leaving out the letter before it and the letter itself.
  // For 'P' the loop ends at N and gives "A B C ... N". The string serves only to measure the row.
  for (char c = 'A'; c < letter - 1; ++c) capitals += std::string(capitals.empty() ? "" : " ") + c;
  // The measured width gets 30 points to spare and is rounded up, then held between 299.15, which
  // is the width unit 15 gives its A to L, and 433.15.
  a.capitalWidth = std::clamp(std::ceil(textWidth(capitals) + 30), 299.15, 433.15);
  return alphabetRows(a, rubrikX);
}

// Cuts both words after their first character, so "nest" and "orange" become "n" + "est" and "o" +
// "range". The words must not be empty, since substr(1) on an empty string throws. A word whose
// letter comes last, such as "fox" in unit 25, cannot go through here.
WordStart wordStartNtoZ(const std::string& exampleWord, const std::string& target, double rubrikX = 369) {
  WordStart w;
  w.exampleLetter = exampleWord.substr(0, 1);
  w.exampleRest = exampleWord.substr(1);
  w.letter = target.substr(0, 1);
  w.rest = target.substr(1);
  w.rubrikX = rubrikX;
  return w;
}

OnePicture pictureOf(const std::string& target, double backgroundScale = 0) {
  OnePicture p;
  p.word = target;
  p.backgroundScale = backgroundScale;
  return p;
}

// Leaves the last argument of pictureDragAndDropWithWrite at its default; unit 15 calls that
// function directly because it passes false there. The result is a whole item list, so callers
// hand it to starterObject without braces or a scoreBox of their own.
std::vector<ItemRecord> withWrite(const std::string& target, const WordStart& w, double backgroundScale = 0) {
  return pictureDragAndDropWithWrite(pictureOf(target, backgroundScale), w);
}

// A word start of two rows with its picture beside them: the worked example above, the
// word and its box below. Row 1 at `upperY` (its run's top), row 2's box at
// (buttonX + 57, boxY).
ItemRecord wordStartRows(const std::string& exampleWord, const std::string& target, double rubrikX, double bgX, double bgY,
                         double upperY, double buttonX, double buttonY, double boxY) {
  // Row 2 hangs on the box's left edge. With buttonX 567 the box is at 624, its run at 621.05 and
  // the rest of the word at 654.8. Row 1 uses the same two edges, its run moved 4.9 and its word 6
  // to the right, so moving the button moves both rows.
  const double box = buttonX + 57;
  const double run2 = box - 2.95, rest2 = box + 30.8;
  std::vector<json> texts{
      run(kRun, run2 + 4.9, upperY, 93),
      word(exampleWord.substr(1), rest2 + 6, upperY - 1.15, 77.15),
      example(exampleWord.substr(0, 1), run2 + 17.4, upperY - 4.1, 60.5),
      run(kRun, run2, boxY + 3.95, 171.9),
      word(target.substr(1), rest2, boxY + 2.35, 127.15),
  };
  // Only the lower row is a sentence with an answer, the target's first letter. The worked row
  // above is plain text and asks for nothing.
  std::vector<json> sentences{sentence(1, buttonX, buttonY, {answerBox(1, target.substr(0, 1), box, boxY)})};
  ItemRecord w = letterWrite(rubrikX, std::make_pair(bgX, bgY), sentences, texts, "Write the first letter.");
  // The picture ends 20 points before the button and is at least 100 wide. Unit 20 gives 567 - 262
  // - 20 = 285, unit 24 gives 295.
  const double width = std::max(100.0, buttonX - bgX - 20);
  // The word areas are relative to the background's corner, so bgX and bgY are taken off the page
  // positions. In unit 20 the upper area starts at 197.5 - 136 - 25 = 36.5 and the lower at 383 -
  // 136 - 25 = 222, in a picture 383 + 70 - 136 = 317 high.
  writeBackgroundDemo(w, width, boxY + 70 - bgY, exampleWord + " " + target,
                      {{exampleWord, {10, upperY - bgY - 25, width - 20, 80}},
                       {target, {10, boxY - bgY - 25, width - 20, 80}}});
  return w;
}

}  // namespace

// The table is built by the lambda on the first call and kept in a function-local static, so every
// call returns the same object and the reference stays valid. The other pages below follow the
// same pattern.
const PageTable& starter15Table() {
  static const PageTable t = [] {
    PageTable p = starterTable(15);
    // The alphabet rows as the page gives them.
    std::vector<json> texts{
        word("A B C D E F G H I J K L", 406.8, 202.35, 299.15),
        run(kRun, 595.95, 201.5, 50.55),
        run(kRun, 635.05, 201.45, 100.45),
        example("M", 603.45, 199.4, 53.5),
        word("a b c d e f g h i j k l", 406.8, 332.35, 226.65),
        run(kDoubleRun, 576.55, 331.95, 130.95),
    };
    // The capital row has one box, as its M is already worked. The small row asks for both m and
    // n, and its two boxes share the one double run that starts at 576.55.
    std::vector<json> sentences{
        sentence(1, 358, 197, {answerBox(1, "N", 641, 199)}),
        sentence(2, 358, 326, {answerBox(1, "m", 581, 329), answerBox(2, "n", 622, 329)}),
    };
    // The score counts the word alone: placing the picture does not change it.
    p.objects = {
        starterObject(1, {letterDisplay("N n", "nest")}),
        starterObject(2, {letterWrite(463, std::nullopt, sentences, texts, "Write the missing letters."),
                          scoreBox({"write"})}),
        starterObject(3, pictureDragAndDropWithWrite(pictureOf("nest"), wordStartNtoZ("mouse", "nest"), false)),
    };
    return p;
  }();
  return t;
}

const PageTable& starter16Table() {
  static const PageTable t = [] {
    PageTable p = starterTable(16);
    // The circle as the page gives it.
    std::vector<CircleRow> rows{
        givenRow(401, 21, 453, 206, 209.5, 36, 209.5, {485.2, 570.95, 634.95}, "O", othersThan("O", true)),
        givenRow(401, 67, 491, 175, 329.5, 36, 330.5, {502.95, 578.95, 620.95}, "o", othersThan("O", false)),
    };
    // The worked word is the target of the unit before, here "nest" from unit 15. Units 17 to 25
    // carry the chain on, so a changed target word has to be changed in the next unit's example
    // too.
    p.objects = {
        starterObject(1, {letterDisplay("O o", "orange")}),
        starterObject(2, {letterCircle(363.5, 211, rows, "Find and circle O and o.")}),
        starterObject(3, withWrite("orange", wordStartNtoZ("nest", "orange"))),
    };
    return p;
  }();
  return t;
}

const PageTable& starter17Table() {
  static const PageTable t = [] {
    PageTable p = starterTable(17);
    p.objects = {
        starterObject(1, {letterDisplay("P p", "pig")}),
        starterObject(2, {rowsNtoZ('P', 410.8, 332.35), scoreBox({"write"})}),
        starterObject(3, withWrite("pig", wordStartNtoZ("orange", "pig", 370))),
    };
    return p;
  }();
  return t;
}

const PageTable& starter18Table() {
  static const PageTable t = [] {
    PageTable p = starterTable(18);
    // The word start as the page gives it.
    std::vector<json> texts{
        run(kRun, 581.95, 187.5, 93),
        word("ig", 616.8, 186.35, 77.15),
        example("p", 594.45, 183.4, 60.5),
        run(kRun, 577.05, 334.95, 171.9),
        word("ueen", 610.8, 333.35, 127.15),
    };
    // The texts and box sit at the offsets wordStartRows would give for buttonX 523, upperY 187.5
    // and boxY 331: box at 580, run at 577.05, rest of the word at 610.8. A change to those
    // offsets has to be repeated here by hand.
    ItemRecord write = letterWrite(463, std::make_pair(271.0, 157.0), {sentence(1, 523, 329, {answerBox(1, "q", 580, 331)})},
                                   texts, "Write the first letter.");
    // Has to come before the objects are set, because the braces there copy `write` and a later
    // change would not reach the page. The size is set by hand: wordStartRows would work out 232
    // by 244 from the same positions.
    writeBackgroundDemo(write, 230, 240, "pig queen", {{"pig", {10, 5, 210, 70}}, {"queen", {10, 150, 210, 70}}});
    p.objects = {
        starterObject(1, {letterDisplay("Q q", "queen")}),
        starterObject(2, {circleOf("Q", "q", 344.15, 208, 40, 180, 3, 20, 210, 4)}),
        starterObject(3, {write, scoreBox({"write"})}),
    };
    return p;
  }();
  return t;
}

const PageTable& starter19Table() {
  static const PageTable t = [] {
    PageTable p = starterTable(19);
    p.objects = {
        starterObject(1, {letterDisplay("R r", "robot")}),
        starterObject(2, {rowsNtoZ('R', 378.8, 351.35), scoreBox({"write"})}),
        starterObject(3, withWrite("robot", wordStartNtoZ("queen", "robot"))),
    };
    return p;
  }();
  return t;
}

const PageTable& starter20Table() {
  static const PageTable t = [] {
    PageTable p = starterTable(20);
    // wordStartRows gives a single item, unlike withWrite, so the scoreBox is added beside it
    // here.
    p.objects = {
        starterObject(1, {letterDisplay("S s", "sun")}),
        starterObject(2, {circleOf("S", "s", 357, 210, 30, 205, 4, 55, 250, 5)}),
        starterObject(3, {wordStartRows("robot", "sun", 464, 262, 136, 197.5, 567, 379, 383), scoreBox({"write"})}),
    };
    return p;
  }();
  return t;
}

const PageTable& starter21Table() {
  static const PageTable t = [] {
    PageTable p = starterTable(21);
    p.objects = {
        starterObject(1, {letterDisplay("T t", "tree")}),
        starterObject(2, {rowsNtoZ('T', 363.8, 351.35), scoreBox({"write"})}),
        // This page's hidden background keeps a scale of 1.
        starterObject(3, withWrite("tree", wordStartNtoZ("sun", "tree"), 1)),
    };
    return p;
  }();
  return t;
}

const PageTable& starter22Table() {
  static const PageTable t = [] {
    PageTable p = starterTable(22);
    p.objects = {
        starterObject(1, {letterDisplay("U u", "umbrella")}),
        starterObject(2, {circleOf("U", "u", 357.5, 213, 60, 200, 4, 25, 215, 4)}),
        starterObject(3, withWrite("umbrella", wordStartNtoZ("tree", "umbrella"))),
    };
    return p;
  }();
  return t;
}

const PageTable& starter23Table() {
  static const PageTable t = [] {
    PageTable p = starterTable(23);
    p.objects = {
        starterObject(1, {letterDisplay("V v", "van")}),
        starterObject(2, {rowsNtoZ('V', 352.8, 351.35), scoreBox({"write"})}),
        starterObject(3, withWrite("van", wordStartNtoZ("umbrella", "van"))),
    };
    return p;
  }();
  return t;
}

const PageTable& starter24Table() {
  static const PageTable t = [] {
    PageTable p = starterTable(24);
    // The sum 193.4 + 4.1 is the run's top, 197.5 as in unit 20. 193.4 is where the example letter
    // lands, since wordStartRows sets it 4.1 above the run.
    p.objects = {
        starterObject(1, {letterDisplay("W w", "web")}),
        starterObject(2, {circleOf("W", "w", 352, 216, 15, 210, 4, 45, 195, 4)}),
        starterObject(3, {wordStartRows("van", "web", 464, 252, 126, 193.4 + 4.1, 567, 386, 387), scoreBox({"write"})}),
    };
    return p;
  }();
  return t;
}

const PageTable& starter25Table() {
  static const PageTable t = [] {
    PageTable p = starterTable(25);
    // X ends its word: the printed part of "fox" stands before the run.
    std::vector<json> texts{
        run(kRun, 607.95, 325.5, 93),
        word("eb", 641.8, 325.35, 130.15),
        example("w", 615.45, 322.4, 70.5),
        run(kRun, 634.05, 424.95, 114.9),
        word("fo", 608.8, 425.35, 127.15),
    };
    // The box at 635 follows the printed "fo" at 608.8, and the answer is the word's last letter.
    // That is why this item is put together by hand and not from a WordStart.
    ItemRecord write = letterWrite(370, std::make_pair(360.0, 284.0), {sentence(1, 558, 418, {answerBox(1, "x", 635, 421)})},
                                   texts, "Put the picture in its place. Write the letter.");
    // Starting at (360, 284), the 230 by 100 picture ends at x 590, just left of the "web" row,
    // whose run begins at 607.95.
    writeBackgroundDemo(write, 230, 100, "web");
    // Object 3 is listed piece by piece, and its scoreBox names both the writing and the pictures,
    // whereas in unit 15 placing the picture leaves the score alone.
    p.objects = {
        starterObject(1, {letterDisplay("X x", "fox")}),
        starterObject(2, {rowsNtoZ('X', 342.8, 351.35), scoreBox({"write"})}),
        starterObject(3, {onePictureDragAndDrop(pictureOf("fox")), write, scoreBox({"write", "pictures"})}),
    };
    return p;
  }();
  return t;
}

const PageTable& starter26Table() {
  static const PageTable t = [] {
    PageTable p = starterTable(26);
    // Two pictures, two copies of each, two targets over the two words.
    json s = {{"helpOn", {false, false}},
              {"x", 0},
              {"y", 0},
              {"addClickBG", true},
              {"rubrik", hidden(369, 13.85, 0)},
              {"background", hidden(269.95, 304, 0)},
              {"setColors", {0x0000FF, 0x6DB31A, 0xE30013}},
              {"setDropMCsXY", {{334.95, 82.45}, {563.45, 82.45}}},
              {"setDropMCsPercent", {0.99578857421875, 0.99578857421875}},
              {"setDropMCsTimes", {2, 2}},
              {"setHitMCsXY", {{466.95, 304}, {664.95, 304}}},
              {"setHitMCsPercent", {1.00006103515625, 0.9916534423828125}},
              {"setHitMCsCheckButtonsXY", {{414.95, 324.95}, {612.95, 324.95}}},
              {"setHitMCsCheckButtonsPercent", {1, 1}},
              {"setAnswers", {1, 2}},
              {"showMCsExist", false},
              {"setShowMCsXY", json::array()},
              {"setShowMCsPercent", json::array()}};
    // The lists in `s` run in parallel, one entry for each picture or target, so a third picture
    // needs an entry in each of the filled ones. The answers count from 1: the first picture
    // belongs to the first target, the second to the second.
    ItemRecord pictures = item("DragAndDropPicturesExercise", nullptr, s);
    // The scoreBox of object 4 uses this same name, so the two have to change together.
    pictures.id = "pictures";
    // The keys here count from 0 while setAnswers counts from 1, so dndp_drag_0, the yo-yo, goes
    // with answer 1.
    pictures.demo = {{"pictures",
                      {{"dndp_drag_0", {{"label", "yo-yo"}}},
                       {"dndp_drag_1", {{"label", "zebra"}}},
                       {"dndp_drop_0", {{"width", 120}, {"height", 110}, {"look", "outline"}}}}}};

    std::vector<json> texts{
        run(kRun, 277.05, 455.5, 93),      word("olf", 310.9, 455.35, 130.15), example("w", 285.55, 452.4, 70.5),
        run(kRun, 477.05, 455, 114.9),     word("o-yo", 509.8, 455.4, 127.15),
        run(kRun, 677.05, 455, 114.9),     word("ebra", 709.8, 455.4, 127.15),
    };
    // Each box stands 2.95 right of its run's left edge: 480 over 477.05 and 680 over 677.05. The
    // worked "wolf" has a run too but no sentence, so it takes no answer.
    std::vector<json> sentences{sentence(1, 429, 448, {answerBox(1, "y", 480, 452)}),
                                sentence(2, 616, 448, {answerBox(1, "z", 680, 452)})};
    ItemRecord write = letterWrite(370, std::make_pair(270.0, 304.0), sentences, texts,
                                   "Put the pictures in their places. Write the letters.");
    // From (270, 304) the picture reaches x 410 and y 434. It stays above the "wolf" row at about
    // 455 and left of the first target at 466.95.
    writeBackgroundDemo(write, 140, 130, "wolf");

    // circleOf gets two different letters here, Y and z, where the other pages pass the capital
    // and small form of one letter.
    p.objects = {
        starterObject(1, {letterDisplay("Y y", "yo-yo", 282, 160, 460, 400)}),
        starterObject(2, {letterDisplay("Z z", "zebra", 282, 160, 460, 400)}),
        starterObject(3, {circleOf("Y", "z", 357, 211, 50, 205, 4, 35, 180, 3)}),
        starterObject(4, {pictures, write, scoreBox({"write", "pictures"})}),
    };
    return p;
  }();
  return t;
}

}  // namespace ebook
