#pragma once
// The pictures of the word search window, carried inside the program as one atlas
// ("wordsearch_atlas"): the backdrop with its rules, the four tabs in their two looks,
// the alphabet, the search box, the sound and exit buttons, an empty picture, and per
// lesson group its button in two looks and, for the units, the picture of its lessons
// that the lesson pop-up shows (its lesson boxes stand where the lesson groups document
// puts their touch areas). Also the window's layout.
#include <string>

#include "components/EmbeddedAtlas.hpp"

namespace ebook {

class WordSearchWindowAssets {
 public:
  static constexpr const char* ATLAS = "wordsearch_atlas";

  static constexpr double TAB_X = 20, TAB_Y = 10, TAB_WIDTH = 150, TAB_HEIGHT = 40, TAB_STEP = 158;
  static constexpr double EXIT_SIZE = 44, EXIT_X = 960, EXIT_Y = 8;
  static constexpr double RULE_X = 20, FILTER_LINE_Y = 54, LESSON_LINE_Y = 101, RULE_WIDTH = 984, RULE_HEIGHT = 3;
  static constexpr double PANEL_Y = 58;
  static constexpr double LETTERS_X = 20, LETTERS_Y = 59, LETTER_WIDTH = 37, LETTERS_HEIGHT = 38;
  static constexpr double SEARCH_X = 20, SEARCH_Y = 56, SEARCH_WIDTH = 480, SEARCH_HEIGHT = 44;
  static constexpr double INPUT_WIDTH = 450, INPUT_HEIGHT = 40;
  static constexpr double GROUP_WIDTH = 58, GROUP_HEIGHT = 40;
  static constexpr double CAPTION_X = 740;
  static constexpr double LIST_X = 20, LIST_Y = 118, LIST_WIDTH = 270, LIST_HEIGHT = 330;
  static constexpr double WORD_X = 320, WORD_Y = 128, WORD_WIDTH = 250, SOUND_X = 580, SOUND_SIZE = 36;
  static constexpr double VIEW_X = 747, VIEW_Y = 108, VIEW_WIDTH = 257, VIEW_HEIGHT = 465;
  static constexpr double POPUP_X = 20, POPUP_Y = 105, POPUP_WIDTH = 984, POPUP_HEIGHT = 386;
  static constexpr double SELECTOR_WIDTH = 620, SELECTOR_HEIGHT = 240;

  // "selector_" + group, "lesson_btn_" + group + "_active" / "_pressed".
  static std::string selectorName(int group) { return "selector_" + std::to_string(group); }
  static std::string groupButtonName(int group, bool pressed) {
    return "lesson_btn_" + std::to_string(group) + (pressed ? "_pressed" : "_active");
  }
  // Where the pop-up puts a group's picture (centred on its backdrop).
  static double selectorX() { return POPUP_X + (POPUP_WIDTH - SELECTOR_WIDTH) / 2; }
  static double selectorY() { return POPUP_Y + (POPUP_HEIGHT - SELECTOR_HEIGHT) / 2; }

  static EmbeddedAtlas& atlas();
};

}  // namespace ebook
