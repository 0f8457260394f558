#pragma once
// The documents the program carries inside itself rather than in its asset folder: the
// word data, the lesson groups of the word search and the flash-card list. They are the
// files of src/components/data, turned into bytes at build time.
#include <string>
#include <string_view>
#include <vector>

namespace ebook {

class EmbeddedDocuments {
 public:
  static constexpr const char* WORDLIST = "wordlist.json";
  static constexpr const char* LESSONS = "lessons.json";
  static constexpr const char* FLASHCARDS = "flashcards.json";

  // The file's UTF-8 text; empty for a name the program does not carry.
  static std::string_view get(std::string_view fileName);
  static std::vector<std::string> names();
};

}  // namespace ebook
