#pragma once
// Paints the pictures the word tools carry inside the program (their window frames,
// buttons, tabs and icons) into RGBA pixels on the CPU: filled and outlined shapes with
// smooth edges, and text through the text renderer (no text when it is not running).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/Texture.hpp"
#include "engine/core/Geometry.hpp"
#include "engine/text/TextFormat.hpp"

namespace ebook {

class ArtPainter {
 public:
  // Paints into the given pixels (width, height and rgba already set).
  explicit ArtPainter(engine::PixelData& target) : _px(target) {}
  // A transparent picture of the size.
  static engine::PixelData blank(int width, int height);

  void fillRect(const engine::Rect& r, std::uint32_t rgb, double alpha = 1);
  void fillRoundRect(const engine::Rect& r, double radius, std::uint32_t rgb, double alpha = 1);
  // A vertical gradient from the top colour to the bottom one.
  void fillRoundRectGradient(const engine::Rect& r, double radius, std::uint32_t top, std::uint32_t bottom, double alpha = 1);
  void strokeRoundRect(const engine::Rect& r, double radius, double thickness, std::uint32_t rgb, double alpha = 1);
  void fillCircle(double cx, double cy, double radius, std::uint32_t rgb, double alpha = 1);
  void strokeCircle(double cx, double cy, double radius, double thickness, std::uint32_t rgb, double alpha = 1);
  void line(double ax, double ay, double bx, double by, double width, std::uint32_t rgb, double alpha = 1);
  // A convex polygon, points in either winding.
  void fillPolygon(const std::vector<engine::Point>& points, std::uint32_t rgb, double alpha = 1);
  // Text in a box, shrunk until it fits (never below 6 points). Returns whether any was drawn.
  bool text(const std::string& text, const engine::Rect& box, const std::string& font, double size, std::uint32_t rgb,
            bool bold = false, engine::HAlign h = engine::HAlign::Center, engine::VAlign v = engine::VAlign::Center);

  // Icons used by several windows, drawn into a square box.
  void speakerIcon(const engine::Rect& box, std::uint32_t rgb);
  void playIcon(const engine::Rect& box, std::uint32_t rgb);
  void crossIcon(const engine::Rect& box, double thickness, std::uint32_t rgb);
  void pictureIcon(const engine::Rect& box, std::uint32_t rgb);
  // An arrow pointing left (-1) or right (+1).
  void arrowIcon(const engine::Rect& box, int direction, std::uint32_t rgb);

  // Some text could not be drawn (the text renderer is not running).
  bool textMissed() const { return _textMissed; }

 private:
  template <class Coverage>
  void cover(const engine::Rect& bounds, std::uint32_t rgb, double alpha, Coverage coverage);
  void blend(int x, int y, std::uint32_t rgb, double alpha);
  engine::PixelData& _px;
  bool _textMissed = false;
};

}  // namespace ebook
