#pragma once
// The score box art the program carries itself: one atlas with a box texture per
// colour, "scoreBox_" followed by the colour key, stretched as a nine-slice picture.
#include "engine/core/Geometry.hpp"
#include "utilities/CarriedAssets.hpp"

namespace ebook {

class ScoreBoxAssets {
 public:
  // In the application folder's folder of carried pictures.
  static constexpr const char* FOLDER = CarriedAssets::FOLDER;
  static constexpr const char* ATLAS = "scoreBox_atlas";
  static constexpr const char* TEXTURE_PREFIX = "scoreBox_";
  // The stretched centre of a box texture; corners and edges outside it keep their size.
  static engine::Rect centre() { return {16, 6, 88, 38}; }
  // Each box texture is at least this big, so the centre fits.
  static constexpr int BOX_WIDTH = 120;
  static constexpr int BOX_HEIGHT = 50;
};

}  // namespace ebook
