#include "net/InternetAccess.hpp"

#include "engine/core/Trace.hpp"
#include "net/ServerSettings.hpp"

namespace ebook::net {

std::string InternetAccess::HTTP_TYPE_ACTIVE = InternetAccess::HTTP_SECURE;

std::shared_ptr<InternetAccess> InternetAccess::create(Callback onAvailable, Callback onUnavailable, Update onUpdate,
                                                       int timerDelay, int timerRepeatCount, bool tracable,
                                                       const std::string& urlRequest,
                                                       std::vector<int> acceptableStatusCodes) {
  std::shared_ptr<InternetAccess> p(new InternetAccess());
  p->_onAvailable = std::move(onAvailable);
  p->_onUnavailable = std::move(onUnavailable);
  p->_onUpdate = std::move(onUpdate);
  p->_delay = timerDelay;
  p->_repeat = timerRepeatCount;
  p->_traces = tracable;
  p->_acceptable = std::move(acceptableStatusCodes);
  p->_url = urlRequest.empty() ? HTTP_TYPE_ACTIVE + ServerSettings::probeAddress() : urlRequest;
  p->start();
  return p;
}

InternetAccess::~InternetAccess() {
  if (_timer) _timer->stop();
  if (_monitor) {
    _monitor->onStatus = nullptr;
    _monitor->stop();
  }
}

void InternetAccess::start() {
  std::weak_ptr<InternetAccess> weak = weak_from_this();
  _monitor = engine::ReachabilityMonitor::create(_url, _delay);
  _monitor->acceptableStatusCodes = _acceptable;
  _monitor->onStatus = [weak](bool available) {
    auto me = weak.lock();
    if (!me || me->_done) return;
    if (me->_traces) engine::trace("InternetAccess, NetStatusChanged : ", available ? "available" : "unavailable");
    me->check();
  };
  _timer = engine::Timer::create(_delay, _repeat);
  _timer->addEventListener(engine::Event::TIMER, [weak](engine::Event&) {
    if (auto me = weak.lock()) {
      // The last tick is judged once, by the completion below.
      if (me->_timer && me->_timer->currentCount() < me->_repeat) me->check();
    }
  });
  _timer->addEventListener(engine::Event::TIMER_COMPLETE, [weak](engine::Event&) {
    if (auto me = weak.lock()) me->finalCheck();
  });
  _timer->start();
  _monitor->start();
}

void InternetAccess::check() {
  if (_done) return;
  double elapsed = _timer ? _delay * _timer->currentCount() / 1000.0 : 0;
  if (_onUpdate) _onUpdate(elapsed, _delay * _repeat / 1000.0);
  if (_monitor && _monitor->available()) {
    _status = AVAILABLE;
    if (_traces) engine::trace("InternetAccess, Connection established : ", elapsed, " seconds");
    finish();
    if (auto cb = _onAvailable) cb();
  } else if (_traces) {
    engine::trace("InternetAccess, No Connection : ", elapsed, " seconds");
  }
}

void InternetAccess::finalCheck() {
  if (_done) return;
  check();
  if (_done) return;
  finish();
  if (_timer) _timer->reset();
  if (auto cb = _onUnavailable) cb();
}

void InternetAccess::finish() {
  _done = true;
  if (_timer) _timer->stop();
  if (_monitor) {
    _monitor->onStatus = nullptr;
    _monitor->stop();
  }
}

void InternetAccess::restart() {
  if (!_monitor || !_monitor->running()) return;
  _monitor->stop();
  _monitor->start();
}

}  // namespace ebook::net
