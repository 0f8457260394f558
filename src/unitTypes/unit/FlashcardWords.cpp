#include "unitTypes/unit/FlashcardWords.hpp"

#include <map>

namespace ebook::tables {

namespace {
const std::map<int, std::string>& words() {
  static const std::map<int, std::string> w{
      // The course's characters and the classroom.
      {1, "Max"}, {2, "Lily"}, {3, "Sam"}, {4, "Zoe"}, {5, "teacher"},
      {6, "pen"}, {7, "pencil"}, {8, "book"}, {9, "bag"}, {10, "ruler"},
      {39, "rubber"}, {40, "crayon"}, {41, "desk"}, {42, "chair"}, {43, "board"},
      // Colours and shapes.
      {11, "red"}, {12, "blue"}, {13, "yellow"}, {14, "green"}, {15, "orange"}, {16, "pink"}, {17, "purple"},
      {54, "circle"}, {55, "square"}, {56, "triangle"}, {57, "rectangle"}, {58, "star"},
      // Toys.
      {18, "ball"}, {19, "doll"}, {20, "car"}, {21, "kite"}, {22, "teddy"},
      {44, "train"}, {45, "robot"}, {46, "plane"}, {47, "boat"}, {48, "bike"},
      // Family and friends.
      {23, "mum"}, {24, "dad"}, {25, "brother"}, {26, "sister"}, {27, "grandma"}, {28, "grandpa"},
      {59, "baby"}, {60, "aunt"}, {61, "uncle"}, {62, "friend"},
      // Animals.
      {29, "cat"}, {30, "dog"}, {31, "bird"}, {32, "fish"}, {33, "rabbit"},
      {34, "horse"}, {35, "cow"}, {36, "duck"}, {37, "sheep"}, {38, "frog"},
  };
  return w;
}
}  // namespace

std::string flashcardWord(int id) {
  auto it = words().find(id);
  return it == words().end() ? "card " + std::to_string(id) : it->second;
}

std::vector<std::string> flashcardWords(const std::vector<int>& ids) {
  std::vector<std::string> out;
  for (int id : ids) out.push_back(flashcardWord(id));
  return out;
}

std::vector<int> idRange(int from, int to) {
  std::vector<int> out;
  const int step = from <= to ? 1 : -1;
  for (int i = from;; i += step) {
    out.push_back(i);
    if (i == to) break;
  }
  return out;
}

std::vector<int> joined(std::initializer_list<std::vector<int>> lists) {
  std::vector<int> out;
  for (const auto& l : lists) out.insert(out.end(), l.begin(), l.end());
  return out;
}

}  // namespace ebook::tables
