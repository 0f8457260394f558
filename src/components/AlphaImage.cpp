/*
 * Tests touches against the alpha of the attached pixels, and on unload releases those pixels
 * before the picture.
 */
#include "components/AlphaImage.hpp"

#include <cmath>

#include "base/Guard.hpp"
#include "utilities/Dispose.hpp"

namespace ebook {

AlphaImage::AlphaImage(engine::TexturePtr texture) : engine::Image(std::move(texture)) { setName("AlphaImage"); }

engine::DisplayObject* AlphaImage::hitTest(const engine::Point& local) {
  if (!visible() || !touchable()) return nullptr;
  if (!localBounds().contains(local)) return nullptr;
  if (!_bitmapData) return nullptr;
  int x = static_cast<int>(std::floor(local.x));
  int y = static_cast<int>(std::floor(local.y));
  // Alpha 10 still misses; 11 hits.
  return _bitmapData->alphaAt(x, y) > ALPHA_THRESHOLD ? this : nullptr;
}

void AlphaImage::unload(bool textureDisposal) {
  guarded("AlphaImage unload", [&] {
    Dispose::bitmapData(_bitmapData);
    _bitmapData.reset();
    // shared_from_this throws unless a shared_ptr owns the image, as create arranges; the picture
    // would then silently stay unreleased.
    Dispose::image(std::static_pointer_cast<engine::Image>(shared_from_this()), textureDisposal);
  }, silently);
}

}  // namespace ebook
