/*
 * Moves a set of channels, each with a getter, a setter and an end value, along an easing curve.
 * Channels have to be added before the delay runs out, because start values are read once at that
 * moment and a later channel would start from 0. Each step checks the target, moves the clock,
 * writes the values and runs the callbacks. As onStart and onUpdate may cancel the tween, the done
 * flag is read again after them.
 */
#include "engine/anim/Tween.hpp"

#include <cmath>

#include "engine/anim/Juggler.hpp"
#include "engine/display/DisplayObject.hpp"

namespace engine {

// The lower limit on the time keeps the later division by it away from zero.
Tween::Tween(const std::shared_ptr<DisplayObject>& target, double seconds, const std::string& transition)
    : transitionName(transition), _mode(Mode::Object), _key(target.get()), _object(target),
      _transition(Transitions::get(transition)), _totalTime(std::max(0.0001, seconds)) {}

Tween::Tween(const void* key, std::weak_ptr<void> owner, double seconds, const std::string& transition)
    : transitionName(transition), _key(key), _owner(std::move(owner)), _transition(Transitions::get(transition)),
      _totalTime(std::max(0.0001, seconds)) {
  _mode = _owner.expired() ? Mode::Free : Mode::Owner;
}

bool Tween::targetAlive() const {
  switch (_mode) {
    case Mode::Object: {
      auto o = _object.lock();
      return o && !o->isDisposed();
    }
    case Mode::Owner: return !_owner.expired();
    case Mode::Free: return true;
  }
  return true;
}

void Tween::animate(Prop p, double endValue) {
  // Holding only a weak pointer lets the target be freed while it is tweened. In a tween built
  // from a key this pointer is empty, so these channels read 0 and write nothing.
  std::weak_ptr<DisplayObject> w = _object;
  Channel c;
  c.end = endValue;
  auto obj = [w]() { return w.lock(); };
  switch (p) {
    case Prop::X: c.get = [obj] { auto o = obj(); return o ? o->x() : 0.0; }; c.set = [obj](double v) { if (auto o = obj()) o->setX(v); }; break;
    case Prop::Y: c.get = [obj] { auto o = obj(); return o ? o->y() : 0.0; }; c.set = [obj](double v) { if (auto o = obj()) o->setY(v); }; break;
    case Prop::ScaleX: c.get = [obj] { auto o = obj(); return o ? o->scaleX() : 0.0; }; c.set = [obj](double v) { if (auto o = obj()) o->setScaleX(v); }; break;
    case Prop::ScaleY: c.get = [obj] { auto o = obj(); return o ? o->scaleY() : 0.0; }; c.set = [obj](double v) { if (auto o = obj()) o->setScaleY(v); }; break;
    case Prop::Rotation: c.get = [obj] { auto o = obj(); return o ? o->rotation() : 0.0; }; c.set = [obj](double v) { if (auto o = obj()) o->setRotation(v); }; break;
    case Prop::Alpha: c.get = [obj] { auto o = obj(); return o ? o->alpha() : 0.0; }; c.set = [obj](double v) { if (auto o = obj()) o->setAlpha(v); }; break;
    case Prop::Width: c.get = [obj] { auto o = obj(); return o ? o->width() : 0.0; }; c.set = [obj](double v) { if (auto o = obj()) o->setWidth(v); }; break;
    case Prop::Height: c.get = [obj] { auto o = obj(); return o ? o->height() : 0.0; }; c.set = [obj](double v) { if (auto o = obj()) o->setHeight(v); }; break;
    case Prop::PivotX: c.get = [obj] { auto o = obj(); return o ? o->pivotX() : 0.0; }; c.set = [obj](double v) { if (auto o = obj()) o->setPivotX(v); }; break;
    case Prop::PivotY: c.get = [obj] { auto o = obj(); return o ? o->pivotY() : 0.0; }; c.set = [obj](double v) { if (auto o = obj()) o->setPivotY(v); }; break;
  }
  _channels.push_back(std::move(c));
}

void Tween::animate(std::function<double()> getter, std::function<void(double)> setter, double endValue) {
  Channel c;
  c.get = std::move(getter);
  c.set = std::move(setter);
  c.end = endValue;
  _channels.push_back(std::move(c));
}

double Tween::progress() const {
  if (_currentTime <= 0) return 0;
  return std::min(1.0, _currentTime / _totalTime);
}

void Tween::advanceTime(double seconds) {
  if (_done || seconds == 0 || (repeatCount == 1 && _currentTime == _totalTime)) return;
  if (!targetAlive()) {
    _done = true;
    return;
  }

  if (!_delayApplied) {
    _delayApplied = true;
    // With a delay of 0.5 and steps of 0.2 the clock reads -0.3, -0.1 and then 0.1, where the
    // values start to move.
    _currentTime -= delay;
  }
  double previous = _currentTime;
  _currentTime += seconds;
  // Frame times are sums of inexact fractions: a hair either side of a boundary counts
  // as the boundary.
  constexpr double kEps = 1e-9;
  if (_currentTime <= kEps) return;  // still in the delay
  // Time past the end is dropped, not carried into a repeat, and the curve gets exactly 1.
  if (_currentTime > _totalTime - kEps) _currentTime = _totalTime;

  if (!_started) {
    _started = true;
    for (auto& c : _channels) c.start = c.get();
    if (onStart) {
      auto f = onStart;
      f();
      if (_done) return;
    }
  }

  double ratio = _currentTime / _totalTime;
  double t = _transition(ratio);
  for (auto& c : _channels) {
    // The factor t can leave the range 0 to 1: from 100 to 200 with easeInBack, the value first
    // falls to about 90.
    double v = c.start + (c.end - c.start) * t;
    if (roundToInt) v = std::round(v);
    c.set(v);
  }
  if (onUpdate) {
    auto f = onUpdate;
    f();
    if (_done) return;
  }

  if (previous < _totalTime && _currentTime >= _totalTime) {
    if (repeatCount == 0 || repeatCount > 1) {
      // Negative time serves as the pause between runs, and the tween writes nothing until it is
      // over. The start values are not read again.
      _currentTime = -repeatDelay;
      if (repeatCount > 0) repeatCount -= 1;
      if (reverse) {
        for (auto& c : _channels) std::swap(c.start, c.end);
      }
      if (onRepeat) {
        auto f = onRepeat;
        f();
      }
    } else {
      // The flag is set before the callback, so the juggler already counts this tween as gone. The
      // next tween is added first, so an onComplete that removes all tweens of its target takes
      // that one off too.
      _done = true;
      auto f = onComplete;
      if (nextTween && _juggler) _juggler->add(nextTween);
      if (f) f();
    }
  }
}

}  // namespace engine
