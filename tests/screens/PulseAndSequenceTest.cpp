// The appearance sequence of menu buttons and the pulse of the part screen's exercise
// buttons, on the virtual clock.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/Timer.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/display/Quad.hpp"
#include "screens/ButtonSequence.hpp"
#include "screens/ExerciseButton.hpp"
#include "support/HeadlessApp.hpp"

using namespace ebook;
using testing_support::HeadlessApp;

namespace {
std::vector<engine::DisplayObjectPtr> quads(HeadlessApp& app, int n) {
  std::vector<engine::DisplayObjectPtr> out;
  for (int i = 0; i < n; ++i) {
    auto q = engine::Quad::create(20, 20, 0xFF0000);
    q->setAlpha(0);
    app.stage().addChild(q);
    out.push_back(q);
  }
  return out;
}
}  // namespace

TEST(ButtonSequence, ButtonKStartsAtKStepsAndCompletesAtTheLastStart) {
  HeadlessApp app;
  auto buttons = quads(app, 4);
  ButtonSequence seq;
  double completedAt = -1;
  double t0 = app.runtime().now();
  seq.start(buttons, 150, 0.3, [&] { completedAt = app.runtime().now() - t0; });
  std::vector<double> firstVisible(4, -1);
  for (int i = 0; i < 100; ++i) {
    app.frame(10);
    for (int k = 0; k < 4; ++k)
      if (firstVisible[k] < 0 && buttons[k]->alpha() > 0) firstVisible[k] = app.runtime().now() - t0;
  }
  for (int k = 0; k < 4; ++k) {
    // The tick at (k+1) x 150 ms starts the fade, which shows on the next frame.
    EXPECT_NEAR(firstVisible[k], (k + 1) * 150 + 10, 0.5) << "button " << k + 1;
    EXPECT_DOUBLE_EQ(buttons[k]->alpha(), 1);
  }
  EXPECT_NEAR(completedAt, 600, 0.5);
  EXPECT_FALSE(seq.running());
  EXPECT_EQ(engine::Timer::runningCount(), 0u);
}

TEST(ButtonSequence, CancelledMidwayLeavesNoTimerNoFadeAndNoCallback) {
  HeadlessApp app;
  auto buttons = quads(app, 5);
  ButtonSequence seq;
  bool completed = false;
  seq.start(buttons, 150, 0.3, [&] { completed = true; });
  app.advance(320, 10);  // two ticks, second fade just begun
  double a2 = buttons[1]->alpha();
  EXPECT_GT(a2, 0);
  EXPECT_LT(a2, 1);
  seq.cancel();
  EXPECT_EQ(engine::Timer::runningCount(), 0u);
  EXPECT_EQ(app.runtime().juggler().numObjects(), 0u);
  app.advance(2000, 10);
  EXPECT_FALSE(completed);
  EXPECT_DOUBLE_EQ(buttons[1]->alpha(), a2);
  EXPECT_DOUBLE_EQ(buttons[2]->alpha(), 0);
}

TEST(ButtonSequence, NoButtonsCompletesAtOnce) {
  HeadlessApp app;
  ButtonSequence seq;
  bool completed = false;
  seq.start({}, 150, 0.3, [&] { completed = true; });
  EXPECT_TRUE(completed);
  EXPECT_FALSE(seq.running());
}

namespace {
ExerciseButtonPtr makeButton(HeadlessApp& app, const std::string& type) {
  auto b = ExerciseButton::create(engine::Texture::fromColor(60, 60, 0xFF3366CC), type, 0.666, 1, 1000, 1000, 4000);
  b->setPosition(300, 300);
  app.stage().addChild(b);
  return b;
}
}  // namespace

