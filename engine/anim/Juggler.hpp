#pragma once
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animatable.hpp"
#include "engine/anim/Tween.hpp"

namespace engine {

class DisplayObject;

// Calls a function after a delay (and again, repeatCount times; 0 for ever). With an
// owner, the call is dropped once the owner is gone.
class DelayedCall : public Animatable {
 public:
  DelayedCall(std::function<void()> fn, double seconds);
  void advanceTime(double seconds) override;
  bool isAnimationDone() const override { return _done; }
  void cancel() { _done = true; }
  void setOwner(const void* key, std::weak_ptr<void> owner);
  const void* ownerKey() const { return _ownerKey; }
  int repeatCount = 1;
  double delay() const { return _delay; }
  double currentTime() const { return _current; }

 private:
  std::function<void()> _fn;
  double _delay;
  double _current = 0;
  bool _done = false;
  const void* _ownerKey = nullptr;
  std::weak_ptr<void> _owner;
  bool _hasOwner = false;
};

using DelayedCallPtr = std::shared_ptr<DelayedCall>;

// The animation clock: advances everything added to it by the frame's time.
class Juggler : public Animatable {
 public:
  void add(std::shared_ptr<Animatable> object);
  void remove(const Animatable* object);
  bool contains(const Animatable* object) const;
  void removeTweens(const void* target);
  bool containsTweens(const void* target) const;
  void removeDelayedCalls(const void* ownerKey);
  void purge();

  TweenPtr tween(const std::shared_ptr<DisplayObject>& target, double seconds,
                 std::initializer_list<std::pair<Tween::Prop, double>> props, const std::string& transition = Transitions::LINEAR,
                 double delay = 0, std::function<void()> onComplete = {});
  // With an owner the call never runs after the owner is gone or disposed.
  DelayedCallPtr delayedCall(std::function<void()> fn, double seconds, const std::shared_ptr<DisplayObject>& owner = nullptr);

  void advanceTime(double seconds) override;
  double elapsedTime() const { return _elapsed; }
  std::size_t numObjects() const;

 private:
  std::vector<std::shared_ptr<Animatable>> _objects;
  double _elapsed = 0;
};

}  // namespace engine
