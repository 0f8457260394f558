/*
 * Drives the HTTP client and the reachability monitor against a local test server, frame by frame.
 * A test starts a request with get(), whose callback stores the answer in a local variable, and
 * then runs frames through waitFor until that variable is set. The callback comes during a frame
 * and not inside get(), so a test that ran no frames would see no answer. The handle get() returns
 * must stay alive meanwhile, since dropping it cancels the request. The fixture gives each test
 * its own app and a started server.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include "support/TestHttpServer.hpp"
#include "engine/net/HttpRequest.hpp"
#include "engine/net/ReachabilityMonitor.hpp"
#include "support/HeadlessApp.hpp"

using engine::HttpRequest;
using engine::HttpResponse;
using testing_support::HeadlessApp;
using testing_support::TestHttpServer;

namespace {

// Runs frames (and lets real time pass for the network) until the condition holds or
// the real-time bound is reached.
bool waitFor(HeadlessApp& app, const std::function<bool()>& done, int maxMs = 5000) {
  // The condition is tested before the deadline, so one that the last frame fulfils still counts
  // as success when time has run out.
  auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(maxMs);
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    app.frame(10);
    // The frame's 10 ms belong to the app's clock; the server and the sockets need real time to
    // get on.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

// Runs frames for a stretch of real time.
void runFor(HeadlessApp& app, int ms) {
  waitFor(app, [] { return false; }, ms);
}

class HttpTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(server.start()); }
  HeadlessApp app;
  TestHttpServer server;
};

TEST_F(HttpTest, AnswersByPathWithStatusBodyOrError) {
  struct Case {
    const char* path;
    std::size_t maxBytes;
    int status;
    std::string body;
    std::string error;  // a fragment; empty: no error
  };
  // The size cap fails the transfer instead of cutting it: over 1000 bytes the status stays 200
  // but the body is empty. The last row reads the same path under a cap of 4194304, and its 200000
  // bytes come through whole. The /loop row keeps its 302 beside the error.
  const Case cases[] = {
      {"/ok", 4096, 200, "hello", ""},
      {"/missing", 4096, 404, "not here", ""},
      {"/redirect", 4096, 200, "hello", ""},
      {"/loop", 4096, 302, "", "redirect"},
      {"/big", 1000, 200, "", "larger than 1000 bytes"},
      {"/stream", 1000, 200, "", "larger than 1000 bytes"},
      {"/big", 4 * 1024 * 1024, 200, std::string(200000, 'x'), ""},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.path + std::string(" cap ") + std::to_string(k.maxBytes));
    std::optional<HttpResponse> got;
    HttpRequest::Options o;
    o.maxBytes = k.maxBytes;
    auto r = HttpRequest::get(server.url(k.path), [&](const HttpResponse& resp) { got = resp; }, o);
    ASSERT_TRUE(waitFor(app, [&] { return got.has_value(); }));
    EXPECT_TRUE(r->finished());
    EXPECT_EQ(got->status, k.status);
    EXPECT_EQ(got->body, k.body);
    if (k.error.empty()) {
      EXPECT_EQ(got->error, "");
    } else {
      EXPECT_NE(got->error.find(k.error), std::string::npos) << got->error;
    }
    // Both a good status and no error are needed: a 404 that arrived in order is not ok, nor is a
    // 200 that broke the cap.
    EXPECT_EQ(got->ok(), k.status == 200 && k.error.empty());
  }
  EXPECT_EQ(HttpRequest::activeCount(), 0u);
}

TEST_F(HttpTest, AServerThatNeverAnswersTimesOut) {
  std::optional<HttpResponse> got;
  HttpRequest::Options o;
  o.timeoutMs = 300;
  auto r = HttpRequest::get(server.url("/hang"), [&](const HttpResponse& resp) { got = resp; }, o);
  ASSERT_TRUE(waitFor(app, [&] { return got.has_value(); }, 5000));
  EXPECT_EQ(got->status, 0);
  EXPECT_EQ(got->error, "timed out");
  EXPECT_FALSE(got->ok());
}

TEST_F(HttpTest, CancelledOrDroppedRequestsNeverCallBack) {
  int calls = 0;
  auto hanging = HttpRequest::get(server.url("/hang"), [&](const HttpResponse&) { ++calls; });
  // The quick one would be answered within a frame or two, so it is cancelled before
  // any frame runs; the hanging one is cancelled once the server has seen it.
  auto quick = HttpRequest::get(server.url("/ok"), [&](const HttpResponse&) { ++calls; });
  quick->cancel();
  auto dropped = HttpRequest::get(server.url("/ok"), [&](const HttpResponse&) { ++calls; });
  // This was the sole handle, so letting go of it must silence the callback just as cancel() does.
  dropped.reset();
  ASSERT_TRUE(waitFor(app, [&] { return server.requestCount() >= 1; }));
  hanging->cancel();
  EXPECT_TRUE(hanging->finished());
  runFor(app, 300);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(HttpRequest::activeCount(), 0u);
}

TEST_F(HttpTest, RefusedAddressesAnswerWithAnErrorOnALaterFrame) {
  server.stop();
  for (const std::string& url : std::vector<std::string>{"file:///etc/passwd", "ftp://127.0.0.1/x", "javascript:alert(1)", "no address",
                          "http://127.0.0.1:1/\r\nHost: elsewhere", server.url("/ok")}) {
    SCOPED_TRACE(url);
    std::optional<HttpResponse> got;
    auto r = HttpRequest::get(url, [&](const HttpResponse& resp) { got = resp; });
    EXPECT_FALSE(got.has_value());  // never inside get()
    ASSERT_TRUE(waitFor(app, [&] { return got.has_value(); }));
    EXPECT_EQ(got->status, 0);
    EXPECT_FALSE(got->error.empty());
    EXPECT_FALSE(got->ok());
  }
}

TEST_F(HttpTest, ACallbackMayDropItsOwnRequest) {
  HttpRequest::Options o;
  engine::HttpRequestPtr r;
  bool called = false;
  // r is captured by reference and assigned when get() returns; the callback runs on a later
  // frame, so it finds the handle set. The response must stay readable after the reset, as the
  // body check shows.
  r = HttpRequest::get(server.url("/ok"), [&](const HttpResponse& resp) {
    called = true;
    r.reset();
    EXPECT_EQ(resp.body, "hello");
  }, o);
  ASSERT_TRUE(waitFor(app, [&] { return called; }));
  EXPECT_FALSE(r);
}

TEST_F(HttpTest, MonitorFollowsTheServerComingAndGoing) {
  auto m = engine::ReachabilityMonitor::create(server.url("/ok"), 50);
  m->checkTimeoutMs = 500;
  std::vector<bool> reports;
  m->onStatus = [&](bool available) { reports.push_back(available); };
  EXPECT_FALSE(m->available());
  m->start();
  EXPECT_TRUE(m->running());
  ASSERT_TRUE(waitFor(app, [&] { return m->available(); }));
  ASSERT_FALSE(reports.empty());
  EXPECT_TRUE(reports.back());
  server.stop();
  ASSERT_TRUE(waitFor(app, [&] { return !m->available(); }));
  EXPECT_FALSE(reports.back());
  m->stop();
  EXPECT_FALSE(m->running());
  // Taken after stop(), so that a check still under way or a further timer turn would show as an
  // extra report.
  auto count = reports.size();
  runFor(app, 200);
  EXPECT_EQ(reports.size(), count);
}

TEST_F(HttpTest, MonitorCountsOnlyAcceptedStatusesWhenGiven) {
  struct Case {
    std::vector<int> codes;
    bool available;
  };
  // The path answers 404. An empty list accepts it, {200} does not, {200, 404} does. The monitor
  // starts as unavailable, so the middle case also shows that a first result is reported when it
  // changes nothing.
  for (const Case& k : {Case{{}, true}, Case{{200}, false}, Case{{200, 404}, true}}) {
    auto m = engine::ReachabilityMonitor::create(server.url("/missing"), 1000);
    m->acceptableStatusCodes = k.codes;
    int reports = 0;
    m->onStatus = [&](bool) { ++reports; };
    m->checkNow();  // on demand, without the timer
    ASSERT_TRUE(waitFor(app, [&] { return reports > 0; }));
    EXPECT_EQ(m->available(), k.available);
    EXPECT_FALSE(m->running());
  }
}

}  // namespace
