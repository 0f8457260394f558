#pragma once
// The games of the game section's ten objects (unit 1, part 1 of the unit type "game"):
// which game each object holds and the words a memory game or board race is given.
// The puzzles and team quizzes take everything from their object folders; a quiz's
// words here are the ones its placeholder file asks about.
#include <string>
#include <vector>

namespace ebook {

class GameObjectTable {
 public:
  enum class Kind { MemoryCards, Puzzle, ChoosingGame, SnakesAndLadders };
  struct Row {
    int objNo;
    Kind kind;
    std::vector<std::string> words;
  };
  static constexpr const char* UNIT_TYPE = "game";
  // The memory games' grid: spacing and origin.
  static constexpr double MEMORY_HORIZONTAL_PADDING = 60, MEMORY_VERTICAL_PADDING = 10;
  static constexpr double MEMORY_LEFT = 265, MEMORY_TOP = 15;

  static const std::vector<Row>& rows();
  // The row of an object number, or none.
  static const Row* row(int objNo);
};

}  // namespace ebook
