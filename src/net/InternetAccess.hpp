#pragma once
// The connection probe: watches one address on the maker's server for a bounded time
// (a tick timer) and reports once, "available" as soon as the address answers, or
// "unavailable" when the last tick has passed without an answer. After its report it
// watches nothing more, so a network that comes up later reports nothing.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Timer.hpp"
#include "engine/net/ReachabilityMonitor.hpp"
#include "engine/text/TextField.hpp"

namespace ebook::net {

class InternetAccess : public std::enable_shared_from_this<InternetAccess> {
 public:
  static constexpr const char* VERSION = "1.3.5";
  static constexpr const char* AVAILABLE = "available";
  static constexpr const char* UNAVAILABLE = "unavailable";
  static constexpr const char* HTTP_NORMAL = "http://";
  static constexpr const char* HTTP_SECURE = "https://";
  // The scheme of every request of the network package; the start-up sequence sets it
  // before each attempt.
  static std::string HTTP_TYPE_ACTIVE;

  using Callback = std::function<void()>;
  // Elapsed seconds of the attempt and its whole length in seconds.
  using Update = std::function<void(double elapsed, double length)>;

  // Starts the attempt at once: timerRepeatCount ticks of timerDelay ms. Without a
  // request address the probe checks HTTP_TYPE_ACTIVE followed by the probe address of
  // the settings. acceptableStatusCodes: the HTTP statuses that count as reachable
  // (empty: any answer). tracable turns the debug lines on; a log overlay gets them too.
  static std::shared_ptr<InternetAccess> create(Callback onAccessAvailable, Callback onAccessUnavailable = {},
                                                Update onUpdate = {}, int timerDelay = 200, int timerRepeatCount = 15,
                                                bool tracable = false, engine::TextFieldPtr logOverlay = nullptr,
                                                const std::string& urlRequest = "",
                                                std::vector<int> acceptableStatusCodes = {});
  ~InternetAccess();

  const std::string& status() const { return _status; }
  bool online() const { return _status == AVAILABLE; }
  const std::string& url() const { return _url; }
  // Whether the attempt is still watching.
  bool watching() const { return !_done; }
  // Starts the monitor again when it runs; otherwise nothing.
  void restart();

 private:
  InternetAccess() = default;
  void start();
  void onStatusEvent(bool available);
  void check();
  void finalCheck();
  void finish();
  double elapsedSeconds() const;
  void log(const std::string& line, bool lineBreak = true);
  std::string _status = UNAVAILABLE;
  std::string _url;
  Callback _onAvailable, _onUnavailable;
  Update _onUpdate;
  int _delay = 200, _repeat = 15;
  bool _traces = false;
  engine::TextFieldPtr _logOverlay;
  bool _done = false;
  int _lastEvent = -1;  // the last reachability announced: -1 none yet, 0 or 1
  std::vector<int> _acceptable;
  engine::ReachabilityMonitorPtr _monitor;
  std::shared_ptr<engine::Timer> _timer;
};

}  // namespace ebook::net
