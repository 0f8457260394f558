/*
 * Draws a headless app once and lets a test read or count pixels by colour on the backend's
 * surface. Set up the stage before creating a Screen, because its constructor does the rendering.
 * The colour functions at the end have the form that count() takes.
 */
#pragma once
// Reads the drawn screen of a headless app, for pixel checks on text.
#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <functional>

#include "engine/core/Geometry.hpp"
#include "support/HeadlessApp.hpp"

namespace text_test {

class Screen {
 public:
  explicit Screen(testing_support::HeadlessApp& app) : _surface(app.backend().surface()) {
    app.runtime().render();
    // SDL queues drawing commands, and the flush makes them reach the surface before it is read.
    SDL_RenderFlush(app.runtime().renderer());
  }
  // 0xRRGGBB of a screen pixel.
  std::uint32_t at(int x, int y) const {
    // Outside the surface the result is 0, which dark() accepts, so rectangles reaching past the
    // edge add dark pixels.
    if (x < 0 || y < 0 || x >= _surface->w || y >= _surface->h) return 0;
    // Rows are pitch bytes apart, which may be more than the width needs. The factor 4 requires a
    // 32-bit surface.
    const auto* p = static_cast<const std::uint8_t*>(_surface->pixels) + y * _surface->pitch + x * 4;
    Uint32 raw;
    std::memcpy(&raw, p, sizeof raw);
    Uint8 r, g, b;
    SDL_GetRGB(raw, _surface->format, &r, &g, &b);
    return (static_cast<std::uint32_t>(r) << 16) | (static_cast<std::uint32_t>(g) << 8) | b;
  }
  // Pixels of a screen rectangle for which the test holds.
  int count(const engine::Rect& r, const std::function<bool(int red, int green, int blue)>& test) const {
    int n = 0;
    // Edges are cut to whole numbers and the far one is left out: from 10.6 to 15.6 covers 10 to
    // 14.
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.bottom()); ++y)
      for (int x = static_cast<int>(r.x); x < static_cast<int>(r.right()); ++x) {
        std::uint32_t c = at(x, y);
        if (test((c >> 16) & 255, (c >> 8) & 255, c & 255)) ++n;
      }
    return n;
  }
  int width() const { return _surface->w; }
  int height() const { return _surface->h; }

 private:
  SDL_Surface* _surface;
};

// Goes by the sum alone, so pure red with 255 counts as dark too.
inline bool dark(int r, int g, int b) { return r + g + b < 300; }
inline bool reddish(int r, int g, int b) { return r > 150 && g < 90 && b < 90; }
inline bool bluish(int r, int g, int b) { return b > 150 && r < 90 && g < 90; }
inline bool notWhite(int r, int g, int b) { return r + g + b < 740; }

}  // namespace text_test
