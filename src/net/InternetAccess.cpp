/*
 * Runs one bounded attempt to reach an address. Status changes from the monitor and ticks from the
 * timer both lead into check(), which reports progress and ends the attempt once the monitor says
 * the address is available. The timer's completion goes to finalCheck(), which looks one last time
 * before it reports failure. These paths share _done, which finish() sets before either final
 * callback runs, so at most one of the two is called.
 */
#include "net/InternetAccess.hpp"

#include <sstream>

#include "engine/core/Trace.hpp"
#include "net/ServerSettings.hpp"

namespace ebook::net {

std::string InternetAccess::HTTP_TYPE_ACTIVE = InternetAccess::HTTP_SECURE;

namespace {
std::string seconds(double s) {
  std::ostringstream out;
  out << s;
  return out.str();
}
}  // namespace

std::shared_ptr<InternetAccess> InternetAccess::create(Callback onAvailable, Callback onUnavailable, Update onUpdate,
                                                       int timerDelay, int timerRepeatCount, bool tracable,
                                                       engine::TextFieldPtr logOverlay, const std::string& urlRequest,
                                                       std::vector<int> acceptableStatusCodes) {
  std::shared_ptr<InternetAccess> p(new InternetAccess());
  p->_onAvailable = std::move(onAvailable);
  p->_onUnavailable = std::move(onUnavailable);
  p->_onUpdate = std::move(onUpdate);
  // A delay or count of zero or less is replaced, so the attempt has a positive length; 15 ticks
  // of 200 ms give 3 seconds.
  p->_delay = timerDelay > 0 ? timerDelay : 200;
  p->_repeat = timerRepeatCount > 0 ? timerRepeatCount : 1;
  p->_traces = tracable;
  p->_logOverlay = std::move(logOverlay);
  p->_acceptable = std::move(acceptableStatusCodes);
  p->_url = urlRequest.empty() ? HTTP_TYPE_ACTIVE + ServerSettings::probeAddress() : urlRequest;
  // Must wait until the shared_ptr owns the object: start() uses weak_from_this(), which is still
  // empty during construction.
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
  if (_monitor && _monitor->running()) return;
  std::weak_ptr<InternetAccess> weak = weak_from_this();
  _monitor = engine::ReachabilityMonitor::create(_url, _delay);
  _monitor->acceptableStatusCodes = _acceptable;
  // This object owns the monitor and the timer, so their callbacks hold it weakly; a shared
  // pointer would form a cycle and keep it alive.
  _monitor->onStatus = [weak](bool available) {
    if (auto me = weak.lock()) me->onStatusEvent(available);
  };
  _timer = engine::Timer::create(_delay, _repeat);
  _timer->addEventListener(engine::Event::TIMER, [weak](engine::Event&) {
    auto me = weak.lock();
    // The last tick is judged once, by the completion that follows it.
    if (me && me->_timer && me->_timer->currentCount() < me->_repeat) me->check();
  });
  _timer->addEventListener(engine::Event::TIMER_COMPLETE, [weak](engine::Event&) {
    if (auto me = weak.lock()) me->finalCheck();
  });
  _timer->start();
  _monitor->start();
}

void InternetAccess::onStatusEvent(bool available) {
  if (_done) return;
  // The monitor answers after every request; only a change of reachability is news.
  const int now = available ? 1 : 0;
  // _lastEvent starts at -1, so the first answer passes whichever way it goes.
  if (now == _lastEvent) return;
  _lastEvent = now;
  const char* text = available ? AVAILABLE : UNAVAILABLE;
  if (_traces) {
    engine::trace("InternetAccess, NetStatusChanged : ", text);
    log(std::string("NetStatusChanged : ") + text);
  }
  check();
}

// Counts whole ticks, not clock time: after 3 ticks of 200 ms it gives 0.6 until the next tick.
double InternetAccess::elapsedSeconds() const { return _timer ? _delay * _timer->currentCount() / 1000.0 : 0; }

void InternetAccess::check() {
  if (_done) return;
  const double elapsed = elapsedSeconds();
  if (_onUpdate) _onUpdate(elapsed, _delay * _repeat / 1000.0);
  if (_done) return;  // the progress callback may have ended the run
  if (_monitor && _monitor->available()) {
    _status = AVAILABLE;
    if (_traces) {
      engine::trace("InternetAccess, Connection established : ", seconds(elapsed), " seconds");
      log("InternetAccess, Connection established : " + seconds(elapsed) + " seconds");
    }
    finish();
    // Called through a copy, so the callable outlives the member should the callback lead to this
    // object's destruction.
    if (auto cb = _onAvailable) cb();
  } else if (_traces) {
    engine::trace("InternetAccess, No Connection : ", seconds(elapsed), " seconds");
    log("InternetAccess, No Connection : " + seconds(elapsed) + " seconds");
  }
}

void InternetAccess::finalCheck() {
  if (_done) return;
  // This check may succeed and call _onAvailable; the _done test after it then keeps the failure
  // report from following.
  check();
  if (_done) return;
  finish();
  if (_timer) _timer->reset();
  if (_traces) log("InternetAccess, Check Monitor Status : Timer Complete", false);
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

// Leaves the tick timer alone, so a restarted monitor gets no extra time.
void InternetAccess::restart() {
  if (!_monitor || !_monitor->running()) return;
  _monitor->stop();
  _monitor->start();
}

void InternetAccess::log(const std::string& line, bool lineBreak) {
  if (!_logOverlay) return;
  _logOverlay->setText(_logOverlay->text() + line + (lineBreak ? "\n" : ""));
}

}  // namespace ebook::net
