#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Geometry.hpp"
#include "engine/events/Event.hpp"

namespace engine {

class DisplayObject;

enum class TouchPhase { Began, Moved, Stationary, Ended, Hover };

const char* touchPhaseName(TouchPhase phase);

// One finger or the mouse. Positions are in stage points. The later phases of a touch
// go to the object it began on.
struct Touch {
  int id = 0;
  TouchPhase phase = TouchPhase::Hover;
  double globalX = 0, globalY = 0;
  double previousGlobalX = 0, previousGlobalY = 0;
  int tapCount = 0;
  double timestamp = 0;  // seconds of the frame clock
  std::weak_ptr<DisplayObject> target;

  DisplayObject* targetObject() const { return target.lock().get(); }
  Point getLocation(const DisplayObject* space) const;
  Point getPreviousLocation(const DisplayObject* space) const;
  Point getMovement(const DisplayObject* space) const;
  // Whether the point now lies over the object (or one of its descendants).
  bool isTouching(const DisplayObject* object) const;
};

class TouchEvent : public Event {
 public:
  static constexpr const char* TOUCH = "touch";

  explicit TouchEvent(std::vector<Touch> touches, bool pointerLeft = false);

  const std::vector<Touch>& touches() const { return _touches; }
  // The first touch whose target is the object or inside it, optionally in a phase.
  const Touch* getTouch(const DisplayObject* target, std::optional<TouchPhase> phase = std::nullopt, int id = -1) const;
  std::vector<const Touch*> getTouches(const DisplayObject* target, std::optional<TouchPhase> phase = std::nullopt) const;
  bool interactsWith(const DisplayObject* target) const;
  // Sent to the object a hovering pointer has just left; it carries no touch.
  bool pointerLeft() const { return _pointerLeft; }

 private:
  std::vector<Touch> _touches;
  bool _pointerLeft;
};

}  // namespace engine