TEST(ExerciseButton, PulsesUpDownThenRestsFourSeconds) {
  HeadlessApp app;
  auto b = makeButton(app, "exButton3");
  EXPECT_DOUBLE_EQ(b->scaleX(), 0.666);
  double t0 = app.runtime().now();
  double peakAt = -1, peak = 0.666, backAt = -1;
  double maxDuringPause = 0;
  double secondStart = -1;
  for (int i = 0; i < 800; ++i) {  // 8 s
    app.frame(10);
    double t = app.runtime().now() - t0;
    double s = b->scaleX();
    EXPECT_DOUBLE_EQ(s, b->scaleY());
    if (s > peak) {
      peak = s;
      peakAt = t;
    }
    if (peakAt > 0 && backAt < 0 && std::abs(s - 0.666) < 1e-9) backAt = t;
    if (backAt > 0 && t > backAt && t < backAt + 3990) maxDuringPause = std::max(maxDuringPause, s);
    if (backAt > 0 && secondStart < 0 && t > backAt && s > 0.666 + 1e-9) secondStart = t;
  }
  EXPECT_DOUBLE_EQ(peak, 1);
  EXPECT_NEAR(peakAt, 1000, 30);
  EXPECT_NEAR(backAt - peakAt, 1000, 30);
  EXPECT_DOUBLE_EQ(maxDuringPause, 0.666);
  EXPECT_NEAR(secondStart - backAt, 4000, 30);
  EXPECT_DOUBLE_EQ(b->rotation(), 0);  // not a rotate button
}

TEST(ExerciseButton, RotateButtonTurnsClockwiseOnlyAndRestsUpright) {
  HeadlessApp app;
  auto b = makeButton(app, "rotate");
  double previous = b->rotation();
  double turned = 0;
  double turnedAtPause = -1;
  for (int i = 0; i < 1400; ++i) {  // two cycles and a bit
    app.frame(10);
    double r = b->rotation();
    double d = std::remainder(r - previous, 2 * engine::kPi);
    EXPECT_GE(d, -1e-9) << "turned back at frame " << i;
    turned += d;
    previous = r;
    if (b->pausing() && turnedAtPause < 0) {
      turnedAtPause = turned;
      EXPECT_NEAR(r, 0, 1e-9);
    }
  }
  EXPECT_NEAR(turnedAtPause, 2 * engine::kPi, 1e-6);
  EXPECT_GT(turned, 2 * engine::kPi + 1);  // the second cycle has begun
}

TEST(ExerciseButton, UnloadInAnyPhaseLeavesNothingRunning) {
  for (double at : {0.0, 500.0, 1500.0, 3000.0}) {
    HeadlessApp app;
    auto b = makeButton(app, "rotate");
    app.advance(at, 10);
    b->unload();
    EXPECT_EQ(engine::Timer::runningCount(), 0u) << at;
    app.frame(10);
    EXPECT_EQ(app.runtime().juggler().numObjects(), 0u) << at;
    EXPECT_EQ(b->parent(), nullptr);
    double s = b->scaleX();
    app.advance(7000, 50);
    EXPECT_DOUBLE_EQ(b->scaleX(), s) << at;
    b->unload();  // twice is harmless
  }
}

// The pulse goes on for as long as the part screen is open, over a screen that is
// otherwise still: every frame it draws redraws only around the button, and what the
// screen shows is what a whole drawing shows, at every step of a grow, a turn and a rest.
TEST(ExerciseButton, ItsPulseRedrawsOnlyAroundItAndShowsWhatAWholeDrawingShows) {
  for (const char* type : {"zoom", "rotate"}) {
    SCOPED_TRACE(type);
    HeadlessApp app;
    app.stage().setColor(0x204060);
    auto under = engine::Quad::create(200, 120, 0xFFCC00);
    under->setPosition(240, 260);
    app.stage().addChild(under);
    auto b = makeButton(app, type);
    auto picture = [&] { return app.shownPicture(); };
    app.backend().frame(10, true);
    int drawn = 0;
    const std::uint64_t partialBefore = app.runtime().partialFrames();
    for (int i = 0; i < 600; ++i) {  // 6 s: a grow, a shrink and most of a rest
      if (!app.backend().frame(10, true)) continue;
      ++drawn;
      if (i % 37 == 0) {
        const std::uint64_t inPlace = picture();
        app.runtime().render();
        ASSERT_EQ(picture(), inPlace) << "at frame " << i;
      }
    }
    EXPECT_GT(drawn, 150);
    EXPECT_EQ(app.runtime().partialFrames() - partialBefore, static_cast<std::uint64_t>(drawn));
  }
}
