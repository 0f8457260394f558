#pragma once
// Draws textured and coloured triangles through SDL_Renderer, with the transform,
// alpha, tint and blend mode of the display object being drawn. Works the same on the
// accelerated renderer of a window and the software renderer of headless runs.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Geometry.hpp"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Texture;
class TextureRoot;

enum class BlendMode { Auto, Normal, Add, Multiply, Screen, Erase, None };

struct RenderState {
  Matrix matrix;
  double alpha = 1;
  BlendMode blend = BlendMode::Normal;
};

struct ColorVertex {
  float x, y;
  std::uint32_t rgb;
  float alpha;
};

class Painter {
 public:
  explicit Painter(SDL_Renderer* renderer);
  SDL_Renderer* renderer() const { return _renderer; }

  // Draws the texture's frame filling (0, 0, texture width, height) of local space,
  // scaled by sx/sy first (an image's drawn size may differ from its texture's).
  void drawTexture(const Texture& texture, const RenderState& state, std::uint32_t tint = 0xFFFFFF, bool smoothing = true,
                   double drawWidth = -1, double drawHeight = -1);
  // Triangles in local space, three vertices each.
  void drawTriangles(const std::vector<ColorVertex>& vertices, const RenderState& state);
  void fillRect(const Rect& local, std::uint32_t rgb, double alpha, const RenderState& state);

  // Clip to a rectangle of local space (its screen bounds); nested clips intersect.
  void pushClip(const Rect& local, const Matrix& matrix);
  void popClip();

  // Redirects drawing into a render target until endTarget; the target's clip
  // stack is separate from the screen's.
  void beginTarget(TextureRoot& target);
  void endTarget();

  // Streaming pictures (video frames) drawn by a pass, in output pixels. A picture
  // copied opaque onto the screen at a whole-pixel rectangle `occludes` what it covers
  // inside the clip: a later pass that only has its new pixels to show may redraw that
  // rectangle alone, starting from the picture (skipUntil).
  struct StreamDraw {
    std::weak_ptr<TextureRoot> root;
    int x = 0, y = 0, w = 0, h = 0;
    bool occludes = false;
  };
  void recordStreamDraws(std::vector<StreamDraw>* out) { _streamDraws = out; }
  // Nothing is drawn on the screen (render targets go on) until the given streaming
  // picture is; everything from it on is drawn as usual.
  void skipUntil(const TextureRoot* root) { _skipUntil = root; }
  bool skipping() const { return _skipUntil != nullptr; }

  // Skipping what cannot be seen, on the screen's own level (a render target draws all
  // it is asked to): drawing outside the clip, and drawing wholly under an opaque
  // rectangle that is painted later in the same frame. The covers are whole screen
  // pixels that such a rectangle certainly paints; containers push them for what they
  // draw before it.
  void setSkipHidden(bool on) { _skipHidden = on; }
  bool skipsHidden() const { return _skipHidden && _levels.size() == 1; }
  std::vector<Rect>& covers() { return _covers; }
  // The clip in screen pixels, or none.
  const Rect* clip() const { return _levels.back().clips.empty() ? nullptr : &_levels.back().clips.back(); }

  // Draw calls issued since construction (benchmarks print it).
  std::size_t drawCalls() const { return _drawCalls; }

  static int sdlBlend(BlendMode mode);

 private:
  void applyClip();
  bool skipsScreen() const { return _skipUntil && _levels.size() == 1; }
  // A streaming picture drawn; `copied` with the output pixels it was copied to.
  void noteStream(const Texture& texture, bool copied, int x = 0, int y = 0, int w = 0, int h = 0);
  SDL_Renderer* _renderer;
  bool _software = false;
  struct Level {
    SDL_Texture* target = nullptr;
    std::vector<Rect> clips;
  };
  std::vector<Level> _levels;
  std::vector<Rect> _covers;
  bool _skipHidden = false;
  std::size_t _drawCalls = 0;
  std::vector<StreamDraw>* _streamDraws = nullptr;
  const TextureRoot* _skipUntil = nullptr;
};

}  // namespace engine
