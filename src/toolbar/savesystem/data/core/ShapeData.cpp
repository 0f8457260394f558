#include "toolbar/savesystem/data/core/ShapeData.hpp"

#include <cmath>

#include "toolbar/overlay/Stroke.hpp"

namespace ebook::toolbar {

namespace amf = engine::amf3;

namespace {
constexpr double kMaxThickness = 1000;
constexpr double kMaxCoordinate = 1e7;

std::optional<double> finiteNumber(const amf::Object& o, const char* name) {
  const amf::Value* v = o.get(name);
  if (!v) return std::nullopt;
  auto n = v->asNumber();
  if (!n || !std::isfinite(*n)) return std::nullopt;
  return n;
}
}  // namespace

void ShapeData::setShape(const Stroke& shape) {
  strokeThickness = shape.thickness();
  strokeColor = shape.colour();
  strokeAlpha = shape.lineAlpha();
  lines = shape.points();
}

std::shared_ptr<Stroke> ShapeData::getShape() const {
  auto s = Stroke::create();
  s->lineStyle(strokeThickness, strokeColor, strokeAlpha);
  if (lines.empty()) return s;
  s->moveTo(lines[0].x, lines[0].y);
  for (std::size_t i = 1; i < lines.size(); ++i) s->lineTo(lines[i].x, lines[i].y);
  return s;
}

amf::Value ShapeData::toValue() const {
  amf::VectorObject points;
  points.typeName = POINT_ALIAS;
  points.items.reserve(lines.size());
  for (const auto& p : lines)
    points.items.push_back(amf::Value::object(
        amf::Object::typed(POINT_ALIAS, {{"x", amf::Value::number(p.x)}, {"y", amf::Value::number(p.y)}})));
  return amf::Value::object(amf::Object::typed(CLASS_ALIAS, {{"strokeThickness", amf::Value::number(strokeThickness)},
                                                             {"strokeColor", amf::Value::number(strokeColor)},
                                                             {"strokeAlpha", amf::Value::number(strokeAlpha)},
                                                             {"lines", amf::Value::vectorObject(std::move(points))}}));
}

std::optional<engine::Bytes> ShapeData::encode() const { return amf::encode(toValue()); }

std::shared_ptr<ShapeData> ShapeData::fromValue(const amf::Value& value) {
  const amf::Object* o = value.asObject();
  if (!o) return nullptr;
  auto thickness = finiteNumber(*o, "strokeThickness");
  auto colour = finiteNumber(*o, "strokeColor");
  auto alpha = finiteNumber(*o, "strokeAlpha");
  const amf::Value* linesValue = o->get("lines");
  if (!thickness || !colour || !alpha || !linesValue) return nullptr;
  if (*thickness < 0 || *thickness > kMaxThickness || *colour < 0 || *colour > 0xFFFFFF) return nullptr;
  auto shape = std::make_shared<ShapeData>();
  shape->strokeThickness = *thickness;
  shape->strokeColor = static_cast<std::uint32_t>(*colour);
  shape->strokeAlpha = std::clamp(*alpha, 0.0, 1.0);
  // The points come as a vector of objects; a plain array of objects is taken too.
  const std::vector<amf::Value>* items = nullptr;
  if (const auto* v = linesValue->asVectorObject())
    items = &v->items;
  else if (const auto* a = linesValue->asArray())
    items = &a->dense;
  if (!items || items->size() > MAX_POINTS) return nullptr;
  shape->lines.reserve(items->size());
  for (const amf::Value& item : *items) {
    const amf::Object* p = item.asObject();
    if (!p) return nullptr;
    auto x = finiteNumber(*p, "x"), y = finiteNumber(*p, "y");
    if (!x || !y || std::abs(*x) > kMaxCoordinate || std::abs(*y) > kMaxCoordinate) return nullptr;
    shape->lines.push_back({*x, *y});
  }
  return shape;
}

std::shared_ptr<ShapeData> ShapeData::decode(engine::ByteView bytes) {
  auto value = amf::decode(bytes);
  return value ? fromValue(*value) : nullptr;
}

}  // namespace ebook::toolbar
