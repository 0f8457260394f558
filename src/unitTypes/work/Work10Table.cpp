// Activity book unit 10, "At the park".
#include "unitTypes/records/PageTables.hpp"
#include "unitTypes/work/WorkTableForm.hpp"

namespace ebook {

const PageTable& work10Table() {
  using namespace tables::work;
  static const PageTable table = [] {
    PageTable t = workTable(10);
    t.objects = {
        lessonObject(1, 1, {colouring({304.5, 60, 70.05},
                                      {.answers = {{1}, {6}, {4}, {3}, {5}, {4}, {5}, {6}, {2}, {5}, {1}, {1}, {7}, {6}, {4}, {7},
                                                   {6}, {5}, {3}, {2}, {6}, {4}, {1}, {1}, {6}, {2}, {8}, {1}, {3}, {7}, {8}},
                                       .free = true},
                                      {"Colour.", "A day at the park"})}),
        lessonObject(2, 1, {matching({418, 58, 51.7}, {.starts = 3, .answers = {1, 3, 2}}, {"Match.", "slide  swing  kite"})}),
        lessonObject(2, 2, {display({423, 137, 59.55}, {"Look.", "Let's go to the park!"})}),
        // Four answers; the page gives a fifth label, which takes no part.
        lessonObject(3, 1, {showAnswers({389, 133, 51}, {.items = 4, .labels = 5}, {"Look and say.", "What can you see?"})}),
        // Three groups of balloons, each group in one colour.
        lessonObject(4, 1, {colouring({414, 162, 50},
                                      {.answers = {{8}, {1}, {8}, {1}, {4}, {1}, {1}, {8}, {1}, {4}},
                                       .free = true,
                                       .groups = {{1, 3, 8}, {2, 4, 6, 7, 9}, {5, 10}}},
                                      {"Colour.", "Balloons in the park"})}),
        infoTextsOnly(4, 2),
        lessonObject(5, 1, {display({408.5, 41, 133.05}, {"Look.", "Ducks on the pond"})}),
        lessonObject(5, 2, {showAnswers({389, 104, 39}, {.items = 1}, {"Draw.", "Draw a tree."})}),
        lessonObject(6, 1, {display({408.5, 14, 113}, {"Look.", "Goodbye, park!"})}),
        lessonObject(6, 2, {display({409, 41, 131.05}, {"Look.", "A picnic in the sun"})}),
        lessonObject(6, 3, {colouring({414.5, 24.05, 124.05}, {.answers = {{1}, {1}, {4}, {2}, {5}, {6}, {5}}, .free = true},
                                      {"Colour.", "A bench and flowers"})}),
    };
    return t;
  }();
  return table;
}

}  // namespace ebook
