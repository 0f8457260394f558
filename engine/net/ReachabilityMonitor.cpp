/*
 * Polls an address with small GET requests, one at start and one per timer tick, and keeps the
 * last result in _available. The timer and the pending request belong to the monitor, so stopping
 * or destroying it abandons both.
 */
#include "engine/net/ReachabilityMonitor.hpp"

#include <algorithm>

#include "engine/anim/Timer.hpp"

namespace engine {

std::shared_ptr<ReachabilityMonitor> ReachabilityMonitor::create(std::string url, double intervalMs) {
  std::shared_ptr<ReachabilityMonitor> m(new ReachabilityMonitor());
  m->_url = std::move(url);
  m->_interval = intervalMs;
  return m;
}

ReachabilityMonitor::~ReachabilityMonitor() {
  if (_timer) _timer->stop();
  if (_pending) _pending->cancel();
}

void ReachabilityMonitor::start() {
  if (_running) return;
  _running = true;
  _timer = Timer::create(_interval, 0);
  // A strong pointer here would make a cycle, since the monitor owns the timer that owns this
  // listener.
  std::weak_ptr<ReachabilityMonitor> w = weak_from_this();
  _timer->addEventListener(Event::TIMER, [w](Event&) {
    if (auto m = w.lock()) m->checkNow();
  });
  _timer->start();
  checkNow();
}

void ReachabilityMonitor::stop() {
  _running = false;
  if (_timer) _timer->stop();
  _timer.reset();
  if (_pending) _pending->cancel();
  _pending.reset();
}

void ReachabilityMonitor::checkNow() {
  if (_pending && !_pending->finished()) return;
  std::weak_ptr<ReachabilityMonitor> w = weak_from_this();
  HttpRequest::Options o;
  o.timeoutMs = checkTimeoutMs;
  o.maxBytes = 64 * 1024;
  _pending = HttpRequest::get(
      _url,
      [w](const HttpResponse& r) {
        auto m = w.lock();
        if (!m) return;
        const auto& codes = m->acceptableStatusCodes;
        m->_available = codes.empty() ? r.status > 0 : std::find(codes.begin(), codes.end(), r.status) != codes.end();
        if (m->onStatus) {
          // Calls a copy, so a handler that replaces or clears onStatus does not destroy the
          // function while it runs.
          auto f = m->onStatus;
          f(m->_available);
        }
      },
      o);
}

}  // namespace engine
