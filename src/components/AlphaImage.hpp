#pragma once
// A picture that takes a touch only where its own pixels are opaque enough (alpha above
// 10 of 255), so irregular shapes standing close together each get exactly the touches
// that fall on what they show. The pixels are attached separately (bitmapData), cut by
// the caller from a copy of the picture's file; until then the picture takes no touch
// at all and touches pass to whatever lies below.
#include <cstdint>
#include <memory>

#include "engine/assets/Texture.hpp"
#include "engine/display/Image.hpp"

namespace ebook {

class AlphaImage : public engine::Image {
 public:
  static constexpr std::uint8_t ALPHA_THRESHOLD = 10;

  explicit AlphaImage(engine::TexturePtr texture);
  static std::shared_ptr<AlphaImage> create(engine::TexturePtr texture) { return std::make_shared<AlphaImage>(std::move(texture)); }

  // The picture's pixels, the picture's size, from its top-left corner; none detaches.
  void setBitmapData(std::shared_ptr<engine::PixelData> pixels) { _bitmapData = std::move(pixels); }
  const std::shared_ptr<engine::PixelData>& bitmapData() const { return _bitmapData; }

  // A point of the picture's own space: hit when the picture is visible and touchable,
  // the point lies on it, pixels are attached and the pixel there is opaque enough.
  engine::DisplayObject* hitTest(const engine::Point& local) override;

  // Releases the pixels, then the picture (with its texture unless told not to).
  // Failures are ignored.
  void unload(bool textureDisposal = true);

  std::string className() const override { return "AlphaImage"; }

 private:
  std::shared_ptr<engine::PixelData> _bitmapData;
};

using AlphaImagePtr = std::shared_ptr<AlphaImage>;

}  // namespace ebook
