// Unit 9, "Food": what we eat and drink, what we like, and the numbers to ten.
#include "unitTypes/records/PageTables.hpp"
#include "unitTypes/unit/FlashcardWords.hpp"
#include "unitTypes/unit/LaterUnitKinds.hpp"
#include "unitTypes/unit/UnitTableForm.hpp"

namespace ebook {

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
    std::vector<int> chantOrder = later::inTurn(12);
    for (int i = 0; i < 12; ++i) chantOrder.push_back(i);
    chantOrder.push_back(12);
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
        object(3, 1, {pictureDragAndDrop({5, 5}, {1, 2, 1, 1, 2}), later::buttonsUnderTargets(5)}, title, lesson(3)),
        object(3, 2, {later::karaokeImage2()}, title, lesson(3)),
        object(3, 3, {display()}, title, lesson(3)),
        object(3, 4, {flashcards(allCards)}, title, "Flashcards"),

        object(4, 1, {later::numbersKaraoke()}, title, lesson(4)),
        object(4, 2,
               {karaokeText(font, 23, karaokeColumn(chant, 150, 88, 724, 28, 28), later::heardInOrder(13, chantOrder),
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

        object(7, 1, later::storyInTurn(font, 23, story, {{{0, 0}, {10, 10}}, {{1, 9}}}, "center", true, 50), title,
               lesson(7)),

        object(8, 1, {later::colouring(regions, true, later::orangeColours())}, title, "Revision"),
        object(8, 2, {flashcards(allCards)}, title, "Flashcards"),
        object(8, 3, {later::choosingGame()}, title, "Game"),
    };
    t.spareCases = {{2, 5}, {3, 5}, {5, 3}, {5, 4}, {5, 5}, {6, 5}, {7, 2}, {7, 3}, {7, 4}, {7, 5}, {8, 4}, {8, 5}};
    return t;
  }();
  return table;
}

}  // namespace ebook
