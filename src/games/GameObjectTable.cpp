/*
 * Looks up a game's row by its object number in a fixed table.
 */
#include "games/GameObjectTable.hpp"

namespace ebook {

// The table is built on the first call and lives until the program ends, so the pointers handed
// out by row stay valid. Object numbers must differ, since row returns the first match.
const std::vector<GameObjectTable::Row>& GameObjectTable::rows() {
  using K = Kind;
  static const std::vector<Row> table{
      // Three words for each of two letters.
      {1, K::MemoryCards, {"apple", "ant", "arm", "bag", "ball", "bed"}},
      {2, K::Puzzle, {}},
      {3, K::MemoryCards, {"cat", "cake", "cup", "dog", "doll", "duck"}},
      {4, K::ChoosingGame, {"cat", "dog", "hen", "pig", "cow", "duck", "fish", "bird"}},
      // Family words.
      {5, K::SnakesAndLadders, {"mother", "father", "sister", "brother", "grandma", "grandpa", "baby", "uncle"}},
      {6, K::Puzzle, {}},
      {7, K::MemoryCards, {"hat", "hen", "horse", "pen", "pig", "pot"}},
      {8, K::SnakesAndLadders, {"head", "arm", "leg", "hand", "foot", "eye", "ear", "nose"}},
      {9, K::ChoosingGame, {"apple", "banana", "bread", "cake", "egg", "milk", "orange", "pizza"}},
      {10, K::Puzzle, {}},
  };
  return table;
}

// row(4) gives the choosing game with its eight words; row(11) gives null, so test the result
// before use.
const GameObjectTable::Row* GameObjectTable::row(int objNo) {
  for (const auto& r : rows())
    if (r.objNo == objNo) return &r;
  return nullptr;
}

}  // namespace ebook
