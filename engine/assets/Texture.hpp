#pragma once
// Textures. A root holds the pixels of one picture (uploaded to the GPU on first use);
// a Texture is a view of a root: the whole picture or a region of it (an atlas frame, a
// nine-slice piece). Roots are shared: a root lives as long as any texture refers to it,
// so releasing one region never frees pixels another owner still shows, and releasing
// a texture twice is harmless.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.hpp"

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace engine {

// CPU-side RGBA pixels, row-major, 4 bytes a pixel in R, G, B, A order.
struct PixelData {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
  std::uint8_t alphaAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    return rgba[(static_cast<std::size_t>(y) * width + x) * 4 + 3];
  }
  // Cuts a rectangle out (clamped to the picture).
  std::shared_ptr<PixelData> cut(int x, int y, int w, int h) const;
};

class TextureRoot {
 public:
  // Takes ownership of the surface (converted to RGBA if needed).
  static std::shared_ptr<TextureRoot> fromSurface(SDL_Surface* surface);
  static std::shared_ptr<TextureRoot> fromPixels(const PixelData& pixels);
  // A render target of the given pixel size, transparent.
  static std::shared_ptr<TextureRoot> createTarget(int width, int height);
  // A picture rewritten often (video frames): its pixels stay on the CPU side, where
  // the writer puts each new picture, and go to one streaming GPU texture when it is
  // next drawn after a change. Black at first. `format` is an SDL pixel format (0:
  // RGBA32); a writer that can write the renderer's own format (streamingFormatFor)
  // spares the renderer a conversion of every pixel. An opaque picture (every alpha
  // 255, or a format without alpha) is copied over what lies under it, not blended.
  static std::shared_ptr<TextureRoot> createStreaming(int width, int height, std::uint32_t format = 0, bool opaque = false);
  // The pixel format a streaming picture is best written in for this renderer: the
  // format of what the software renderer draws into, else ARGB8888.
  static std::uint32_t streamingFormatFor(SDL_Renderer* renderer);
  bool isStreaming() const { return _streaming; }
  // Every pixel is fully opaque: known for pictures decoded or given as pixels and for
  // streaming pictures made opaque; never said of targets, drawn into as they go.
  bool isOpaque() const { return _opaque; }
  // Streaming roots: the rows to write into (pitch bytes apart), in streamingFormat();
  // call pixelsChanged() when the picture is complete. None for other roots.
  std::uint8_t* streamingPixels(int& pitch);
  std::uint32_t streamingFormat() const;
  // New pixels of a streaming root: a change of what the screen shows, which a frame
  // may draw by redrawing only where the picture is shown (Runtime).
  void pixelsChanged();
  // Streaming roots: new pixels not yet drawn.
  bool pixelsPending() const { return _streaming && _dirty; }
  ~TextureRoot();
  TextureRoot(const TextureRoot&) = delete;
  TextureRoot& operator=(const TextureRoot&) = delete;

  int width() const { return _width; }
  int height() const { return _height; }
  bool isTarget() const { return _target; }
  // The GPU texture, created (and uploaded) on first use with the current renderer.
  SDL_Texture* sdlTexture();
  // Replaces the pixels (uploads on next use).
  void setPixels(const PixelData& pixels);
  // Reads the pixels back (for targets: from the GPU).
  std::shared_ptr<PixelData> readPixels();
  // Forgets the GPU texture without reading it back (the device that held it was
  // reset); a target is made anew, empty, on next use.
  void dropGpu();

  static std::size_t liveCount();
  // Drops every GPU texture (the renderer is going away); pixels kept on the CPU side
  // are uploaded again on next use.
  static void releaseAllGpu();

 private:
  TextureRoot() = default;
  int _width = 0;
  int _height = 0;
  bool _target = false;
  bool _streaming = false;
  bool _opaque = false;
  bool _dirty = false;
  SDL_Surface* _surface = nullptr;  // pending upload or CPU copy
  SDL_Texture* _texture = nullptr;
  SDL_Renderer* _textureRenderer = nullptr;
};

class Texture {
 public:
  static std::shared_ptr<Texture> fromRoot(std::shared_ptr<TextureRoot> root);
  // A region of a texture, in that texture's points; frame is the optional untrimmed
  // frame (x, y usually zero or negative); rotated means the region is stored turned
  // 90 degrees clockwise in its parent (as atlas packers do).
  static std::shared_ptr<Texture> fromTexture(const std::shared_ptr<Texture>& parent, const Rect& region,
                                              std::optional<Rect> frame = std::nullopt, bool rotated = false);
  // A plain picture decoded from a file, or none (with a trace) when it cannot be read.
  static std::shared_ptr<Texture> fromFile(const std::string& path, bool keepPixels = false);
  // A solid picture, mainly for tests and placeholders.
  static std::shared_ptr<Texture> fromColor(int width, int height, std::uint32_t argb);
  static std::shared_ptr<Texture> fromPixels(const PixelData& pixels);

  // Size as drawn: the frame when there is one, else the region.
  double width() const;
  double height() const;
  // The region in root pixels (unrotated size: width and height swapped when rotated).
  const Rect& region() const { return _region; }
  const std::optional<Rect>& frame() const { return _frame; }
  bool rotated() const { return _rotated; }
  const std::shared_ptr<TextureRoot>& root() const { return _root; }
  // Every pixel of the region is fully opaque (a trimmed frame's margin is not drawn).
  bool isOpaque() const { return _root && _root->isOpaque(); }
  // Marks this texture released by its owner. The pixels are reference-counted: they
  // go when the last texture (and image) holding them goes, so a release never blanks
  // a picture another owner still shows. Safe to call again.
  void dispose() { _disposed = true; }
  bool isDisposed() const { return _disposed; }

  // Optional CPU copy of exactly this texture's pixels, for pixel-precise hit tests.
  const std::shared_ptr<PixelData>& pixels() const { return _pixels; }
  void setPixels(std::shared_ptr<PixelData> p) { _pixels = std::move(p); }

  // Texture coordinates (0..1) of the region's four corners in drawing order
  // top-left, top-right, bottom-left, bottom-right of the picture as shown.
  void texCoords(float uv[8]) const;

  static std::size_t liveCount();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture();

 private:
  Texture();
  std::shared_ptr<TextureRoot> _root;
  Rect _region;
  std::optional<Rect> _frame;
  bool _rotated = false;
  bool _disposed = false;
  std::shared_ptr<PixelData> _pixels;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
