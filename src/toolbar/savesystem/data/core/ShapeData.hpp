#pragma once
// The stroke record: line width, colour, alpha and the points in drawing order, in
// the coordinates of the overlay's canvas. In the image file it is an AMF3 typed
// object of sealed members; its class name and that of the points are the aliases
// below (a reader does not depend on them).
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.hpp"
#include "engine/io/Amf3.hpp"

namespace ebook::toolbar {

class Stroke;

class ShapeData {
 public:
  static constexpr const char* CLASS_ALIAS = "toolbar.savesystem.data.core.ShapeData";
  static constexpr const char* POINT_ALIAS = "engine.core.Point";
  // The most points one stored stroke may bring back; a longer one is refused.
  static constexpr std::size_t MAX_POINTS = 20000;

  double strokeThickness = 0;
  std::uint32_t strokeColor = 0;
  double strokeAlpha = 1;
  std::vector<engine::Point> lines;

  void setShape(const Stroke& shape);
  // A new stroke drawn with the line style, from the first point through the others;
  // the caller names it and sets its blend mode.
  std::shared_ptr<Stroke> getShape() const;

  // The record as one complete AMF3 value, and back. Decoding refuses anything that is
  // not a stroke record: missing or non-finite numbers, a thickness out of range, too
  // many points.
  std::optional<engine::Bytes> encode() const;
  static std::shared_ptr<ShapeData> decode(engine::ByteView bytes);
  static std::shared_ptr<ShapeData> fromValue(const engine::amf3::Value& value);
  engine::amf3::Value toValue() const;
  // AMF3 pieces the direct writers of the set files share: a U29 and a string sent inline.
  static void writeU29(engine::Bytes& out, std::uint32_t v);
  static void writeInlineString(engine::Bytes& out, std::string_view s);
};

using ShapeDataPtr = std::shared_ptr<ShapeData>;

}  // namespace ebook::toolbar
