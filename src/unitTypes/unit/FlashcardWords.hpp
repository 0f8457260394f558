#pragma once
// What each book-wide flash-card picture shows ("assets/flashcards/images/<id>.png"): one
// word per id, so every set that shows a picture names it the same way on the demo book.
#include <initializer_list>
#include <string>
#include <vector>

namespace ebook::tables {

// The word of a card id; "card <id>" for an id no unit names yet.
std::string flashcardWord(int id);
std::vector<std::string> flashcardWords(const std::vector<int>& ids);

// from, from + 1, ..., to (or down to it).
std::vector<int> idRange(int from, int to);
// The lists one after the other.
std::vector<int> joined(std::initializer_list<std::vector<int>> lists);

}  // namespace ebook::tables
