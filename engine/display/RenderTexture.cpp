/*
 * Draws display objects into a target texture and can bring its contents back after a reset. Plain
 * draws go straight to the target through a Painter; erasing and layers instead draw into a
 * scratch target of the same size, read both back, combine the bytes on the CPU and write the
 * result to the texture. A layer must be opened before pieces are added, and closing it is what
 * puts it on the texture. A static set of live instances lets a reset reach each of them. Without
 * a current renderer or a usable target, drawing calls draw nothing.
 */
#include "engine/display/RenderTexture.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <vector>

#include "engine/display/RenderContext.hpp"

namespace engine {

namespace {
// The live render textures, for the resets (event thread only).
std::unordered_set<RenderTexture*>& live() {
  static std::unordered_set<RenderTexture*> set;
  return set;
}
}  // namespace

RenderTexture::~RenderTexture() { live().erase(this); }

std::size_t RenderTexture::liveCount() { return live().size(); }

std::shared_ptr<RenderTexture> RenderTexture::create(double width, double height, double scale) {
  // The constructor is private, which std::make_shared could not call. The raw pointer put in the
  // set owns nothing; the destructor takes it out again.
  std::shared_ptr<RenderTexture> rt(new RenderTexture());
  live().insert(rt.get());
  rt->_width = width;
  rt->_height = height;
  rt->_scale = scale > 0 ? scale : 1;
  // Rounding up keeps a partly covered last pixel: 10.5 points at scale 1.5 are 15.75 pixels, so
  // 16 are made.
  rt->_root = TextureRoot::createTarget(static_cast<int>(std::ceil(width * rt->_scale)),
                                        static_cast<int>(std::ceil(height * rt->_scale)));
  rt->_texture = Texture::fromRoot(rt->_root);
  return rt;
}

void RenderTexture::draw(DisplayObject& object, std::optional<Matrix> matrix, double alpha, BlendMode mode) {
  SDL_Renderer* r = currentRenderer();
  if (!r || !_root || !_root->sdlTexture()) return;
  RenderState state;
  // The object's matrix gives points of this texture; the scaling appended after it turns them
  // into pixels.
  state.matrix = (matrix ? *matrix : object.transformationMatrix()).then(Matrix::scaling(_scale, _scale));
  state.alpha = alpha * object.alpha();
  // An explicit mode wins; Auto falls back to the object's mode, and to Normal if that is Auto
  // too.
  state.blend = mode == BlendMode::Auto ? (object.blendMode() == BlendMode::Auto ? BlendMode::Normal : object.blendMode()) : mode;
  if (state.blend == BlendMode::Erase) {
    eraseWith(object, state);
    return;
  }
  Painter painter(r);
  painter.beginTarget(*_root);
  object.render(painter, state);
  painter.endTarget();
  markDisplayChanged();
}

// Erasing is done on the CPU side: the software renderer of headless runs has no
// custom blend modes, and one code path keeps both backends drawing alike. Only the
// pixels under the object are read back and written again.
void RenderTexture::eraseWith(DisplayObject& object, const RenderState& state) {
  Under under;
  if (!readUnder(object, state, under)) return;
  bool changed = false;
  // Index 3 is the alpha byte of the first RGBA pixel. Each alpha is cut by the mask's coverage:
  // 200 under a mask of 128 becomes 200 * 127 / 255, which integer division makes 99.
  for (std::size_t i = 3; i < under.dst.size(); i += 4) {
    const unsigned m = under.mask[i];
    if (m == 0 || under.dst[i] == 0) continue;
    // The colour channels are premultiplied by nothing here: only coverage goes.
    under.dst[i] = static_cast<std::uint8_t>(under.dst[i] * (255 - m) / 255);
    changed = true;
  }
  if (changed) writeUnder(under);
}

void RenderTexture::drawLayer(DisplayObject& object, std::optional<Matrix> matrix, double alpha) {
  if (!currentRenderer() || !_root || !_root->sdlTexture()) return;
  const Matrix m = matrix ? *matrix : object.transformationMatrix();
  const double layerAlpha = std::clamp(alpha * object.alpha(), 0.0, 1.0);
  if (layerAlpha <= 0) return;
  beginLayer(m.transformRect(object.localBounds()));
  addToLayer(object, m);
  endLayer(layerAlpha);
}

void RenderTexture::beginLayer(const Rect& area) {
  // Closing first means that a failure below leaves no layer open, so addToLayer and endLayer then
  // do nothing.
  _layerOpen = false;
  if (!currentRenderer() || !_root || !_root->sdlTexture()) return;
  const Rect pixels{area.x * _scale, area.y * _scale, area.width * _scale, area.height * _scale};
  Under under;
  if (!areaUnder(pixels, under) || !clearMask(_layer, under)) return;
  _layerArea = under;
  _layerOpen = true;
}

void RenderTexture::addToLayer(DisplayObject& piece, std::optional<Matrix> matrix) {
  SDL_Renderer* r = currentRenderer();
  if (!_layerOpen || !r || !_layer) return;
  RenderState state;
  state.matrix = (matrix ? *matrix : piece.transformationMatrix()).then(Matrix::scaling(_scale, _scale));
  // Pieces go in at full strength, without their own alpha, so overlaps do not add up; endLayer
  // applies the alpha once.
  state.alpha = 1;
  state.blend = BlendMode::Normal;
  Painter painter(r);
  painter.beginTarget(*_layer);
  piece.render(painter, state);
  painter.endTarget();
}

void RenderTexture::endLayer(double alpha) {
  if (!_layerOpen) return;
  _layerOpen = false;
  const double layerAlpha = std::clamp(alpha, 0.0, 1.0);
  if (layerAlpha <= 0 || !_layer || !currentRenderer()) return;
  // Pixels are read into a copy, so _layerArea keeps just the rectangle.
  Under under = _layerArea;
  if (!readBack(*_layer, under) || !composite(under, layerAlpha)) return;
  writeUnder(under);
  markDisplayChanged();
}

bool RenderTexture::composite(Under& under, double layerAlpha) const {
  bool changed = false;
  for (std::size_t i = 0; i + 3 < under.dst.size(); i += 4) {
    const unsigned m = under.mask[i + 3];
    if (m == 0) continue;
    // Unmultiplied "over": the layer's own colour (the mask holds it times its
    // coverage), weighed against what lies below by their alphas.
    const double sa = m / 255.0 * layerAlpha, da = under.dst[i + 3] / 255.0;
    // Full coverage at layer alpha 0.5 gives sa 0.5. Over an opaque pixel oa is 1, and 200 over
    // 100 becomes 150. Over a transparent one da is 0, so 200 stays 200 and the alpha byte becomes
    // 128. With m and layerAlpha above zero, oa cannot be zero in the division below.
    const double oa = sa + da * (1 - sa);
    for (int k = 0; k < 3; ++k) {
      // Dividing by the coverage recovers the colour: 64 stored at coverage 128 gives 127.5. The
      // cap holds back rounding that would pass 255.
      const double own = std::min(255.0, under.mask[i + k] * 255.0 / m);
      const double out = (own * sa + under.dst[i + k] * da * (1 - sa)) / oa;
      under.dst[i + k] = static_cast<std::uint8_t>(std::lround(std::clamp(out, 0.0, 255.0)));
    }
    under.dst[i + 3] = static_cast<std::uint8_t>(std::lround(std::clamp(oa, 0.0, 1.0) * 255));
    changed = true;
  }
  return changed;
}

bool RenderTexture::areaUnder(const Rect& bounds, Under& under) const {
  if (!_root) return false;
  // Bounds from 10.2 to 20.5 become 9 to 22, 13 pixels wide, before the clamp to the texture. If
  // nothing is left after clamping the result is false, which makes the callers stop.
  const int x0 = std::max(0, static_cast<int>(std::floor(bounds.x)) - 1);
  const int y0 = std::max(0, static_cast<int>(std::floor(bounds.y)) - 1);
  const int x1 = std::min(_root->width(), static_cast<int>(std::ceil(bounds.right())) + 1);
  const int y1 = std::min(_root->height(), static_cast<int>(std::ceil(bounds.bottom())) + 1);
  if (x1 <= x0 || y1 <= y0) return false;
  under.x = x0;
  under.y = y0;
  under.w = x1 - x0;
  under.h = y1 - y0;
  return true;
}

bool RenderTexture::clearMask(std::shared_ptr<TextureRoot>& mask, const Under& area) {
  SDL_Renderer* r = currentRenderer();
  if (!r || !_root) return false;
  // The scratch target matches the texture's size, so one rectangle addresses the same pixels in
  // both. A fitting one is reused.
  if (!mask || mask->width() != _root->width() || mask->height() != _root->height())
    mask = TextureRoot::createTarget(_root->width(), _root->height());
  SDL_Texture* maskTexture = mask->sdlTexture();
  if (!maskTexture) return false;
  const SDL_Rect rect{area.x, area.y, area.w, area.h};
  SDL_Texture* old = SDL_GetRenderTarget(r);
  SDL_SetRenderTarget(r, maskTexture);
  SDL_RenderSetClipRect(r, nullptr);
  // With blending on, a fill of alpha 0 would change nothing; blending off makes it overwrite the
  // old coverage with zeros.
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
  SDL_RenderFillRect(r, &rect);
  SDL_SetRenderTarget(r, old);
  return true;
}

bool RenderTexture::readBack(TextureRoot& mask, Under& under) {
  SDL_Renderer* r = currentRenderer();
  SDL_Texture* dstTexture = _root ? _root->sdlTexture() : nullptr;
  SDL_Texture* maskTexture = mask.sdlTexture();
  if (!r || !dstTexture || !maskTexture) return false;
  const SDL_Rect area{under.x, under.y, under.w, under.h};
  // Rows are packed at four bytes a pixel, the same layout writeUnder passes back.
  const std::size_t pitch = static_cast<std::size_t>(area.w) * 4;
  under.mask.assign(pitch * area.h, 0);
  under.dst.assign(pitch * area.h, 0);
  SDL_Texture* old = SDL_GetRenderTarget(r);
  SDL_SetRenderTarget(r, maskTexture);
  const bool readMask =
      SDL_RenderReadPixels(r, &area, SDL_PIXELFORMAT_RGBA32, under.mask.data(), static_cast<int>(pitch)) == 0;
  SDL_SetRenderTarget(r, dstTexture);
  const bool readDst = SDL_RenderReadPixels(r, &area, SDL_PIXELFORMAT_RGBA32, under.dst.data(), static_cast<int>(pitch)) == 0;
  SDL_SetRenderTarget(r, old);
  return readMask && readDst;
}

bool RenderTexture::readUnder(DisplayObject& object, const RenderState& state, Under& under) {
  SDL_Renderer* r = currentRenderer();
  if (!r || !_root || !_root->sdlTexture()) return false;
  if (!areaUnder(state.matrix.transformRect(object.localBounds()), under) || !clearMask(_mask, under)) return false;
  // Only the blend mode is swapped, since the mask has to receive coverage. The alpha stays, so an
  // object at half alpha takes away about half.
  RenderState s = state;
  s.blend = BlendMode::Normal;
  Painter painter(r);
  painter.beginTarget(*_mask);
  object.render(painter, s);
  painter.endTarget();
  return readBack(*_mask, under);
}

void RenderTexture::writeUnder(const Under& under) {
  SDL_Texture* dstTexture = _root ? _root->sdlTexture() : nullptr;
  if (!dstTexture) return;
  const SDL_Rect area{under.x, under.y, under.w, under.h};
  SDL_UpdateTexture(dstTexture, &area, under.dst.data(), under.w * 4);
}

void RenderTexture::clear(std::uint32_t rgb, double alpha, std::optional<Rect> area) {
  // This comes before the renderer checks, so a whole clear drops an open layer even when it
  // cannot paint.
  if (!area) _layerOpen = false;
  SDL_Renderer* r = currentRenderer();
  if (!r || !_root) return;
  SDL_Texture* tex = _root->sdlTexture();
  if (!tex) return;
  SDL_Rect pixels{0, 0, _root->width(), _root->height()};
  if (area) {
    const Rect cover = pixelCover(*area);
    if (cover.width <= 0 || cover.height <= 0) return;
    pixels = {static_cast<int>(std::lround(cover.x * _scale)), static_cast<int>(std::lround(cover.y * _scale)),
              static_cast<int>(std::lround(cover.width * _scale)), static_cast<int>(std::lround(cover.height * _scale))};
  }
  SDL_Texture* old = SDL_GetRenderTarget(r);
  SDL_SetRenderTarget(r, tex);
  SDL_RenderSetClipRect(r, nullptr);
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(r, Color::red(rgb), Color::green(rgb), Color::blue(rgb),
                         static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255)));
  if (area)
    SDL_RenderFillRect(r, &pixels);
  else
    SDL_RenderClear(r);
  SDL_SetRenderTarget(r, old);
  markDisplayChanged();
}

