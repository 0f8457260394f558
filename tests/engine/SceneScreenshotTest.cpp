/*
 * Builds one stage from display objects of different kinds, renders it headless and compares
 * chosen pixels with exact colours. The objects sit apart, so a sampled point belongs to one of
 * them or to the 0xF0F0F0 background. The tinted and turned images, the polyline and the shapes
 * have no pixel check and can only be judged in the saved picture, whose path is printed at the
 * end.
 */
#include <gtest/gtest.h>

#include "engine/display/Canvas.hpp"
#include "engine/display/Filter.hpp"
#include "engine/display/FrameClip.hpp"
#include "engine/display/Quad.hpp"
#include "engine/display/RenderTexture.hpp"
#include "support/HeadlessApp.hpp"

using namespace engine;
using testing_support::HeadlessApp;

namespace {
// Colours are 0xRRGGBB. The 8-pixel square at the top left has an even index sum and takes b, and
// its direct neighbours take a: pixel (12, 4) gives 1 + 0 = 1, so a.
TexturePtr checker(int size, std::uint32_t a, std::uint32_t b) {
  PixelData p;
  p.width = p.height = size;
  p.rgba.resize(static_cast<std::size_t>(size) * size * 4);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      std::uint32_t c = ((x / 8 + y / 8) % 2) ? a : b;
      std::uint8_t* px = &p.rgba[(static_cast<std::size_t>(y) * size + x) * 4];
      px[0] = (c >> 16) & 255;
      px[1] = (c >> 8) & 255;
      px[2] = c & 255;
      px[3] = 255;
    }
  return Texture::fromPixels(p);
}
}  // namespace

// Quads, images (plain, tinted, rotated), a frame clip, a polyline and shapes, a render
// texture with an erased hole, a clipped container and a glow, in one picture.
TEST(SceneScreenshot, DrawsEveryKindOfObject) {
  HeadlessApp app;
  app.stage().setColor(0xF0F0F0);
  auto bg = Quad::create(1024, 70, 0x3366CC);
  app.stage().addChild(bg);

  auto img = Image::create(checker(64, 0xFF0000, 0xFFFFFF));
  img->setPosition(40, 100);
  app.stage().addChild(img);
  auto tinted = Image::create(checker(64, 0xFFFFFF, 0x808080));
  tinted->setColor(0x00FF00);
  tinted->setPosition(140, 100);
  tinted->setWidth(128);
  app.stage().addChild(tinted);
  auto turned = Image::create(checker(64, 0x0000FF, 0xFFFF00));
  // Half of the 64-pixel size, so the image's centre lands on (360, 132) and it turns about its
  // middle.
  turned->setPivotX(32);
  turned->setPivotY(32);
  turned->setPosition(360, 132);
  turned->setRotation(kPi / 6);
  turned->setAlpha(0.6);
  app.stage().addChild(turned);

  std::vector<TexturePtr> frames{Texture::fromColor(60, 60, 0xFFFF0000), Texture::fromColor(60, 60, 0xFF00AA00),
                                 Texture::fromColor(60, 60, 0xFF0000FF)};
  auto clip = FrameClip::create(frames, 10);
  clip->setPosition(460, 100);
  app.stage().addChild(clip);
  // The juggler moves the clip's time on during the advance below. At 10 frames a second each
  // lasts 100 ms, so 150 ms ends midway through frame 1.
  app.runtime().juggler().add(clip);
  app.advance(150, 10);  // one frame on: green
  EXPECT_EQ(clip->currentFrame(), 1);

  auto canvas = Canvas::create();
  canvas->drawPolyline({{40, 260}, {160, 220}, {260, 300}, {380, 240}}, 12, 0xCC3300);
  canvas->fillRoundRect(Rect(420, 220, 120, 70), 16, 0x22AA88);
  canvas->strokeRect(Rect(570, 220, 100, 70), 4, 0x222222);
  canvas->fillCircle({740, 255}, 35, 0xAA44CC);
  canvas->strokeCircle({840, 255}, 35, 6, 0x333333);
  app.stage().addChild(canvas);

  auto rt = RenderTexture::create(200, 120);
  rt->clear(0xFFFFFF, 1);
  auto stripe = Quad::create(200, 30, 0x0066FF);
  stripe->setY(45);
  rt->draw(*stripe);
  auto hole = Canvas::create();
  hole->fillCircle({100, 60}, 25, 0);
  // Erase removes what the texture already holds, so the circle's colour 0 does not show as black.
  rt->draw(*hole, std::nullopt, 1, BlendMode::Erase);
  auto shown = Image::create(rt->texture());
  shown->setPosition(40, 340);
  app.stage().addChild(shown);

  auto clipped = std::make_shared<Sprite>();
  clipped->setPosition(300, 340);
  clipped->setClipRect(Rect(0, 0, 100, 100));
  auto big = Quad::create(200, 200, 0xFF8800);
  // On the stage the quad spans x 250 to 450 and the clip keeps 300 to 400, so x = 420 is on the
  // quad but cut.
  big->setPosition(-50, -50);
  clipped->addChild(big);
  app.stage().addChild(clipped);

  auto glowing = Quad::create(80, 80, 0x3355FF);
  glowing->setPosition(480, 350);
  glowing->setFilter(std::make_shared<GlowFilter>(0xFFCC00, 1, 8, 2));
  app.stage().addChild(glowing);

  std::string path = app.screenshot("engine_scene.png");
  auto& b = app.backend();
  EXPECT_EQ(b.pixelAt(10, 10) & 0xFFFFFF, 0x3366CCu);            // top bar quad
  EXPECT_EQ(b.pixelAt(44, 104) & 0xFFFFFF, 0xFFFFFFu);           // checker white square
  EXPECT_EQ(b.pixelAt(52, 104) & 0xFFFFFF, 0xFF0000u);           // checker red square
  EXPECT_EQ(b.pixelAt(490, 130) & 0xFFFFFF, 0x00AA00u);          // clip frame 1
  EXPECT_EQ(b.pixelAt(140, 350) & 0xFFFFFF, 0xFFFFFFu);          // render texture white
  // The image's position (40, 340) plus the hole's centre (100, 60) gives (140, 400).
  EXPECT_EQ(b.pixelAt(140, 340 + 60) & 0xFFFFFF, 0xF0F0F0u);     // erased hole shows the stage
  EXPECT_EQ(b.pixelAt(60, 340 + 60) & 0xFFFFFF, 0x0066FFu);      // stripe
  EXPECT_EQ(b.pixelAt(350, 390) & 0xFFFFFF, 0xFF8800u);          // inside the clip
  EXPECT_EQ(b.pixelAt(420, 390) & 0xFFFFFF, 0xF0F0F0u);          // cut by the clip
  unsigned halo = b.pixelAt(475, 390) & 0xFFFFFF;                 // glow just left of the quad
  // Five pixels outside the quad's edge at x = 480; only a difference from the background is
  // required, not an exact blend.
  EXPECT_NE(halo, 0xF0F0F0u);
  std::printf("screenshot: %s\n", path.c_str());
}
