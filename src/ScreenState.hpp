#pragma once
// The screen state of the home container: which screen is on show. The values are the
// numbers that traces, tables and the navigation bar's rows use (1 home .. 11 the book
// menu's word search). A state outside them names no screen: it has no identifier and
// no row of the bar, and each user of the state says what it does with one.
#include <ostream>

namespace ebook {

enum class ScreenState : int {
  HOME = 1,
  BOOK = 2,
  SECTION = 3,
  UNIT = 4,
  PARTS = 5,
  OBJECT = 6,
  SHOW_TEXT = 7,
  GRAMMAR_REFERENCE = 8,
  WORDLIST = 9,
  WORDSEARCH = 10,
  BOOK_WORDSEARCH = 11,
};

constexpr int number(ScreenState s) { return static_cast<int>(s); }

constexpr bool isNamed(ScreenState s) {
  return number(s) >= number(ScreenState::HOME) && number(s) <= number(ScreenState::BOOK_WORDSEARCH);
}

// Back and home lower the state by one for each screen they unload: the page (6) gives
// the part screen (5), and so on down to the book menu (2).
constexpr ScreenState oneScreenDown(ScreenState s) { return static_cast<ScreenState>(number(s) - 1); }

// Written as its number, the way traces write it.
inline std::ostream& operator<<(std::ostream& out, ScreenState s) { return out << number(s); }

}  // namespace ebook
