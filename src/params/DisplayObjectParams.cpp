/*
 * Carries a position, size, name and rotation from a JSON record or direct arguments to a display
 * object. Position and size are optional, and a missing one leaves the object's own value in
 * place. Applying them also works backwards: toDisplayObject() fills in missing sizes from the
 * object.
 */
#include "params/DisplayObjectParams.hpp"

#include <cmath>
#include <sstream>

#include "engine/text/TextField.hpp"
#include "params/ParamConversions.hpp"

namespace ebook {

namespace {
std::optional<double> finite(std::optional<double> v) {
  // NaN and infinities are treated as missing, so they never reach an object's geometry.
  if (v && !std::isfinite(*v)) return std::nullopt;
  return v;
}
}  // namespace

DisplayObjectParams::DisplayObjectParams(std::optional<double> x, std::optional<double> y, std::optional<double> width,
                                         std::optional<double> height, std::string name, std::optional<double> rotation)
    : _x(finite(x)), _y(finite(y)), _width(finite(width)), _height(finite(height)), _name(std::move(name)),
      _rotation(finite(rotation).value_or(0)) {}

std::optional<double> DisplayObjectParams::number(const nlohmann::json& record, const char* key) {
  if (!record.is_object()) return std::nullopt;
  auto it = record.find(key);
  // A number written as a JSON string, such as "12", counts as missing too.
  if (it == record.end() || !it->is_number()) return std::nullopt;
  return ParamConversions::inRange(it->get<double>(), key);
}

DisplayObjectParams DisplayObjectParams::fromObject(const nlohmann::json& record) {
  std::string name;
  if (record.is_object())
    if (auto it = record.find("name"); it != record.end() && it->is_string()) name = it->get<std::string>();
  return DisplayObjectParams(number(record, "x"), number(record, "y"), number(record, "width"), number(record, "height"),
                             name, number(record, "rotation").value_or(0));
}

void DisplayObjectParams::toDisplayObject(engine::DisplayObject& object) {
  if (_x) object.setX(*_x);
  if (_y) object.setY(*_y);
  auto* text = dynamic_cast<engine::TextField*>(&object);
  if (_width && *_width != object.width()) {
    if (text)
      text->setBoxSize(*_width, text->boxHeight());
    else
      object.setWidth(*_width);
  } else {
    // Reached when the width is missing or already equal, so _width holds a value after the call.
    // Applying the same params to a second object therefore gives it the first one's width.
    _width = object.width();
  }
  // The height is read after the width has been applied, so a change the new width caused is taken
  // into account.
  if (_height && *_height != object.height()) {
    if (text)
      text->setBoxSize(text->boxWidth(), *_height);
    else
      object.setHeight(*_height);
  } else {
    _height = object.height();
  }
  if (!_name.empty()) object.setName(_name);
  // Zero also stands for no rotation given, so an object that is already turned keeps its angle.
  if (_rotation != 0) object.setRotation(_rotation);
}

std::string DisplayObjectParams::toString() const {
  auto show = [](const std::optional<double>& v) {
    std::ostringstream o;
    // A missing value prints as "-", which keeps it distinct from a real 0.
    if (v)
      o << *v;
    else
      o << "-";
    return o.str();
  };
  std::ostringstream out;
  out << "DisplayObjectParams x: " << show(_x) << ", y: " << show(_y) << ", width: " << show(_width)
      << ", height: " << show(_height) << ", name: " << _name << ", rotation: " << _rotation;
  return out.str();
}

}  // namespace ebook