Rect RenderTexture::pixelCover(const Rect& area) const {
  if (!_root) return {};
  // At scale 2, an area from 1.25 to 2.25 covers pixels 2.5 to 4.5, widened to 2 to 5, so the
  // result runs from 1 to 2.5 points.
  const double x0 = std::max(0.0, std::floor(area.x * _scale)), y0 = std::max(0.0, std::floor(area.y * _scale));
  const double x1 = std::min<double>(_root->width(), std::ceil(area.right() * _scale));
  const double y1 = std::min<double>(_root->height(), std::ceil(area.bottom() * _scale));
  if (x1 <= x0 || y1 <= y0) return {};
  return {x0 / _scale, y0 / _scale, (x1 - x0) / _scale, (y1 - y0) / _scale};
}

std::shared_ptr<PixelData> RenderTexture::readPixels() const { return _root ? _root->readPixels() : nullptr; }

void RenderTexture::keepCopy() {
  if (!_root) return;
  _copy = _root->readPixels();
}

void RenderTexture::restore(bool deviceLost) {
  if (!_root) return;
  if (deviceLost) {
    // The old GPU texture went with the device: a new one is made on next use.
    _root->dropGpu();
    _mask.reset();
    _layer.reset();
    _layerOpen = false;
  }
  // A kept copy takes precedence: the restore handler is not run then.
  if (_copy) {
    _root->setPixels(*_copy);
    return;
  }
  clear();
  if (_restore) _restore();
}

