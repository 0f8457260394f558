#pragma once
// The picture that shows an overlay layer's render texture and covers the layer's band.
// It has the band's size before it has a texture, so a layer that has drawn nothing yet
// still catches the touches of its whole band (and measures as wide as its band) while
// it costs no texture: most screens are never drawn on.
#include <memory>

#include "engine/display/Image.hpp"

namespace ebook::toolbar {

class BandPicture : public engine::Image {
 public:
  BandPicture(double width, double height) {
    _w = width;
    _h = height;
  }
  static std::shared_ptr<BandPicture> create(double width, double height) {
    return std::make_shared<BandPicture>(width, height);
  }
  // Shows the texture, stretched over the band.
  void show(engine::TexturePtr texture, double width, double height) {
    setTexture(std::move(texture));
    setWidth(width);
    setHeight(height);
  }
};

}  // namespace ebook::toolbar
