// Picture dictionary pages 1 to 9: numbers, colours, days, animals, people, the body
// and the classroom.
#include "unitTypes/dictionary/DictionaryTableForm.hpp"
#include "unitTypes/records/PageTables.hpp"

namespace ebook {
using namespace tables;

namespace {
// These choose the font face only; the separate bold flag in each page record sets the label's
// bold style.
const std::string kBold = "VAG Rounded Std Bold", kLight = "VAG Rounded Std Light";
}  // namespace

const PageTable& dictionary1Table() {
  // With no ids or areas given, the items are numbered 1 to 10 and laid out by the default grid.
  // Ten words in a middle picture make 3 columns and 4 rows; "eleven" gets the area 281, 8, 143 by
  // 96, with its label at 108.
  static const PageTable t = dictionaryTable({1, "Numbers 11 to 20", 273, false, kBold, false,
                                              {"eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen",
                                               "seventeen", "eighteen", "nineteen", "twenty"}});
  return t;
}

const PageTable& dictionary2Table() {
  static const PageTable t = dictionaryTable({2, "Tens", 275, false, kLight, true,
                                              {"ten", "twenty", "thirty", "forty", "fifty", "sixty", "seventy",
                                               "eighty", "ninety", "one hundred"}});
  return t;
}

const PageTable& dictionary3Table() {
  // The race itself is the first item: its area is the whole picture, and the ten
  // runners' areas lie over it, so it answers only where no runner is.
  DictionaryPage p{3, "The race", 275, false, kLight, true,
                   {"a race", "first", "second", "third", "fourth", "fifth", "sixth", "seventh", "eighth", "ninth",
                    "tenth"}};
  const engine::Rect picture = pictureOf(p);
  // Must be pushed first, because areas are matched to words by position and "a race" is the first
  // word. Its area is 574 high, so its label goes inside the lower edge, at 545.
  p.areas.push_back({picture.x + 4, picture.y + 4, picture.width - 8, picture.height - 8});
  // Two columns of five. Cutting 120 from the height ends the grid at 502, which keeps the
  // runners' labels clear of the race's own label at 545.
  for (const auto& a : dictionaryGrid(10, {picture.x + 40, picture.y + 40, picture.width - 80, picture.height - 120}, 2))
    p.areas.push_back(a);
  // The page record must be complete here: the table is built from it once, on the first call, and
  // later calls do not read it.
  static const PageTable t = dictionaryTable(p);
  return t;
}

const PageTable& dictionary4Table() {
  static const PageTable t = dictionaryTable({4, "Colours", 273, false, kBold, false,
                                              {"red", "blue", "yellow", "green", "orange", "purple", "pink", "brown",
                                               "black", "white", "grey"}});
  return t;
}

const PageTable& dictionary5Table() {
  // Seven words give 2 columns and 4 rows, so "Sunday" stands alone at the left of the last row.
  static const PageTable t = dictionaryTable(
      {5, "Days of the week", 273, false, kBold, false,
       {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"}});
  return t;
}

const PageTable& dictionary6Table() {
  // Twelve words are the most a full-width page lays out in 4 columns; a thirteenth would switch
  // it to 6 and move the areas.
  static const PageTable t = dictionaryTable({6, "Animals on the farm", 8, true, kBold, true,
                                              {"dog", "cat", "horse", "cow", "sheep", "pig", "duck", "rabbit", "goat",
                                               "hen", "mouse", "frog"}});
  return t;
}

const PageTable& dictionary7Table() {
  DictionaryPage p{7, "A family photo", 8, true, kBold, true,
                   {"mum", "dad", "grandma", "grandpa", "brother", "sister", "baby", "aunt", "uncle", "cousin", "man",
                    "woman", "boy", "girl", "friend", "camera"}};
  p.always = {{"family", 457, 4, 110}};
  // Starts at 40 to leave the top strip to "family", which ends at 33. Six columns give three
  // rows, the last with four items.
  p.areas = dictionaryGrid(16, {8, 40, 1008, 542}, 6);
  static const PageTable t = dictionaryTable(p);
  return t;
}

const PageTable& dictionary8Table() {
  static const PageTable t = dictionaryTable({8, "My face and body", 8, true, kBold, true,
                                              {"head", "hair", "eye", "ear", "nose", "mouth", "face", "neck", "arm",
                                               "hand", "leg", "foot", "knee", "tummy"}});
  return t;
}

const PageTable& dictionary9Table() {
  // The room and its cupboard are named from the start; the cupboard has no area.
  DictionaryPage p{9, "Our classroom", 276, false, kBold, true,
                   {"desk", "chair", "book", "pencil", "ruler", "rubber", "bag", "board", "clock"}};
  p.always = {{"classroom", 460, 4, 110}, {"cupboard", 630, 548, 110}};
  // The grid covers 40 to 540, leaving a strip above for "classroom" and one below for "cupboard",
  // whose text starts at 548.
  p.areas = dictionaryGrid(9, {276, 40, 478, 500}, 3);
  static const PageTable t = dictionaryTable(p);
  return t;
}

}  // namespace ebook
