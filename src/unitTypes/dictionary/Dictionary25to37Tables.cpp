// Picture dictionary pages 25 to 37: months, weather, the seaside, a meal, the town, the
// playground, a journey, jobs, describing words and action words.
#include "unitTypes/dictionary/DictionaryTableForm.hpp"
#include "unitTypes/records/PageTables.hpp"

namespace ebook {
using namespace tables;

namespace {
const std::string kBold = "VAG Rounded Std Bold", kLight = "VAG Rounded Std Light";
}  // namespace

const PageTable& dictionary25Table() {
  // Twelve words in a middle picture give 3 columns and 4 rows, filled row by row: January to
  // March stand in the first.
  static const PageTable t = dictionaryTable({25, "The months of the year", 275, false, kLight, true,
                                              {"January", "February", "March", "April", "May", "June", "July",
                                               "August", "September", "October", "November", "December"}});
  return t;
}

const PageTable& dictionary26Table() {
  // The fractional left edge does not reach the tap areas, because the grid rounds their corners:
  // the first column starts at 282.25, which becomes 282.
  static const PageTable t = dictionaryTable({26, "The weather", 274.25, false, kLight, true,
                                              {"sunny", "rainy", "windy", "cloudy", "snowy", "foggy", "stormy", "hot",
                                               "cold", "warm"}});
  return t;
}

const PageTable& dictionary27Table() {
  DictionaryPage p{27, "At the seaside", 276, false, kBold, true,
                   {"fish", "crab", "shell", "starfish", "jellyfish", "dolphin", "whale", "octopus", "seal", "shark"}};
  p.always = {{"beach", 454, 4, 122}};
  // The same 3 columns the default would choose for ten words; the grid is given here only to
  // start at 40, below "beach".
  p.areas = dictionaryGrid(10, {276, 40, 478, 542}, 3);
  static const PageTable t = dictionaryTable(p);
  return t;
}

const PageTable& dictionary28Table() {
  // How the two children feel is named beside them; nothing to tap there.
  DictionaryPage p{28, "Lunch time", 7.5, true, kBold, true,
                   {"plate", "bowl", "cup", "glass", "knife", "fork", "spoon", "bread", "soup", "juice", "apple"}};
  p.always = {{"hungry", 140, 4, 122}, {"thirsty", 762, 4, 122}};
  // The grid repeats the picture's left edge and width, 1024 less 7.5 on both sides, so a change
  // to the picture's x must be made here too. The top 40 stays free for the two feelings.
  p.areas = dictionaryGrid(11, {7.5, 40, 1009, 542}, 4);
  static const PageTable t = dictionaryTable(p);
  return t;
}

const PageTable& dictionary29Table() {
  // Eighteen words fill 6 columns and 3 rows exactly; one more would add a fourth row and make all
  // the areas lower.
  static const PageTable t = dictionaryTable(
      {29, "In town", 8, true, kBold, true,
       {"school", "park", "shop", "café", "library", "hospital", "museum", "cinema", "zoo", "station", "bank",
        "post office", "swimming pool", "supermarket", "book", "ticket", "stamp", "bus"}});
  return t;
}

const PageTable& dictionary30Table() {
  DictionaryPage p{30, "In the playground", 12, true, kLight, true,
                   {"slide", "swing", "sandpit", "seesaw", "happy", "sad", "scared", "tired"}};
  // Matched to the words by position, with gaps in the numbering: "seesaw" is item 5 and "happy"
  // item 8. There must be one id for each word.
  p.ids = {1, 2, 3, 5, 8, 10, 11, 12};
  static const PageTable t = dictionaryTable(p);
  return t;
}

const PageTable& dictionary31Table() {
  // The airport is the whole picture; the other areas lie over it. The bored boy sits
  // in the excited girl's area, nearly all of him inside it.
  DictionaryPage p{31, "At the airport", 12, true, kLight, true,
                   {"airport", "plane", "suitcase", "ticket", "excited", "bored", "passport", "map", "worried"}};
  // Number 5 is skipped, so from "excited" on an item's id is one more than its place in the word
  // list. The areas below follow the word order, not the ids.
  p.ids = {1, 2, 3, 4, 6, 7, 8, 9, 10};
  p.areas = {
      {12, 4, 1000, 574},    // 1 airport
      {40, 40, 220, 150},    // 2 plane
      {290, 40, 180, 150},   // 3 suitcase
      {500, 40, 180, 150},   // 4 ticket
      {40, 250, 420, 300},   // 6 excited
      {250, 300, 220, 150},  // 7 bored, almost inside 6
      {500, 250, 160, 150},  // 8 passport
      {690, 250, 160, 150},  // 9 map
      {710, 40, 260, 150},   // 10 worried
  };
  // Looked up by item id, so 6 means "excited", the fifth word. Its label box runs from 44 to 279
  // instead of taking the area's 412, which keeps the word at the left, away from the bored boy.
  // The area is 300 high, so the label sits inside it, at 517.
  p.leftLabels = {{6, 235}};
  static const PageTable t = dictionaryTable(p);
  return t;
}

const PageTable& dictionary32Table() {
  // Six words give 2 columns and 3 rows. Each area is 145 high, just low enough for its label to
  // stand under it.
  static const PageTable t = dictionaryTable(
      {32, "Jobs", 275, false, kLight, true, {"doctor", "teacher", "farmer", "cook", "pilot", "nurse"}});
  return t;
}

const PageTable& dictionary33Table() {
  static const PageTable t = dictionaryTable(
      {33, "Hot and cold", 276, false, kBold, true, {"hot", "cold", "old", "new", "fast", "slow", "clean"}});
  return t;
}

const PageTable& dictionary34Table() {
  // With the left edge at 8.5 the picture is 1007 wide, and twelve words make 4 columns of 3 rows.
  static const PageTable t = dictionaryTable({34, "What are they doing?", 8.5, true, kBold, true,
                                              {"eat", "drink", "read", "write", "draw", "sing", "dance", "play", "swim",
                                               "run", "jump", "sleep"}});
  return t;
}

const PageTable& dictionary35Table() {
  // Thirteen words pass the limit of twelve, so this page gets 6 columns where the page before has
  // 4. The areas shrink from 235 to 151 wide, and "go to bed" is alone in the third row.
  static const PageTable t = dictionaryTable({35, "My day", 8.5, true, kBold, true,
                                              {"wake up", "get up", "wash", "brush my teeth", "get dressed",
                                               "have breakfast", "go to school", "walk", "ride a bike", "climb", "hop",
                                               "skip", "go to bed"}});
  return t;
}

const PageTable& dictionary36Table() {
  // Fourteen words also use 6 columns, leaving "carry" and "fly" in the last row.
  static const PageTable t = dictionaryTable({36, "At home and at play", 8.5, true, kBold, true,
                                              {"cook", "clean", "paint", "listen", "watch TV", "open", "close", "throw",
                                               "catch", "kick", "push", "pull", "carry", "fly"}});
  return t;
}

const PageTable& dictionary37Table() {
  // Back to 4 columns and 3 full rows, since twelve words do not pass the limit.
  static const PageTable t = dictionaryTable({37, "How we feel and talk", 8.5, true, kBold, true,
                                              {"laugh", "cry", "shout", "smile", "sit down", "stand up", "wave", "clap",
                                               "point", "look", "talk", "think"}});
  return t;
}

}  // namespace ebook
