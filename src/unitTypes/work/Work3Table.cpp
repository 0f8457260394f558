// Activity book unit 3, "Colours and shapes".
#include "unitTypes/records/PageTables.hpp"
#include "unitTypes/work/WorkTableForm.hpp"

namespace ebook {

const PageTable& work3Table() {
  using namespace tables::work;
  static const PageTable table = [] {
    PageTable t = workTable(3);
    const std::vector<int> any{1, 2, 3, 4, 5, 6, 7, 8};
    auto anyOf = [&](int n) { return std::vector<std::vector<int>>(static_cast<std::size_t>(n), any); };
    t.objects = {
        lessonObject(1, 1, {colouring({414, 26, 55}, {.answers = anyOf(7)}, {"Colour.", "A rainbow of shapes"})}),
        lessonObject(2, 1, {colouring({402, 36, 30}, {.answers = anyOf(6)}, {"Colour.", "Circles and squares"})}),
        lessonObject(3, 1, {colouring({401, 186, 49}, {.answers = anyOf(6)}, {"Colour.", "Triangles and stars"})}),
        // The one red heart: only red is right.
        lessonObject(3, 2, {colouring({414, 134, 104}, {.answers = {{4}}, .at = {{466, 107}}}, {"Colour it red.", "A heart"})}),
        lessonObject(4, 1, {display({421, 42, 130}, {"Look.", "How many shapes?"})}),
        lessonObject(4, 2, {numberTiles({363, 185, 143}, {.tiles = {"4", "5"},
                                                          .answers = {1, 2},
                                                          .tilesAt = {{407, 53}, {560, 53}},
                                                          .gapsAt = {{763, 211}, {763, 435}},
                                                          .buttonsAt = {{714, 292}, {714, 513}}},
                                        {"Count and write.", "circles and squares"})}),
        lessonObject(5, 1, {display({421, 42, 130}, {"Look.", "What colour is it?"})}),
        lessonObject(5, 2, {showAnswers({421, 203, 50}, {.items = 1}, {"Draw.", "Draw a shape."})}),
        lessonObject(6, 1, {display({421, 42, 130}, {"Look.", "A blue square, a red circle"})}),
        lessonObject(6, 2, {colouring({417, 196, 52}, {.answers = anyOf(2)}, {"Colour.", "Two kites"})}),
    };
    return t;
  }();
  return table;
}

}  // namespace ebook
