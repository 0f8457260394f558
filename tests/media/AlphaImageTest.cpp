/*
 * Checks a picture that decides by the alpha of separately attached pixel data whether a touch
 * hits it. The tests attach small hand-made buffers, opaque on one side only, and ask hitTest() on
 * the picture or, for overlapping pictures, on the stage. The last test covers what unload()
 * releases.
 */
#include <gtest/gtest.h>

#include "components/AlphaImage.hpp"
#include "support/HeadlessApp.hpp"

using namespace ebook;
using testing_support::HeadlessApp;

namespace {

// 20 by 10 pixels: the left half at the given alpha, the right half clear.
std::shared_ptr<engine::PixelData> leftHalf(std::uint8_t alpha) {
  auto px = std::make_shared<engine::PixelData>();
  px->width = 20;
  px->height = 10;
  px->rgba.assign(20 * 10 * 4, 0);
  // Four bytes a pixel with alpha last: the pixel at x 3, y 2 has its alpha at (2 * 20 + 3) * 4 +
  // 3 = 175.
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) px->rgba[(y * 20 + x) * 4 + 3] = alpha;
  return px;
}

// The texture has one colour all over, so a clear half can come only from the attached pixels.
AlphaImagePtr picture() { return AlphaImage::create(engine::Texture::fromColor(20, 10, 0xFFFF0000)); }

}  // namespace

TEST(AlphaImage, TakesATouchOnlyWherePixelsAreMoreThanAlmostClear) {
  HeadlessApp app;
  struct Case {
    std::uint8_t alpha;
    bool hit;
  };
  // The limit lies between 10, which misses, and 11, which hits.
  for (Case c : {Case{0, false}, Case{10, false}, Case{11, true}, Case{255, true}}) {
    auto img = picture();
    img->setBitmapData(leftHalf(c.alpha));
    // The point falls in column 5 of the last row, 9. Rounding 9.9 up would look at row 10, past
    // the end of the buffer.
    EXPECT_EQ(img->hitTest({5.9, 9.9}) == img.get(), c.hit) << int(c.alpha);
    EXPECT_EQ(img->hitTest({15, 5}), nullptr) << "the clear half";
  }
}

TEST(AlphaImage, TakesNoTouchWithoutPixelsHiddenUntouchableOrOutside) {
  HeadlessApp app;
  auto img = picture();
  EXPECT_EQ(img->hitTest({5, 5}), nullptr) << "no pixels attached: nothing is hit, even over the picture";
  img->setBitmapData(leftHalf(200));
  EXPECT_EQ(img->hitTest({5, 5}), img.get());
  EXPECT_EQ(img->hitTest({-1, 5}), nullptr);
  // The lower edge is outside: a height of 10 covers y from 0 up to but not including 10.
  EXPECT_EQ(img->hitTest({5, 10}), nullptr);
  img->setVisible(false);
  EXPECT_EQ(img->hitTest({5, 5}), nullptr);
  img->setVisible(true);
  img->setTouchable(false);
  EXPECT_EQ(img->hitTest({5, 5}), nullptr);
  img->setTouchable(true);
  img->setAlpha(0);
  EXPECT_EQ(img->hitTest({5, 5}), img.get()) << "an invisible-looking picture still takes touches";
  img->setBitmapData(nullptr);
  EXPECT_EQ(img->hitTest({5, 5}), nullptr);
}

TEST(AlphaImage, ATouchOnAClearPartReachesThePictureBelowAtAnyScale) {
  HeadlessApp app;
  auto below = picture();
  below->setBitmapData(leftHalf(255));
  below->setPosition(100, 100);
  below->setScale(4);  // covers 100..180 x 100..140, opaque on 100..140
  auto above = picture();
  above->setBitmapData(leftHalf(255));
  above->setPosition(120, 100);
  above->setScale(2);  // covers 120..160 x 100..120, opaque on 120..140
  auto background = picture();  // never given pixels: it never blocks
  // At 1000 by 500 and added last, it lies over every point asked below.
  background->setScale(50);
  app.stage().addChild(below);
  app.stage().addChild(above);
  app.stage().addChild(background);
  // Stage points are scaled back to pixels: 130, 110 is pixel 5, 5 of the upper picture and 7.5,
  // 2.5 of the lower. Both are opaque there, so the upper one wins.
  EXPECT_EQ(app.stage().hitTest({130, 110}), above.get());
  EXPECT_EQ(app.stage().hitTest({150, 110}), &app.stage()) << "clear in both";
  EXPECT_EQ(app.stage().hitTest({110, 110}), below.get());
  EXPECT_EQ(app.stage().hitTest({130, 130}), below.get()) << "below the upper picture";
}

TEST(AlphaImage, UnloadReleasesPixelsAndPicture) {
  HeadlessApp app;
  auto img = picture();
  // Keeps the texture reachable after the picture has let go of it.
  auto texture = img->texture();
  img->setBitmapData(leftHalf(200));
  app.stage().addChild(img);
  img->unload();
  EXPECT_FALSE(img->bitmapData());
  EXPECT_EQ(img->parent(), nullptr);
  EXPECT_TRUE(img->isDisposed());
  EXPECT_TRUE(texture->isDisposed());
  img->unload();  // again: harmless

  auto shared = picture();
  auto keep = shared->texture();
  // By default unload() disposes the texture too; false is for a texture that others still use.
  shared->unload(false);
  EXPECT_FALSE(keep->isDisposed()) << "told to leave the texture";
}
