/*
 * Registers the four games under their kind names, each with the argument names it accepts and a
 * lambda that creates it. No settings are chained on, so whatever a record can tell a game goes
 * through its create call.
 */
#include "unitTypes/records/builders/GameBuilders.hpp"

#include "games/choosingGame/ChoosingGame.hpp"
#include "games/memoryCard/MemoryCards.hpp"
#include "games/puzzle/Puzzle.hpp"
#include "games/snakesAndLadders/SnakesAndLadders.hpp"
#include "unitTypes/records/builders/KindBuilder.hpp"

namespace ebook {

// The games take their words as arguments or read their object folder's settings file;
// the pages give them nothing else.
void registerGameBuilders(std::map<std::string, std::unique_ptr<ItemBuilder>>& into) {
  using Words = std::vector<std::string>;
  // Only "words" has no fallback. A record without the others gets gaps of 60 and 10 and a start
  // at (250, 30).
  registerKind(into, "MemoryCards",
               KindBuilder<MemoryCards>("MemoryCards", {"words", "horizontalGap", "verticalGap", "left", "top"},
                                        [](const RecordArgs& a) {
                                          return MemoryCards::create(a.required<Words>("words"),
                                                                     a.value("horizontalGap", 60.0),
                                                                     a.value("verticalGap", 10.0), a.value("left", 250.0),
                                                                     a.value("top", 30.0));
                                        }));
  registerKind(into, "SnakesAndLadders",
               KindBuilder<SnakesAndLadders>("SnakesAndLadders", {"words"}, [](const RecordArgs& a) {
                 return SnakesAndLadders::create(a.required<Words>("words"));
               }));
  // text() is given an argument here, while ChoosingGame calls it without one; keep that
  // difference when changing either entry.
  registerKind(into, "Puzzle", KindBuilder<Puzzle>("Puzzle", {"notification", "text"}, [](const RecordArgs& a) {
                 return Puzzle::create(a.notification(), a.text(""));
               }));
  registerKind(into, "ChoosingGame",
               KindBuilder<ChoosingGame>("ChoosingGame", {"notification", "text"}, [](const RecordArgs& a) {
                 return ChoosingGame::create(a.notification(), a.text());
               }));
}

}  // namespace ebook
