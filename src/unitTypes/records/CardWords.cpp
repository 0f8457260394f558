/*
 * Turns flash-card ids into the words that label them. Both public functions read one fixed map,
 * built on first use and never changed afterwards. A list of ids is looked up one by one through
 * the single-id function, so both treat an unknown id alike.
 */
#include "unitTypes/records/CardWords.hpp"

#include <map>

namespace ebook::tables {
namespace {
const std::map<int, std::string>& words() {
  // Entries are grouped by topic, not by id, and together cover 1 to 97 without a gap. A word may
  // appear under two ids, as "ball" does under 18 and 86, so a word cannot be traced back to one
  // id. An id entered twice would still compile, but only one of its words would be kept.
  static const std::map<int, std::string> table{
      // The course's four friends.
      {1, "Max"}, {2, "Lily"}, {3, "Sam"}, {4, "Zoe"},
      // In class.
      {5, "teacher"}, {6, "pen"}, {7, "pencil"}, {8, "book"}, {9, "bag"}, {10, "ruler"},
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
      // Clothes.
      {49, "hat"}, {50, "T-shirt"}, {51, "skirt"}, {52, "shoes"}, {53, "trousers"},
      {78, "socks"}, {79, "jacket"}, {80, "dress"}, {81, "jumper"}, {82, "coat"},
      // Face and body.
      {63, "eyes"}, {64, "ears"}, {65, "nose"}, {66, "mouth"}, {67, "head"},
      {68, "arms"}, {69, "hands"}, {70, "legs"}, {71, "feet"}, {72, "hair"},
      // Food.
      {73, "apple"}, {74, "banana"}, {75, "bread"}, {76, "milk"}, {77, "cheese"},
      {93, "rice"}, {94, "carrots"}, {95, "chicken"}, {96, "eggs"}, {97, "juice"},
      // At the park.
      {83, "bench"}, {84, "duck"}, {85, "bike"}, {86, "ball"}, {87, "kite"},
      {88, "slide"}, {89, "swing"}, {90, "bird"}, {91, "flower"}, {92, "tree"},
  };
  return table;
}
}  // namespace

std::string cardWord(int id) {
  // A lookup with find() adds nothing to the map; an id outside it, such as 98, gives "card 98".
  auto it = words().find(id);
  return it == words().end() ? "card " + std::to_string(id) : it->second;
}

// The result has one word per id in the same order, repeats included: {18, 98, 86} gives "ball",
// "card 98", "ball". An empty list gives an empty result.
std::vector<std::string> cardWords(const std::vector<int>& ids) {
  std::vector<std::string> out;
  for (int id : ids) out.push_back(cardWord(id));
  return out;
}

}  // namespace ebook::tables
