#pragma once
#include <cstdint>

#include "engine/assets/Texture.hpp"
#include "engine/display/DisplayObject.hpp"

namespace engine {

// Shows a texture (a whole picture or an atlas region) at its own size; width and
// height setters scale it. The texture can be replaced; tint multiplies its colours.
class Image : public DisplayObject {
 public:
  explicit Image(TexturePtr texture = nullptr);
  static std::shared_ptr<Image> create(TexturePtr texture) { return std::make_shared<Image>(std::move(texture)); }

  const TexturePtr& texture() const { return _texture; }
  // Takes the new texture's size; a size set through width/height lives in the scale
  // and stays.
  void setTexture(TexturePtr texture);
  // Sets the own size to the texture's size.
  void readjustSize();
  std::uint32_t color() const { return _tint; }
  void setColor(std::uint32_t rgb);
  bool smoothing() const { return _smoothing; }
  void setSmoothing(bool on);

  // Pixel-precise hits: only points over pixels whose alpha is above the threshold
  // count (needs the texture's CPU pixels; without them the bounds count).
  void setPixelHitTest(bool on, std::uint8_t alphaThreshold = 10);

  Rect localBounds() const override { return {0, 0, _w, _h}; }
  std::optional<Rect> opaqueBounds() const override;
  DisplayObject* hitTest(const Point& local) override;
  void render(Painter& painter, const RenderState& state) override;
  void dispose() override;
  std::string className() const override { return "Image"; }

 protected:
  double _w = 0, _h = 0;

 private:
  TexturePtr _texture;
  std::uint32_t _tint = 0xFFFFFF;
  bool _smoothing = true;
  bool _pixelHit = false;
  std::uint8_t _alphaThreshold = 10;
};

using ImagePtr = std::shared_ptr<Image>;

}  // namespace engine
