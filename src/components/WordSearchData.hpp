#pragma once
// The course's vocabulary, read once at start-up from the word data the program carries
// (a JSON document: "wordlist" / "item", one entry per word or phrase). The records are
// kept sorted by their plain form ("definition") without regard to case, and one list
// row is made per record; the word list of a page and the word search window both work
// from this one set. Nothing releases it while the application runs.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "components/WordSearchItem.hpp"
#include "components/WordSearchScrollButton.hpp"

namespace ebook {

class WordSearchData {
 public:
  static constexpr double BUTTON_WIDTH = 270;
  static constexpr double BUTTON_HEIGHT = 40;

  // The carried document.
  static std::string_view WordlistJSON();

  // First call: reads the document and traces "WordSearchData, N words loaded.". Every
  // call then makes the rows (so the application calls it once).
  static void initData();
  // Parses the carried document, appends its records to `array` in sorted order and
  // gives `array`.
  static const std::vector<WordSearchItemPtr>& getWordlistFromEmbeddedJSON();
  // One row of 270 by 40 points per record, appended to `buttonsArray`.
  static void initButtons();

  static const std::vector<WordSearchItemPtr>& array() { return _array; }
  static int arrayLength() { return _arrayLength; }
  static const std::vector<WordSearchScrollButtonPtr>& buttonsArray() { return _buttons; }
  static int buttonsArrayLength() { return _buttonsLength; }

  // The records of a document, sorted; no state is touched (the demo book and tests).
  static std::vector<WordSearchItemPtr> parse(std::string_view jsonText);
  // The sort order: plain forms compared letter by letter in lower case.
  static bool sortsBefore(const WordSearchItem& a, const WordSearchItem& b);
  // Latin capitals in lower case; every other character as it is.
  static std::string lowerCase(std::string_view text);

  static bool loaded() { return _arrayLength > 0; }
  // The application is ending: the rows are released and the records forgotten.
  static void reset();

 private:
  static std::vector<WordSearchItemPtr> _array;
  static int _arrayLength;
  static std::vector<WordSearchScrollButtonPtr> _buttons;
  static int _buttonsLength;
};

}  // namespace ebook
