/*
 * Forwards card ids to the shared word lookup, and builds the id lists that the unit tables pass
 * to their flash cards.
 */
#include "unitTypes/unit/FlashcardWords.hpp"

#include "unitTypes/records/CardWords.hpp"

namespace ebook::tables {

std::string flashcardWord(int id) { return cardWord(id); }

std::vector<std::string> flashcardWords(const std::vector<int>& ids) { return cardWords(ids); }

std::vector<int> idRange(int from, int to) {
  std::vector<int> out;
  const int step = from <= to ? 1 : -1;
  // The end test follows the push, so equal ends give one id; idRange(92, 87) counts down through
  // six.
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
