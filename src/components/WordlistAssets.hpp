#pragma once
// The pictures of the word list overlay, carried inside the program as one atlas
// ("frame"): the frame, the show and hide buttons in their two looks, the close button,
// an empty picture, the sound, picture and number buttons. Also the overlay's layout,
// which the frame's painted captions follow.
#include "components/EmbeddedAtlas.hpp"
#include "engine/core/Geometry.hpp"

namespace ebook {

class WordlistAssets {
 public:
  static constexpr const char* ATLAS = "frame";

  // In the overlay's own points (the overlay stands 85 points above its page).
  static constexpr double FRAME_X = 37, FRAME_Y = 106, FRAME_WIDTH = 950, FRAME_HEIGHT = 540;
  static constexpr double PANE_X = 61, PANE_Y = 170, PANE_WIDTH = 630, PANE_HEIGHT = 450, PANE_GAP = 20;
  static constexpr double VIEW_X = 710, VIEW_Y = 136, VIEW_WIDTH = 257, VIEW_HEIGHT = 465;
  static constexpr double TOGGLE_Y = 124, TOGGLE_WIDTH = 70, TOGGLE_HEIGHT = 32, TOGGLE_GAP = 8;
  // The show and hide pair of a column, from the column's left edge, after its caption.
  static constexpr double TOGGLE_OFFSET = 100;
  static constexpr double CLOSE_SIZE = 44;
  static constexpr double BUTTON_SIZE = 36;
  // Where the controls of a row stand, from its left edge.
  static constexpr double ROW_SOUND_X = 0, ROW_NUMBER_X = 42, ROW_TEXT_X = 84, ROW_IMAGE_X = 268;
  static constexpr double ROW_SOUND2_X = 315, ROW_NUMBER2_X = 357, ROW_TEXT2_X = 399, ROW_TEXT_WIDTH = 180;

  static EmbeddedAtlas& atlas();
};

}  // namespace ebook
