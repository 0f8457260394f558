#pragma once
// The screen states of the home container by the names the screens use: which screen is
// on show.
#include "ScreenState.hpp"

namespace ebook {

struct Constants {
  static constexpr ScreenState HOME = ScreenState::HOME;
  static constexpr ScreenState BOOK = ScreenState::BOOK;
  static constexpr ScreenState SECTION = ScreenState::SECTION;
  static constexpr ScreenState UNIT = ScreenState::UNIT;
  static constexpr ScreenState PARTS = ScreenState::PARTS;
  static constexpr ScreenState OBJECT = ScreenState::OBJECT;
  static constexpr ScreenState SHOW_TEXT = ScreenState::SHOW_TEXT;
  static constexpr ScreenState GRAMMAR_REFERENCE = ScreenState::GRAMMAR_REFERENCE;
  static constexpr ScreenState WORDLIST = ScreenState::WORDLIST;
  static constexpr ScreenState WORDSEARCH = ScreenState::WORDSEARCH;
  static constexpr ScreenState BOOK_WORDSEARCH = ScreenState::BOOK_WORDSEARCH;
};

}  // namespace ebook
