// Unit 6, "Animals".
#include "unitTypes/records/PageTables.hpp"
#include "unitTypes/records/UnitPageKinds.hpp"
#include "unitTypes/unit/UnitTableForm.hpp"

namespace ebook {

// Builds the animals unit's table once, on the first call, and returns it by reference after that.
// Two overlapping id lists serve the flashcards, and one dragging record serves both the exercise
// and its buttons. The object list joins these with the lessons' songs, videos and stories, and
// the pairs that have no object are set last. Line numbers, swatches and pictures all count from 1
// and go by position, so reordering a text or a region changes what they mean.
const PageTable& unit6Table() {
  using namespace tables;
  static const PageTable table = [] {
    const std::string title = "Animals";
    PageTable t = unitTable(6);
    // The pets are the first five of the ten animals below, so their cards in lessons 1 and 2 come
    // back at the head of the longer set. Moving the start of one range means moving the other as
    // well.
    const std::vector<int> pets = idRange(29, 33);
    const std::vector<int> animals = idRange(29, 38);
    // The second list is read by target and not by picture: its fourth entry is 1, so picture 1
    // belongs to target 4, while picture 5 stays at target 5. Each picture has one copy, just
    // enough for the one target that takes it.
    const ItemRecord homes = pictureDragAndDrop({1, 1, 1, 1, 1}, {2, 3, 4, 1, 5});
    // The song has seven lines but twenty entries in its sequence, 7 + 7 + 6, so it can't use a
    // plain count as the songs sung straight through do; a new line needs its number put into each
    // round. The story's 4, 4, 3 covers eleven lines, title included. In the last path, 6 areas
    // are the start and five animals. Its hint is set to null outright, where unit 5 leaves the
    // field out and takes the default. Fields named this way must keep their declared order.
    t.objects = {
        object(1, 1, {point("animal", {"cat", "dog", "bird", "fish"})}, title, lesson(1)),
        object(1, 2, {scene({"cat", "dog", "bird"})}, title, lesson(1)),
        object(1, 3, {cards(pets)}, title, "Flashcards"),

        object(2, 1, {point("animal", {"rabbit", "fish", "dog", "cat"})}, title, lesson(2)),
        // Five animals to their homes, one copy each: target 4 takes picture 1 and
        // targets 1 to 3 pictures 2 to 4; a button above each home names it.
        object(2, 2, {homes, audioButtonsBy(homes, ButtonsBy::overTargets)}, title, lesson(2)),
        object(2, 3, {display()}, title, lesson(2)),
        object(2, 4, {cards(pets)}, title, "Flashcards"),

        object(3, 1, {point("animal", {"horse", "cow", "duck", "sheep"})}, title, lesson(3)),
        object(3, 2, {display()}, title, lesson(3)),
        // A farm song sung three times, its third line left out the last time.
        object(3, 3,
               {unitKaraoke({"Cats and dogs and birds and fish,",
                             "Animals, animals, make a wish!",
                             "Listen, listen! What can you hear?",
                             "A cow says moo,",
                             "A duck says quack,",
                             "A sheep says baa,",
                             "And the frog jumps back!"},
                            {1, 2, 3, 4, 5, 6, 7, 1, 2, 3, 4, 5, 6, 7, 1, 2, 4, 5, 6, 7})},
               title, lesson(3)),
        object(3, 4, {cards(animals)}, title, "Flashcards"),

        object(4, 1, {display()}, title, lesson(4)),
        // Eight animals, each in its one colour: region k takes swatch 4, 2, 3, 8, 6, 1,
        // 7, 5 in turn.
        object(4, 2,
               {colouring({.answers = {{4}, {2}, {3}, {8}, {6}, {1}, {7}, {5}},
                          .hint = audioPlayerHint(),
                          .palette = Palette::orangeAndBlack,
                          .regions = Regions::shrunk})},
               title, lesson(4)),

        object(5, 1, {videoLesson({"It's a cat.", "Is it a dog?", "No, it's a rabbit!"})}, title, lesson(5)),
        object(5, 2, {scene({"fish", "rabbit", "horse"})}, title, lesson(5)),
        object(6, 1, {videoLesson({"I like dogs.", "Do you like cats?", "Yes, I do."})}, title, lesson(6)),
        object(6, 2, {scene({"cow", "duck", "sheep"})}, title, lesson(6)),
        object(6, 3, {videoLesson({"The bird can fly.", "The fish can swim.", "The frog can jump!"})}, title, lesson(6)),
        object(6, 4, {scene({"frog", "bird", "fish"})}, title, lesson(6)),

        object(7, 1,
               unitStory({{"Lily's lost rabbit", "center"},
                      {"Lily has got a white rabbit.", "center"},
                      {"One day the rabbit runs away.", "center"},
                      {"'Where's my rabbit?' says Lily.", "center"},
                      {"Is it with the cows? No!", "center"},
                      {"Is it with the sheep? No!", "center"},
                      {"Is it with the ducks? No!", "center"},
                      {"Is it with the horse? No!", "center"},
                      {"Look! It's with the cat and the dog.", "center"},
                      {"'Hello, rabbit!' says Lily.", "center"},
                      {"Now the rabbit is happy at home.", "center"}},
                     {4, 4, 3}, "center"),
               title, lesson(7)),

        // From the start point to five animals in the order heard.
        object(8, 1, {follow({.areas = 6, .path = FollowPath::dots, .hint = nullptr})}, title, "Revision"),
        object(8, 2, {cards(animals)}, title, "Flashcards"),
        object(8, 3, {puzzle({"horse", "cow", "sheep", "duck"})}, title, "Game"),
    };
    // None of these 18 pairs has an object above. They fill the free places up to object 5 on each
    // page, and 1,6 goes one beyond that, so a loop from 1 to 5 would not give the same list.
    // Lesson 6 has four objects here, hence only 6,5.
    t.spareCases = {{1, 4}, {1, 5}, {1, 6}, {2, 5}, {3, 5}, {4, 3}, {4, 4}, {4, 5}, {5, 3},
                    {5, 4}, {5, 5}, {6, 5}, {7, 2}, {7, 3}, {7, 4}, {7, 5}, {8, 4}, {8, 5}};
    return t;
  }();
  return table;
}

}  // namespace ebook
