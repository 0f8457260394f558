#include "engine/display/Filter.hpp"

#include <SDL.h>

#include <cmath>

#include "engine/assets/Texture.hpp"
#include "engine/display/DisplayObject.hpp"

namespace engine {
namespace {

// Horizontal then vertical box blur of an alpha plane, run twice (close to a gaussian).
void blurAlpha(std::vector<float>& a, int w, int h, int radius) {
  if (radius <= 0) return;
  std::vector<float> tmp(a.size());
  for (int pass = 0; pass < 2; ++pass) {
    for (int y = 0; y < h; ++y) {
      float sum = 0;
      int count = 0;
      for (int x = -radius; x < w + radius; ++x) {
        int add = x + radius, rem = x - radius - 1;
        if (add >= 0 && add < w) { sum += a[y * w + add]; ++count; }
        if (rem >= 0 && rem < w) { sum -= a[y * w + rem]; --count; }
        if (x >= 0 && x < w) tmp[y * w + x] = sum / (2 * radius + 1);
      }
      (void)count;
    }
    for (int x = 0; x < w; ++x) {
      float sum = 0;
      for (int y = -radius; y < h + radius; ++y) {
        int add = y + radius, rem = y - radius - 1;
        if (add >= 0 && add < h) sum += tmp[add * w + x];
        if (rem >= 0 && rem < h) sum -= tmp[rem * w + x];
        if (y >= 0 && y < h) a[y * w + x] = sum / (2 * radius + 1);
      }
    }
  }
}

// Draws the object's blurred silhouette in one colour, offset by (dx, dy) screen pixels.
void drawHalo(DisplayObject& object, Painter& painter, const RenderState& state, double blur, double strength,
              std::uint32_t color, double alpha, double dx, double dy) {
  Rect local = object.getBounds(&object);
  Rect screen = state.matrix.transformRect(local);
  double scale = std::sqrt(std::abs(state.matrix.a * state.matrix.d - state.matrix.b * state.matrix.c));
  int radius = std::max(1, static_cast<int>(std::lround(blur * scale)));
  int pad = radius * 2 + 1;
  int w = static_cast<int>(std::ceil(screen.width)) + pad * 2;
  int h = static_cast<int>(std::ceil(screen.height)) + pad * 2;
  if (w <= 0 || h <= 0 || w > 4096 || h > 4096) return;
  auto target = TextureRoot::createTarget(w, h);
  if (!target->sdlTexture()) return;
  RenderState inner = state;
  inner.alpha = 1;
  inner.blend = BlendMode::Normal;
  inner.matrix = state.matrix.then(Matrix::translation(-std::floor(screen.x) + pad, -std::floor(screen.y) + pad));
  painter.beginTarget(*target);
  object.render(painter, inner);
  painter.endTarget();
  auto px = target->readPixels();
  std::vector<float> a(static_cast<std::size_t>(w) * h);
  for (std::size_t i = 0; i < a.size(); ++i) a[i] = px->rgba[i * 4 + 3] / 255.0f;
  blurAlpha(a, w, h, radius);
  PixelData halo;
  halo.width = w;
  halo.height = h;
  halo.rgba.resize(a.size() * 4);
  for (std::size_t i = 0; i < a.size(); ++i) {
    halo.rgba[i * 4] = Color::red(color);
    halo.rgba[i * 4 + 1] = Color::green(color);
    halo.rgba[i * 4 + 2] = Color::blue(color);
    halo.rgba[i * 4 + 3] = static_cast<std::uint8_t>(std::clamp(a[i] * strength, 0.0, 1.0) * 255);
  }
  auto tex = Texture::fromPixels(halo);
  RenderState out;
  out.matrix = Matrix::translation(std::floor(screen.x) - pad + dx, std::floor(screen.y) - pad + dy);
  out.alpha = state.alpha * alpha;
  out.blend = state.blend;
  painter.drawTexture(*tex, out);
}
}  // namespace

void Filter::render(DisplayObject& object, Painter& painter, const RenderState& state) { object.render(painter, state); }

void GlowFilter::render(DisplayObject& object, Painter& painter, const RenderState& state) {
  drawHalo(object, painter, state, blur, strength, color, alpha, 0, 0);
  object.render(painter, state);
}

void DropShadowFilter::render(DisplayObject& object, Painter& painter, const RenderState& state) {
  double scale = std::sqrt(std::abs(state.matrix.a * state.matrix.d - state.matrix.b * state.matrix.c));
  drawHalo(object, painter, state, blur, strength, color, alpha, std::cos(angle) * distance * scale,
           std::sin(angle) * distance * scale);
  object.render(painter, state);
}

}  // namespace engine
