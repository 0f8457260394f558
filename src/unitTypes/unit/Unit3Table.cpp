// Unit 3, "Colours and shapes".
#include "unitTypes/records/PageTables.hpp"
#include "unitTypes/records/UnitPageKinds.hpp"
#include "unitTypes/unit/UnitTableForm.hpp"

namespace ebook {

// Builds the table for colours and shapes on the first call and gives every caller the same one.
// The id lists feed the flashcards, the object list describes the lessons, and a list of number
// pairs is added before the table is returned. Several exercises pair items purely by position, a
// flag with a word or a region with its swatch, so entries have to be added, removed or moved in
// both places at once.
const PageTable& unit3Table() {
  using namespace tables;
  static const PageTable table = [] {
    const std::string title = "Colours and shapes";
    PageTable t = unitTable(3);
    // Both ends count, so this gives seven ids. They are used alone in lessons 1 and 2 and as the
    // first part of the longer list that lesson 3 and the revision share.
    const std::vector<int> colours = idRange(11, 17);
    // The seven colours, then the shapes: the rectangle (57) before the triangle (56).
    const std::vector<int> colourAndShapes = joined({colours, {54, 55, 57, 56, 58}});
    // The song's numbers are line numbers counted from 1, and a line may come back: 1, 2, 1, 3
    // sings "Red and yellow, blue and green," twice within one verse. In the circling exercise the
    // eight flags run beside the eight words, so the four true ones fall on circle, square,
    // triangle and star. The story's 4, 4 adds up to its eight lines, title included. In the
    // colouring each region has a list of its own in inner braces, here with a single swatch in
    // it.
    t.objects = {
        object(1, 1, {point("colours", {"red", "blue", "yellow", "green"})}, title, lesson(1)),
        object(1, 2, {scene({"red", "blue", "yellow"})}, title, lesson(1)),
        object(1, 3, {cards(colours)}, title, "Flashcards"),

        object(2, 1, {display()}, title, lesson(2)),
        object(2, 2, {display()}, title, lesson(2)),
        object(2, 3, {cards(colours)}, title, "Flashcards"),

        object(3, 1, {display()}, title, lesson(3)),
        // Three crayons to the shapes of their colour.
        object(3, 2, {pictureDragAndDrop({1, 1, 1}, {1, 2, 3}, audioPlayerHint())}, title, lesson(3)),
        // A colour song sung twice: its verse (1, 2, 1, 3) then its chorus (4, 5, 6) twice.
        object(3, 3,
               {unitKaraoke({"Red and yellow, blue and green,",
                             "The brightest colours I have seen!",
                             "Orange, pink and purple too,",
                             "A circle for me,",
                             "A square for you,",
                             "A star for all of us!"},
                            {1, 2, 1, 3, 4, 5, 6, 4, 5, 6, 1, 2, 1, 3, 4, 5, 6, 4, 5, 6})},
               title, lesson(3)),
        object(3, 4, {cards(colourAndShapes)}, title, "Flashcards"),

        object(4, 1, {display()}, title, lesson(4)),
        // Four colour spots and four shapes: circle the shapes.
        object(4, 2,
               {circleOf({false, false, false, false, true, true, true, true},
                         {"red", "blue", "yellow", "green", "circle", "square", "triangle", "star"},
                         "Circle the shapes.")},
               title, lesson(4)),
        object(4, 3, {display()}, title, lesson(4)),

        object(5, 1, {videoLesson({"What colour is it?", "It's red.", "It's a blue circle."})}, title, lesson(5)),
        object(5, 2, {scene({"circle", "square", "triangle"})}, title, lesson(5)),
        object(6, 1, {videoLesson({"Is it a square?", "Yes, it is.", "It's a yellow star!"})}, title, lesson(6)),
        object(6, 2, {scene({"orange", "purple", "star"})}, title, lesson(6)),

        object(7, 1,
               unitStory({{"The rainbow", "center"},
                      {"Zoe paints a big red circle."},
                      {"Sam paints a blue square."},
                      {"Lily paints a green triangle."},
                      {"Max has got yellow paint. What can he paint?"},
                      {"He paints a yellow star in the sky."},
                      {"'Look! A rainbow!' says Zoe."},
                      {"What a beautiful picture!", "center"}},
                     {4, 4}, "center"),
               title, lesson(7)),

        // Eight shapes, each in its one colour: regions 1 to 8 take swatches 2, 4, 1, 3,
        // 6, 8, 7 and 5.
        object(8, 1,
               {colouring({.answers = {{2}, {4}, {1}, {3}, {6}, {8}, {7}, {5}},
                          .palette = Palette::orangeAndBlack,
                          .regions = Regions::shrunk})},
               title, "Revision"),
        object(8, 2, {cards(colourAndShapes)}, title, "Flashcards"),
        object(8, 3, {memory({"red", "blue", "green", "circle", "square", "star"})}, title, "Game"),
    };
    // Pairs in the same form as the first two numbers of object(), and none of them has an entry
    // above: lesson 5 ends at object 2, so 5,3 to 5,5 stand here. The list can't be worked out
    // from the objects alone, as lesson 1 ends at object 3 and yet has no pair. Giving one of
    // these numbers an object means looking at this list as well.
    t.spareCases = {{2, 4}, {2, 5}, {3, 5}, {4, 4}, {4, 5}, {5, 3}, {5, 4}, {5, 5}, {6, 3},
                    {6, 4}, {6, 5}, {7, 2}, {7, 3}, {7, 4}, {7, 5}, {8, 4}, {8, 5}};
    return t;
  }();
  return table;
}

}  // namespace ebook
