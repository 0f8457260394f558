#pragma once
// The screen states of the home container: which screen is on show.

namespace ebook {

struct Constants {
  static constexpr int HOME = 1;
  static constexpr int BOOK = 2;
  static constexpr int SECTION = 3;
  static constexpr int UNIT = 4;
  static constexpr int PARTS = 5;
  static constexpr int OBJECT = 6;
  static constexpr int SHOW_TEXT = 7;
  static constexpr int GRAMMAR_REFERENCE = 8;
  static constexpr int WORDLIST = 9;
  static constexpr int WORDSEARCH = 10;
  static constexpr int BOOK_WORDSEARCH = 11;
};

}  // namespace ebook
