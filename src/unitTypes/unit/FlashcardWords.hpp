#pragma once
// The unit tables' names for the book-wide card words (records/CardWords holds them, one
// word per card picture), and short ways to list card ids.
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
