// Unit 9, "Food": what we eat and drink, what we like, and the numbers to ten.
#include "unitTypes/records/PageTables.hpp"
#include "unitTypes/unit/LaterUnitKinds.hpp"
#include "unitTypes/unit/UnitTableForm.hpp"

namespace ebook {

const PageTable& unit9Table() {
  using namespace tables;
  static const PageTable table = [] {
    const std::string title = "Food";
    PageTable t = unitTable(9);
    const later::CardWords words{{73, "apple"}, {74, "banana"},  {75, "bread"},   {76, "milk"}, {77, "cheese"},
                                 {93, "rice"},  {94, "carrots"}, {95, "chicken"}, {96, "eggs"}, {97, "juice"}};
    const std::vector<int> firstCards = later::countUp(73, 77);
    std::vector<int> allCards = firstCards;
    for (int id : later::countUp(93, 97)) allCards.push_back(id);
    // The picture to colour: fifteen fruits and vegetables, each in its own colour.
    const std::vector<std::vector<int>> regions{{1}, {3}, {7}, {4}, {1}, {3}, {5}, {4},
                                                {2}, {1}, {3}, {5}, {2}, {2}, {1}};
    t.objects = {
        object(1, 1, {point("item", {"apple", "banana", "bread", "milk"})}, title, lesson(1)),
        object(1, 2, {karaokeImage()}, title, lesson(1)),
        object(1, 3, {later::cards(firstCards, words)}, title, "Flashcards"),

        // A happy face for food we like, a sad one for food we don't.
        object(2, 1, {point("face", {"I like it!", "I don't like it!"})}, title, lesson(2)),
        object(2, 2, {display()}, title, lesson(2)),
        object(2, 3, {display()}, title, lesson(2)),
        object(2, 4, {later::cards(firstCards, words)}, title, "Flashcards"),

        object(3, 2, {later::karaokeImage2()}, title, lesson(3)),
        object(3, 3, {display()}, title, lesson(3)),
        object(3, 4, {later::cards(allCards, words)}, title, "Flashcards"),

        // No button leads here, but the object names its lesson all the same.
        object(4, 3, {}, title, lesson(4)),

        object(5, 1, {videoLesson({"Do you like cheese?", "Yes, I do.", "No, I don't."})}, title, lesson(5)),
        object(5, 2, {karaokeImage()}, title, lesson(5)),

        object(6, 1, {videoLesson({"I like bananas.", "I don't like eggs.", "Yum! I like rice."})}, title, lesson(6)),
        object(6, 2, {karaokeImage()}, title, lesson(6)),
        object(6, 3, {videoLesson({"What's for lunch?", "Chicken and carrots.", "And juice, please!"})}, title,
               lesson(6)),
        object(6, 4, {karaokeImage()}, title, lesson(6)),

        object(8, 1, {later::colouring(regions, true, later::orangeColours())}, title, "Revision"),
        object(8, 2, {later::cards(allCards, words)}, title, "Flashcards"),
        object(8, 3, {later::choosingGame()}, title, "Game"),
    };
    t.spareCases = {{2, 5}, {3, 5}, {5, 3}, {5, 4}, {5, 5}, {6, 5}, {7, 2}, {7, 3}, {7, 4}, {7, 5}, {8, 4}, {8, 5}};
    return t;
  }();
  return table;
}

}  // namespace ebook
