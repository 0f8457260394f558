#pragma once
// The words of the book-wide flash-card pictures ("assets/flashcards/images/<id>.png"),
// as the demo book labels them. Every page that shows a card shares its picture, so
// every table names it with the same word.
#include <string>
#include <vector>

namespace ebook::tables {

// The word of a card id; "card <id>" for an id the book has no word for.
std::string cardWord(int id);
std::vector<std::string> cardWords(const std::vector<int>& ids);

}  // namespace ebook::tables
