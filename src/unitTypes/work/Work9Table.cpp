// Activity book unit 9, "Food".
#include "unitTypes/records/PageTables.hpp"
#include "unitTypes/work/WorkTableForm.hpp"

namespace ebook {

// Builds the unit 9 table once and returns a reference to it. For 9, workTable starts the loading
// trace with "Work" and the part default with "Unit", the reverse of units 3 to 7.
const PageTable& work9Table() {
  using namespace tables::work;
  static const PageTable table = [] {
    PageTable t = workTable(9);
    // The position of an answer list is its region's id, so the empty list in lesson 5 has to
    // stay: without it the last region's {5} would move from sixth to fifth place. In lesson 4 the
    // answers 1 to 5 give both counts, five targets and, from the highest number, five pieces.
    // Lesson 2 lists a button and a picture for each of its four items, paired by index.
    t.objects = {
        lessonObject(1, 1, {colouring({414.5, 18.55, 69.15},
                                      {.answers = {{3}, {3}, {5}, {1}, {3}, {5}, {5}, {7}, {5}, {1}, {4}}, .free = true},
                                      {"Colour.", "Fruit and vegetables"})}),
        lessonObject(1, 2, {showAnswers({405, 12, 117}, {.items = 1}, {"Draw.", "Draw your lunch."})}),
        lessonObject(2, 1, {showAnswers({373, 281, 44},
                                        {.items = 4,
                                         .buttons = {{230, 149}, {230, 264}, {230, 367.95}, {230, 480.45}},
                                         .pictures = {{383, 120}, {384, 236}, {385, 340}, {386, 452}}},
                                        {"Look and say.", "Breakfast, lunch and dinner"})}),
        lessonObject(3, 1, {colouring({383, 58.75, 55.15},
                                      {.answers = {{1}, {6}, {5}, {5}, {1}, {4}, {8}, {2}, {1}, {1}, {4}, {1}}, .free = true},
                                      {"Colour.", "A pizza"})}),
        // Five foods onto their plates.
        lessonObject(4, 1, {pictureTiles({317, 0, 0}, {.answers = {1, 2, 3, 4, 5}}, {"Put the food on the plates.", "Five plates"})}),
        lessonObject(5, 1, {display({408, 49, 134}, {"Look.", "I like apples."})}),
        // The fifth region is the plate: any colour, and none to show.
        lessonObject(5, 2, {colouring({414, 189.7, 59.05}, {.answers = {{1}, {3}, {4}, {2}, {}, {5}}, .free = true},
                                      {"Colour.", "A bowl of fruit"})}),
        lessonObject(6, 1, {display({408.5, 49.5, 100.5}, {"Look.", "Milk and juice"})}),
        lessonObject(6, 2, {display({408, 49.5, 132.5}, {"Look.", "Bread and cheese"})}),
        lessonObject(6, 3, {colouring({414, 84.15, 97.8}, {.answers = {{5}, {5}, {8}, {5}, {2}, {1}}, .free = true},
                                      {"Colour.", "A picnic"})}),
    };
    return t;
  }();
  return table;
}

}  // namespace ebook
