// Unit 10, "At the park": what we see and do in the park.
#include "unitTypes/records/PageTables.hpp"
#include "unitTypes/unit/LaterUnitKinds.hpp"
#include "unitTypes/unit/UnitTableForm.hpp"

namespace ebook {

const PageTable& unit10Table() {
  using namespace tables;
  static const PageTable table = [] {
    const std::string title = "At the park";
    PageTable t = unitTable(10);
    const later::CardWords words{{92, "tree"}, {91, "flower"}, {90, "bird"},  {89, "swing"}, {88, "slide"},
                                 {87, "kite"}, {86, "ball"},   {85, "bike"},  {84, "duck"},  {83, "bench"},
                                 {58, "star"}, {57, "rectangle"}, {56, "triangle"}};
    const std::vector<int> firstCards = later::countDown(92, 87);
    const std::vector<int> allCards = later::countDown(92, 83);
    t.objects = {
        object(1, 1, {point("item", {"tree", "flower", "bird", "swing"})}, title, lesson(1)),
        object(1, 2, {karaokeImage()}, title, lesson(1)),
        object(1, 3, {later::cards(firstCards, words)}, title, "Flashcards"),

        // From the gate along the path to the swings: six stops in turn.
        object(2, 1, {later::followFromStart(7)}, title, lesson(2)),
        object(2, 2, {karaokeImage()}, title, lesson(2)),
        object(2, 3, {display()}, title, lesson(2)),
        object(2, 4, {later::cards(firstCards, words)}, title, "Flashcards"),

        // Four children to what they play with.
        object(3, 1, {pictureDragAndDrop({1, 1, 1, 1}, {2, 4, 3, 1}, audioPlayerHint())}, title, lesson(3)),
        object(3, 3, {display()}, title, lesson(3)),
        object(3, 4, {later::cards(allCards, words)}, title, lesson(3)),

        object(4, 1, {display()}, title, lesson(4)),
        object(4, 2, {pictureDragAndDrop({1, 1, 1}, {2, 3, 1}, audioPlayerHint())}, title, lesson(4)),
        // Three gaps in the picture, five things to try in them: two belong nowhere.
        object(4, 3, {pictureDragAndDrop({3, 3, 3, 3, 3}, {5, 3, 2})}, title, lesson(4)),
        object(4, 4, {later::cards({58, 57, 56}, words)}, title, "Flashcards"),

        object(5, 1, {videoLesson({"Can you see the duck?", "Yes, I can.", "It's on the pond."})}, title, lesson(5)),
        object(5, 2, {karaokeImage()}, title, lesson(5)),

        object(6, 1, {videoLesson({"Where's the ball?", "It's under the bench.", "Thank you!"})}, title, lesson(6)),
        object(6, 2, {karaokeImage()}, title, lesson(6)),
        object(6, 3, {videoLesson({"Let's fly my kite!", "Let's ride our bikes!", "Let's go on the slide!"})}, title,
               lesson(6)),
        object(6, 4, {karaokeImage()}, title, lesson(6)),

        // Back home along the path: four stops in turn.
        object(8, 1, {later::followFromStart(5)}, title, "Revision"),
        object(8, 2, {later::cards(allCards, words)}, title, "Flashcards"),
        object(8, 3, {later::puzzle()}, title, "Game"),
    };
    t.spareCases = {{5, 3}, {7, 2}, {7, 3}};
    return t;
  }();
  return table;
}

}  // namespace ebook
