#include "updater/UpdaterGuiSkin.hpp"

#include "engine/display/Quad.hpp"
#include "utilities/Scale9Image.hpp"

namespace ebook::updater {

engine::DisplayObjectPtr UpdaterGuiSkin::make(const engine::TexturePtr& texture, const engine::Rect& grid, double width,
                                              double height, std::uint32_t fallbackColor) {
  if (texture) {
    // A texture smaller than the grid (other art) is cut at its centre instead.
    engine::Rect centre = grid;
    if (centre.right() > texture->width() || centre.bottom() > texture->height())
      centre = engine::Rect(texture->width() / 3, texture->height() / 3, texture->width() / 3, texture->height() / 3);
    auto image = Scale9Image::create(texture, centre);
    image->setWidth(width);
    image->setHeight(height);
    return image;
  }
  return engine::Quad::create(width, height, fallbackColor);
}

}  // namespace ebook::updater
