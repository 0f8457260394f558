#pragma once
// The format of a text: family, size, colour, styles, alignment, and the glow and
// shadow that can be drawn with it.
#include <cstdint>
#include <string>

namespace engine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };
enum class AutoSize { None, Vertical, Horizontal, Both };

HAlign parseHAlign(const std::string& s);  // "left", "center"/"centre", "right"; else center
VAlign parseVAlign(const std::string& s);  // "top", "center"/"middle", "bottom"; else center

struct TextFormat {
  std::string font = "Arial";
  double size = 12;  // points
  std::uint32_t color = 0x000000;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  HAlign hAlign = HAlign::Center;
  VAlign vAlign = VAlign::Center;
  double leading = 0;  // extra points between lines
  bool operator==(const TextFormat&) const = default;
};

// A soft halo of one colour around the letters. blur is in points; strength multiplies
// the halo's opacity (a large strength gives a hard outline).
struct TextGlow {
  std::uint32_t color = 0xFFFFFF;
  double alpha = 1;
  double blur = 4;
  double strength = 2;
};

// A blurred copy of the letters behind them, offset by distance points at angle.
struct TextShadow {
  double distance = 2;
  double angle = 0.785;  // radians
  std::uint32_t color = 0x000000;
  double alpha = 0.5;
  double blur = 2;
  double strength = 1;
};

}  // namespace engine
