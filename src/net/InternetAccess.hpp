#pragma once
// The connection probe: watches one address on the maker's server for a bounded time
// (a tick timer) and reports once, "available" as soon as the address answers, or
// "unavailable" when the last tick has passed without an answer.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Timer.hpp"
#include "engine/net/ReachabilityMonitor.hpp"

namespace ebook::net {

class InternetAccess : public std::enable_shared_from_this<InternetAccess> {
 public:
  static constexpr const char* VERSION = "1.3.5";
  static constexpr const char* AVAILABLE = "available";
  static constexpr const char* UNAVAILABLE = "unavailable";
  static constexpr const char* HTTP_NORMAL = "http://";
  static constexpr const char* HTTP_SECURE = "https://";
  // The scheme of every request of the network package.
  static std::string HTTP_TYPE_ACTIVE;

  using Callback = std::function<void()>;
  // Elapsed seconds of the attempt and its whole length in seconds.
  using Update = std::function<void(double elapsed, double length)>;

  // Starts the attempt at once. Without a request address the probe checks
  // HTTP_TYPE_ACTIVE followed by the probe address of the settings.
  static std::shared_ptr<InternetAccess> create(Callback onAccessAvailable, Callback onAccessUnavailable = {},
                                                Update onUpdate = {}, int timerDelay = 200, int timerRepeatCount = 15,
                                                bool tracable = false, const std::string& urlRequest = "",
                                                std::vector<int> acceptableStatusCodes = {});
  ~InternetAccess();

  const std::string& status() const { return _status; }
  bool online() const { return _status == AVAILABLE; }
  const std::string& url() const { return _url; }
  // Starts the monitor again when it runs; otherwise nothing.
  void restart();

 private:
  InternetAccess() = default;
  void start();
  void check();
  void finalCheck();
  void finish();
  std::string _status = UNAVAILABLE;
  std::string _url;
  Callback _onAvailable, _onUnavailable;
  Update _onUpdate;
  int _delay = 200, _repeat = 15;
  bool _traces = false;
  bool _done = false;
  std::vector<int> _acceptable;
  engine::ReachabilityMonitorPtr _monitor;
  std::shared_ptr<engine::Timer> _timer;
};

}  // namespace ebook::net
