/*
 * Checks the waiting screen, which places an animation at the top of a rectangle and a status line
 * at its bottom. A frame clip is played in a loop, while a still picture is turned instead; both
 * move only as the app's frames advance. Unloading takes the screen off the stage and disposes of
 * it together with its animation and line.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/display/FrameClip.hpp"
#include "engine/display/Image.hpp"
#include "net/LoadingScreen.hpp"
#include "support/HeadlessApp.hpp"

using ebook::net::LoadingScreen;
using testing_support::HeadlessApp;

namespace {
std::vector<engine::TexturePtr> frames(int n) {
  std::vector<engine::TexturePtr> out;
  // Each frame gets its own opaque grey, frame 3 being 0xFF303030. Up to 16 frames stay grey;
  // beyond that the product spills over the colour bytes.
  for (int i = 0; i < n; ++i) out.push_back(engine::Texture::fromColor(64, 64, 0xFF000000u | (0x101010u * i)));
  return out;
}
}  // namespace

TEST(ConnectionScreen, TheAnimationStandsOnTopAndTheStatusLineAtTheBottom) {
  HeadlessApp app;
  auto clip = engine::FrameClip::create(frames(4), 8);
  auto screen = LoadingScreen::create(engine::Rect(362, 294, 300, 180), clip, "Trying to connect to server (1)...",
                                      "Myriad Pro", 20, 0x000000, false, "center", "center");
  app.stage().addChild(screen);
  EXPECT_DOUBLE_EQ(screen->x(), 362);
  EXPECT_DOUBLE_EQ(screen->y(), 294);
  EXPECT_DOUBLE_EQ(clip->pivotX(), 32);
  // The clip is 64 points square with its pivot in the middle, so x is half of the width 300 and y
  // half of the clip's height.
  EXPECT_DOUBLE_EQ(clip->x(), 150);
  EXPECT_DOUBLE_EQ(clip->y(), 32);  // its top edge on the screen's
  auto line = screen->textField();
  ASSERT_TRUE(line);
  EXPECT_EQ(line->text(), "Trying to connect to server (1)...");
  EXPECT_DOUBLE_EQ(line->boxWidth(), 300);
  EXPECT_DOUBLE_EQ(line->boxHeight(), 30);
  engine::Rect b = line->getBounds(screen.get());
  EXPECT_DOUBLE_EQ(b.x, 0);
  // The line is 30 high and so starts at 150 within the 180 of the rectangle.
  EXPECT_DOUBLE_EQ(b.y + b.height, 180);  // its bottom edge on the rectangle's
  EXPECT_EQ(line->format().font, "Myriad Pro");
  EXPECT_DOUBLE_EQ(line->format().size, 20);
  EXPECT_TRUE(line->isHtml());

  // The clip plays in a loop: every frame shows, and the first again after the last.
  std::vector<int> seen;
  // 60 steps of a sixtieth of a second make one second, which must hold a full round of the four
  // frames and the restart. Only changes of frame are recorded.
  for (int i = 0; i < 60; ++i) {
    app.frame(1000.0 / 60);
    if (seen.empty() || seen.back() != clip->currentFrame()) seen.push_back(clip->currentFrame());
  }
  EXPECT_TRUE(clip->isPlaying());
  ASSERT_GE(seen.size(), 5u);
  auto last = std::find(seen.begin(), seen.end(), 3);
  // Frame 3 must have been seen and have a successor, or the next line would read past the end.
  ASSERT_TRUE(last != seen.end() && last + 1 != seen.end());
  EXPECT_EQ(*(last + 1), 0);
  screen->setText("Checking for updates...");
  EXPECT_EQ(screen->text(), "Checking for updates...");
  app.screenshot("loading-screen.png");
}

TEST(ConnectionScreen, AStillPictureTurnsOnceEveryTwoSeconds) {
  HeadlessApp app;
  auto picture = engine::Image::create(engine::Texture::fromColor(40, 40, 0xFF3366CCu));
  auto screen = LoadingScreen::create(engine::Rect(0, 0, 300, 180), picture, "Hello");
  app.stage().addChild(screen);
  app.advance(500, 10);
  // A quarter of two seconds gives a quarter turn. The tolerance of 0.05 radians equals about 16
  // ms of turning.
  EXPECT_NEAR(picture->rotation(), M_PI / 2, 0.05);
  app.advance(1500, 10);
  // After 2000 ms the angle may read as a full turn or as about 0. The remainder folds both to a
  // value near 0.
  EXPECT_NEAR(std::remainder(picture->rotation(), 2 * M_PI), 0, 0.05);
}

TEST(ConnectionScreen, WithoutATextThereIsNoStatusLine) {
  HeadlessApp app;
  auto screen = LoadingScreen::create(engine::Rect(0, 0, 300, 180), nullptr, "");
  EXPECT_FALSE(screen->textField());
  // A line is not made later on: the text is dropped and no child is added.
  screen->setText("Checking for updates...");
  EXPECT_EQ(screen->text(), "");
  EXPECT_EQ(screen->numChildren(), 0);
}

TEST(ConnectionScreen, UnloadReleasesTheAnimationTheLineAndItself) {
  HeadlessApp app;
  auto clip = engine::FrameClip::create(frames(3));
  auto screen = LoadingScreen::create(engine::Rect(10, 10, 300, 180), clip, "Hi");
  app.stage().addChild(screen);
  // Taken before unloading, because the screen gives up its own reference and the line could not
  // be examined afterwards.
  auto line = screen->textField();
  // Started before the first unload, so the check at the end covers both calls.
  testing_support::TraceCapture traces;
  screen->unload();
  EXPECT_EQ(screen->parent(), nullptr);
  EXPECT_TRUE(screen->isDisposed());
  EXPECT_TRUE(clip->isDisposed());
  EXPECT_TRUE(line->isDisposed());
  EXPECT_FALSE(screen->displayObject());
  EXPECT_FALSE(screen->textField());
  app.frame();
  // A clip left in the juggler would go on being advanced after its disposal.
  EXPECT_FALSE(app.runtime().juggler().contains(clip.get()));
  screen->unload();  // a second time: nothing
  EXPECT_FALSE(traces.contains("unload error"));
}
