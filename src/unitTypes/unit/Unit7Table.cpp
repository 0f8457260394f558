// Unit 7, "Clothes": what we wear, and what colour it is.
#include "unitTypes/records/PageTables.hpp"
#include "unitTypes/records/UnitPageKinds.hpp"
#include "unitTypes/unit/UnitTableForm.hpp"

namespace ebook {

// Fills the table on the first call and keeps it in a function-local static, so later calls return
// a reference to that same object. The reference stays valid until the program ends, and callers
// get it as const.
const PageTable& unit7Table() {
  using namespace tables;
  // The lambda runs once, on the spot. It lets the table be filled step by step in the mutable t
  // and still end up const.
  static const PageTable table = [] {
    const std::string title = "Clothes";
    // This sets the stem, the number and the trace texts, with the switch on the part left at its
    // default of true. Only objects and spareCases remain to be filled below.
    PageTable t = unitTable(7);
    const std::vector<int> firstCards = idRange(49, 53);
    // Written out by hand because the cards do not run in number order: 50 comes before 49, and 82
    // and 79 before 78. The first five ids are the cards 49 to 53, the other five are 78 to 82.
    const std::vector<int> allCards{50, 49, 51, 52, 53, 81, 82, 79, 78, 80};
    const std::string font = "CCW Precursive 4";
    // The dressing song: the lines that name two things are sung twice in a row.
    const std::vector<std::string> song{"Put on your hat, put on your hat,", "Your hat for the sunny day.",
                                        "Put on your coat, put on your coat,", "Your coat for the cold, cold day.",
                                        "Your boots for the rainy day.", "Socks and shoes, socks and shoes,",
                                        "A skirt, a dress, a T-shirt too,", "Now we're dressed,", "Let's go out to play!"};
    // Thirteen readings of nine lines. Line numbers count from 1, and 1, 3, 6 and 7 stand twice in
    // a row for their repeats. The 9 has to match the size of song, so a line added there needs
    // both a new count and a place in this order.
    const json songTimes = heardWindows(9, {1, 1, 2, 3, 3, 4, 5, 6, 6, 7, 7, 8, 9});
    // Lily looks for her red hat: the search in the middle, the hat found at the top.
    const std::vector<std::string> story{"Where is my red hat?",        "Lily looks under her bed.",
                                         "Here are her blue socks.",    "Here is her green jumper.",
                                         "Here are her brown shoes.",   "But where is her red hat?",
                                         "Look, Lily! It's on Max's head!", "Thank you, Max!"};
    t.objects = {
        object(1, 1, {point("clothes", {"hat", "T-shirt", "skirt", "shoes"})}, title, lesson(1)),
        object(1, 2, {karaokeImage()}, title, lesson(1)),
        object(1, 3, {flashcards(firstCards)}, title, "Flashcards"),

        object(2, 1, {point("item", {"trousers", "hat", "shoes"})}, title, lesson(2)),
        object(2, 2, {display()}, title, lesson(2)),
        object(2, 3, {flashcards(firstCards)}, title, "Flashcards"),

        object(3, 1, {point("item", {"jumper", "coat", "socks", "dress"})}, title, lesson(3)),
        object(3, 2, {karaokeImage()}, title, lesson(3)),
        object(3, 3, {display()}, title, lesson(3)),
        object(3, 4, {flashcards(allCards)}, title, "Flashcards"),

        object(4, 1, {display()}, title, lesson(4)),
        // Four clothes onto the washing line, each to its own peg.
        object(4, 2, {pictureDragAndDrop({1, 1, 1, 1}, {1, 2, 3, 4})}, title, lesson(4)),
        object(4, 3, {karaokeText(font, 23, karaokeColumn(song, 150, 92, 724, 36, 42), songTimes, "left")}, title,
               lesson(4)),

        object(5, 1, {videoLesson({"What are you wearing?", "I'm wearing a red T-shirt.", "I'm wearing blue shoes."})},
               title, lesson(5)),
        object(5, 2, {karaokeImage()}, title, lesson(5)),

        object(6, 1, {videoLesson({"Is this your hat?", "Yes, it is.", "No, it isn't. It's Tom's hat."})}, title,
               lesson(6)),
        object(6, 2, {karaokeImage()}, title, lesson(6)),
        object(6, 3, {videoLesson({"Put on your coat.", "Take off your jumper.", "It's cold today!"})}, title,
               lesson(6)),
        object(6, 4, {karaokeImage()}, title, lesson(6)),

        object(7, 1, storyInTurn(font, 23, story, {{{0, 0}, {7, 7}}, {{1, 6}}}, "center"), title, lesson(7)),

        // Eight clothes on the line, coloured as the child likes.
        object(8, 1, {colouring({.answers = everySwatch(8), .free = true, .palette = Palette::orange, .regions = Regions::fitted})},
               title, "Revision"),
        object(8, 2, {flashcards(allCards)}, title, "Flashcards"),
        object(8, 3, {memory({"hat", "shoes", "skirt", "socks", "dress", "coat"})}, title, "Game"),
    };
    // Part and object pairs that have no entry in objects above. Part 2, for example, ends at
    // object 3, so 4 and 5 stand here. The two lists share no pair; an object added above under
    // one of these numbers should leave this list.
    t.spareCases = {{2, 4}, {2, 5}, {3, 5}, {5, 3}, {5, 4}, {5, 5}, {6, 5},
                    {7, 2}, {7, 3}, {7, 4}, {7, 5}, {8, 4}, {8, 5}};
    return t;
  }();
  return table;
}

}  // namespace ebook
