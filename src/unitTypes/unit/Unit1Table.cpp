// Unit 1, "Hello": greetings and names.
#include "unitTypes/records/PageTables.hpp"
#include "unitTypes/records/UnitPageKinds.hpp"
#include "unitTypes/unit/UnitTableForm.hpp"

namespace ebook {

namespace {
const std::string kFont = "CCW Precursive 4";

std::vector<tables::KaraokeLine> song() {
  using tables::karaokeColumn;
  auto left = karaokeColumn({"Hello, hello,", "How are you?", "I'm fine, thank you,", "And how are you?", "Hello, Max!",
                             "Hello, Lily!", "Hello, Sam!"},
                            150, 110, 340, 40, 56);
  auto right = karaokeColumn({"Hello, Zoe!", "What's your name?", "My name is Max.", "Nice to meet you!",
                              "Nice to meet you, too!", "Goodbye, goodbye,", "See you soon!"},
                             560, 110, 340, 40, 56);
  left.insert(left.end(), right.begin(), right.end());
  return left;
}

// The friends meet: three lines at the top, four further down the pane, and the last
// line, centred, back near the top where the pane returns at the end.
std::vector<ItemRecord> storyOf() {
  using tables::KaraokeLine;
  const std::vector<KaraokeLine> lines{
      {"Max: Hello! I'm Max.", 150, 120, 700, 40},
      {"Lily: Hi, Max! I'm Lily.", 150, 200, 700, 40},
      {"Max: Nice to meet you, Lily.", 150, 280, 700, 40},
      {"Sam: Hello! What's your name?", 150, 620, 700, 40},
      {"Zoe: My name is Zoe.", 150, 700, 700, 40},
      {"Sam: Let's play together!", 150, 780, 700, 40},
      {"Max and Lily: Yes, let's play!", 150, 860, 700, 40},
      {"Goodbye, friends!", 150, 420, 700, 40, "center"},
  };
  const tables::json windows = tables::karaokeWindows(8, 1, 600, 2500, 500);
  const tables::json scrollTimes = {{{0, 9600}, {21600, 26000}}, {{9600, 21600}}};
  return tables::story(kFont, 23, lines, windows, scrollTimes, {0, 400}, 960);
}
}  // namespace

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
        object(2, 1, {follow({.areas = 5, .arrows = 4, .order = {1, 2, 3, 4, 5}})}, title, lesson(2)),
        object(2, 2, {display()}, title, lesson(2)),
        object(2, 3, {flashcards({1, 2, 3}, words)}, title, "Flashcards"),

        object(3, 1, {karaokeImage()}, title, lesson(3)),
        // The hello song: every line is sung twice.
        object(3, 2, {karaokeText(kFont, 23, song(), karaokeWindows(14, 2))}, title, lesson(3)),
        object(3, 3, {display()}, title, lesson(3)),

        object(4, 1, {display()}, title, lesson(4)),
        // One region that takes any colour: the first colouring completes the page.
        object(4, 2, {colouring({.answers = {anyColour()}})}, title, lesson(4)),
        // Three children to their name tags.
        object(4, 3, {pictureDragAndDrop({1, 1, 1}, {1, 2, 3})}, title, lesson(4)),

        object(5, 1, {videoLesson({"Hello! I'm Max.", "Hello, Max! I'm Lily.", "Nice to meet you!"})}, title, lesson(5)),
        object(5, 2, {karaokeImage()}, title, lesson(5)),
        object(6, 1, {videoLesson({"What's your name?", "My name is Sam.", "Goodbye, Sam!"})}, title, lesson(6)),
        object(6, 2, {karaokeImage()}, title, lesson(6)),

        object(7, 1, storyOf(), title, lesson(7)),

        object(8, 1, {flashcards(cards, words)}, title, "Revision"),
        object(8, 2, {flashcards(cards, words)}, title, "Flashcards"),
        object(8, 3, {memory({"hello", "goodbye", "boy", "girl", "teacher", "friend"})}, title, "Game"),
    };
    return t;
  }();
  return table;
}

}  // namespace ebook
