// Unit 9, "Food": what we eat and drink, what we like, and the numbers to ten.
#include "unitTypes/records/PageTables.hpp"
#include "unitTypes/records/UnitPageKinds.hpp"
#include "unitTypes/unit/UnitTableForm.hpp"

namespace ebook {

namespace {
// The numbers 0 to 10 in two rows: the first row heard counting up, later the second
// counting down; the first row's 0 and the second row's 10 in bold red.
ItemRecord numbersKaraoke() {
  using namespace tables;
  const std::string font = "Myriad Pro";
  std::vector<KaraokeLine> lines;
  for (int row = 0; row < 2; ++row)
    for (int n = 0; n <= 10; ++n) lines.push_back({std::to_string(n), 150 + 68.0 * n, row == 0 ? 200.0 : 340.0, 60, 44, "center"});
  // Counting up along the first row (lines 1 to 11); a breath; counting down along the
  // second (lines 22 back to 12).
  std::vector<int> order = layout::sequence(11);
  order.push_back(0);
  order.push_back(0);
  for (int n = 10; n >= 0; --n) order.push_back(12 + n);
  ItemRecord r = karaokeText(font, 23, lines, heardWindows(22, order, {600, 900, 200}), "center");
  for (std::size_t end : {std::size_t{0}, std::size_t{21}}) {
    json& entry = r.settings["setKaraokeTexts"][end];
    entry[5] = "MyriadProBold";
    entry[7] = 0xDB0600;
    entry[8] = true;
  }
  return r;
}
}  // namespace

const PageTable& unit9Table() {
  using namespace tables;
  static const PageTable table = [] {
    const std::string title = "Food";
    PageTable t = unitTable(9);
    const std::vector<int> firstCards = idRange(73, 77);
    std::vector<int> allCards = firstCards;
    for (int id : idRange(93, 97)) allCards.push_back(id);
    const std::string font = "CCW Precursive 4";
    // The food chant, said twice through, and its last line once.
    const std::vector<std::string> chant{
        "Apples, apples, red and green,",  "The best apples I have seen.",   "Bananas, bananas, long and yellow,",
        "Eat a banana, little fellow!",    "Bread and cheese, bread and cheese,", "Can I have some, please?",
        "Milk and juice, juice and milk,", "Drink it up, smooth as silk.",    "Carrots, carrots, orange and sweet,",
        "Lots of carrots I can eat.",      "Rice and chicken, eggs for tea,", "Yummy food for you and me!",
        "Yum, yum, yum!"};
    std::vector<int> chantOrder = layout::sequence(12);
    for (int line = 1; line <= 12; ++line) chantOrder.push_back(line);
    chantOrder.push_back(13);
    // The hungry bear eats his way down the pane, and sleeps back at the top.
    const std::vector<std::string> story{"The hungry bear",
                                         "Bear is very hungry.",
                                         "He finds an apple. Crunch!",
                                         "He finds a banana. Yum!",
                                         "He finds some bread and cheese.",
                                         "He finds some milk. Slurp!",
                                         "He finds some carrots.",
                                         "He finds some rice and chicken.",
                                         "He finds a big cake!",
                                         "Now Bear is not hungry.",
                                         "He is sleepy. Good night, Bear!"};
    // The picture to colour: fifteen fruits and vegetables, each in its own colour.
    const std::vector<std::vector<int>> regions{{1}, {3}, {7}, {4}, {1}, {3}, {5}, {4},
                                                {2}, {1}, {3}, {5}, {2}, {2}, {1}};
    const ItemRecord dishes = pictureDragAndDrop({5, 5}, {1, 2, 1, 1, 2});
    t.objects = {
        object(1, 1, {point("item", {"apple", "banana", "bread", "milk"})}, title, lesson(1)),
        object(1, 2, {karaokeImage()}, title, lesson(1)),
        object(1, 3, {flashcards(firstCards)}, title, "Flashcards"),

        // A happy face for food we like, a sad one for food we don't.
        object(2, 1, {point("face", {"I like it!", "I don't like it!"})}, title, lesson(2)),
        object(2, 2, {display()}, title, lesson(2)),
        object(2, 3, {display()}, title, lesson(2)),
        object(2, 4, {flashcards(firstCards)}, title, "Flashcards"),

        // Two kinds of food for five places at the table, and the words to hear.
        object(3, 1, {dishes, audioButtonsBy(dishes, ButtonsBy::underTargets)}, title, lesson(3)),
        object(3, 2, {karaokeImage2()}, title, lesson(3)),
        object(3, 3, {display()}, title, lesson(3)),
        object(3, 4, {flashcards(allCards)}, title, "Flashcards"),

        object(4, 1, {numbersKaraoke()}, title, lesson(4)),
        object(4, 2,
               {karaokeText(font, 23, karaokeColumn(chant, 150, 88, 724, 28, 28), heardWindows(13, chantOrder),
                            "left")},
               title, lesson(4)),
        // No button leads here, but the object names its lesson all the same.
        object(4, 3, {}, title, lesson(4)),

        object(5, 1, {videoLesson({"Do you like cheese?", "Yes, I do.", "No, I don't."})}, title, lesson(5)),
        object(5, 2, {karaokeImage()}, title, lesson(5)),

        object(6, 1, {videoLesson({"I like bananas.", "I don't like eggs.", "Yum! I like rice."})}, title, lesson(6)),
        object(6, 2, {karaokeImage()}, title, lesson(6)),
        object(6, 3, {videoLesson({"What's for lunch?", "Chicken and carrots.", "And juice, please!"})}, title,
               lesson(6)),
        object(6, 4, {karaokeImage()}, title, lesson(6)),

        object(7, 1, storyInTurn(font, 23, story, {{{0, 0}, {10, 10}}, {{1, 9}}}, "center", true, 50), title,
               lesson(7)),

        object(8, 1, {colouring({.answers = regions, .free = true, .palette = Palette::orange, .regions = Regions::fitted})}, title, "Revision"),
        object(8, 2, {flashcards(allCards)}, title, "Flashcards"),
        object(8, 3, {teamQuiz()}, title, "Game"),
    };
    t.spareCases = {{2, 5}, {3, 5}, {5, 3}, {5, 4}, {5, 5}, {6, 5}, {7, 2}, {7, 3}, {7, 4}, {7, 5}, {8, 4}, {8, 5}};
    return t;
  }();
  return table;
}

}  // namespace ebook
