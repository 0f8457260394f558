// Unit 5, "Family and friends".
#include "unitTypes/records/PageTables.hpp"
#include "unitTypes/records/UnitPageKinds.hpp"
#include "unitTypes/unit/UnitTableForm.hpp"

namespace ebook {

// Builds the family unit's table on first use and returns that one table each time. The family's
// card ids and one dragging exercise are prepared first, then used from several objects in the
// list. Lesson 5 has two videos, each followed by a scene, so it holds four objects where lesson 6
// holds two. The list of pairs set at the end depends on those counts and has to follow them.
const PageTable& unit5Table() {
  using namespace tables;
  static const PageTable table = [] {
    const std::string title = "Family and friends";
    PageTable t = unitTable(5);
    // Six ids, 23 to 28. Three flashcard objects start from them: lesson 1 shows them alone,
    // lesson 2 adds unit 1's friends and the revision adds 59 to 62, which makes ten cards each
    // time.
    const std::vector<int> family = idRange(23, 28);
    // Here each target takes the picture of its own number, 1 to 4. Both the exercise and its
    // audio buttons are made from this one record, so a new order of pictures reaches the buttons
    // too.
    const ItemRecord family4 = pictureDragAndDrop({4, 4, 4, 4}, {1, 2, 3, 4});
    // The areas of a path include the start point, so six people need 7 and ten need 11; giving
    // the number of people alone would leave the last one without an area. The song's 12 and the
    // story's 3, 3 match their twelve and six lines. The flags of the circling exercise go by
    // position with its words, false for the two strangers and true for Mum and Dad. The revision
    // cards put 62 ahead of 59 to 61, unlike lesson 3, so idRange can't replace that written list.
    t.objects = {
        object(1, 1, {point("character", {"mum", "dad", "brother", "sister"})}, title, lesson(1)),
        object(1, 2, {scene({"mum", "dad", "baby"})}, title, lesson(1)),
        object(1, 3, {cards(family)}, title, "Flashcards"),

        // From the start point to each of six family members in the order heard.
        object(2, 1, {follow({.areas = 7, .path = FollowPath::dots})}, title, lesson(2)),
        object(2, 2, {point("character", {"grandma", "grandpa", "baby", "friend"})}, title, lesson(2)),
        object(2, 3, {display()}, title, lesson(2)),
        // The family and unit 1's four friends.
        object(2, 4, {cards(joined({family, idRange(1, 4)}))}, title, "Flashcards"),

        // Four family members to their places, four copies of each; a button above each
        // place says who goes there.
        object(3, 1, {family4, audioButtonsBy(family4, ButtonsBy::overTargets)}, title, lesson(3)),
        object(3, 2,
               {unitKaraoke({"This is my family.",
                             "This is my mum.",
                             "This is my dad.",
                             "This is my brother, Tom.",
                             "This is my sister, Anna.",
                             "This is my grandma.",
                             "This is my grandpa.",
                             "And this is the baby!",
                             "This is my friend, Zoe.",
                             "We play in the park.",
                             "I love my family.",
                             "I love my friends!"},
                            layout::sequence(12))},
               title, lesson(3)),
        object(3, 3, {display()}, title, lesson(3)),
        object(3, 4, {cards(idRange(59, 62))}, title, "Flashcards"),

        object(4, 1, {display()}, title, lesson(4)),
        // Two strangers and two of the family: circle the family.
        object(4, 2,
               {circleOf({false, false, true, true}, {"a man", "a woman", "Mum", "Dad"}, "Circle the family.",
                         audioPlayerHint())},
               title, lesson(4)),

        object(5, 1, {videoLesson({"This is my mum.", "This is my dad.", "Hello, Grandma!"})}, title, lesson(5)),
        object(5, 2, {scene({"brother", "sister", "friend"})}, title, lesson(5)),
        object(5, 3, {videoLesson({"Who's this?", "He's my brother.", "She's my sister."})}, title, lesson(5)),
        object(5, 4, {scene({"grandma", "grandpa", "family"})}, title, lesson(5)),
        object(6, 1, {videoLesson({"Is she your friend?", "Yes, she is.", "We're best friends!"})}, title, lesson(6)),
        object(6, 2, {scene({"aunt", "uncle", "baby"})}, title, lesson(6)),

        object(7, 1,
               unitStory({{"It's Grandma's birthday.", "center"},
                      {"Mum and Dad make a big cake.", "center"},
                      {"My brother and sister sing a song.", "center"},
                      {"Grandpa brings a present.", "center"},
                      {"My friend Zoe comes too.", "center"},
                      {"Happy birthday, Grandma!", "center"}},
                     {3, 3}, "center"),
               title, lesson(7)),

        // Ten family members and friends in the order heard.
        object(8, 1, {follow({.areas = 11, .path = FollowPath::dots})}, title, "Revision"),
        object(8, 2, {cards(joined({family, {62, 59, 60, 61}}))}, title, "Flashcards"),
        object(8, 3,
               {snakesAndLadders({"mum", "dad", "brother", "sister", "grandma", "grandpa", "baby", "friend"})}, title,
               "Game"),
    };
    // These 17 pairs and the 23 objects together take up objects 1 to 5 of all eight pages, with
    // no pair in both. Lesson 5 has four objects, which leaves just 5,5; lesson 4 has two, which
    // leaves 4,3 to 4,5.
    t.spareCases = {{1, 4}, {1, 5}, {2, 5}, {3, 5}, {4, 3}, {4, 4}, {4, 5}, {5, 5}, {6, 3},
                    {6, 4}, {6, 5}, {7, 2}, {7, 3}, {7, 4}, {7, 5}, {8, 4}, {8, 5}};
    return t;
  }();
  // The reference is to the static itself, so callers share one constant table and nothing is
  // copied.
  return table;
}

}  // namespace ebook
