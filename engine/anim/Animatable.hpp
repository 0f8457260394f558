#pragma once

namespace engine {

// Anything a Juggler advances.
class Animatable {
 public:
  virtual ~Animatable() = default;
  virtual void advanceTime(double seconds) = 0;
  // True once the object should leave its juggler (finished tween, disposed clip).
  virtual bool isAnimationDone() const { return false; }
};

}  // namespace engine
