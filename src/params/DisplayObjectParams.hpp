#pragma once
// Where a display object goes: position of its pivot, size, name and rotation, as a
// data file gives them. Anything the file leaves out stays "not given" (none) and is
// never applied.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/display/DisplayObject.hpp"

namespace ebook {

class DisplayObjectParams {
 public:
  DisplayObjectParams(std::optional<double> x = std::nullopt, std::optional<double> y = std::nullopt,
                      std::optional<double> width = std::nullopt, std::optional<double> height = std::nullopt,
                      std::string name = "", std::optional<double> rotation = 0.0);
  virtual ~DisplayObjectParams() = default;

  // Takes x, y, width, height, name and rotation of a plain record (numbers that are
  // missing or not numbers stay not given; a missing rotation is 0).
  static DisplayObjectParams fromObject(const nlohmann::json& record);

  const std::optional<double>& x() const { return _x; }
  const std::optional<double>& y() const { return _y; }
  const std::optional<double>& width() const { return _width; }
  const std::optional<double>& height() const { return _height; }
  const std::string& name() const { return _name; }
  double rotation() const { return _rotation; }
  const engine::DisplayObjectPtr& displayObject() const { return _displayObject; }
  void setX(std::optional<double> v) { _x = v; }
  void setY(std::optional<double> v) { _y = v; }
  // Radians; none is stored as 0.
  void setRotation(std::optional<double> radians) { _rotation = radians.value_or(0); }

  // Applies the record to an existing object: x and y when given; width and height
  // when given and different from the object's, otherwise the record takes the
  // object's size; the name when not empty; the rotation when not 0. On a text field
  // width and height size its box (the font keeps its size); on anything else they
  // scale it.
  void toDisplayObject(engine::DisplayObject& object);

  virtual std::string toString() const;

 protected:
  // A number property of a record: none when missing or not a number.
  static std::optional<double> number(const nlohmann::json& record, const char* key);

  std::optional<double> _x, _y, _width, _height;
  std::string _name;
  double _rotation = 0;
  engine::DisplayObjectPtr _displayObject;
};

}  // namespace ebook
