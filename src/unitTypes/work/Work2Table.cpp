// Activity book unit 2, "In class": school things and numbers.
#include "unitTypes/records/PageTables.hpp"
#include "unitTypes/work/WorkTableForm.hpp"

namespace ebook {

const PageTable& work2Table() {
  using namespace tables::work;
  static const PageTable table = [] {
    PageTable t = workTable(2);
    const std::vector<int> any{1, 2, 3, 4, 5, 6, 7, 8};
    const Place tiles{333, 230, 114};
    t.objects = {
        lessonObject(1, 1, {showAnswers({421, 40, 36},
                                        {.items = 5,
                                         .buttons = {{9, 300}, {269, 213}, {668, 138}, {301, 533}, {824, 524}},
                                         .pictures = {{48, 60}, {406, 81}, {768, 49}, {308, 292}, {585, 354}}},
                                        {"Look and say.", "A classroom: what can you see?"})}),
        // The school things to their names.
        lessonObject(2, 1, {matching({418, 46, 64},
                                     {.starts = 4,
                                      .answers = {3, 1, 2, 4},
                                      .startsAt = {{140, 240}, {336, 240}, {530, 240}, {731, 240}},
                                      .endsAt = {{137, 345}, {336, 345}, {530, 345}, {934, 345}},
                                      .buttonsAt = {{112, 537}, {320, 537}, {509, 537}, {920, 537}}},
                                     {"Match.", "pen   book   bag   ruler"})}),
        lessonObject(3, 1, {matching({418, 33, 31}, {.starts = 4, .answers = {1, 4, 2, 3}},
                                     {"Match.", "Who has got the pencil?"})}),
        lessonObject(4, 1, {display({421, 42, 130}, {"Look.", "Count the pencils and books."})}),
        // How many? Two pencils and three books, then colour them.
        lessonObject(4, 2, {numberTiles(tiles, {.tiles = {"2", "3"},
                                                .answers = {1, 2},
                                                .tilesAt = {{407, 53}, {560, 53}},
                                                .gapsAt = {{266, 505}, {579, 505}},
                                                .buttonsAt = {{216, 516}, {529, 516}}},
                                        {"Count and write.",
                                         "pencils and books",
                                         {{"pencil", {236, 175, 70, 30}},
                                          {"pencil", {236, 304, 70, 30}},
                                          {"book", {576, 107, 60, 30}},
                                          {"book", {543, 219, 60, 30}},
                                          {"book", {576, 328, 60, 30}}}}),
                            colouring(tiles,
                                      {.answers = {any, any, any, any, any, any, any, any, any, any},
                                       .free = true,
                                       // A pair for each pencil and each book.
                                       .at = {{250, 186}, {236, 178}, {250, 315}, {236, 307}, {600, 118}, {586, 110},
                                              {567, 230}, {553, 222}, {600, 339}, {586, 331}},
                                       .forceBravo = true,
                                       .initialObjAlpha = 0,
                                       .shown = false},
                                      {})}),
        lessonObject(5, 1, {display({421, 42, 130}, {"Look.", "My school bag"})}),
        lessonObject(5, 2, {showAnswers({421, 140, 56}, {.items = 2}, {"Draw.", "What's in your bag?"})}),
        lessonObject(6, 1, {display({421, 42, 130}, {"Look.", "Stand up! Sit down!"})}),
        // The two children who are sitting down.
        lessonObject(6, 2, {circling({386, 219, 109}, {.areas = 4, .toFind = {3, 4}}, {"Circle.", "Who is sitting down?"})}),
    };
    return t;
  }();
  return table;
}

}  // namespace ebook
