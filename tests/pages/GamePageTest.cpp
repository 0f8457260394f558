// The game page: the game of every object as the section's game table holds it, the
// show-all button off, and on the running book each object building its own game and a
// memory game played to its end.
#include <gtest/gtest.h>

#include "components/BravoBase.hpp"
#include "controls/naviBar/NaviBar.hpp"
#include "controls/naviBar/ShowAllButton.hpp"
#include "games/GameObjectTable.hpp"
#include "games/memoryCard/MemoryCard.hpp"
#include "games/memoryCard/MemoryCards.hpp"
#include "screens/PageOpener.hpp"
#include "support/BookPages.hpp"
#include "TableExpect.hpp"
#include "unitTypes/records/PageTables.hpp"
#include "utilities/Tools.hpp"

using namespace ebook;
using namespace page_testing;

namespace {
// Dereferenced unchecked, so every test that uses it needs the game page's table to exist.
const PageTable& game() { return *PageTables::find("Game", 1); }
}  // namespace

TEST(GameTable, TheGameOfEachObject) {
  const std::string memory = "MemoryCards", puzzle = "Puzzle", quiz = "ChoosingGame", race = "SnakesAndLadders";
  expectCases(game(), {{1, 1, {memory}, std::nullopt},
                       {1, 2, {puzzle}, std::nullopt},
                       {1, 3, {memory}, std::nullopt},
                       {1, 4, {quiz}, std::nullopt},
                       {1, 5, {race}, std::nullopt},
                       {1, 6, {puzzle}, std::nullopt},
                       {1, 7, {memory}, std::nullopt},
                       {1, 8, {race}, std::nullopt},
                       {1, 9, {quiz}, std::nullopt},
                       {1, 10, {puzzle}, std::nullopt}});
  // Holds two tables against each other: the page table's record for an object and the game
  // table's row with the same object number. A change to an object's words has to reach both.
  for (const auto& row : GameObjectTable::rows()) {
    const ItemRecord& g = itemAt(game(), 1, row.objNo, 0);
    if (g.kind == "MemoryCards") {
      // Six words make twelve cards, a picture and a word for each.
      EXPECT_EQ(g.args["words"].size(), 6u);
      EXPECT_EQ(g.args["horizontalGap"], 60);
      EXPECT_EQ(g.args["verticalGap"], 10);
      EXPECT_EQ(g.args["left"], 265);
      EXPECT_EQ(g.args["top"], 15);
    } else if (g.kind == "SnakesAndLadders") {
      EXPECT_EQ(g.args["words"].size(), 8u);
    } else {
      EXPECT_TRUE(g.args.is_null()) << "the puzzles and quizzes take everything from their folders";
    }
    // Both sides fall back to an empty list when the game has no words, so one comparison serves
    // all four kinds. It also fails if only one of the tables treats the object as a game with
    // words.
    EXPECT_EQ(g.args.is_object() && g.args.contains("words") ? g.args["words"].get<std::vector<std::string>>()
                                                               : std::vector<std::string>{},
              row.kind == GameObjectTable::Kind::MemoryCards || row.kind == GameObjectTable::Kind::SnakesAndLadders
                  ? row.words
                  : std::vector<std::string>{});
  }
  EXPECT_TRUE(game().disableShowAll);
  // The last two arguments become the object number and the number of objects.
  EXPECT_EQ(PageTable::fill(game().loadingTrace, 1, 1, 4, 10), "Game 1, loading game : 4/10");
  // Object 11 is one past the last, so it gets the default trace.
  EXPECT_EQ(game().defaultTraceFor(1, 1, 11), "Unit 1 Exercise Load Error !!!");
}

TEST(GamePage, EachObjectBuildsItsGameWithShowAllOff) {
  testing_support::BookPages book;
  // One object for each kind except the memory game, which has a test of its own below.
  const std::vector<std::pair<int, std::string>> objects{{2, "Puzzle"}, {4, "ChoosingGame"}, {5, "SnakesAndLadders"}};
  for (const auto& [obj, kind] : objects) {
    SCOPED_TRACE(obj);
    book.traces().clear();
    // The page turns show-all off as it is built (a game that has answers to show may
    // offer them again once it has built; the button is not on this edition's bar).
    auto position = PageOpener::positionOf("UnitTypes.Game.Game1", 1, obj);
    ASSERT_TRUE(position);
    // Switched on first, so that the disabled state read after opening can only come from the
    // opening itself.
    book.bar().naviBar_showAll->setState("enabled");
    // The opener is handed a way to move the book's clock on, since time passes here only when the
    // test advances it.
    ASSERT_TRUE(PageOpener::open(*position, [&](double ms) { book.advance(ms); }));
    EXPECT_EQ(book.bar().naviBar_showAll->state(), "disabled");
    book.close();
    // Opened a second time, now through the book's own helper, to look at the page it returns and
    // at the book's report.
    auto page = book.open("UnitTypes.Game.Game1", 1, obj);
    ASSERT_TRUE(page);
    EXPECT_TRUE(book.traces().contains("Game 1, loading game : " + std::to_string(obj) + "/10"));
    auto r = book.report();
    EXPECT_EQ(r.exercises, std::vector<std::string>{kind});
    EXPECT_TRUE(page->exercisesArray[0]->isBuilt());
    EXPECT_TRUE(r.scoreBoxes.empty());
    EXPECT_EQ(r.topLine1, "");
    EXPECT_FALSE(page->wordlist);
    book.close();
  }
  book.traces().clear();
  // An object without a case still gives a page. It writes the default trace and has no exercise
  // on it.
  auto page = book.open("UnitTypes.Game.Game1", 1, 11);
  ASSERT_TRUE(page);
  EXPECT_TRUE(book.traces().contains("Unit 1 Exercise Load Error !!!"));
  EXPECT_EQ(page->childrenEx, 0);
  book.close();
}

TEST(GamePage, TheMemoryGameIsPlayedToItsEnd) {
  // Seeded with a fixed number before the page opens, so that random draws while the game is built
  // repeat from run to run.
  Tools::seedRandom(11);
  testing_support::BookPages book;
  auto page = book.open("UnitTypes.Game.Game1", 1, 1);
  ASSERT_TRUE(page);
  auto memory = std::dynamic_pointer_cast<MemoryCards>(page->exercise);
  ASSERT_TRUE(memory);
  EXPECT_EQ(memory->items(), GameObjectTable::row(1)->words);
  ASSERT_EQ(memory->cards().size(), 12u);
  // Finds a card by its face, so the test does not depend on where the cards were dealt. It
  // returns a reference and cannot answer with null, so an unknown face throws, which fails the
  // test.
  auto card = [&](const std::string& face) -> MemoryCard& {
    for (auto& c : memory->cards())
      if (c->faceName() == face) return *c;
    throw std::runtime_error("no card " + face);
  };
  // Each round taps the two cards of one word, so no wrong pair is ever turned. The pauses let the
  // first card turn before the second tap, and the pair settle before the next word.
  for (const auto& word : memory->items()) {
    book.tap(card(word + "_picture"));
    book.advance(800);
    book.tap(card(word + "_word"));
    book.advance(2500);
    // Checked well after the second tap: a matched card stays face up instead of turning back.
    EXPECT_TRUE(card(word + "_picture").faceUp()) << word;
  }
  book.advance(1000);
  EXPECT_NE(page->bravo->phase(), BravoBase::Phase::Hidden) << "the last pair brings the celebration";
  book.close();
}
