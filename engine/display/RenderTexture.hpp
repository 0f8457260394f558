#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/assets/Texture.hpp"
#include "engine/display/DisplayObject.hpp"

namespace engine {

// A texture that display objects are drawn into (annotations, snapshots). Points map
// to pixels by the scale given at creation. Erase mode takes the drawn object's
// coverage out of what the texture holds.
//
// The GPU may lose what render textures hold: SDL reports a render-targets reset (the
// targets' pixels are gone) or a device reset (every texture is gone). Each live
// render texture then comes back one of two ways: one drawn once keeps a copy of its
// pixels (keepCopy) that is uploaded again; one drawn again and again has its owner
// redraw it (onRestore). Until then it is transparent.
class RenderTexture : public std::enable_shared_from_this<RenderTexture> {
 public:
  static std::shared_ptr<RenderTexture> create(double width, double height, double scale = 1);
  ~RenderTexture();

  // Keeps what the texture holds now on the CPU side, to put back after a reset.
  void keepCopy();
  bool keepsCopy() const { return _copy != nullptr; }
  // Runs after a reset, once the texture is usable again (empty): the owner redraws.
  void onRestore(std::function<void()> handler) { _restore = std::move(handler); }

  // SDL_RENDER_TARGETS_RESET and SDL_RENDER_DEVICE_RESET, as the backends hand them on:
  // every live render texture is restored as above. The handlers run at once; their
  // redraws may be later (the stroke canvas waits 100 ms).
  static void targetsReset();
  static void deviceReset();
  // Whether an SDL event type is one of the two resets; handles it when it is.
  static bool handleEvent(std::uint32_t sdlEventType);
  static std::size_t liveCount();

  // Draws the object with its own transform, or with the given matrix instead.
  void draw(DisplayObject& object, std::optional<Matrix> matrix = std::nullopt, double alpha = 1,
            BlendMode mode = BlendMode::Auto);
  // Draws the object as one see-through layer at the alpha over what the texture holds:
  // drawn whole first, so where it crosses itself it keeps one shade. The texture's
  // colours stay unmultiplied by their alpha, as the display takes them, so a layer over
  // transparent pixels keeps its own colour there and shows at its alpha once (a plain
  // draw at alpha a leaves colour x a there, and the display applies a again). Done on
  // the CPU side like erasing, over the pixels under the object only.
  void drawLayer(DisplayObject& object, std::optional<Matrix> matrix, double alpha);
  // The same layer drawn in pieces, over several calls (a long stroke over several
  // frames): beginLayer empties the layer over an area (in points, the texture's own),
  // addToLayer draws a piece into it (pieces lie inside the area), endLayer puts the
  // layer over what the texture holds at the alpha. The pieces of one object give what
  // drawLayer gives for it whole. Until endLayer nothing of the layer shows; a new
  // beginLayer or a whole clear drops a layer left open.
  void beginLayer(const Rect& area);
  void addToLayer(DisplayObject& piece, std::optional<Matrix> matrix = std::nullopt);
  void endLayer(double alpha);
  bool layerOpen() const { return _layerOpen; }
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
  // The pixels under an object: its coverage drawn alone (the mask) and what the texture
  // holds there, both RGBA32, for the CPU-side modes.
  struct Under {
    int x = 0, y = 0, w = 0, h = 0;
    std::vector<std::uint8_t> mask, dst;
  };
  bool readUnder(DisplayObject& object, const RenderState& state, Under& under);
  // The pixel rectangle under bounds given in pixels (widened by one pixel, clamped).
  bool areaUnder(const Rect& pixelBounds, Under& under) const;
  // Makes a mask target of the texture's size (if need be) transparent over the area.
  bool clearMask(std::shared_ptr<TextureRoot>& mask, const Under& area);
  // Reads a mask target and the texture over the area.
  bool readBack(TextureRoot& mask, Under& under);
  bool composite(Under& under, double layerAlpha) const;
  void writeUnder(const Under& under);
  double _width = 0, _height = 0, _scale = 1;
  std::shared_ptr<TextureRoot> _root;
  std::shared_ptr<TextureRoot> _mask;  // where an erasing object's coverage is drawn
  std::shared_ptr<TextureRoot> _layer;  // where a see-through layer is drawn
  Under _layerArea;
  bool _layerOpen = false;
  std::shared_ptr<PixelData> _copy;
  std::function<void()> _restore;
  void restore(bool deviceLost);
  TexturePtr _texture;
};

using RenderTexturePtr = std::shared_ptr<RenderTexture>;

}  // namespace engine
