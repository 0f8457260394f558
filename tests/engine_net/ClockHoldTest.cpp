// With the hold on, the headless clock waits for network transfers: an answer arrives at
// the same frame of the virtual clock however long it takes in real time, and the clock
// then moves on by the time waited.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "engine/core/PendingWork.hpp"
#include "engine/net/HttpRequest.hpp"
#include "support/HeadlessApp.hpp"
#include "support/TestHttpServer.hpp"

using testing_support::HeadlessApp;
using testing_support::TestHttpServer;

namespace {
// Real milliseconds since a moment: the part of a server's delay or a timeout that had
// already gone by before the frame began, which the hold does not wait for again.
double msSince(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
}
}  // namespace

TEST(ClockHold, AnAnswerArrivesOnTheFrameAfterTheRequestWhateverItTakes) {
  HeadlessApp app;
  app.backend().setHoldForPendingWork(true);
  TestHttpServer server;
  ASSERT_TRUE(server.start());
  server.route("/slow", 200, "late", "text/plain", 250);
  for (const char* path : {"/ok", "/slow"}) {
    std::optional<engine::HttpResponse> got;
    auto r = engine::HttpRequest::get(server.url(path), [&](const engine::HttpResponse& a) { got = a; });
    EXPECT_TRUE(engine::PendingWork::busy()) << path;
    const double before = app.runtime().now();
    const double heldBefore = app.backend().heldMs();
    // Whether the transfer is still under way as the frame begins: then the frame holds.
    const bool underWay = engine::PendingWork::busy();
    app.frame(16);
    ASSERT_TRUE(got.has_value()) << path;
    EXPECT_TRUE(got->ok()) << path;
    EXPECT_FALSE(engine::PendingWork::busy()) << path;
    // The clock moves on by the frame and by exactly what the hold says it waited,
    // however long the machine took.
    const double held = app.backend().heldMs() - heldBefore;
    EXPECT_NEAR(app.runtime().now() - before, 16 + held, 1e-6) << path;
    if (underWay) EXPECT_GT(held, 0) << path;
  }
}

TEST(ClockHold, ATransferThatNeverAnswersHoldsTheClockUntilItsOwnTimeout) {
  HeadlessApp app;
  app.backend().setHoldForPendingWork(true);
  TestHttpServer server;
  ASSERT_TRUE(server.start());
  std::optional<engine::HttpResponse> got;
  engine::HttpRequest::Options o;
  o.timeoutMs = 300;
  const auto sent = std::chrono::steady_clock::now();
  auto r = engine::HttpRequest::get(server.url("/hang"), [&](const engine::HttpResponse& a) { got = a; }, o);
  const double early = msSince(sent);
  app.frame(16);
  ASSERT_TRUE(got.has_value());
  EXPECT_EQ(got->error, "timed out");
  EXPECT_GE(app.runtime().now(), 300 - early);
  EXPECT_GE(app.backend().heldMs(), 290 - early);
}

TEST(ClockHold, WithoutTheHoldTheClockRunsOnAndCountedWorkIsSeen) {
  HeadlessApp app;
  TestHttpServer server;
  ASSERT_TRUE(server.start());
  server.route("/slow", 200, "late", "text/plain", 250);
  std::optional<engine::HttpResponse> got;
  auto r = engine::HttpRequest::get(server.url("/slow"), [&](const engine::HttpResponse& a) { got = a; });
  app.frame(16);
  app.frame(16);
  EXPECT_FALSE(got.has_value());
  EXPECT_DOUBLE_EQ(app.runtime().now(), 32);
  r->cancel();
  EXPECT_FALSE(engine::PendingWork::busy());
  // Work handed to a worker is counted until its result waits for the frame.
  engine::PendingWork::begin();
  EXPECT_TRUE(engine::PendingWork::busy());
  engine::PendingWork::end();
  EXPECT_FALSE(engine::PendingWork::busy());
}
