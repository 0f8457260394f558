// The window's frame loop on SDL's dummy video driver (the tests' environment): it
// waits between frames instead of spinning, presents only frames that changed, and
// keeps the clock, the timers and the tweens on real time.
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>

#include "engine/anim/Juggler.hpp"
#include "engine/anim/Timer.hpp"
#include "engine/backend/WindowBackend.hpp"
#include "engine/display/Quad.hpp"
#include "engine/display/Stage.hpp"
#include "engine/events/TouchEvent.hpp"

using namespace engine;

namespace {

WindowOptions smallWindow() {
  WindowOptions o;
  o.fullscreen = false;
  o.width = 320;
  o.height = 240;
  return o;
}

// Runs the loop until a timer of the given length ends it; wall milliseconds taken.
double runFor(WindowBackend& window, double ms) {
  Runtime& rt = window.runtime();
  auto timer = Timer::create(ms, 1);
  timer->addEventListener(Event::TIMER, [&rt](Event&) { rt.requestQuit(); });
  timer->start();
  auto start = std::chrono::steady_clock::now();
  window.run();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

TEST(WindowLoop, AStillWindowWaitsForEachFrameAndPresentsOnlyItsFirstPicture) {
  WindowBackend window(smallWindow());
  ASSERT_TRUE(window.ok());
  EXPECT_EQ(window.rendererName(), "software");
  EXPECT_NEAR(window.framePeriodMs(), 1000.0 / 60, 1e-6);  // the dummy display tells no rate
  // Loading may fill most of each frame, not count files.
  EXPECT_GT(window.runtime().workBudget(), 0);
  EXPECT_LT(window.runtime().workBudget(), window.framePeriodMs());
  window.runtime().stage().addChild(Quad::create(100, 100, 0xFF0000));

  double elapsed = runFor(window, 300);
  // The timer ends the run on the frame clock, which follows real time.
  EXPECT_GE(elapsed, 290);
  // Frames come about once a refresh: a loop that spun would run thousands.
  double refreshes = elapsed / window.framePeriodMs();
  EXPECT_GE(window.framesRun(), 3);
  EXPECT_LE(window.framesRun(), refreshes * 1.5 + 3);
  // The first picture, and at most the redraws the window asked for as it appeared.
  EXPECT_GE(window.framesDrawn(), 1);
  EXPECT_LE(window.framesDrawn(), 3);
}

TEST(WindowLoop, AMovingObjectIsPresentedEveryFrame) {
  WindowBackend window(smallWindow());
  ASSERT_TRUE(window.ok());
  auto quad = Quad::create(20, 20, 0x00FF00);
  window.runtime().stage().addChild(quad);
  window.runtime().juggler().tween(quad, 1.0, {{Tween::Prop::X, 900}});

  double elapsed = runFor(window, 300);
  double refreshes = elapsed / window.framePeriodMs();
  EXPECT_LE(window.framesRun(), refreshes * 1.5 + 3);
  // Every frame moved the object, so every frame (but the one that ended the run
  // after the last step, at most) was drawn.
  EXPECT_GE(window.framesDrawn(), window.framesRun() - 2);
  EXPECT_GT(quad->x(), 100);  // the tween ran on real time
}

TEST(WindowLoop, AWindowThatLosesTheFocusEndsTheHover) {
  WindowBackend window(smallWindow());
  ASSERT_TRUE(window.ok());
  Runtime& rt = window.runtime();
  auto quad = Quad::create(400, 400, 0x00FF00);
  rt.stage().addChild(quad);
  int hovers = 0, left = 0;
  quad->addEventListener(TouchEvent::TOUCH, [&](Event& e) {
    auto& te = static_cast<TouchEvent&>(e);
    if (te.pointerLeft()) ++left;
    else if (te.getTouch(quad.get(), TouchPhase::Hover)) ++hovers;
  });
  rt.pointerHover(100, 100, true);
  // A browser opened over the window takes the focus; the pointer is still over it.
  auto lose = Timer::create(100, 1);
  lose->addEventListener(Event::TIMER, [](Event&) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&e);
  });
  lose->start();
  runFor(window, 300);
  EXPECT_EQ(hovers, 1);
  EXPECT_EQ(left, 1);
}

TEST(WindowLoop, AQuitAskedForByATouchEndsTheLoopInThatFrame) {
  WindowBackend window(smallWindow());
  ASSERT_TRUE(window.ok());
  Runtime& rt = window.runtime();
  auto quad = Quad::create(400, 400, 0x00FF00);
  rt.stage().addChild(quad);
  bool quitting = false;
  int framesAfterQuit = 0;
  quad->addEventListener(TouchEvent::TOUCH, [&](Event& e) {
    if (!static_cast<TouchEvent&>(e).getTouch(quad.get(), TouchPhase::Ended)) return;
    quitting = true;
    rt.requestQuit();
  });
  quad->addEventListener(Event::ENTER_FRAME, [&](Event&) { framesAfterQuit += quitting ? 1 : 0; });
  auto tap = Timer::create(100, 1);
  tap->addEventListener(Event::TIMER, [&rt](Event&) {
    rt.pointerDown(0, 50, 50, true);
    rt.pointerUp(0, 50, 50, true);
  });
  tap->start();
  // A safety net: the run ends by the tap, long before this.
  auto limit = Timer::create(3000, 1);
  limit->addEventListener(Event::TIMER, [&rt](Event&) { rt.requestQuit(); });
  limit->start();
  window.run();
  EXPECT_TRUE(quitting);
  EXPECT_EQ(framesAfterQuit, 0) << "the book ran on after the quit";
  // The frame that took the quit drew nothing and said so.
  EXPECT_FALSE(rt.frame(16, true));
}

// Once nothing new has shown for half a second the window runs a frame only every few
// refreshes; the clock and the timers still follow real time.
TEST(WindowLoop, AWindowThatShowsNothingNewRunsFewerFrames) {
  WindowBackend window(smallWindow());
  ASSERT_TRUE(window.ok());
  window.runtime().stage().addChild(Quad::create(100, 100, 0xFF0000));
  double elapsed = runFor(window, 1500);
  EXPECT_GE(elapsed, 1490);
  EXPECT_GT(window.stillFramesRun(), 0);
  // Half a second at every refresh, then one frame in six: a loop at every refresh
  // would run about 90.
  const double refreshes = elapsed / window.framePeriodMs();
  EXPECT_LE(window.framesRun(), (30 + (refreshes - 30) / 6) * 1.3 + 3);
}

// Work that goes on over frames, as a load or a playing sound, keeps a frame every
// refresh though nothing changes on screen.
TEST(WindowLoop, WorkInProgressKeepsAFrameEveryRefresh) {
  WindowBackend window(smallWindow());
  ASSERT_TRUE(window.ok());
  Runtime& rt = window.runtime();
  rt.stage().addChild(Quad::create(100, 100, 0xFF0000));
  auto stepper = rt.addStepper([&rt](double) { rt.keepPace(); });
  runFor(window, 1200);
  rt.removeStepper(stepper);
  EXPECT_EQ(window.stillFramesRun(), 0);
}
