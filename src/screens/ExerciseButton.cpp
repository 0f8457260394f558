/*
 * Runs an endless pulse as a chain of callbacks: startAnimation() grows the picture, its tween's
 * end calls shrink(), that tween's end calls pause(), and the pause timer calls startAnimation()
 * again. One phase is active at a time, held in _firstPulse, _tween or _pauseTimer, which is what
 * lets stopPulse() end the chain wherever it stands. unload() sets _unloaded, and the phase
 * methods return early once they see it.
 */
#include "screens/ExerciseButton.hpp"

#include "engine/core/Geometry.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/display/RenderContext.hpp"

namespace ebook {

namespace {
constexpr bool isRotate(const std::string& type) { return type == "rotate"; }
}

ExerciseButton::ExerciseButton(engine::TexturePtr texture, std::string type, double startScale, double endScale,
                               int zoom1DurationMS, int zoom2DurationMS, int pauseDurationMS)
    : engine::Image(std::move(texture)),
      _type(std::move(type)),
      _startScale(startScale),
      _endScale(endScale),
      _zoom1Duration(zoom1DurationMS / 1000.0),
      _zoom2Duration(zoom2DurationMS / 1000.0),
      _pauseDuration(pauseDurationMS) {
  setName("ExerciseButton");
  // It pulses for as long as its part screen is open, over a screen that is otherwise
  // still: each step redraws only where the button was and is, not the whole window.
  engine::setRedrawsInPlace(*this, true);
  setSmoothing(true);
  alignPivotCenter();
  setPosition(0, 0);
  setScale(_startScale);
}

ExerciseButton::~ExerciseButton() { stopPulse(); }

std::shared_ptr<ExerciseButton> ExerciseButton::create(engine::TexturePtr texture, const std::string& type,
                                                       double startScale, double endScale, int zoom1DurationMS,
                                                       int zoom2DurationMS, int pauseDurationMS) {
  auto b = std::make_shared<ExerciseButton>(std::move(texture), type, startScale, endScale, zoom1DurationMS,
                                            zoom2DurationMS, pauseDurationMS);
  // The pulse is scheduled here and not in the constructor, because startAnimation() calls self(),
  // which needs the shared pointer made above. Without a runtime the button is returned at rest
  // and no pulse is scheduled.
  if (auto* rt = engine::Runtime::current()) {
    std::weak_ptr<ExerciseButton> weak = b;
    b->_firstPulse = rt->juggler().delayedCall(
        [weak] {
          if (auto s = weak.lock()) {
            // The call has fired, so its handle is dropped and stopPulse() has nothing left to
            // cancel.
            s->_firstPulse.reset();
            s->startAnimation();
          }
        },
        0, b);
  }
  return b;
}

void ExerciseButton::startAnimation() {
  auto* rt = engine::Runtime::current();
  if (_unloaded || isDisposed() || !rt) return;
  std::weak_ptr<ExerciseButton> weak = std::static_pointer_cast<ExerciseButton>(self());
  _tween = std::make_shared<engine::Tween>(self(), _zoom1Duration);
  _tween->scaleTo(_endScale);
  // The target is relative to the present angle: from upright the growth turns from 0 to pi, and
  // shrink() goes on from pi to 2 pi.
  if (isRotate(_type)) _tween->rotateTo(rotation() + engine::kPi);
  _tween->onComplete = [weak] {
    if (auto s = weak.lock()) s->shrink();
  };
  rt->juggler().add(_tween);
}

void ExerciseButton::shrink() {
  auto* rt = engine::Runtime::current();
  if (_unloaded || isDisposed() || !rt) return;
  std::weak_ptr<ExerciseButton> weak = std::static_pointer_cast<ExerciseButton>(self());
  _tween = std::make_shared<engine::Tween>(self(), _zoom2Duration);
  _tween->scaleTo(_startScale);
  // The second half turn ends upright again; the turn always goes on clockwise.
  if (isRotate(_type)) _tween->rotateTo(rotation() + engine::kPi);
  _tween->onComplete = [weak] {
    if (auto s = weak.lock()) s->pause();
  };
  rt->juggler().add(_tween);
}

void ExerciseButton::pause() {
  if (_unloaded || isDisposed()) return;
  _tween.reset();
  // Two half turns look the same as none, so the reset is invisible and the next pulse starts from
  // exactly 0 instead of adding to the old angle.
  if (isRotate(_type)) setRotation(0);
  _pauseTimer = engine::Timer::create(_pauseDuration, 1);
  _pauseTimer->addEventListener(engine::Event::TIMER, [this](engine::Event&) {
    if (_pauseTimer) {
      _pauseTimer->stop();
      _pauseTimer->removeEventListeners();
    }
    // The timer is dropped after its handler has returned (the runtime holds it while
    // it fires).
    _pauseTimer.reset();
    startAnimation();
  });
  _pauseTimer->start();
}

// Also run by the destructor, possibly after unload(); the null checks and resets make a second
// call do nothing.
void ExerciseButton::stopPulse() {
  if (_firstPulse) {
    _firstPulse->cancel();
    _firstPulse.reset();
  }
  if (_tween) {
    _tween->cancel();
    _tween.reset();
  }
  if (_pauseTimer) {
    _pauseTimer->stop();
    _pauseTimer->removeEventListeners();
    _pauseTimer.reset();
  }
}

void ExerciseButton::unload() {
  if (_unloaded) return;
  // Set before anything is released, so a phase callback arriving during the release cannot start
  // another tween or timer.
  _unloaded = true;
  stopPulse();
  if (auto* rt = engine::Runtime::current()) rt->juggler().removeTweens(this);
  removeEventListeners();
  setVisible(false);
  removeFromParent();
  dispose();
}

}  // namespace ebook
