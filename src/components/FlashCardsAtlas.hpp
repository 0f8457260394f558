#pragma once
// The pictures of the flash cards window, carried inside the program as one atlas: the
// backdrop, the show/hide list button in its two looks, previous and next, the sound and
// video buttons, the counter box, the exit button, and two empty pictures (the card
// picture's placeholder and the list rows). Also the window's layout.
#include "components/EmbeddedAtlas.hpp"

namespace ebook {

class FlashCardsAtlas {
 public:
  static constexpr const char* ATLAS = "flashcards_atlas";

  static constexpr double LIST_X = 20, LIST_Y = 80, LIST_WIDTH = 395, LIST_HEIGHT = 385, LIST_GAP = 1;
  static constexpr double ROW_WIDTH = LIST_WIDTH - 10, ROW_HEIGHT = 34;
  static constexpr double SHOW_HIDE_X = 20, SHOW_HIDE_Y = 20, SHOW_HIDE_WIDTH = 160, SHOW_HIDE_HEIGHT = 44;
  static constexpr double IMAGE_CENTRE_X = 742, IMAGE_CENTRE_Y = 225, IMAGE_WIDTH = 440, IMAGE_HEIGHT = 330;
  static constexpr double CAPTION_X = 500, CAPTION_Y = 398, CAPTION_WIDTH = 500, CAPTION_HEIGHT = 40;
  static constexpr double ROUND_SIZE = 56, CONTROLS_Y = 452;
  static constexpr double PREV_X = 540, SOUND_X = 620, VIDEO_X = 808, NEXT_X = 888;
  static constexpr double COUNTER_X = 687, COUNTER_Y = 458, COUNTER_WIDTH = 110, COUNTER_HEIGHT = 44;
  static constexpr double EXIT_SIZE = 44, EXIT_X = 960, EXIT_Y = 10;

  static EmbeddedAtlas& atlas();
};

}  // namespace ebook
