/*
 * Fades a list of buttons in one after another, paced by a timer whose count picks the next
 * button. start() fills the lists and hooks the timer, tick() hands a fade to the runtime's
 * juggler, and complete() lets go of the timer before calling back. Buttons are held weakly, so
 * one destroyed midway is skipped.
 */
#include "screens/ButtonSequence.hpp"

#include "engine/core/Runtime.hpp"

namespace ebook {

void ButtonSequence::start(std::vector<engine::DisplayObjectPtr> buttons, int delayMs, double tweenSeconds,
                           std::function<void()> onComplete) {
  // A new sequence stops the timer of the one before but lets its last fades finish.
  stopTimer();
  _buttons.clear();
  for (auto& b : buttons) {
    _buttons.push_back(b);
    _all.push_back(b);
  }
  _tweenSeconds = tweenSeconds;
  _onComplete = std::move(onComplete);
  if (_buttons.empty()) {
    complete();
    return;
  }
  _timer = engine::Timer::create(delayMs, static_cast<int>(_buttons.size()));
  _timer->addEventListener(engine::Event::TIMER, [this](engine::Event&) { tick(); });
  _timer->addEventListener(engine::Event::TIMER_COMPLETE, [this](engine::Event&) { complete(); });
  _timer->start();
}

void ButtonSequence::tick() {
  if (!_timer) return;
  std::size_t k = static_cast<std::size_t>(_timer->currentCount());
  // The count starts at 1: with three buttons, tick 1 fades _buttons[0] and tick 3 fades
  // _buttons[2].
  if (k < 1 || k > _buttons.size()) return;
  auto button = _buttons[k - 1].lock();
  auto* rt = engine::Runtime::current();
  if (button && rt) rt->juggler().tween(button, _tweenSeconds, {{engine::Tween::Prop::Alpha, 1}});
}

void ButtonSequence::stopTimer() {
  if (!_timer) return;
  _timer->stop();
  _timer->removeEventListeners();
  _timer.reset();
}

void ButtonSequence::complete() {
  stopTimer();
  // Taken out of the member first, so a callback that calls start() again keeps its new
  // completion.
  auto done = std::move(_onComplete);
  _onComplete = nullptr;
  if (done) done();
}

void ButtonSequence::cancel() {
  stopTimer();
  _onComplete = nullptr;
  if (auto* rt = engine::Runtime::current())
    for (auto& w : _all)
      if (auto b = w.lock()) rt->juggler().removeTweens(b.get());
  _buttons.clear();
  _all.clear();
}

}  // namespace ebook
