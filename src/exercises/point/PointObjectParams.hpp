#pragma once
// One object of the listen-and-point exercise: its picture record, its optional text
// record, the windows of the page audio in which it is the right answer, and, once
// made, its picture and text.
#include <memory>
#include <optional>
#include <vector>

#include <pugixml.hpp>

#include "engine/assets/AssetManager.hpp"
#include "engine/display/Image.hpp"
#include "engine/text/TextField.hpp"
#include "params/ImageParams.hpp"
#include "params/TextParams.hpp"
#include "params/TimeDuration.hpp"

namespace ebook {

class PointObjectParams {
 public:
  // An <object times=".."> element with one <image> and an optional <text>; the text is
  // read only when its x, y, width and height are all numbers.
  static PointObjectParams fromXML(const pugi::xml_node& object);

  std::vector<TimeDuration> times;
  ImageParams imageParams;
  std::optional<TextParams> textParams;
  engine::ImagePtr alphaImage;
  engine::TextFieldPtr text;
  bool solved = false;

  // Whether a position of the page audio lies inside one of the windows.
  bool contains(double position) const;
  bool hasPicture() const { return !imageParams.textureName().empty(); }
  // The picture, made once from the loaded folder (its pivot at its centre, named by
  // its texture name); it takes touches only where a pixel map given later is opaque.
  void createAlphaImage(const engine::AssetManager* assets);
  void setPixelMap(std::shared_ptr<engine::PixelData> map) { _pixelMap->data = std::move(map); }
  bool hasPixelMap() const { return _pixelMap->data != nullptr; }
  // The text, made once from its record.
  void createText();

  void unload();

 private:
  // Shared with the picture's touch test, which outlives no copy of the record.
  struct PixelMap {
    std::shared_ptr<engine::PixelData> data;
  };
  std::shared_ptr<PixelMap> _pixelMap = std::make_shared<PixelMap>();
};

}  // namespace ebook
