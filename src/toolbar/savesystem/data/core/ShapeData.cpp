/*
 * Carries a stroke between its drawable form and AMF3 bytes. setShape and getShape copy to and
 * from a Stroke; encode writes the bytes, and decode parses them and passes the result to
 * fromValue, which checks each number before a record is made. toValue and encode describe the
 * same layout twice, so a change to the members or their order must be made in both, and the
 * string and traits numbers in encode recounted.
 */
#include "toolbar/savesystem/data/core/ShapeData.hpp"

#include <cmath>
#include <cstring>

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
  // NaN has to be stopped here: it compares false with every bound, so the range checks in
  // fromValue would let it through.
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
  // A record without points gives a stroke that has its line style and no path; lines[0] below
  // needs this return.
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

// Writes seven bits a byte, high bits first, with the top bit meaning that more follow. 300
// becomes 82 2C: 300 >> 7 is 2, and 44 remains. The fourth byte carries a full eight bits, hence
// the shifts by 22, 15 and 8 in the last branch. The value must be below 2^29.
void ShapeData::writeU29(engine::Bytes& out, std::uint32_t v) {
  if (v < 0x80) {
    out.push_back(static_cast<std::uint8_t>(v));
  } else if (v < 0x4000) {
    out.push_back(static_cast<std::uint8_t>((v >> 7) | 0x80));
    out.push_back(static_cast<std::uint8_t>(v & 0x7F));
  } else if (v < 0x200000) {
    out.push_back(static_cast<std::uint8_t>((v >> 14) | 0x80));
    out.push_back(static_cast<std::uint8_t>(((v >> 7) & 0x7F) | 0x80));
    out.push_back(static_cast<std::uint8_t>(v & 0x7F));
  } else {
    out.push_back(static_cast<std::uint8_t>((v >> 22) | 0x80));
    out.push_back(static_cast<std::uint8_t>(((v >> 15) & 0x7F) | 0x80));
    out.push_back(static_cast<std::uint8_t>(((v >> 8) & 0x7F) | 0x80));
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
  }
}

void ShapeData::writeInlineString(engine::Bytes& out, std::string_view s) {
  // The low bit 1 marks text that follows inline; 0 would mark a reference to an earlier string.
  // "x" is sent as 03 78.
  writeU29(out, static_cast<std::uint32_t>(s.size() << 1) | 1);
  out.insert(out.end(), s.begin(), s.end());
}

namespace {
void writeDouble(engine::Bytes& out, double d) {
  // AMF3 doubles are big-endian, so the bits are copied into an integer and sent from the top byte
  // down whatever the machine's own order.
  std::uint64_t u;
  std::memcpy(&u, &d, sizeof u);
  out.push_back(0x05);
  for (int s = 56; s >= 0; s -= 8) out.push_back(static_cast<std::uint8_t>(u >> s));
}
}  // namespace

// Written directly, byte for byte what the general encoder makes of toValue(), since
// a save encodes every stroke of the set: the record with its four sealed members
// (traits 0, strings 0 to 4), the vector of points (its type name string 5), the first
// point with its traits inline (traits 1; its class name by reference, "x" and "y"
// strings 6 and 7), every further point by traits reference.
std::optional<engine::Bytes> ShapeData::encode() const {
  // The count shares a 29-bit number with a flag bit, which leaves 28 bits for it.
  if (lines.size() >= (std::size_t{1} << 28)) return std::nullopt;
  engine::Bytes out;
  // A further point takes 20 bytes: the object marker, the traits reference and two doubles of
  // nine bytes each.
  out.reserve(128 + lines.size() * 20);
  out.push_back(0x0A);
  // Gives 0x43: four sealed members, not dynamic, with both the object and its traits inline.
  writeU29(out, (4u << 4) | 0x03);
  writeInlineString(out, CLASS_ALIAS);
  for (const char* member : {"strokeThickness", "strokeColor", "strokeAlpha", "lines"}) writeInlineString(out, member);
  writeDouble(out, strokeThickness);
  writeDouble(out, static_cast<double>(strokeColor));
  writeDouble(out, strokeAlpha);
  out.push_back(0x10);
  writeU29(out, static_cast<std::uint32_t>(lines.size() << 1) | 1);
  out.push_back(0);  // not of fixed length
  writeInlineString(out, POINT_ALIAS);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    out.push_back(0x0A);
    if (i == 0) {
      writeU29(out, (2u << 4) | 0x03);
      // The class name as a reference to string 5, the low bit being 0. It holds only while
      // exactly five strings come before the vector's type name.
      writeU29(out, 5u << 1);
      writeInlineString(out, "x");
      writeInlineString(out, "y");
    } else {
      // Gives 0x05: an inline object whose traits are number 1 in the table, those sent with the
      // first point.
      writeU29(out, (1u << 2) | 0x01);
    }
    writeDouble(out, lines[i].x);
    writeDouble(out, lines[i].y);
  }
  return out;
}

std::shared_ptr<ShapeData> ShapeData::fromValue(const amf::Value& value) {
  const amf::Object* o = value.asObject();
  if (!o) return nullptr;
  auto thickness = finiteNumber(*o, "strokeThickness");
  auto colour = finiteNumber(*o, "strokeColor");
  auto alpha = finiteNumber(*o, "strokeAlpha");
  const amf::Value* linesValue = o->get("lines");
  if (!thickness || !colour || !alpha || !linesValue) return nullptr;
  // Thickness and colour outside their range refuse the whole record, while alpha is only clamped
  // below. A fraction in the colour is cut off, so 255.9 is stored as 255.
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
  // The count is checked before reserve, so an oversized list is refused without room being set
  // aside for it. An empty list is accepted.
  if (!items || items->size() > MAX_POINTS) return nullptr;
  shape->lines.reserve(items->size());
  for (const amf::Value& item : *items) {
    const amf::Object* p = item.asObject();
    // One bad point drops the whole stroke; no shortened one is returned.
    if (!p) return nullptr;
    auto x = finiteNumber(*p, "x"), y = finiteNumber(*p, "y");
    if (!x || !y || std::abs(*x) > kMaxCoordinate || std::abs(*y) > kMaxCoordinate) return nullptr;
    shape->lines.push_back({*x, *y});
  }
  return shape;
}

std::shared_ptr<ShapeData> ShapeData::decode(engine::ByteView bytes) {
  auto value = amf::decode(bytes);
  // Bytes that do not parse and values that fail the checks both end as null, so a caller cannot
  // tell them apart.
  return value ? fromValue(*value) : nullptr;
}

}  // namespace ebook::toolbar
