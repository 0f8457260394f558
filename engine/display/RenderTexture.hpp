#pragma once
#include <memory>
#include <optional>

#include "engine/assets/Texture.hpp"
#include "engine/display/DisplayObject.hpp"

namespace engine {

// A texture that display objects are drawn into (annotations, snapshots). Points map
// to pixels by the scale given at creation. Erase mode takes the drawn object's
// coverage out of what the texture holds.
class RenderTexture {
 public:
  static std::shared_ptr<RenderTexture> create(double width, double height, double scale = 1);

  // Draws the object with its own transform, or with the given matrix instead.
  void draw(DisplayObject& object, std::optional<Matrix> matrix = std::nullopt, double alpha = 1,
            BlendMode mode = BlendMode::Auto);
  // Fills with a colour; alpha 0 makes it transparent. With an area (in points), only
  // the pixels it covers.
  void clear(std::uint32_t rgb = 0, double alpha = 0, std::optional<Rect> area = std::nullopt);
  // The pixel rectangle, in points, that covers an area of the texture (clamped to it;
  // empty when the area misses it).
  Rect pixelCover(const Rect& area) const;
  double width() const { return _width; }
  double height() const { return _height; }
  double scale() const { return _scale; }
  // A texture that shows this render texture (shared: it sees every later draw).
  const TexturePtr& texture() const { return _texture; }
  std::shared_ptr<PixelData> readPixels() const;
  void dispose();

 private:
  RenderTexture() = default;
  void eraseWith(DisplayObject& object, const RenderState& state);
  double _width = 0, _height = 0, _scale = 1;
  std::shared_ptr<TextureRoot> _root;
  std::shared_ptr<TextureRoot> _mask;  // where an erasing object's coverage is drawn
  TexturePtr _texture;
};

using RenderTexturePtr = std::shared_ptr<RenderTexture>;

}  // namespace engine
