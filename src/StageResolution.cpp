/*
 * Takes the stage's placement from a record, with the maximum size passed separately, and writes
 * it all as one line of text.
 */
#include "StageResolution.hpp"

#include <charconv>

namespace ebook {

StageResolution::StageResolution(const Record& r, int maxWidth, int maxHeight)
    : _x(r.x),
      _y(r.y),
      _viewportWidth(r.viewportWidth),
      _viewportHeight(r.viewportHeight),
      _stageWidth(r.stageWidth),
      _stageHeight(r.stageHeight),
      _maxWidth(maxWidth),
      _maxHeight(maxHeight),
      _scale(r.scale == 0 ? 1 : r.scale) {}

std::string StageResolution::number(double v) {
  if (v == 0) return "0";  // also turns -0 into 0
  // A double's shortest form takes at most 24 characters, so the buffer is large enough. to_chars
  // adds no closing zero, hence the length from res.ptr.
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, res.ptr);
}

std::string StageResolution::toString() const {
  return "{ x:" + number(_x) + ", y:" + number(_y) + ", scale:" + number(_scale) + ", viewport:" +
         std::to_string(_viewportWidth) + "x" + std::to_string(_viewportHeight) + ", stage:" + std::to_string(_stageWidth) +
         "x" + std::to_string(_stageHeight) + ", max:" + std::to_string(_maxWidth) + "x" + std::to_string(_maxHeight) + " }";
}

}  // namespace ebook
