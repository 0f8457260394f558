#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animatable.hpp"
#include "engine/anim/Transitions.hpp"

namespace engine {

class DisplayObject;

// Animates properties from their values at the moment the tween starts (after its
// delay) to end values. A tween of a display object stops silently, without calling
// back, once the object is disposed or gone.
class Tween : public Animatable {
 public:
  enum class Prop { X, Y, ScaleX, ScaleY, Rotation, Alpha, Width, Height, PivotX, PivotY };

  Tween(const std::shared_ptr<DisplayObject>& target, double seconds, const std::string& transition = Transitions::LINEAR);
  // A tween of anything: key identifies the target for removeTweens; when owner is
  // given and expires, the tween stops silently.
  Tween(const void* key, std::weak_ptr<void> owner, double seconds, const std::string& transition = Transitions::LINEAR);

  void animate(Prop property, double endValue);
  void animate(std::function<double()> getter, std::function<void(double)> setter, double endValue);
  void moveTo(double x, double y) { animate(Prop::X, x); animate(Prop::Y, y); }
  void scaleTo(double s) { animate(Prop::ScaleX, s); animate(Prop::ScaleY, s); }
  void fadeTo(double a) { animate(Prop::Alpha, a); }
  void rotateTo(double r) { animate(Prop::Rotation, r); }

  void advanceTime(double seconds) override;
  bool isAnimationDone() const override { return _done; }

  const void* target() const { return _key; }
  double currentTime() const { return _currentTime; }
  double totalTime() const { return _totalTime; }
  double progress() const;
  bool isComplete() const { return _done; }
  // Stops without calling onComplete.
  void cancel() { _done = true; }

  double delay = 0;
  int repeatCount = 1;  // 0 repeats for ever
  double repeatDelay = 0;
  bool reverse = false;
  bool roundToInt = false;
  std::string transitionName;
  std::function<void()> onStart;
  std::function<void()> onUpdate;
  std::function<void()> onRepeat;
  std::function<void()> onComplete;
  // Added to the same juggler when this one completes.
  std::shared_ptr<Tween> nextTween;

 private:
  struct Channel {
    std::function<double()> get;
    std::function<void(double)> set;
    double start = 0;
    double end = 0;
  };
  enum class Mode { Object, Owner, Free };
  bool targetAlive() const;
  friend class Juggler;
  Mode _mode = Mode::Free;
  const void* _key = nullptr;
  std::weak_ptr<void> _owner;
  std::weak_ptr<DisplayObject> _object;
  TransitionFn _transition;
  std::vector<Channel> _channels;
  double _totalTime;
  double _currentTime = 0;
  bool _started = false;
  bool _delayApplied = false;
  bool _done = false;
  class Juggler* _juggler = nullptr;
};

using TweenPtr = std::shared_ptr<Tween>;

}  // namespace engine
