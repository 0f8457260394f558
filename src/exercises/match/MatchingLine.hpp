#pragma once
// One straight line, 3 points thick, from the centre of a start to the centre of an end,
// drawn once in its colour.
#include <cstdint>
#include <memory>
#include <utility>

#include "engine/display/Canvas.hpp"

namespace ebook {

class MatchingStartObject;
class MatchingEndObject;

class MatchingLine : public engine::Canvas {
 public:
  static constexpr double THICKNESS = 3;
  MatchingLine(const MatchingStartObject& from, const MatchingEndObject& to, std::uint32_t color);

  int fromIndex() const { return _indexes.first; }
  int toIndex() const { return _indexes.second; }
  std::uint32_t color() const { return _color; }
  std::string className() const override { return "MatchingLine"; }

 private:
  std::pair<int, int> _indexes;
  std::uint32_t _color;
};

using MatchingLinePtr = std::shared_ptr<MatchingLine>;

}  // namespace ebook
