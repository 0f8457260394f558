#pragma once
// The colours of the score box, each naming a box texture of the score box atlas.
namespace ebook {

class ScoreBoxType {
 public:
  static constexpr const char* GREY = "grey";
  static constexpr const char* ORANGE = "orange";
  static constexpr const char* BLUE = "blue";
  static constexpr const char* AQUA = "aqua";
  static constexpr const char* ALL[] = {GREY, ORANGE, BLUE, AQUA};
};

}  // namespace ebook
