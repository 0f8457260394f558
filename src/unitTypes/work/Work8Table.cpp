// Activity book unit 8, "Face and body".
#include "unitTypes/records/PageTables.hpp"
#include "unitTypes/work/WorkTableForm.hpp"

namespace ebook {

// Builds the unit 8 table once and returns a reference to it. The tile texts and tile corners of
// the counting page in lesson 4 are computed first, because the object list below copies them in.
const PageTable& work8Table() {
  using namespace tables::work;
  static const PageTable table = [] {
    PageTable t = workTable(8);
    std::vector<std::string> numbers;
    // The texts run from "1" to "10" in order, so a tile's position in the list, counted from 1,
    // equals the number printed on it. The answers {2, 1, 10, 10} can therefore be read as plain
    // quantities; reordering the list would break that.
    for (int n = 1; n <= 10; ++n) numbers.push_back(std::to_string(n));
    tables::work::Points tiles;
    // Ten corners in one row, from x 49 to about 906. The step of 95.222 leaves some 32 points
    // between tiles, which numberTiles makes 63 wide. There must be one corner for each text.
    for (int i = 0; i < 10; ++i) tiles.push_back({49.0 + i * 95.222, 513});
    // The counting page needs the number 10 in two gaps, so more than one copy of a tile is
    // required; times = 4 gives as many copies as there are gaps. Lesson 1 gives its buttons and
    // pictures together, because showAnswers lays out both lists only when the buttons are absent.
    t.objects = {
        lessonObject(1, 1, {showAnswers({422, 184, 48},
                                        {.items = 4,
                                         .buttons = {{231, 370}, {400, 370}, {579, 370}, {748, 370}},
                                         .pictures = {{195, 172}, {374, 214}, {440, 264}, {438, 229.85}}},
                                        {"Look and say.", "Eyes, ears, nose, mouth"})}),
        lessonObject(2, 1, {showAnswers({406, 188, 110}, {.items = 4}, {"Draw.", "Draw a face."})}),
        lessonObject(2, 2, {display({421.5, 209.5, 54.2}, {"Look.", "Touch your nose!"})}),
        // Two monsters: ends 1, 3 and 4 belong to the first, 2 and 5 to the second.
        lessonObject(3, 1, {matching({418, 37.85, 41.35}, {.starts = 2, .answers = {1, 2, 1, 1, 2}},
                                     {"Match.", "Whose arm? Whose leg?"})}),
        // How many? Two eyes, one nose, ten fingers, ten toes.
        lessonObject(4, 1, {numberTiles({386, 39.9, 39.25},
                                        {.tiles = numbers,
                                         .answers = {2, 1, 10, 10},
                                         .times = 4,
                                         .tilesAt = tiles,
                                         .gapsAt = {{545, 165}, {821, 165}, {545, 375}, {818, 373}},
                                         .buttonsAt = {{345, 244}, {626, 244}, {345, 460}, {626, 460}}},
                                        {"Count and write.", "eyes  nose  fingers  toes"})}),
        lessonObject(5, 1, {display({408.5, 49.5, 132.45}, {"Look.", "Head, shoulders, knees and toes"})}),
        lessonObject(5, 2, {colouring({414.5, 68.7, 63.1}, {.answers = {{3}, {1}, {2}, {4}, {1}, {8}, {2}}, .free = true},
                                      {"Colour.", "A funny face"})}),
        lessonObject(6, 1, {display({408.5, 49.5, 133}, {"Look.", "I've got two hands."})}),
        lessonObject(6, 2, {display({408.5, 49.5, 133}, {"Look.", "Clap your hands!"})}),
        lessonObject(6, 3, {showAnswers({421, 31, 109}, {.items = 2}, {"Draw.", "Draw your hand."})}),
    };
    return t;
  }();
  return table;
}

}  // namespace ebook
