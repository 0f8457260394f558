// SIGTERM and SIGINT only note that the program should end; both frame loops read it
// as a quit and leave after the frame they are in.
#include <gtest/gtest.h>

#include <csignal>

#include "engine/anim/Juggler.hpp"
#include "engine/backend/WindowBackend.hpp"
#include "engine/core/StopSignal.hpp"
#include "support/HeadlessApp.hpp"

TEST(StopSignal, ASignalIsNotedAndReadAsAQuit) {
  engine::StopSignal::install();
  for (int sig : {SIGTERM, SIGINT}) {
    testing_support::HeadlessApp app;
    EXPECT_FALSE(app.runtime().quitRequested());
    std::raise(sig);  // the process lives on
    EXPECT_TRUE(engine::StopSignal::received());
    EXPECT_EQ(engine::StopSignal::number(), sig);
    EXPECT_TRUE(app.runtime().quitRequested());
    engine::StopSignal::reset();
    EXPECT_FALSE(app.runtime().quitRequested());
  }
}

TEST(StopSignal, TheWindowLoopEndsOnIt) {
  engine::StopSignal::install();
  engine::WindowOptions o;
  o.fullscreen = false;
  o.width = 320;
  o.height = 240;
  engine::WindowBackend backend(o);  // SDL's dummy driver in the tests
  if (!backend.ok()) GTEST_SKIP() << "no window on this driver";
  int frames = 0;
  bool signalled = false;
  backend.runtime().addStepper([&](double) {
    ++frames;
    if (frames == 5 && !signalled) {
      signalled = true;
      std::raise(SIGTERM);
    }
    if (frames > 2000) backend.runtime().requestQuit();  // a safety net for a loop that would not end
  });
  backend.run();
  EXPECT_TRUE(signalled);
  EXPECT_EQ(frames, 5) << "the loop leaves after the frame the signal came in";
  engine::StopSignal::reset();
}
