// A frame leaves out what cannot be seen: drawing outside the window and drawing
// wholly under an opaque object painted after it. Each scene is drawn with and without
// that, and the two pictures must be the same pixel for pixel.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/display/Canvas.hpp"
#include "engine/display/Filter.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Quad.hpp"
#include "support/HeadlessApp.hpp"

using namespace engine;
using testing_support::HeadlessApp;

namespace {

// An opaque picture with a pattern, so a picture drawn in the wrong place shows.
TexturePtr pattern(int w, int h, std::uint32_t a, std::uint32_t b, bool oneClearPixel = false) {
  PixelData p;
  p.width = w;
  p.height = h;
  p.rgba.resize(static_cast<std::size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      std::uint32_t c = ((x / 4 + y / 4) % 2) ? a : b;
      std::uint8_t* px = &p.rgba[(static_cast<std::size_t>(y) * w + x) * 4];
      px[0] = (c >> 16) & 255;
      px[1] = (c >> 8) & 255;
      px[2] = c & 255;
      px[3] = 255;
    }
  if (oneClearPixel) p.rgba[3] = 0;
  return Texture::fromPixels(p);
}

ImagePtr picture(double x, double y, int w = 64, int h = 64) {
  auto img = Image::create(pattern(w, h, 0xCC2200, 0xFFEE00));
  img->setPosition(x, y);
  return img;
}

std::shared_ptr<Quad> square(double x, double y, double w, double h, std::uint32_t color = 0x2255AA) {
  auto q = Quad::create(w, h, color);
  q->setPosition(x, y);
  return q;
}

// A screen: its backdrop and a few things on it.
SpritePtr screen(double x, double y, double w, double h, std::uint32_t color) {
  auto s = std::make_shared<Sprite>();
  s->setPosition(x, y);
  s->addChild(square(0, 0, w, h, color));
  s->addChild(picture(10, 10));
  auto shape = Canvas::create();
  shape->fillCircle({w / 2, h / 2}, 30, 0x33AA33);
  s->addChild(shape);
  return s;
}

struct Drawn {
  std::vector<std::uint8_t> pixels;
  std::size_t calls = 0;
};

Drawn draw(HeadlessApp& app, bool skipHidden) {
  app.runtime().setSkipHidden(skipHidden);
  // The second of two drawings: a filter makes its halo on the first and keeps it.
  app.runtime().render();
  app.runtime().render();
  SDL_Surface* s = app.backend().surface();
  Drawn d;
  d.calls = app.runtime().lastFrameDrawCalls();
  d.pixels.resize(static_cast<std::size_t>(s->h) * s->pitch);
  std::memcpy(d.pixels.data(), s->pixels, d.pixels.size());
  return d;
}

struct Scene {
  std::string name;
  std::function<void(Stage&)> build;
  bool leavesSomethingOut;
};

}  // namespace

TEST(HiddenDrawing, LeavesOutOnlyWhatCannotBeSeenAndTheScreenStaysTheSame) {
  const std::vector<Scene> scenes = {
      {"a picture under a square drawn after it",
       [](Stage& s) {
         s.addChild(picture(100, 100));
         s.addChild(square(80, 80, 200, 200));
       },
       true},
      {"a square under an opaque picture drawn after it",
       [](Stage& s) {
         s.addChild(square(100, 100, 64, 64));
         s.addChild(picture(90, 90, 128, 128));
       },
       true},
      {"a whole screen under the backdrop of the next",
       [](Stage& s) {
         s.addChild(screen(50, 50, 300, 200, 0x884422));
         auto next = screen(40, 40, 400, 300, 0x224488);
         s.addChild(next);
       },
       true},
      {"a picture in a scaled container under a later square",
       [](Stage& s) {
         auto box = std::make_shared<Sprite>();
         box->setScale(2);
         box->addChild(picture(60, 60, 32, 32));
         s.addChild(box);
         s.addChild(square(100, 100, 100, 100));
       },
       true},
      {"a picture outside the window", [](Stage& s) { s.addChild(picture(-300, 100)); }, true},
      {"a cover at alpha 0.99",
       [](Stage& s) {
         s.addChild(picture(100, 100));
         auto q = square(80, 80, 200, 200);
         q->setAlpha(0.99);
         s.addChild(q);
       },
       false},
      {"a cover that adds its colour",
       [](Stage& s) {
         s.addChild(picture(100, 100));
         auto q = square(80, 80, 200, 200);
         q->setBlendMode(BlendMode::Add);
         s.addChild(q);
       },
       false},
      {"a turned cover",
       [](Stage& s) {
         s.addChild(picture(100, 100));
         auto q = square(80, 80, 200, 200);
         q->setRotation(0.05);
         s.addChild(q);
       },
       false},
      {"a cover picture with one clear pixel",
       [](Stage& s) {
         s.addChild(picture(100, 100));
         auto img = Image::create(pattern(200, 200, 0x2255AA, 0x113366, true));
         img->setPosition(80, 80);
         s.addChild(img);
       },
       false},
      {"a cover one pixel short",
       [](Stage& s) {
         s.addChild(picture(100, 100));
         s.addChild(square(100, 100, 63, 64));
       },
       false},
      {"a cover whose edges fall between pixels",
       [](Stage& s) {
         s.addChild(picture(100, 100));
         s.addChild(square(99.5, 99.5, 65, 65));
       },
       false},
      {"a glow reaching past the cover",
       [](Stage& s) {
         auto img = picture(100, 100);
         img->setFilter(std::make_shared<GlowFilter>(0xFF00FF, 1, 8, 2));
         s.addChild(img);
         s.addChild(square(96, 96, 72, 72));
       },
       false},
      {"a cover under a faded container",
       [](Stage& s) {
         s.addChild(picture(100, 100));
         auto box = std::make_shared<Sprite>();
         box->setAlpha(0.5);
         box->addChild(square(80, 80, 200, 200));
         s.addChild(box);
       },
       false},
      {"a trimmed frame whose clear margin lies over the picture",
       [](Stage& s) {
         s.addChild(picture(100, 100, 16, 16));
         auto whole = pattern(64, 64, 0x2255AA, 0x113366);
         auto trimmed = Texture::fromTexture(whole, Rect(0, 0, 64, 64), Rect(-20, -20, 104, 104));
         auto img = Image::create(trimmed);
         img->setPosition(100, 100);
         s.addChild(img);
       },
       false},
  };
  for (const Scene& scene : scenes) {
    SCOPED_TRACE(scene.name);
    HeadlessApp app;
    app.stage().setColor(0xF0F0F0);
    scene.build(app.stage());
    app.frame();
    Drawn all = draw(app, false);
    Drawn skipped = draw(app, true);
    EXPECT_TRUE(all.pixels == skipped.pixels) << "the screens differ";
    if (scene.leavesSomethingOut)
      EXPECT_LT(skipped.calls, all.calls);
    else
      EXPECT_EQ(skipped.calls, all.calls);
  }
}
