#include "exercises/match/MatchingLine.hpp"

#include "exercises/match/MatchingEndObject.hpp"
#include "exercises/match/MatchingStartObject.hpp"

namespace ebook {

MatchingLine::MatchingLine(const MatchingStartObject& from, const MatchingEndObject& to, std::uint32_t color)
    : _indexes(from.i, to.i), _color(color) {
  setName("match_line_" + std::to_string(from.i) + "_" + std::to_string(to.i));
  drawPolyline({engine::Point(from.x(), from.y()), engine::Point(to.x(), to.y())}, THICKNESS, color, 1);
  // Lines never take touches: a tap on one reaches what lies beneath.
  setTouchable(false);
}

}  // namespace ebook
