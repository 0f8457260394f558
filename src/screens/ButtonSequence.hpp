#pragma once
// The appearance of a menu screen's buttons: one timer tick every delay, and at tick k
// button k fades from alpha 0 to 1. When the last button has started, the timer is
// stopped and released and the completion runs. Cancelling stops the timer and the
// fades of every sequence it ran; nothing runs after that.
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/Timer.hpp"
#include "engine/display/DisplayObject.hpp"

namespace ebook {

class ButtonSequence {
 public:
  ButtonSequence() = default;
  ButtonSequence(const ButtonSequence&) = delete;
  ButtonSequence& operator=(const ButtonSequence&) = delete;
  ~ButtonSequence() { cancel(); }

  // With no buttons the completion runs at once.
  void start(std::vector<engine::DisplayObjectPtr> buttons, int delayMs, double tweenSeconds,
             std::function<void()> onComplete);
  void cancel();
  bool running() const { return _timer != nullptr; }

 private:
  void tick();
  void complete();
  void stopTimer();
  engine::TimerPtr _timer;
  std::vector<std::weak_ptr<engine::DisplayObject>> _buttons;
  // Every button this object has faded, for cancel.
  std::vector<std::weak_ptr<engine::DisplayObject>> _all;
  double _tweenSeconds = 0.3;
  std::function<void()> _onComplete;
};

}  // namespace ebook
