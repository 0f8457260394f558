/*
 * Turns draw requests in local space into SDL_Renderer calls, applying the matrix, opacity and
 * blend mode of the given state. A stack of levels holds the render target and clip stack in
 * force: the bottom one is the screen, and beginTarget and endTarget push and pop the others.
 * Textures take a rectangle copy where their shape allows it and two triangles otherwise. While a
 * skip is set, drawing on the screen level is dropped until the awaited texture arrives, but clips
 * and targets are still tracked.
 */
#include "engine/display/Painter.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/assets/Texture.hpp"

namespace engine {
namespace {
// Opacity is clamped before scaling, so 1.5 gives 255 and 0.5 rounds to 128.
SDL_Color toColor(std::uint32_t rgb, double alpha) {
  auto a = static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
  return SDL_Color{Color::red(rgb), Color::green(rgb), Color::blue(rgb), a};
}
}  // namespace

Painter::Painter(SDL_Renderer* renderer) : _renderer(renderer) {
  // The screen's level, with a null target. It is never popped, so _levels.back() is valid
  // everywhere.
  _levels.push_back({});
  SDL_RendererInfo info;
  _software = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

int Painter::sdlBlend(BlendMode mode) {
  switch (mode) {
    case BlendMode::Add: return SDL_BLENDMODE_ADD;
    case BlendMode::Multiply: return SDL_BLENDMODE_MUL;
    case BlendMode::Screen:
      // Colour becomes source + destination * (1 - source): two halves give 0.75, and the result
      // never passes full brightness.
      return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR, SDL_BLENDOPERATION_ADD,
                                        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    case BlendMode::Erase:
      // Keeps the colour, takes the source's coverage out of the destination's alpha.
      return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD,
                                        SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    case BlendMode::None: return SDL_BLENDMODE_NONE;
    default: return SDL_BLENDMODE_BLEND;
  }
}

void Painter::drawTexture(const Texture& texture, const RenderState& state, std::uint32_t tint, bool smoothing,
                          double drawWidth, double drawHeight) {
  if (!texture.root()) return;
  TextureRoot& root = *texture.root();
  if (skipsScreen()) {
    // The awaited picture ends the skip and is itself drawn. The match is on the root, so any
    // region of that root will do.
    if (&root != _skipUntil) return;
    _skipUntil = nullptr;
  }
  SDL_Texture* tex = root.sdlTexture();
  if (!tex) return;
  SDL_Color c = toColor(tint, state.alpha);
  // An opaque picture at full opacity is copied: the result is the same, and the
  // software renderer would otherwise blend every pixel.
  const bool copy = root.isOpaque() && c.a == 255 &&
                    (state.blend == BlendMode::Normal || state.blend == BlendMode::Auto || state.blend == BlendMode::None);
  // Scale and blend mode are stored on the SDL texture, which several regions can share, so they
  // are set again for each draw.
  SDL_SetTextureScaleMode(tex, smoothing ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  SDL_SetTextureBlendMode(tex, copy ? SDL_BLENDMODE_NONE : static_cast<SDL_BlendMode>(sdlBlend(state.blend)));

  double tw = texture.width(), th = texture.height();
  // A negative draw size, the default, keeps the texture's own size. A 100 wide texture drawn 50
  // wide gets a factor of 0.5.
  double sx = drawWidth >= 0 && tw > 0 ? drawWidth / tw : 1;
  double sy = drawHeight >= 0 && th > 0 ? drawHeight / th : 1;
  // The region's rectangle inside the (possibly trimmed) frame.
  const Rect& reg = texture.region();
  // A region flagged as rotated lies on its side in the root, so its width and height swap to give
  // the upright size.
  double rw = texture.rotated() ? reg.height : reg.width;
  double rh = texture.rotated() ? reg.width : reg.height;
  double ox = 0, oy = 0;
  // A trimmed frame starts at a negative offset: with x = -5 the region is painted 5 units in from
  // the left edge.
  if (texture.frame()) {
    ox = -texture.frame()->x;
    oy = -texture.frame()->y;
  }
  // Corner order is top left, top right, bottom left, bottom right. The edge vectors, the texture
  // coordinates and the triangle indices below depend on it.
  Point p[4] = {state.matrix.apply(ox * sx, oy * sy), state.matrix.apply((ox + rw) * sx, oy * sy),
                state.matrix.apply(ox * sx, (oy + rh) * sy), state.matrix.apply((ox + rw) * sx, (oy + rh) * sy)};

  // Rectangles that are only moved, scaled and turned go through RenderCopy, which the
  // software renderer blits far faster than it fills triangles. A turned one is the
  // exception there: the software renderer turns the picture into a new surface for
  // every copy, which costs more than its triangles.
  if (!texture.rotated()) {
    double ux = p[1].x - p[0].x, uy = p[1].y - p[0].y, vx = p[2].x - p[0].x, vy = p[2].y - p[0].y;
    double w = std::sqrt(ux * ux + uy * uy), h = std::sqrt(vx * vx + vy * vy);
    // A positive cross product rules out mirroring, and a dot product near zero rules out skew. A
    // rectangle copy given only a size and an angle could show neither.
    double cross = ux * vy - uy * vx, dot = ux * vx + uy * vy;
    // The sign of ux catches a half turn, where uy is zero although the picture is upside down.
    bool turned = std::abs(uy) > 1e-9 * w || ux < 0;
    if (w > 0 && h > 0 && cross > 0 && std::abs(dot) < 1e-6 * w * h && !(turned && _software)) {
      SDL_Rect src{static_cast<int>(reg.x), static_cast<int>(reg.y), static_cast<int>(reg.width), static_cast<int>(reg.height)};
      SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
      SDL_SetTextureAlphaMod(tex, c.a);
      double angle = std::atan2(uy, ux) * 180.0 / 3.14159265358979323846;
      if (std::abs(angle) < 1e-9 && copy && root.isStreaming()) {
        // Whole output pixels, so that a pass over this picture alone covers exactly
        // what it covered here (a video moves by less than a pixel for it).
        SDL_Rect dst{static_cast<int>(std::lround(p[0].x)), static_cast<int>(std::lround(p[0].y)), 0, 0};
        // Both edges are rounded, not the width, so pictures sharing an edge still meet. From 10.4
        // with width 20.3 the edges land on 10 and 31, giving 21 pixels where rounding the width
        // would give 20.
        dst.w = static_cast<int>(std::lround(p[0].x + w)) - dst.x;
        dst.h = static_cast<int>(std::lround(p[0].y + h)) - dst.y;
        SDL_RenderCopy(_renderer, tex, &src, &dst);
        noteStream(texture, true, dst.x, dst.y, dst.w, dst.h);
      } else if (std::abs(angle) < 1e-9) {
        SDL_FRect dst{static_cast<float>(p[0].x), static_cast<float>(p[0].y), static_cast<float>(w), static_cast<float>(h)};
        SDL_RenderCopyF(_renderer, tex, &src, &dst);
        noteStream(texture, false);
      } else {
        SDL_FRect dst{static_cast<float>(p[0].x), static_cast<float>(p[0].y), static_cast<float>(w), static_cast<float>(h)};
        // SDL turns the copy around this point of the destination, and p[0] is the one corner
        // already in its final place.
        SDL_FPoint centre{0, 0};
        SDL_RenderCopyExF(_renderer, tex, &src, &dst, angle, &centre, SDL_FLIP_NONE);
        noteStream(texture, false);
      }
      // Colour and alpha modulation also stay on the shared texture, so they go back to neutral
      // for whatever draws it next.
      SDL_SetTextureColorMod(tex, 255, 255, 255);
      SDL_SetTextureAlphaMod(tex, 255);
      ++_drawCalls;
      return;
    }
  }

  float uv[8];
  texture.texCoords(uv);
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) {
    v[i].position = SDL_FPoint{static_cast<float>(p[i].x), static_cast<float>(p[i].y)};
    v[i].color = c;
    v[i].tex_coord = SDL_FPoint{uv[i * 2], uv[i * 2 + 1]};
  }
  // Two triangles that share the diagonal from top right to bottom left.
  const int idx[6] = {0, 1, 2, 1, 3, 2};
  SDL_RenderGeometry(_renderer, tex, v, 4, idx, 6);
  noteStream(texture, false);
  ++_drawCalls;
}

void Painter::noteStream(const Texture& texture, bool copied, int x, int y, int w, int h) {
  if (!_streamDraws || !texture.root()->isStreaming()) return;
  StreamDraw d;
  d.root = texture.root();
  // Inside a render target the coordinates are not output pixels, so the draw is recorded without
  // a rectangle and does not occlude.
  if (copied && _levels.size() == 1) {
    int l = x, t = y, rr = x + w, b = y + h;
    if (!_levels.back().clips.empty()) {
      // The clip as applyClip hands it to the renderer.
      const Rect& c = _levels.back().clips.back();
      l = std::max(l, static_cast<int>(std::floor(c.x)));
      t = std::max(t, static_cast<int>(std::floor(c.y)));
      rr = std::min(rr, static_cast<int>(std::ceil(c.right())));
      b = std::min(b, static_cast<int>(std::ceil(c.bottom())));
    }
    d.x = l;
    d.y = t;
    // A picture wholly outside the clip gets a zero size instead of a negative one.
    d.w = std::max(0, rr - l);
    d.h = std::max(0, b - t);
    d.occludes = true;
  }
  _streamDraws->push_back(d);
}

void Painter::drawTriangles(const std::vector<ColorVertex>& vertices, const RenderState& state) {
  if (vertices.size() < 3 || skipsScreen()) return;
  std::vector<SDL_Vertex> v(vertices.size());
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    Point p = state.matrix.apply(vertices[i].x, vertices[i].y);
    v[i].position = SDL_FPoint{static_cast<float>(p.x), static_cast<float>(p.y)};
    v[i].color = toColor(vertices[i].rgb, vertices[i].alpha * state.alpha);
    v[i].tex_coord = SDL_FPoint{0, 0};
  }
  SDL_SetRenderDrawBlendMode(_renderer, static_cast<SDL_BlendMode>(sdlBlend(state.blend)));
  // Vertices left over from an incomplete triangle are dropped: 8 vertices draw 6.
  SDL_RenderGeometry(_renderer, nullptr, v.data(), static_cast<int>(v.size() - v.size() % 3), nullptr, 0);
  ++_drawCalls;
}

void Painter::fillRect(const Rect& r, std::uint32_t rgb, double alpha, const RenderState& state) {
  if (skipsScreen()) return;
  const Matrix& m = state.matrix;
  // Without rotation, skew or mirroring, two opposite corners describe the result fully. Other
  // matrices fall through to the triangles below.
  if (m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0) {
    Point p0 = m.apply(r.x, r.y), p1 = m.apply(r.right(), r.bottom());
    SDL_Color c = toColor(rgb, alpha * state.alpha);
    // An opaque square painted normally replaces what is under it: a plain fill gives
    // the same pixels, and the software renderer blends every pixel of a blended one.
    bool replaces = c.a == 255 && (state.blend == BlendMode::Normal || state.blend == BlendMode::Auto);
    SDL_SetRenderDrawBlendMode(_renderer, static_cast<SDL_BlendMode>(replaces ? SDL_BLENDMODE_NONE : sdlBlend(state.blend)));
    SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
    SDL_FRect fr{static_cast<float>(p0.x), static_cast<float>(p0.y), static_cast<float>(p1.x - p0.x), static_cast<float>(p1.y - p0.y)};
    SDL_RenderFillRectF(_renderer, &fr);
    ++_drawCalls;
    return;
  }
  float l = static_cast<float>(r.x), t = static_cast<float>(r.y), rr = static_cast<float>(r.right()), b = static_cast<float>(r.bottom());
  float a = static_cast<float>(alpha);
  drawTriangles({{l, t, rgb, a}, {rr, t, rgb, a}, {l, b, rgb, a}, {rr, t, rgb, a}, {rr, b, rgb, a}, {l, b, rgb, a}}, state);
}

void Painter::applyClip() {
  auto& clips = _levels.back().clips;
  if (clips.empty()) {
    SDL_RenderSetClipRect(_renderer, nullptr);
    return;
  }
  const Rect& c = clips.back();
  // Edges round outwards so partly covered pixels stay inside: 1.2 to 3.1 becomes 1 to 4, a width
  // of 3.
  SDL_Rect r{static_cast<int>(std::floor(c.x)), static_cast<int>(std::floor(c.y)), 0, 0};
  r.w = std::max(0, static_cast<int>(std::ceil(c.right())) - r.x);
  r.h = std::max(0, static_cast<int>(std::ceil(c.bottom())) - r.y);
  if (r.w == 0 || r.h == 0) {
    // SDL treats an empty clip as "no clip"; clip to a pixel off the target instead.
    r = SDL_Rect{-2, -2, 1, 1};
  }
  SDL_RenderSetClipRect(_renderer, &r);
}

void Painter::pushClip(const Rect& local, const Matrix& matrix) {
  Rect screen = matrix.transformRect(local);
  auto& clips = _levels.back().clips;
  // Each entry is stored already cut by the one below it, so the top alone is the effective clip
  // and popping it brings back the outer one.
  if (!clips.empty()) screen = clips.back().intersected(screen);
  clips.push_back(screen);
  applyClip();
}

void Painter::popClip() {
  auto& clips = _levels.back().clips;
  if (!clips.empty()) clips.pop_back();
  applyClip();
}

void Painter::beginTarget(TextureRoot& target) {
  SDL_Texture* tex = target.sdlTexture();
  // The new level starts with no clips. Applying that after the target switch keeps the screen's
  // clip from cutting the target's drawing.
  _levels.push_back({tex, {}});
  SDL_SetRenderTarget(_renderer, tex);
  applyClip();
}

void Painter::endTarget() {
  // An unmatched call is ignored, which keeps the screen's level on the stack.
  if (_levels.size() <= 1) return;
  _levels.pop_back();
  // Returns to the enclosing target, so targets can nest; null on the bottom level selects the
  // screen again.
  SDL_SetRenderTarget(_renderer, _levels.back().target);
  applyClip();
}

}  // namespace engine
