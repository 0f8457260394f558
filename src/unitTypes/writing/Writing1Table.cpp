// Writing 1, "A story": Tom and his dog at the park.
#include "unitTypes/records/PageTables.hpp"
#include "unitTypes/writing/WritingTableForm.hpp"

namespace ebook {

const PageTable& writing1Table() {
  using namespace tables;
  static const PageTable table = [] {
    // The numbers, the flag and the boxes of WritingUnit have no default values, so each one must
    // be set before writingTable reads it.
    WritingUnit u;
    u.number = 1;
    u.heading = "A story";
    u.modelHeight = 1300;
    u.modelLabel = "A story: Tom and Rex go to the park";
    u.bank = {"park", "ball", "tree", "happy", "Sunday", "home", "big"};
    u.workedSlot = 5;
    // One bank slot per gap in story order, counted from 1: park, ball, big, tree, happy, home.
    // Slot 5, Sunday, is the worked example and has no entry.
    u.answers = {1, 2, 7, 3, 4, 6};
    u.lines = {
        {words("Hi! I’m Tom. This is my "), choice("cat", "dog"), words(". His name is Rex.")},
        {words("Rex is"), choice("lazy", "fast", 0), words(" and he likes to run. On"), worked()},
        {words("we go to the"), gap(), words(". We play with a"), choice("red", "yellow", 1)},
        {words("ball. I throw the"), gap(), words(" and Rex runs after it.")},
        {words("Oh no! The ball goes up into a"), gap(), words(" tree.")},
        {words("Rex sits under the"), gap(), words(" and barks.")},
        {words("A man gets the ball down. Rex is very"), gap(), words("!")},
        {words("Then we walk"), gap(), words(". I love my dog.")},
        {words("What a great day!")},
    };
    u.firstGapX = 418;
    u.gapRaise = 8.2;
    u.gapButtonDx = -47.95;
    u.gapButtonDy = 3.6;
    u.workedX = 788;
    u.workedY = 212;
    u.workedBold = false;
    u.backgroundX = 595;
    u.backgroundY = 174;
    // Marks must follow the line their pair stands on: lazy / fast is at line index 1, y 175 + 40
    // = 215, and its marks begin at 213.
    u.marks[0][0] = {320, 213, 40, 30};
    u.marks[0][1] = {373, 213, 50, 30};
    u.marks[1][0] = {783, 252, 48, 30};
    u.marks[1][1] = {841, 252, 72, 30};
    u.markButtons[0][0] = 277.05;
    u.markButtons[0][1] = 209;
    u.markButtons[1][0] = 742.05;
    u.markButtons[1][1] = 250.4;
    // Each pair has two words, so 2 is the second: fast and yellow.
    u.correctChoice = 2;
    u.writingRubrikX = 432;
    return writingTable(u);
  }();
  return table;
}

}  // namespace ebook
