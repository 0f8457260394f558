// Activity book unit 6, "Animals".
#include "unitTypes/records/PageTables.hpp"
#include "unitTypes/work/WorkTableForm.hpp"

namespace ebook {

// Fills the unit 6 table on the first call and hands out that one object from then on. A colouring
// page has as many regions as it has answer lists, so the counts passed to anyOf below are region
// counts.
const PageTable& work6Table() {
  using namespace tables::work;
  static const PageTable table = [] {
    PageTable t = workTable(6);
    const std::vector<int> any{1, 2, 3, 4, 5, 6, 7, 8};
    // Repeats the full list once per region: anyOf(12) gives twelve lists, and colouring then lays
    // out twelve regions. It captures any by reference, which holds because it is called only
    // while this initialiser runs.
    auto anyOf = [&](int n) { return std::vector<std::vector<int>>(static_cast<std::size_t>(n), any); };
    // A place may be fractional, as 148.8 in lesson 6: pictureRoom rounds down the width and
    // height but leaves the corner as written.
    t.objects = {
        lessonObject(1, 1, {colouring({414, 0, 50}, {.answers = {{5}, {1}, {3}, {1}, {4}, {5}, {6}, {5}, {4}, {3}}, .free = true},
                                      {"Colour.", "Animals on the farm"})}),
        lessonObject(2, 1, {colouring({383, 220, 99}, {.answers = anyOf(12), .free = true}, {"Colour.", "Birds and fish"})}),
        lessonObject(2, 2, {display({401, 216, 81}, {"Look.", "At the zoo"})}),
        lessonObject(3, 1, {showAnswers({421, 57, 60}, {.items = 5}, {"Look and say.", "What animal is it?"})}),
        lessonObject(4, 1, {display({409, 42, 136}, {"Look.", "The cat is on the mat."})}),
        lessonObject(4, 2, {showAnswers({396, 196, 80}, {.items = 1}, {"Draw.", "Draw your pet."})}),
        lessonObject(5, 1, {display({409, 42, 136}, {"Look.", "The rabbit can jump."})}),
        lessonObject(5, 2, {colouring({393, 199, 83}, {.answers = anyOf(11), .free = true}, {"Colour.", "A duck pond"})}),
        lessonObject(6, 1, {display({409, 42, 136}, {"Look.", "A horse and a cow"})}),
        lessonObject(6, 2, {display({409, 42, 136}, {"Look.", "Sheep in the field"})}),
        lessonObject(6, 3, {colouring({414, 103, 148.8}, {.answers = {{5}, {6}, {1}}, .free = true}, {"Colour.", "A dog, a pig, a chick"})}),
    };
    return t;
  }();
  return table;
}

}  // namespace ebook
