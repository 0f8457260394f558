// Unit 10, "At the park": what we see and do in the park.
#include "unitTypes/records/PageTables.hpp"
#include "unitTypes/records/UnitPageKinds.hpp"
#include "unitTypes/unit/UnitTableForm.hpp"

namespace ebook {

// Returns the one table of this unit, built on the first call. Callers may keep its address, since
// the object lives until the program ends.
const PageTable& unit10Table() {
  using namespace tables;
  // Calling the lambda on the spot lets a const table be filled step by step, with the word lists
  // and lines as locals that vanish afterwards. If a helper throws while it runs, the static stays
  // unset and the next call builds it again.
  static const PageTable table = [] {
    const std::string title = "At the park";
    PageTable t = unitTable(10);
    // Counts down, so the cards come as 92, 91, 90, 89, 88, 87.
    const std::vector<int> firstCards = idRange(92, 87);
    // Ten ids: the six above in the same order, then 86 to 83. The later lessons and the revision
    // thus repeat the first cards before the new ones.
    const std::vector<int> allCards = idRange(92, 83);
    const std::string font = "CCW Precursive 4";
    // The park song, in two columns.
    const std::vector<std::string> song{
        "Let's go to the park today,",     "The sun is out, hooray, hooray!", "I can see a tall green tree,",
        "A bird is singing just for me.",  "I can see a yellow flower,",      "I can play here for an hour.",
        "Up the slide and down we go,",    "On the swing, fast and slow.",    "I can see a big red kite,",
        "Flying high and flying light.",   "Kick the ball, one, two, three,", "Run and catch it, you and me.",
        "Ride your bike along the lane,",  "Round and round and back again.", "Ducks are swimming in the pond,",
        "Quack, quack, quack, and off they've gone.", "Sit down on the bench with me,", "Have a drink and look and see.",
        "Trees and flowers, birds and bees,", "Swings and slides and kites and trees.", "The sun goes down, it's time to go,",
        "Goodbye, park, we love you so.",  "We'll come back another day,",    "To the park to run and play!"};
    // The song has 24 lines, cut after the twelfth. Both calls share all arguments but their lines
    // and 130 against 520, so the columns match row for row. A line added to the song moves no cut
    // by itself: the two 12s here have to follow.
    auto lines = karaokeColumn(std::vector<std::string>(song.begin(), song.begin() + 12), 130, 88, 375, 30, 31);
    auto right = karaokeColumn(std::vector<std::string>(song.begin() + 12, song.end()), 520, 88, 375, 30, 31);
    // The right column is appended after the left, so line numbers 0 to 23 follow the order of
    // singing. The 24 windows made for the karaoke text below are matched to the lines by that
    // order, and their count has to change with the song.
    lines.insert(lines.end(), right.begin(), right.end());
    // Sam's kite: the pane goes down with the kite and stays down to the end.
    const std::vector<std::string> story{"Sam's kite",
                                         "Sam has got a new kite.",
                                         "It is red and yellow.",
                                         "Sam and Dad go to the park.",
                                         "The wind is strong.",
                                         "Up, up, up goes the kite!",
                                         "Oh no! The kite is in a tree!",
                                         "Dad can't get it.",
                                         "A big bird flies to the tree.",
                                         "The kite falls down.",
                                         "Thank you, bird!"};
    t.objects = {
        object(1, 1, {point("item", {"tree", "flower", "bird", "swing"})}, title, lesson(1)),
        object(1, 2, {karaokeImage()}, title, lesson(1)),
        object(1, 3, {flashcards(firstCards)}, title, "Flashcards"),

        // From the gate along the path to the swings: six stops in turn.
        object(2, 1, {follow({.areas = 7, .path = FollowPath::fromOffPage})}, title, lesson(2)),
        object(2, 2, {karaokeImage()}, title, lesson(2)),
        object(2, 3, {display()}, title, lesson(2)),
        object(2, 4, {flashcards(firstCards)}, title, "Flashcards"),

        // Four children to what they play with.
        object(3, 1, {pictureDragAndDrop({1, 1, 1, 1}, {2, 4, 3, 1}, audioPlayerHint())}, title, lesson(3)),
        object(3, 2, {karaokeText(font, 23, lines, karaokeWindows(24), "left")}, title, lesson(3)),
        object(3, 3, {display()}, title, lesson(3)),
        object(3, 4, {flashcards(allCards)}, title, lesson(3)),

        object(4, 1, {display()}, title, lesson(4)),
        object(4, 2, {pictureDragAndDrop({1, 1, 1}, {2, 3, 1}, audioPlayerHint())}, title, lesson(4)),
        // Three gaps in the picture, five things to try in them: two belong nowhere.
        object(4, 3, {pictureDragAndDrop({3, 3, 3, 3, 3}, {5, 3, 2})}, title, lesson(4)),
        object(4, 4, {flashcards({58, 57, 56})}, title, "Flashcards"),

        object(5, 1, {videoLesson({"Can you see the duck?", "Yes, I can.", "It's on the pond."})}, title, lesson(5)),
        object(5, 2, {karaokeImage()}, title, lesson(5)),

        object(6, 1, {videoLesson({"Where's the ball?", "It's under the bench.", "Thank you!"})}, title, lesson(6)),
        object(6, 2, {karaokeImage()}, title, lesson(6)),
        object(6, 3, {videoLesson({"Let's fly my kite!", "Let's ride our bikes!", "Let's go on the slide!"})}, title,
               lesson(6)),
        object(6, 4, {karaokeImage()}, title, lesson(6)),

        object(7, 1, storyInTurn(font, 23, story, {{{0, 0}}, {{1, 5}}, {{6, 10}}}, "left"), title, lesson(7)),

        // Back home along the path: four stops in turn.
        object(8, 1, {follow({.areas = 5, .path = FollowPath::fromOffPage})}, title, "Revision"),
        object(8, 2, {flashcards(allCards)}, title, "Flashcards"),
        object(8, 3, {puzzle()}, title, "Game"),
    };
    // Number pairs in the same order as in the records above, none of which has a record there: 5
    // stops at 2, and 7 has only its story at 1.
    t.spareCases = {{5, 3}, {7, 2}, {7, 3}};
    return t;
  }();
  return table;
}

}  // namespace ebook
