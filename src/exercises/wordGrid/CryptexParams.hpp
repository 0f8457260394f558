#pragma once
// The records a page gives the word-grid game: one letter cell, one hidden word and the
// check mark shown by its clue. Positions are points relative to the game.
#include <cstdint>
#include <string>

namespace ebook {

// A letter of the grid: x, y is the centre of its cell; width and height are carried
// and not applied (the highlight keeps its own size).
struct CryptexLetterParams {
  int id = 0;
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
};

// A hidden word: its highlight picture "answer_<id>" at x, y (top-left corner; width
// and height carried, not applied), found by touching the letter `from` and then `to`.
struct CryptexAnswerParams {
  int id = 0;
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
  int from = 0;
  int to = 0;
};

// The check mark by a word's clue: a text in a box that shrinks the text to fit.
struct CryptexCheckParams {
  std::string txt;
  std::string font = "Arial";
  double size = 30;
  std::uint32_t color = 0;
  bool bold = false;
  double x = 0;
  double y = 0;
  double width = 40;
  double height = 40;
  std::string hAlign = "center";
  std::string vAlign = "center";
  int id = 0;  // carried, not used
};

}  // namespace ebook
