// Unit 2, "In class": the teacher, the children and what they use at school.
#include "unitTypes/records/PageTables.hpp"
#include "unitTypes/records/UnitPageKinds.hpp"
#include "unitTypes/unit/UnitTableForm.hpp"

namespace ebook {

// Builds the table of the classroom unit once and returns a reference to that single copy. Lists
// of card ids are made first and shared by several flashcard objects, so one edit to a list
// changes each object that uses it. The objects then follow in order of their two numbers; the
// first is also the lesson number up to 7, and 8 holds the revision, flashcards and game. Songs
// and stories carry their line counts separately from their texts, and the two have to agree.
const PageTable& unit2Table() {
  using namespace tables;
  static const PageTable table = [] {
    const std::string title = "In class";
    PageTable t = unitTable(2);
    // Unit 1's four friends, the teacher and five things in a school bag.
    const std::vector<int> people = idRange(1, 10);
    // These five ids are the tail of the ten in the list above, since idRange includes both ends:
    // 1 to 4 are the friends, 5 the teacher and 6 to 10 the things in the bag.
    const std::vector<int> schoolBag = idRange(6, 10);
    // Ten ids in the order given, the school bag's five and then 39 to 43. Objects 3,4 and 8,2
    // both show this list, so the revision cards stay the same as lesson 3's.
    const std::vector<int> classroom = joined({idRange(6, 10), idRange(39, 43)});
    // The chant has thirteen lines and its sequence is made for 13, so adding or removing a line
    // means changing that number too. In the same way the story's 4, 4, 4 splits its twelve lines
    // into three groups, and the sum must stay equal to the number of lines. A local named "cards"
    // would hide the function of that name used in this list.
    t.objects = {
        object(1, 1, {point("character", {"teacher", "Max", "Lily", "Sam"})}, title, lesson(1)),
        object(1, 2, {scene({"teacher", "boy", "girl"})}, title, lesson(1)),
        object(1, 3, {cards(people)}, title, "Flashcards"),

        object(2, 1, {point("object", {"pen", "pencil", "book", "bag"})}, title, lesson(2)),
        object(2, 2, {scene({"pen", "pencil", "book"})}, title, lesson(2)),
        object(2, 3, {display()}, title, lesson(2)),
        object(2, 4, {cards(schoolBag)}, title, "Flashcards"),

        object(3, 1, {point("item", {"rubber", "crayon", "desk", "chair"})}, title, lesson(3)),
        object(3, 2, {display()}, title, lesson(3)),
        // A classroom chant, each line heard once.
        object(3, 3,
               {unitKaraoke({"Hello, teacher! Hello, class!",
                             "Open your bag and look inside.",
                             "What's in my bag? Let me see.",
                             "A pen, a pencil, one, two, three.",
                             "A book, a ruler, red and blue.",
                             "A rubber and a crayon too.",
                             "Sit down, please, on your chair.",
                             "Put your bag down over there.",
                             "Look at the board. What can you see?",
                             "A desk for you, a desk for me.",
                             "Stand up, stand up, one, two, three.",
                             "Goodbye, teacher! Goodbye, class!",
                             "See you tomorrow at school!"},
                            layout::sequence(13))},
               title, lesson(3)),
        object(3, 4, {cards(classroom)}, title, "Flashcards"),

        object(4, 1, {display()}, title, lesson(4)),
        // Three things to their places on the desk.
        object(4, 2, {pictureDragAndDrop({1, 1, 1}, {1, 2, 3})}, title, lesson(4)),
        object(4, 3, {display()}, title, lesson(4)),

        object(5, 1, {videoLesson({"What's this?", "It's a pencil.", "Is it a pen? No, it isn't."})}, title, lesson(5)),
        object(5, 2, {scene({"bag", "ruler", "book"})}, title, lesson(5)),
        object(6, 1, {videoLesson({"Open your book.", "Close your bag.", "Sit down, please."})}, title, lesson(6)),
        object(6, 2, {scene({"desk", "chair", "board"})}, title, lesson(6)),

        object(7, 1,
               unitStory({{"It's Monday. Max goes to school."},
                      {"He has got a new red pencil."},
                      {"'Look, Lily! My new pencil!'"},
                      {"'It's great, Max!' says Lily."},
                      {"The teacher says, 'Open your books.'"},
                      {"Max opens his bag. Oh no!"},
                      {"Where is his new pencil?"},
                      {"It isn't in his bag. It isn't on his desk."},
                      {"Lily looks under the chair."},
                      {"'Here it is, Max!' she says."},
                      {"'Thank you, Lily!' says Max."},
                      {"Max and Lily are good friends."}},
                     {4, 4, 4}, "left"),
               title, lesson(7)),

        // A classroom of eleven parts, any colour on any of them.
        object(8, 1, {colouring({.answers = everySwatch(11), .regions = Regions::shrunk})}, title, "Revision"),
        object(8, 2, {cards(classroom)}, title, "Flashcards"),
        object(8, 3, {puzzle({"board", "desk", "chair", "bag"})}, title, "Game"),
    };
    return t;
  }();
  // The static lives until the program ends, so a caller may keep the reference.
  return table;
}

}  // namespace ebook
