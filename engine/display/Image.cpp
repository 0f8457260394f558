#include "engine/display/Image.hpp"

#include <cmath>

#include "engine/display/RenderContext.hpp"

namespace engine {

Image::Image(TexturePtr texture) : _texture(std::move(texture)) { readjustSize(); }

void Image::setTexture(TexturePtr texture) {
  if (texture == _texture) {
    readjustSize();
    return;
  }
  // Under a cover or off the stage before and after, a new frame of a clip shows nothing.
  bool before = isShown();
  _texture = std::move(texture);
  _w = _texture ? _texture->width() : 0;
  _h = _texture ? _texture->height() : 0;
  if (before || isShown()) markDisplayChanged();
}

void Image::readjustSize() {
  double w = _texture ? _texture->width() : 0, h = _texture ? _texture->height() : 0;
  if (w == _w && h == _h) return;
  bool before = isShown();
  _w = w;
  _h = h;
  if (before || isShown()) markDisplayChanged();
}

void Image::setColor(std::uint32_t rgb) {
  if (rgb == _tint) return;
  _tint = rgb;
  markChanged();
}

void Image::setSmoothing(bool on) {
  if (on == _smoothing) return;
  _smoothing = on;
  markChanged();
}

void Image::setPixelHitTest(bool on, std::uint8_t alphaThreshold) {
  _pixelHit = on;
  _alphaThreshold = alphaThreshold;
}

DisplayObject* Image::hitTest(const Point& local) {
  if (!visible() || !touchable()) return nullptr;
  if (hitTestHook) return hitTestHook(local) ? this : nullptr;
  if (!localBounds().contains(local)) return nullptr;
  if (_pixelHit && _texture && _texture->pixels()) {
    const auto& px = *_texture->pixels();
    double tw = _texture->width(), th = _texture->height();
    double ox = _texture->frame() ? -_texture->frame()->x : 0, oy = _texture->frame() ? -_texture->frame()->y : 0;
    int x = static_cast<int>(std::floor(local.x * (tw / std::max(_w, 1e-9)) - ox));
    int y = static_cast<int>(std::floor(local.y * (th / std::max(_h, 1e-9)) - oy));
    return px.alphaAt(x, y) > _alphaThreshold ? this : nullptr;
  }
  return this;
}

std::optional<Rect> Image::opaqueBounds() const {
  if (!_texture || !_texture->isOpaque() || _texture->rotated()) return std::nullopt;
  // A trimmed frame paints its region only; the margin around it stays clear.
  double tw = _texture->width(), th = _texture->height();
  if (!(tw > 0 && th > 0)) return std::nullopt;
  double sx = _w / tw, sy = _h / th;
  const Rect& reg = _texture->region();
  double ox = _texture->frame() ? -_texture->frame()->x : 0, oy = _texture->frame() ? -_texture->frame()->y : 0;
  return Rect(ox * sx, oy * sy, reg.width * sx, reg.height * sy);
}

void Image::render(Painter& painter, const RenderState& state) {
  if (!_texture) return;
  painter.drawTexture(*_texture, state, _tint, _smoothing, _w, _h);
}

void Image::dispose() {
  // The texture belongs to whoever loaded it; the image lets go of its hold, so the
  // pixels go once no other holder is left, even while this object lingers.
  if (_texture) markChanged();
  _texture.reset();
  DisplayObject::dispose();
}

}  // namespace engine
