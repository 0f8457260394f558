#include "engine/display/Filter.hpp"

#include <SDL.h>

#include <cmath>
#include <cstring>
#include <string>

#include "engine/assets/Texture.hpp"
#include "engine/display/DisplayObject.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Quad.hpp"
#include "engine/text/TextField.hpp"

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

// A running hash of what a drawing is made from.
struct Signature {
  std::uint64_t h = 1469598103934665603ull;
  void add(std::uint64_t v) {
    for (int i = 0; i < 8; ++i) h = (h ^ ((v >> (i * 8)) & 0xFF)) * 1099511628211ull;
  }
  void add(double v) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    add(bits);
  }
  void add(const void* p) { add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p))); }
  void add(const std::string& s) {
    add(static_cast<std::uint64_t>(s.size()));
    for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
  }
  void add(const Matrix& m) {
    for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty}) add(v);
  }
};

// What the object draws, as far as it can be told from outside: each picture, square
// and text of the tree with its place, opacity and colour. False for what cannot be
// told (a canvas, a stroke, a picture whose pixels change in place): no halo is kept.
bool signOf(const DisplayObject& o, const DisplayObject& top, Signature& sig) {
  sig.add(&o);
  sig.add(static_cast<std::uint64_t>(o.visible()) | static_cast<std::uint64_t>(o.blendMode()) << 8);
  if (!o.visible()) return true;
  if (&o != &top) {
    sig.add(o.transformationMatrix());
    sig.add(o.alpha());
  }
  if (o.filter() && &o != &top) return false;
  if (auto* c = dynamic_cast<const DisplayObjectContainer*>(&o)) {
    if (c->clipRect()) {
      const Rect& r = *c->clipRect();
      for (double v : {r.x, r.y, r.width, r.height}) sig.add(v);
    }
    for (auto& k : c->children())
      if (!signOf(*k, top, sig)) return false;
    return true;
  }
  if (auto* image = dynamic_cast<const Image*>(&o)) {
    const auto& t = image->texture();
    if (t && t->root() && (t->root()->isStreaming() || t->root()->isTarget())) return false;
    sig.add(t.get());
    sig.add(static_cast<std::uint64_t>(image->color()));
    sig.add(image->width());
    sig.add(image->height());
    return true;
  }
  if (auto* quad = dynamic_cast<const Quad*>(&o)) {
    sig.add(static_cast<std::uint64_t>(quad->color()));
    sig.add(quad->quadWidth());
    sig.add(quad->quadHeight());
    return true;
  }
  if (auto* text = dynamic_cast<const TextField*>(&o)) {
    const TextFormat& f = text->format();
    sig.add(text->text());
    sig.add(text->describe());
    sig.add(f.font);
    sig.add(f.size);
    sig.add(static_cast<std::uint64_t>(f.color) | static_cast<std::uint64_t>(f.bold) << 32 |
            static_cast<std::uint64_t>(f.italic) << 33 | static_cast<std::uint64_t>(f.underline) << 34 |
            static_cast<std::uint64_t>(f.hAlign) << 40 | static_cast<std::uint64_t>(f.vAlign) << 48);
    sig.add(f.leading);
    Rect b = text->localBounds();
    for (double v : {b.x, b.y, b.width, b.height}) sig.add(v);
    return true;
  }
  return false;
}
}  // namespace

// The last halo of a filter and what it was made from.
struct HaloCache {
  std::uint64_t signature = 0;
  std::shared_ptr<Texture> texture;
};

namespace {

// Draws the object's blurred silhouette in one colour, offset by (dx, dy) screen pixels.
// The halo is kept in the cache until what it was made from changes.
void drawHalo(std::shared_ptr<HaloCache>& cache, int& made, DisplayObject& object, Painter& painter,
              const RenderState& state, double blur, double strength, std::uint32_t color, double alpha, double dx,
              double dy) {
  Rect local = object.getBounds(&object);
  Rect screen = state.matrix.transformRect(local);
  double scale = std::sqrt(std::abs(state.matrix.a * state.matrix.d - state.matrix.b * state.matrix.c));
  int radius = std::max(1, static_cast<int>(std::lround(blur * scale)));
  int pad = radius * 2 + 1;
  int w = static_cast<int>(std::ceil(screen.width)) + pad * 2;
  int h = static_cast<int>(std::ceil(screen.height)) + pad * 2;
  if (w <= 0 || h <= 0 || w > 4096 || h > 4096) return;
  auto drawKept = [&] {
    RenderState out;
    out.matrix = Matrix::translation(std::floor(screen.x) - pad + dx, std::floor(screen.y) - pad + dy);
    out.alpha = state.alpha * alpha;
    out.blend = state.blend;
    painter.drawTexture(*cache->texture, out);
  };
  // The halo depends on the object's drawing, on its scale and turn and on where it
  // falls within a pixel; a move by whole pixels keeps it.
  Signature sig;
  bool signable = signOf(object, object, sig);
  Matrix m = state.matrix;
  sig.add(Matrix{m.a, m.b, m.c, m.d, m.tx - std::floor(screen.x), m.ty - std::floor(screen.y)});
  for (double v : {blur, strength, static_cast<double>(color), static_cast<double>(w), static_cast<double>(h)}) sig.add(v);
  if (signable && cache && cache->texture && cache->signature == sig.h) {
    drawKept();
    return;
  }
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
  if (!cache) cache = std::make_shared<HaloCache>();
  cache->texture = Texture::fromPixels(halo);
  cache->signature = signable ? sig.h : 0;
  ++made;
  if (!cache->texture) return;
  drawKept();
  if (!signable) cache->texture.reset();
}
}  // namespace

void Filter::render(DisplayObject& object, Painter& painter, const RenderState& state) { object.render(painter, state); }

void GlowFilter::render(DisplayObject& object, Painter& painter, const RenderState& state) {
  drawHalo(_halo, _halosMade, object, painter, state, blur, strength, color, alpha, 0, 0);
  object.render(painter, state);
}

void DropShadowFilter::render(DisplayObject& object, Painter& painter, const RenderState& state) {
  double scale = std::sqrt(std::abs(state.matrix.a * state.matrix.d - state.matrix.b * state.matrix.c));
  drawHalo(_halo, _halosMade, object, painter, state, blur, strength, color, alpha, std::cos(angle) * distance * scale,
           std::sin(angle) * distance * scale);
  object.render(painter, state);
}

}  // namespace engine
