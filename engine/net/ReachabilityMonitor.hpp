#pragma once
// Watches whether an address answers: checks it at each tick of a timer and on demand.
// A check is one HTTP GET of the address; the address counts as available when the
// server answers at all (any status), or, when acceptableStatusCodes is given, with one
// of those statuses. While a check is on its way the ticks start no other one, so a
// slow server is still found (checkTimeoutMs bounds each check).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/HttpRequest.hpp"

namespace engine {

class Timer;

class ReachabilityMonitor : public std::enable_shared_from_this<ReachabilityMonitor> {
 public:
  static std::shared_ptr<ReachabilityMonitor> create(std::string url, double intervalMs = 200);
  ~ReachabilityMonitor();

  void start();
  void stop();
  // Starts one check now (unless one is already on its way).
  void checkNow();
  bool running() const { return _running; }
  bool available() const { return _available; }
  const std::string& url() const { return _url; }
  // After every finished check, with its result.
  std::function<void(bool available)> onStatus;
  // Per check.
  long checkTimeoutMs = 2000;
  // Statuses that count as available; empty: any answer of the server.
  std::vector<int> acceptableStatusCodes;
  double intervalMs() const { return _interval; }

 private:
  ReachabilityMonitor() = default;
  std::string _url;
  double _interval = 200;
  bool _running = false;
  bool _available = false;
  std::shared_ptr<Timer> _timer;
  HttpRequestPtr _pending;
};

using ReachabilityMonitorPtr = std::shared_ptr<ReachabilityMonitor>;

}  // namespace engine
