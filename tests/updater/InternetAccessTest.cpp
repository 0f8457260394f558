/*
 * Runs the connection probe against a local HTTP server and counts what it reports. A probe gets a
 * tick length in milliseconds and a number of ticks: an accepted answer within that time is
 * reported as available, and running out of ticks as unavailable. Probes advance while the app
 * runs frames, so the tests pump frames through runRealTime until a report arrives. The scheme for
 * an address given without one comes from the static HTTP_TYPE_ACTIVE, which the fixture sets back
 * to secure after each test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "UpdaterFixture.hpp"
#include "engine/net/HttpRequest.hpp"
#include "net/InternetAccess.hpp"

using ebook::net::InternetAccess;
using testing_support::HeadlessApp;
using testing_support::TestHttpServer;

namespace {

// Frames on the real clock, so that timer ticks and network answers keep their order.
void runRealTime(HeadlessApp& app, int ms, const std::function<bool()>& until = {}) {
  auto start = std::chrono::steady_clock::now(), last = start;
  while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(ms)) {
    // Checked before each frame, so the loop ends soon after the report. Running out of time is no
    // failure here: the caller's expectations have to notice it.
    if (until && until()) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(3));
    auto now = std::chrono::steady_clock::now();
    // The time that really passed is handed on, not the 3 ms asked for, because a sleep may last
    // longer. Otherwise the app's clock would fall behind the network's.
    app.frame(std::chrono::duration<double, std::milli>(now - last).count());
    last = now;
  }
}

// The callbacks hold a pointer to this object, so it must stay in place and outlive the probe's
// use of them. The tests declare it before the probe for that reason.
struct Reports {
  int available = 0, unavailable = 0;
  std::vector<std::pair<double, double>> updates;
  InternetAccess::Callback onAvailable() {
    return [this] { ++available; };
  }
  InternetAccess::Callback onUnavailable() {
    return [this] { ++unavailable; };
  }
  bool done() const { return available + unavailable > 0; }
};

class Probe : public ::testing::Test {
 protected:
  // A failed assertion here keeps the test body from running, so no test builds an address from a
  // server that did not start.
  void SetUp() override { ASSERT_TRUE(server.start()); }
  void TearDown() override { InternetAccess::HTTP_TYPE_ACTIVE = InternetAccess::HTTP_SECURE; }
  // Has no scheme, so a test can either add one or leave the choice to the probe.
  std::string address(const std::string& path) const { return "127.0.0.1:" + std::to_string(server.port()) + path; }
  HeadlessApp app;
  TestHttpServer server;
};

}  // namespace

TEST_F(Probe, HttpsThenHttpAgainstAServerReachableOnlyOverHttp) {
  // Read when a probe is created without an address of its own. It belongs to the whole process,
  // hence the unsetenv at the end.
  setenv("EBOOK_PROBE_ADDRESS", address("/iwb/online.txt").c_str(), 1);
  auto overlay = engine::TextField::create(400, 300);
  testing_support::TraceCapture traces;

  Reports secure;
  InternetAccess::HTTP_TYPE_ACTIVE = InternetAccess::HTTP_SECURE;
  auto first = InternetAccess::create(secure.onAvailable(), secure.onUnavailable(), {}, 200, 5, true, overlay);
  EXPECT_EQ(first->url(), "https://" + address("/iwb/online.txt"));
  // This is only the starting value, before any answer. No callback has run yet.
  EXPECT_EQ(first->status(), "unavailable");
  runRealTime(app, 4000, [&] { return secure.done(); });
  EXPECT_EQ(secure.unavailable, 1);
  EXPECT_EQ(secure.available, 0);
  EXPECT_FALSE(first->online());
  // 5 ticks of 200 ms make the 1 second named here.
  EXPECT_TRUE(traces.contains("InternetAccess, No Connection : 1 seconds"));
  EXPECT_NE(overlay->text().find("InternetAccess, Check Monitor Status : Timer Complete"), std::string::npos);

  Reports plain;
  InternetAccess::HTTP_TYPE_ACTIVE = InternetAccess::HTTP_NORMAL;
  // 50 ticks last 10 seconds, longer than the 4 seconds waited below, so a report within the wait
  // can only come from an answer.
  auto second = InternetAccess::create(plain.onAvailable(), plain.onUnavailable(), {}, 200, 50, true, overlay);
  EXPECT_EQ(second->url(), "http://" + address("/iwb/online.txt"));
  runRealTime(app, 4000, [&] { return plain.done(); });
  EXPECT_EQ(plain.available, 1);
  EXPECT_EQ(plain.unavailable, 0);
  EXPECT_TRUE(second->online());
  EXPECT_EQ(second->status(), "available");
  EXPECT_TRUE(traces.contains("InternetAccess, NetStatusChanged : available"));
  EXPECT_NE(overlay->text().find("NetStatusChanged : available\n"), std::string::npos);
  EXPECT_GE(server.requestsFor("/iwb/online.txt"), 1);
  unsetenv("EBOOK_PROBE_ADDRESS");
}

TEST_F(Probe, AnAddressThatAnswersAtOnceIsReportedBeforeTheFirstTick) {
  Reports r;
  testing_support::TraceCapture traces;
  auto probe = InternetAccess::create(r.onAvailable(), r.onUnavailable(), [&r](double e, double l) { r.updates.push_back({e, l}); },
                                      200, 50, true, nullptr, "http://" + address("/ok"));
  runRealTime(app, 3000, [&] { return r.done(); });
  EXPECT_EQ(r.available, 1);
  // The answer arrives within the first 200 ms, so no tick has been counted yet.
  EXPECT_TRUE(traces.contains("InternetAccess, Connection established : 0 seconds"));
  ASSERT_FALSE(r.updates.empty());
  // An update carries the seconds elapsed and the limit in seconds.
  EXPECT_DOUBLE_EQ(r.updates.back().first, 0);
  EXPECT_DOUBLE_EQ(r.updates.back().second, 10);  // 50 ticks of 200 ms
  // Reported once: nothing more comes.
  runRealTime(app, 600);
  EXPECT_EQ(r.available, 1);
  EXPECT_EQ(r.unavailable, 0);
}

TEST_F(Probe, AnAddressThatNeverAnswersIsGivenUpAfterTheLastTickAndNotWatchedAgain) {
  Reports r;
  auto probe = InternetAccess::create(r.onAvailable(), r.onUnavailable(), [&r](double e, double l) { r.updates.push_back({e, l}); },
                                      200, 5, false, nullptr, "http://" + address("/hang"));
  runRealTime(app, 4000, [&] { return r.done(); });
  EXPECT_EQ(r.unavailable, 1);
  EXPECT_EQ(r.available, 0);
  EXPECT_FALSE(probe->watching());
  ASSERT_FALSE(r.updates.empty());
  // At the last tick the elapsed time equals the limit: 5 ticks of 200 ms are 1 second.
  EXPECT_DOUBLE_EQ(r.updates.back().first, 1);
  EXPECT_DOUBLE_EQ(r.updates.back().second, 1);
  // The attempt is over: no request is left and none is made, whatever the network does.
  EXPECT_EQ(engine::HttpRequest::activeCount(), 0u);
  // The count is compared after 800 ms, four tick lengths, in which a probe still at work would
  // have asked again.
  const int asked = server.requestCount();
  runRealTime(app, 800);
  EXPECT_EQ(server.requestCount(), asked);
  EXPECT_EQ(r.available, 0);
  EXPECT_EQ(r.unavailable, 1);
  probe->restart();  // not running: nothing
  runRealTime(app, 300);
  EXPECT_EQ(server.requestCount(), asked);
}

TEST_F(Probe, TheReachableStatusesCanBeNamed) {
  Reports any, only200;
  auto a = InternetAccess::create(any.onAvailable(), any.onUnavailable(), {}, 200, 3, false, nullptr, "http://" + address("/missing"));
  auto b = InternetAccess::create(only200.onAvailable(), only200.onUnavailable(), {}, 200, 3, false, nullptr,
                                  "http://" + address("/missing"), {200});
  // Both must be awaited: the 404 satisfies the first probe at once, while the second reports only
  // after its 3 ticks, 600 ms.
  runRealTime(app, 3000, [&] { return any.done() && only200.done(); });
  EXPECT_EQ(any.available, 1);  // a 404 is an answer
  EXPECT_EQ(only200.unavailable, 1);
}
