// With the hold on, the headless clock waits for network transfers: an answer arrives at
// the same frame of the virtual clock however long it takes in real time, and the clock
// then moves on by the time waited.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/PendingWork.hpp"
#include "engine/net/HttpRequest.hpp"
#include "support/HeadlessApp.hpp"
#include "support/TestHttpServer.hpp"

using testing_support::HeadlessApp;
using testing_support::TestHttpServer;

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
    app.frame(16);
    ASSERT_TRUE(got.has_value()) << path;
    EXPECT_TRUE(got->ok()) << path;
    EXPECT_FALSE(engine::PendingWork::busy()) << path;
    if (std::string(path) == "/slow") EXPECT_GE(app.runtime().now() - before, 16 + 250) << "the clock moves on by the wait";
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
  auto r = engine::HttpRequest::get(server.url("/hang"), [&](const engine::HttpResponse& a) { got = a; }, o);
  app.frame(16);
  ASSERT_TRUE(got.has_value());
  EXPECT_EQ(got->error, "timed out");
  EXPECT_GE(app.runtime().now(), 300);
  EXPECT_GE(app.backend().heldMs(), 290);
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
