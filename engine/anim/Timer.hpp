#pragma once
#include <memory>

#include "engine/events/EventDispatcher.hpp"

namespace engine {

// Fires "timer" every delay milliseconds of the frame clock and, after repeatCount
// firings (0: for ever), "timerComplete". Held by its owner: a timer that is dropped or
// stopped never fires again.
class Timer : public EventDispatcher, public std::enable_shared_from_this<Timer> {
 public:
  static std::shared_ptr<Timer> create(double delayMs, int repeatCount = 0);
  ~Timer() override;

  void start();
  void stop();
  // Stops and sets the count back to 0.
  void reset();
  bool running() const { return _running; }
  int currentCount() const { return _count; }
  double delay() const { return _delay; }
  void setDelay(double ms);
  int repeatCount() const { return _repeat; }
  void setRepeatCount(int n) { _repeat = n; }

  // Advanced by the runtime's frame.
  void advance(double ms);
  static std::size_t runningCount();

 private:
  Timer(double delayMs, int repeatCount);
  double _delay;
  int _repeat;
  int _count = 0;
  double _elapsed = 0;
  bool _running = false;
};

using TimerPtr = std::shared_ptr<Timer>;

}  // namespace engine
