// Writing 2, "One day": Lily and her mum make a birthday cake.
#include "unitTypes/records/PageTables.hpp"
#include "unitTypes/writing/WritingTableForm.hpp"

namespace ebook {

const PageTable& writing2Table() {
  using namespace tables;
  // The lambda runs on the first call only; later calls return the same table.
  static const PageTable table = [] {
    WritingUnit u;
    u.number = 2;
    u.heading = "One day";
    u.modelHeight = 1357;
    u.modelLabel = "One day: Lily makes a cake";
    u.bank = {"morning", "cake", "kitchen", "eggs", "happy", "mum", "birthday"};
    u.workedSlot = 1;
    // In gap order these slots are mum, birthday, kitchen, eggs, cake and happy. Slot 1, morning,
    // is the worked example's, so it is not listed.
    u.answers = {6, 7, 3, 4, 2, 5};
    u.lines = {
        {words("One "), choice("sunny", "rainy"), words(" Sunday"), worked(), words(", Lily gets up.")},
        {words("She wants to help her"), gap(), words("."), choice("Dad’s", "Sam’s", 0)},
        {words(""), gap(), words(" is today! They go into the"), gap(), words(".")},
        {words("Mum gets some milk, some flour and some"), gap(), words(".")},
        {words("Lily mixes it all in a big bowl.")},
        {words("They make a"), gap(), words(" for Dad.")},
        {words("It is"), choice("big", "small", 1), words(" and it has got six candles.")},
        {words("Dad is very"), gap(), words(". \"Thank you!\" he says.")},
    };
    u.firstGapX = 478.2;
    u.gapRaise = 7.2;
    u.gapButtonDx = -43.15;
    u.gapButtonDy = 4;
    u.workedX = 573;
    u.workedY = 172;
    // The worked word is both measured and printed bold, which keeps its underline centred on it.
    u.workedBold = true;
    u.backgroundX = 283;
    u.backgroundY = 213;
    u.marks[0][0] = {684, 213, 64, 30};
    u.marks[0][1] = {756, 213, 78, 30};
    // The pair big / small stands at line index 6, y 175 + 6 * 40 = 415, and its marks begin at
    // 411; adding a story line above means moving them.
    u.marks[1][0] = {394, 411, 51, 30};
    u.marks[1][1] = {454, 411, 64, 30};
    u.markButtons[0][0] = 646;
    u.markButtons[0][1] = 209;
    u.markButtons[1][0] = 352;
    u.markButtons[1][1] = 407;
    // Counted from 1, this is the first word of each pair: Dad’s and big.
    u.correctChoice = 1;
    u.writingRubrikX = 334;
    return writingTable(u);
  }();
  return table;
}

}  // namespace ebook
