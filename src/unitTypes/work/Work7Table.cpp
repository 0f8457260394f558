// Activity book unit 7, "Clothes".
#include "unitTypes/records/PageTables.hpp"
#include "unitTypes/work/WorkTableForm.hpp"

namespace ebook {

// Builds the unit 7 table once and returns a reference to it. Two objects differ from the plain
// pattern: one in lesson 4 has no items and just sets the top bar's lines, and one in lesson 5
// lays two exercises over one picture.
const PageTable& work7Table() {
  using namespace tables::work;
  static const PageTable table = [] {
    PageTable t = workTable(7);
    const std::vector<int> any{1, 2, 3, 4, 5, 6, 7, 8};
    // The colouring that shares this object repeats the corner 144, 62 but passes shown false, so
    // its own strip and picture get scale 0.
    const Place hat{381, 144, 62};
    // Lesson 2's matching gives no positions, so its starts, ends and buttons are spread over the
    // picture's width; {2, 3, 1} ties the first end to the second start. The hat's one region has
    // a given corner and no neighbour to limit it, so regionSides makes it 120 wide.
    t.objects = {
        lessonObject(1, 1, {showAnswers({421, 10, 50}, {.items = 5}, {"Look and say.", "Clothes on the line"})}),
        lessonObject(2, 1, {matching({418, 137, 79}, {.starts = 3, .answers = {2, 3, 1}}, {"Match.", "hat  coat  shoes"})}),
        lessonObject(2, 2, {display({401, 135, 112}, {"Look.", "What are you wearing?"})}),
        lessonObject(3, 1, {colouring({414, 87, 69}, {.answers = {any, any, any, any, any}, .free = true},
                                      {"Colour.", "My favourite clothes"})}),
        lessonObject(4, 1, {showAnswers({381, 299, 54}, {.items = 1}, {"Draw.", "Draw a T-shirt."})}),
        infoTextsOnly(4, 2),
        lessonObject(5, 1, {display({409, 42, 136}, {"Look.", "Put on your coat!"})}),
        // Draw the answer, then colour the one hat.
        lessonObject(5, 2, {showAnswers(hat, {.items = 1}, {"Draw and colour.", "A hat for the snowman"}),
                            colouring({414, 144, 62}, {.answers = {any}, .free = true, .at = {{462, 367}}, .forceBravo = true,
                                                       .shown = false},
                                      {})}),
        lessonObject(6, 1, {display({409, 42, 136}, {"Look.", "Socks and shoes"})}),
        lessonObject(6, 2, {display({409, 42, 136}, {"Look.", "A dress and a skirt"})}),
        // Orange in place of purple in the palette.
        lessonObject(6, 3, {colouring({414, 103, 106},
                                      {.answers = {{3, 4, 8}, {3, 4, 8}, {1}, {1}, {5}, {6}, {2}},
                                       .free = true,
                                       .palette = tables::Palette::orange},
                                      {"Colour.", "A clown's clothes"})}),
    };
    return t;
  }();
  return table;
}

}  // namespace ebook
