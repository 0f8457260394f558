/*
 * Drives tweens, timers, delayed calls and a frame clip on the harness's clock and checks their
 * values and callbacks at chosen moments. Time moves only through advance, so each expectation
 * follows from the milliseconds advanced so far. The tests also dispose or drop targets, owners
 * and timers midway, to check that no callback comes afterwards and that the juggler and the
 * runtime keep nothing.
 */
#include <gtest/gtest.h>

#include "engine/anim/Juggler.hpp"
#include "engine/anim/Timer.hpp"
#include "engine/anim/Transitions.hpp"
#include "engine/display/FrameClip.hpp"
#include "engine/display/Quad.hpp"
#include "support/HeadlessApp.hpp"

using namespace engine;
using testing_support::HeadlessApp;

TEST(Tween, ReachesItsEndOnTimeAfterItsDelayAndCallsBackOnce) {
  HeadlessApp app;
  auto q = Quad::create(10, 10);
  app.stage().addChild(q);
  int started = 0, completed = 0;
  // Tween times are in seconds while advance takes milliseconds: the delay ends at 200 ms and the
  // tween at 700 ms.
  auto t = app.runtime().juggler().tween(q, 0.5, {{Tween::Prop::X, 100}, {Tween::Prop::Alpha, 0}}, Transitions::LINEAR, 0.2,
                                         [&] { ++completed; });
  // Setting this after the tween was added is early enough, since no time has passed yet.
  t->onStart = [&] { ++started; };
  app.advance(200, 10);
  EXPECT_EQ(q->x(), 0);
  EXPECT_EQ(started, 0);
  app.advance(250, 10);
  EXPECT_EQ(started, 1);
  // 450 ms in all, less the 200 ms delay, is 250 of 500 ms: halfway, so x is 50 and alpha 0.5.
  EXPECT_NEAR(q->x(), 50, 1e-6);
  EXPECT_NEAR(q->alpha(), 0.5, 1e-6);
  app.advance(250, 10);
  EXPECT_DOUBLE_EQ(q->x(), 100);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(app.runtime().juggler().containsTweens(q.get()));
}

TEST(Tween, RepeatsReverseAndStopsWithItsDisposedTarget) {
  HeadlessApp app;
  auto q = Quad::create(10, 10);
  auto t = std::make_shared<Tween>(q, 0.1);
  t->animate(Tween::Prop::ScaleX, 2);
  // The count includes the first run. With reverse the scale goes 1 to 2, back to 1, then to 2
  // again, and onComplete waits for the third run.
  t->repeatCount = 3;
  t->reverse = true;
  int completes = 0;
  t->onComplete = [&] { ++completes; };
  app.runtime().juggler().add(t);
  app.advance(100, 10);
  EXPECT_NEAR(q->scaleX(), 2, 1e-9);
  app.advance(100, 10);
  EXPECT_NEAR(q->scaleX(), 1, 1e-9);
  app.advance(100, 10);
  EXPECT_NEAR(q->scaleX(), 2, 1e-9);
  EXPECT_EQ(completes, 1);

  auto q2 = Quad::create(10, 10);
  int calls = 0;
  app.runtime().juggler().tween(q2, 1, {{Tween::Prop::X, 10}}, Transitions::LINEAR, 0, [&] { ++calls; });
  app.advance(100);
  q2->dispose();
  // Runs well past the tween's one second, so a tween that outlived its target would have
  // completed by now.
  app.advance(2000);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(app.runtime().juggler().numObjects(), 0u);
}

// The eased values are cubic: 0.5 cubed is 0.125 for easeIn, and 1 - 0.125 is 0.875 for easeOut.
// An unknown name falls back to linear, so 0.3 stays 0.3.
TEST(Transitions, NamedCurvesHaveTheirShape) {
  struct Case {
    const char* name;
    double at;
    double expected;
  } cases[] = {
      {"linear", 0.25, 0.25},     {"easeIn", 0.5, 0.125},       {"easeOut", 0.5, 0.875},
      {"easeInOut", 0.5, 0.5},    {"easeOutBounce", 1, 1},      {"easeOutElastic", 1, 1},
      {"easeInBack", 0, 0},       {"easeOutBack", 1, 1},        {"unknownName", 0.3, 0.3},
  };
  for (auto& c : cases) EXPECT_NEAR(Transitions::get(c.name)(c.at), c.expected, 1e-9) << c.name;
  // Back curves overshoot, bounce stays within [0, 1].
  EXPECT_LT(Transitions::get("easeInBack")(0.2), 0);
  EXPECT_GT(Transitions::get("easeOutBack")(0.8), 1);
  for (double r = 0; r <= 1; r += 0.05) {
    double v = Transitions::get("easeOutBounce")(r);
    EXPECT_GE(v, -1e-9);
    EXPECT_LE(v, 1 + 1e-9);
  }
}

TEST(Timer, FiresOnScheduleCompletesAndStopsWhenDropped) {
  HeadlessApp app;
  auto timer = Timer::create(150, 3);
  std::vector<double> fired;
  int completes = 0;
  timer->addEventListener(Event::TIMER, [&](Event&) { fired.push_back(app.runtime().now()); });
  timer->addEventListener(Event::TIMER_COMPLETE, [&](Event&) { ++completes; });
  timer->start();
  app.advance(1000, 10);
  // The 10 ms steps land exactly on multiples of 150, so the times compare equal; a fourth tick at
  // 600 would show up here.
  EXPECT_EQ(fired, (std::vector<double>{150, 300, 450}));
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(timer->running());

  int late = 0;
  // A count of 0 sets no limit; the timer ticks at 100 and 200 until its last reference goes.
  auto dropped = Timer::create(100, 0);
  dropped->addEventListener(Event::TIMER, [&](Event&) { ++late; });
  dropped->start();
  app.advance(250, 10);
  EXPECT_EQ(late, 2);
  dropped.reset();
  app.advance(500, 10);
  EXPECT_EQ(late, 2);
  EXPECT_EQ(app.runtime().liveTimers(), 0u);
}

TEST(DelayedCall, RunsOnceAfterItsDelayUnlessItsOwnerIsDisposed) {
  HeadlessApp app;
  int ran = 0;
  app.runtime().juggler().delayedCall([&] { ++ran; }, 0.3);
  auto owner = Quad::create(1, 1);
  int ownerCalls = 0;
  app.runtime().juggler().delayedCall([&] { ++ownerCalls; }, 0.3, owner);
  // Stops 10 ms short of both calls, so the owner is disposed while its call is still pending.
  app.advance(290, 10);
  EXPECT_EQ(ran, 0);
  owner->dispose();
  app.advance(20, 10);
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(ownerCalls, 0);
  app.advance(1000);
  EXPECT_EQ(ran, 1);
}

TEST(Juggler, ReleasingTheLastHoldOfAClipFromTheClockIsSafe) {
  HeadlessApp app;
  int completes = 0;
  {
    auto clip = FrameClip::create({Texture::fromColor(2, 2, 0xFFFF0000), Texture::fromColor(2, 2, 0xFF00FF00)}, 10);
    app.runtime().juggler().add(clip);
    app.runtime().juggler().tween(clip, 1, {{Tween::Prop::Alpha, 0}}, Transitions::LINEAR, 0, [&] { ++completes; });
    app.advance(50);
    clip->dispose();  // the juggler now holds the last reference
  }
  app.advance(200);  // drops the clip; its destructor calls back into the juggler
  EXPECT_EQ(app.runtime().juggler().numObjects(), 0u);
  EXPECT_EQ(completes, 0);
}
