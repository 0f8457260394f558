// Unit 4, "Toys".
#include "unitTypes/records/PageTables.hpp"
#include "unitTypes/records/UnitPageKinds.hpp"
#include "unitTypes/unit/UnitTableForm.hpp"

namespace ebook {

// Builds the toys unit's table once and returns a reference to it. The toy ids and the dragging
// exercise are made as locals first, because more than one place in the object list needs them.
// The object list then runs from lesson 1 to the revision page, and the pairs without an object
// are added at the end. Copying any of the shared locals into the list by hand would let its uses
// drift apart.
const PageTable& unit4Table() {
  using namespace tables;
  // Runs at the first call only; later calls skip straight to the return. The title and the id
  // lists live inside the lambda and are gone once the table is built.
  static const PageTable table = [] {
    const std::string title = "Toys";
    PageTable t = unitTable(4);
    const std::vector<int> toys = idRange(18, 22);
    // The five toys of lessons 1 and 2 come first, then 44 to 48, ten ids in all. Lesson 3 shows
    // this list alone and the revision cards end with it.
    const std::vector<int> moreToys = joined({toys, idRange(44, 48)});
    // The first list gives the copies of each picture, the second the picture each target takes,
    // counted from 1: target 1 takes picture 4, target 2 picture 5, target 3 picture 1, target 4
    // picture 3 and target 5 picture 2. The record has a name because object 4,1 uses it twice, as
    // the exercise itself and as the source for its audio buttons, which must describe the same
    // targets.
    const ItemRecord toyShop = pictureDragAndDrop({5, 5, 5, 5, 5}, {4, 5, 1, 3, 2});
    // The song's sequence is made for its twenty lines, and the story's 3, 3, 2 must add up to its
    // eight. The revision cards come to 22 ids: seven colours, five shapes and ten toys. Unit 3's
    // part is written out again there, with 57 before 56, so a change to that unit's card list has
    // to be repeated here.
    t.objects = {
        object(1, 1, {point("object", {"ball", "doll", "car", "kite"})}, title, lesson(1)),
        object(1, 2, {scene({"ball", "doll", "car"})}, title, lesson(1)),
        object(1, 3, {cards(toys)}, title, "Flashcards"),

        object(2, 1, {point("object", {"teddy", "kite", "car", "ball"})}, title, lesson(2)),
        object(2, 2, {display()}, title, lesson(2)),
        object(2, 3, {cards(toys)}, title, "Flashcards"),

        object(3, 1, {point("toys", {"robot", "plane", "boat", "bike"})}, title, lesson(3)),
        // Two children and their five toys: ends 1, 3 and 5 are the first child's, 2 and
        // 4 the second's.
        object(3, 2, {matchingOf(2, {{1}, {2}, {1}, {2}, {1}})}, title, lesson(3)),
        // A toy song: each toy and its sound, once each.
        object(3, 3,
               {unitKaraoke({"I've got a ball, a big red ball.",
                             "Bounce, bounce, bounce!",
                             "I've got a doll, a pretty doll.",
                             "Hello, hello, doll!",
                             "I've got a car, a little car.",
                             "Brrm, brrm, brrm!",
                             "I've got a kite, a yellow kite.",
                             "Up, up, up!",
                             "I've got a teddy, a brown teddy.",
                             "Hug, hug, hug!",
                             "I've got a train, a long train.",
                             "Choo, choo, choo!",
                             "I've got a robot, a silver robot.",
                             "Beep, beep, beep!",
                             "I've got a plane, a white plane.",
                             "Fly, fly, fly!",
                             "I've got a boat, a blue boat.",
                             "Splash, splash, splash!",
                             "Toys, toys, I love my toys!",
                             "Let's play with all our toys!"},
                            layout::sequence(20))},
               title, lesson(3)),
        object(3, 4, {cards(moreToys)}, title, "Flashcards"),

        // Five toys to the five children who ask for them, five copies of each; a
        // button above each child says what it asks for.
        object(4, 1, {toyShop, audioButtonsBy(toyShop, ButtonsBy::overTargets)}, title, lesson(4)),
        object(4, 2, {scene({"kite", "teddy", "train"})}, title, lesson(4)),
        object(4, 3, {display()}, title, lesson(4)),

        object(5, 1, {videoLesson({"What's this?", "It's my ball.", "I've got a kite."})}, title, lesson(5)),
        object(5, 2, {scene({"robot", "plane", "boat"})}, title, lesson(5)),
        object(6, 1, {videoLesson({"Where's my car?", "It's in the box.", "Here it is!"})}, title, lesson(6)),
        object(6, 2, {scene({"bike", "ball", "doll"})}, title, lesson(6)),

        object(7, 1,
               unitStory({{"Where's my teddy?", "center"},
                      {"Sam can't find his teddy."},
                      {"'Is it in the toy box?' asks Mum."},
                      {"No. There's a ball and a car in the toy box."},
                      {"'Is it under the bed?' asks Dad."},
                      {"No. There's a kite and a train under the bed."},
                      {"Look! The dog has got the teddy!"},
                      {"'Thank you, dog!' says Sam."}},
                     {3, 3, 2}, "left"),
               title, lesson(7)),

        // A toy box of ten parts, any colour on any of them.
        object(8, 1,
               {colouring({.answers = everySwatch(10), .palette = Palette::orange, .regions = Regions::shrunk})},
               title, "Revision"),
        // Unit 3's revision set, then this unit's ten.
        object(8, 2, {cards(joined({idRange(11, 17), {54, 55, 57, 56, 58}, moreToys}))}, title, "Flashcards"),
        object(8, 3, {teamQuiz({"ball", "doll", "car", "kite", "teddy", "train", "robot", "plane"})}, title, "Game"),
    };
    // With the 21 objects above, these 19 pairs fill every place from 1,1 to 8,5 exactly once:
    // lesson 3 has four objects and so only 3,5 is listed. An object added at one of these places
    // would break that split unless its pair is taken out.
    t.spareCases = {{1, 4}, {1, 5}, {2, 4}, {2, 5}, {3, 5}, {4, 4}, {4, 5}, {5, 3}, {5, 4}, {5, 5},
                    {6, 3}, {6, 4}, {6, 5}, {7, 2}, {7, 3}, {7, 4}, {7, 5}, {8, 4}, {8, 5}};
    return t;
  }();
  return table;
}

}  // namespace ebook
