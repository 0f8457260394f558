// The game section: the game of each object, as the game table of the section holds
// them; none of them answers the bar's show-all.
#include "games/GameObjectTable.hpp"
#include "unitTypes/records/PageTables.hpp"
#include "unitTypes/records/ShortPageForm.hpp"

namespace ebook {

const PageTable& game1Table() {
  using namespace tables;
  // The lambda runs once, on the first call, and its table is kept for the rest of the program.
  static const PageTable table = [] {
    PageTable t = shortTable("Game", 1, GameObjectTable::UNIT_TYPE, "Game {unit}, loading game : {obj}/{objs}",
                             "Unit {unit} Exercise Load Error !!!");
    t.disableShowAll = true;
    for (const auto& row : GameObjectTable::rows()) {
      // A fresh record for each row, so nothing carries over from the row before. The switch has
      // no default branch: a new kind needs its own case, or its row would add a record still at
      // its defaults.
      ItemRecord game;
      switch (row.kind) {
        case GameObjectTable::Kind::MemoryCards:
          game = item("MemoryCards", {{"words", row.words},
                                      {"horizontalGap", GameObjectTable::MEMORY_HORIZONTAL_PADDING},
                                      {"verticalGap", GameObjectTable::MEMORY_VERTICAL_PADDING},
                                      {"left", GameObjectTable::MEMORY_LEFT},
                                      {"top", GameObjectTable::MEMORY_TOP}});
          break;
        case GameObjectTable::Kind::Puzzle:
          game = item("Puzzle");
          break;
        case GameObjectTable::Kind::ChoosingGame:
          game = item("ChoosingGame");
          // The words go into the demo data here, whereas the memory cards take theirs as
          // arguments.
          game.demo = {{"words", row.words}};
          break;
        case GameObjectTable::Kind::SnakesAndLadders:
          game = snakesAndLadders(row.words);
          break;
      }
      // The object number comes from the row, not from its place in the list.
      t.objects.push_back(untitled(1, row.objNo, {game}));
    }
    return t;
  }();
  return table;
}

}  // namespace ebook
