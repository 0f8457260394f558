/*
 * Advances a list of shared animations by each frame's time, which in turn runs their callbacks.
 * Removing a single object only empties its slot, and the next advanceTime squeezes out empty
 * slots and finished objects, so code that walks the list has to cope with null entries. Tweens
 * and delayed calls are also found by the address of their target or owner, so a display object's
 * animations can be dropped together.
 */
#include "engine/anim/Juggler.hpp"

#include <algorithm>

#include "engine/display/DisplayObject.hpp"

namespace engine {

DelayedCall::DelayedCall(std::function<void()> fn, double seconds) : _fn(std::move(fn)), _delay(std::max(0.0, seconds)) {}

void DelayedCall::setOwner(const void* key, std::weak_ptr<void> owner) {
  _ownerKey = key;
  _owner = std::move(owner);
  // An empty weak pointer also reads as expired, so this flag tells a call without an owner from
  // one whose owner is gone.
  _hasOwner = true;
}

// repeatCount is the total number of calls, and a long frame makes up for missed ones. From a
// fresh start with a delay of 0.5, repeatCount 3 and a step of 1.2, it runs twice, keeps 0.2 and
// has one call left.
void DelayedCall::advanceTime(double seconds) {
  if (_done) return;
  if (_hasOwner && _owner.expired()) {
    _done = true;
    return;
  }
  _current += seconds;
  while (!_done && _current >= _delay - 1e-9) {
    if (repeatCount == 1) _done = true;
    else if (repeatCount > 1) --repeatCount;
    _current -= _delay;
    auto fn = _fn;
    if (fn) fn();
    // A zero delay never uses up the time, so without this break a call repeated for ever would
    // loop here endlessly.
    if (_delay <= 0) break;
  }
}

void Juggler::add(std::shared_ptr<Animatable> object) {
  if (!object || object.get() == this) return;
  if (contains(object.get())) return;
  if (auto* t = dynamic_cast<Tween*>(object.get())) t->_juggler = this;
  _objects.push_back(std::move(object));
}

// Objects taken off the clock are released only after the list is consistent again:
// their destructors may call back into the juggler (a clip removing its tweens).
void Juggler::remove(const Animatable* object) {
  std::vector<std::shared_ptr<Animatable>> dead;
  for (auto& o : _objects)
    if (o.get() == object) dead.push_back(std::move(o));
}

bool Juggler::contains(const Animatable* object) const {
  for (auto& o : _objects)
    if (o.get() == object && !o->isAnimationDone()) return true;
  return false;
}

void Juggler::removeTweens(const void* target) {
  if (!target) return;
  std::vector<std::shared_ptr<Animatable>> dead;
  for (auto& o : _objects) {
    if (auto* t = dynamic_cast<Tween*>(o.get()); t && t->target() == target) {
      // Emptying the slot is not enough: a tween in the middle of its own step, or held elsewhere,
      // stops because of this flag.
      t->cancel();
      dead.push_back(std::move(o));
    }
  }
  removeDelayedCalls(target);
}

bool Juggler::containsTweens(const void* target) const {
  for (auto& o : _objects)
    if (auto* t = dynamic_cast<Tween*>(o.get()); t && t->target() == target && !t->isAnimationDone()) return true;
  return false;
}

void Juggler::removeDelayedCalls(const void* ownerKey) {
  if (!ownerKey) return;
  std::vector<std::shared_ptr<Animatable>> dead;
  for (auto& o : _objects) {
    if (auto* d = dynamic_cast<DelayedCall*>(o.get()); d && d->ownerKey() == ownerKey) {
      d->cancel();
      dead.push_back(std::move(o));
    }
  }
}

void Juggler::purge() {
  std::vector<std::shared_ptr<Animatable>> dead;
  for (auto& o : _objects) {
    if (auto* t = dynamic_cast<Tween*>(o.get())) t->cancel();
    if (auto* d = dynamic_cast<DelayedCall*>(o.get())) d->cancel();
    dead.push_back(std::move(o));
  }
  _objects.clear();
}

TweenPtr Juggler::tween(const std::shared_ptr<DisplayObject>& target, double seconds,
                        std::initializer_list<std::pair<Tween::Prop, double>> props, const std::string& transition,
                        double delay, std::function<void()> onComplete) {
  auto t = std::make_shared<Tween>(target, seconds, transition);
  for (auto& [p, v] : props) t->animate(p, v);
  t->delay = delay;
  t->onComplete = std::move(onComplete);
  // The delay is time before the start, counted as negative time by the tween.
  add(t);
  return t;
}

DelayedCallPtr Juggler::delayedCall(std::function<void()> fn, double seconds, const std::shared_ptr<DisplayObject>& owner) {
  auto d = std::make_shared<DelayedCall>(std::move(fn), seconds);
  if (owner) d->setOwner(owner.get(), owner);
  add(d);
  return d;
}

void Juggler::advanceTime(double seconds) {
  _elapsed += seconds;
  // Objects added while advancing wait for the next frame.
  std::size_t n = _objects.size();
  for (std::size_t i = 0; i < n; ++i) {
    // The copy keeps the object alive if its callback removes it, and stays valid when an add
    // makes the vector move its storage.
    std::shared_ptr<Animatable> o = _objects[i];
    if (!o || o->isAnimationDone()) continue;
    o->advanceTime(seconds);
  }
  std::vector<std::shared_ptr<Animatable>> keep, dead;
  keep.reserve(_objects.size());
  for (auto& o : _objects) {
    if (o && !o->isAnimationDone())
      keep.push_back(std::move(o));
    else if (o)
      dead.push_back(std::move(o));
  }
  _objects.swap(keep);
  // `dead` goes here, with the list already consistent for any destructor that calls in.
}

std::size_t Juggler::numObjects() const {
  std::size_t n = 0;
  // Emptied slots and finished objects may still await the next sweep, so they are not counted.
  for (auto& o : _objects)
    if (o && !o->isAnimationDone()) ++n;
  return n;
}

}  // namespace engine