void RenderTexture::targetsReset() {
  // A handler may create or release render textures: walk a snapshot.
  std::vector<std::weak_ptr<RenderTexture>> all;
  for (RenderTexture* t : live()) all.push_back(t->weak_from_this());
  // lock() fails for a texture that an earlier handler released, so it is skipped.
  for (auto& w : all)
    if (auto t = w.lock()) t->restore(false);
}

void RenderTexture::deviceReset() {
  std::vector<std::weak_ptr<RenderTexture>> all;
  for (RenderTexture* t : live()) all.push_back(t->weak_from_this());
  for (auto& w : all)
    if (auto t = w.lock()) t->restore(true);
}

bool RenderTexture::handleEvent(std::uint32_t type) {
  if (type == SDL_RENDER_TARGETS_RESET) {
    targetsReset();
    return true;
  }
  if (type == SDL_RENDER_DEVICE_RESET) {
    deviceReset();
    return true;
  }
  return false;
}

// After this the missing _root makes drawing, reading and restoring return early. The object stays
// in the live set until its destructor runs, so liveCount still includes it.
void RenderTexture::dispose() {
  _copy.reset();
  _restore = nullptr;
  if (_texture) _texture->dispose();
  _texture.reset();
  _root.reset();
  _mask.reset();
  _layer.reset();
  _layerOpen = false;
}

}  // namespace engine
