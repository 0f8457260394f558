// Unit 1, "Hello": greetings and names.
#include "unitTypes/records/PageTables.hpp"
#include "unitTypes/unit/UnitTableForm.hpp"

namespace ebook {

const PageTable& unit1Table() {
  using namespace tables;
  static const PageTable table = [] {
    const std::string title = "Hello";
    PageTable t = unitTable(1);
    const std::vector<int> cards{1, 2, 3, 4};
    // The course's characters, whom the unit greets.
    const std::vector<std::string> words{"Max", "Lily", "Sam", "Zoe"};
    t.objects = {
        object(1, 1, {karaokeImage()}, title, lesson(1)),
        object(1, 2, {point("character", words)}, title, lesson(1)),
        object(1, 3, {flashcards(cards, words)}, title, "Flashcards"),

        // Hello at the start of the path, then the four friends to greet in turn.
        object(2, 1, {follow(5, 4, {1, 2, 3, 4, 5})}, title, lesson(2)),
        object(2, 2, {display()}, title, lesson(2)),
        object(2, 3, {flashcards({1, 2, 3}, words)}, title, "Flashcards"),

        object(3, 1, {karaokeImage()}, title, lesson(3)),
        object(3, 3, {display()}, title, lesson(3)),

        object(4, 1, {display()}, title, lesson(4)),
        // One region that takes any colour: the first colouring completes the page.
        object(4, 2, {colouring({anyColour()})}, title, lesson(4)),
        // Three children to their name tags.
        object(4, 3, {pictureDragAndDrop({1, 1, 1}, {1, 2, 3})}, title, lesson(4)),

        object(5, 1, {videoLesson({"Hello! I'm Max.", "Hello, Max! I'm Lily.", "Nice to meet you!"})}, title, lesson(5)),
        object(5, 2, {karaokeImage()}, title, lesson(5)),
        object(6, 1, {videoLesson({"What's your name?", "My name is Sam.", "Goodbye, Sam!"})}, title, lesson(6)),
        object(6, 2, {karaokeImage()}, title, lesson(6)),

        object(8, 1, {flashcards(cards, words)}, title, "Revision"),
        object(8, 2, {flashcards(cards, words)}, title, "Flashcards"),
        object(8, 3, {memory({"hello", "goodbye", "boy", "girl", "teacher", "friend"})}, title, "Game"),
    };
    return t;
  }();
  return table;
}

}  // namespace ebook
