/*
 * Turns picture records into engine images. A record is built from an XML element, a JSON record
 * or the attributes of several elements, and absent numbers stay none so that place() can tell
 * which sizing rule applies. toImage and toAlphaImage differ only in the class they create: both
 * look up the texture, set the name and call place(). assignToDisplayObject keeps the result in
 * the record, where ObjectLink::target finds it.
 */
#include "params/ImageParams.hpp"

#include <cmath>
#include <sstream>

#include "components/AlphaImage.hpp"
#include "engine/core/Trace.hpp"
#include "params/ParamConversions.hpp"
#include "utilities/XMLTools.hpp"

namespace ebook {

ImageParams::ImageParams(std::string textureName, std::optional<double> x, std::optional<double> y,
                         std::optional<double> width, std::optional<double> height, std::optional<double> scale,
                         std::string name, std::optional<double> rotation)
    : DisplayObjectParams(x, y, width, height, std::move(name), rotation), _textureName(std::move(textureName)) {
  // A scale that is NaN or infinite counts as not given, so place() falls back to the sizes.
  if (scale && std::isfinite(*scale)) _scale = scale;
}

ImageParams ImageParams::fromXML(const pugi::xml_node& e) {
  using C = ParamConversions;
  return ImageParams(e.attribute("textureName").value(), C::parseReal(e.attribute("x")), C::parseReal(e.attribute("y")),
                     C::parseReal(e.attribute("width")), C::parseReal(e.attribute("height")),
                     C::parseReal(e.attribute("scale")), e.attribute("name").value(),
                     C::parseReal(e.attribute("rotation")).value_or(0));
}

ImageParams ImageParams::fromObject(const nlohmann::json& record) {
  std::string texture;
  if (record.is_object())
    if (auto it = record.find("textureName"); it != record.end()) {
      if (it->is_string())
        texture = it->get<std::string>();
      else if (!it->is_null())
        // A texture named by a number ("1") reads as that number; bytes that are no UTF-8
        // (from an XML attribute) are replaced rather than thrown over.
        texture = it->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
  // The scale is passed even when it is none: left out, it would take the constructor's default of
  // 1, and place() would then ignore width and height.
  return ImageParams(texture, number(record, "x"), number(record, "y"), number(record, "width"), number(record, "height"),
                     number(record, "scale"), "", 0.0);
}

ImageParams ImageParams::fromXMLAttributes(const std::vector<pugi::xml_node>& elements) {
  return fromObject(XMLTools::objectFromXMLAttributes(elements));
}

// A given scale wins over the sizes, even when it is 1: with scale 1, width 200 and height 100 the
// picture is only moved and keeps the size it was created with.
void ImageParams::place(engine::Image& image) {
  if (_scale) {
    if (_x) image.setX(*_x);
    if (_y) image.setY(*_y);
    if (*_scale != 1) image.setScale(*_scale);
  } else if (_width && _height) {
    // Needs both sizes, and is the one branch that applies the rotation. A lone width or height
    // ends in the last branch and has no effect.
    toDisplayObject(image);
  } else {
    if (_x) image.setX(*_x);
    if (_y) image.setY(*_y);
  }
}

engine::ImagePtr ImageParams::toImage(const engine::AssetManager& assets) {
  if (!assets.hasTexture(_textureName)) {
    engine::trace("ImageParams, texture not found: ", _textureName);
    return nullptr;
  }
  auto image = engine::Image::create(assets.getTexture(_textureName));
  image->setName(_name);
  place(*image);
  return image;
}

engine::ImagePtr ImageParams::toAlphaImage(const engine::AssetManager& assets) {
  if (!assets.hasTexture(_textureName)) {
    engine::trace("ImageParams, texture not found: ", _textureName);
    return nullptr;
  }
  auto image = AlphaImage::create(assets.getTexture(_textureName));
  image->setName(_name);
  place(*image);
  return image;
}

// A missing texture stores null here, replacing a picture kept by an earlier call.
void ImageParams::assignToDisplayObject(const engine::AssetManager& assets, const std::string& kind) {
  if (kind == ALPHA_IMAGE)
    _displayObject = toAlphaImage(assets);
  else if (kind == IMAGE)
    _displayObject = toImage(assets);
}

std::string ImageParams::toString() const {
  std::ostringstream out;
  out << "ImageParams textureName: " << _textureName << ", scale: ";
  if (_scale)
    out << *_scale;
  else
    out << "-";
  out << ", " << DisplayObjectParams::toString();
  return out.str();
}

}  // namespace ebook
