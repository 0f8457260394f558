/*
 * Adds up frame time and dispatches an event for each full delay, while a counter shared by all
 * timers tracks how many are running.
 */
#include "engine/anim/Timer.hpp"

#include <algorithm>

#include "engine/core/Runtime.hpp"

namespace engine {
namespace {
std::size_t gRunning = 0;
}

std::shared_ptr<Timer> Timer::create(double delayMs, int repeatCount) {
  return std::shared_ptr<Timer>(new Timer(delayMs, repeatCount));
}

Timer::Timer(double delayMs, int repeatCount) : _delay(std::max(0.0, delayMs)), _repeat(repeatCount) {}

Timer::~Timer() {
  if (_running) --gRunning;
}

std::size_t Timer::runningCount() { return gRunning; }

void Timer::start() {
  if (_running) return;
  // A timer that has used up its firings needs reset before it can start again.
  if (_repeat > 0 && _count >= _repeat) return;
  _running = true;
  ++gRunning;
  _elapsed = 0;
  if (Runtime* rt = Runtime::current()) rt->registerTimer(weak_from_this());
}

void Timer::stop() {
  if (!_running) return;
  _running = false;
  --gRunning;
}

void Timer::reset() {
  stop();
  _count = 0;
  _elapsed = 0;
}

void Timer::setDelay(double ms) { _delay = std::max(0.0, ms); }

void Timer::advance(double ms) {
  if (!_running) return;
  // A listener may drop the last reference; the guard keeps this object alive until the loop ends.
  auto guard = shared_from_this();
  _elapsed += ms;
  // A zero delay fires once a frame, like a timer that can never catch up.
  double step = std::max(_delay, 0.001);
  while (_running && _elapsed >= step) {
    _elapsed -= step;
    ++_count;
    dispatchEventWith(Event::TIMER);
    // The listener may have stopped or reset the timer, so its state is read afresh.
    if (_running && _repeat > 0 && _count >= _repeat) {
      stop();
      dispatchEventWith(Event::TIMER_COMPLETE);
    }
    if (_delay <= 0) {
      _elapsed = 0;
      break;
    }
  }
}

}  // namespace engine
