// Activity book unit 4, "Toys".
#include "unitTypes/records/PageTables.hpp"
#include "unitTypes/work/WorkTableForm.hpp"

namespace ebook {

const PageTable& work4Table() {
  using namespace tables::work;
  static const PageTable table = [] {
    PageTable t = workTable(4);
    const std::vector<int> any{1, 2, 3, 4, 5, 6, 7, 8};
    const Place matchingPage{385, 0, 50}, showPage{322, 120, 103};
    t.objects = {
        lessonObject(1, 1, {showAnswers({421, 0, 53}, {.items = 5}, {"Look and say.", "My toys"})}),
        lessonObject(2, 1, {display({422, 210, 50}, {"Look.", "A toy shop"})}),
        lessonObject(2, 2, {showAnswers({406, 80, 153}, {.items = 1}, {"Draw.", "Draw your toy."})}),
        // The toys to their children, then colour the toys. The toys stand in a row above
        // the matching, so that no tap on a start or an end lands on a toy.
        lessonObject(3, 1, {matching(matchingPage, {.starts = 4, .answers = {1, 3, 4, 2}, .clickCatcher = false},
                                     {"Match and colour.", "ball  doll  car  kite"}),
                            colouring(matchingPage,
                                      {.answers = {any, any, any, any, any},
                                       .at = {{40, 80}, {227, 80}, {414, 80}, {601, 80}, {788, 80}},
                                       .forceBravo = true,
                                       .shown = false},
                                      {})}),
        // One answer picture; the page gives a second label, which takes no part.
        lessonObject(4, 1, {showAnswers({397, 260, 53}, {.items = 1, .labels = 2, .labelStep = 50},
                                        {"Draw.", "My favourite toy"})}),
        // Two of the ten toys are teddies.
        lessonObject(4, 2, {circling({371, 0, 52},
                                     {.areas = 10,
                                      .toFind = {9, 10},
                                      .at = {{519, 146, 42, 52}, {647, 146, 42, 52}, {713, 146, 42, 52}, {786, 146, 42, 52},
                                             {519, 376, 42, 52}, {581, 376, 42, 52}, {647, 376, 42, 52}, {714, 376, 42, 52},
                                             {576, 146, 53, 56}, {781, 375, 53, 56}}},
                                     {"Find the teddies.", "Toys on the shelves"})}),
        lessonObject(5, 1, {display({421, 42, 130}, {"Look.", "Where is the ball?"})}),
        lessonObject(5, 2, {colouring({414, 246, 104}, {.answers = {{5}, {6}, {1}, {4}, {3}, {5}, {6}}, .free = true},
                                      {"Colour.", "A train of toys"})}),
        lessonObject(6, 1, {display({421, 42, 130}, {"Look.", "Let's play!"})}),
        lessonObject(6, 2, {showAnswers(showPage, {.items = 2}, {"Look and find.", "Two toy boxes"}),
                            circling(showPage, {.areas = 4, .toFind = {3, 4}, .forceBravo = true, .shown = false}, {})}),
    };
    return t;
  }();
  return table;
}

}  // namespace ebook
