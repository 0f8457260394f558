// Activity book unit 5, "Family and friends".
#include "unitTypes/records/PageTables.hpp"
#include "unitTypes/work/WorkTableForm.hpp"

namespace ebook {

// Builds the unit 5 table on the first call and returns the same object on each later one. It
// starts from the traces that workTable sets for 5, then gets one lessonObject per pair of part
// and object number. The reference points to a function-local static, so callers may keep it until
// the program shuts down.
const PageTable& work5Table() {
  using namespace tables::work;
  // Filling the table inside a lambda lets it be assembled in steps and still end up const; as a
  // static's initialiser it runs once, even if several threads make the first call together.
  static const PageTable table = [] {
    PageTable t = workTable(5);
    // Shared by both exercises of lesson 1's first object. The circling there has shown false, so
    // the matching alone gives strip and picture a scale of 1.
    const Place family{405, 87, 83};
    // Matching answers are read per end: {2, 1, 3} ties the first end, at x 191, to the second
    // start, at x 484. Circling ids count from 1, so toFind {4, 5, 6} means the areas at x 530,
    // 670 and 810.
    t.objects = {
        // The three children to their mums, then find the three grandparents.
        lessonObject(1, 1, {matching(family,
                                     {.starts = 3,
                                      .answers = {2, 1, 3},
                                      .clickCatcher = false,
                                      .startsAt = {{191, 229}, {484, 229}, {807, 229}},
                                      .endsAt = {{191, 355}, {484, 355}, {807, 355}},
                                      .buttonsAt = {{170, 513}, {464, 513}, {788, 513}}},
                                     {"Match and circle.", "Mums and their children"}),
                            circling(family,
                                     {.areas = 6,
                                      .toFind = {4, 5, 6},
                                      .at = {{110, 374, 100, 60}, {250, 376, 100, 60}, {390, 378, 100, 60},
                                             {530, 381, 100, 60}, {670, 377, 100, 60}, {810, 375, 100, 60}},
                                      .forceBravo = true,
                                      .shown = false},
                                     {})}),
        lessonObject(1, 2, {showAnswers({415, 60, 153}, {.items = 1}, {"Draw.", "Draw your family."})}),
        lessonObject(2, 1, {showAnswers({373, 120, 70}, {.items = 2}, {"Look and say.", "This is my mum."})}),
        lessonObject(2, 2, {display({421, 218, 101}, {"Look.", "A family photo"})}),
        lessonObject(3, 1, {display({421, 175, 71}, {"Look.", "My brother and my sister"})}),
        lessonObject(3, 2, {colouring({414, 139, 93},
                                      {.answers = {{5}, {5}, {6}, {3}, {8}, {1}, {6}, {1}, {4}, {3}}, .free = true},
                                      {"Colour.", "Grandma and grandpa's house"})}),
        lessonObject(4, 1, {display({389, 210, 80}, {"Look.", "My friend"})}),
        lessonObject(4, 2, {display({409, 42, 136}, {"Look.", "Friends in the park"})}),
        lessonObject(5, 1, {display({409, 42, 136}, {"Look.", "A birthday party"})}),
        lessonObject(5, 2, {display({409, 42, 136}, {"Look.", "Happy birthday!"})}),
        lessonObject(5, 3, {colouring({414, 199, 159}, {.answers = {{3}, {4}, {2}}, .free = true}, {"Colour.", "Three presents"})}),
        lessonObject(6, 1, {display({409, 42, 136}, {"Look.", "The baby is sleeping."})}),
        lessonObject(6, 2, {colouring({414, 199, 69}, {.answers = {{1}, {5}}, .free = true}, {"Colour.", "A cake and a table"})}),
    };
    return t;
  }();
  return table;
}

}  // namespace ebook
