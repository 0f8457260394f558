/*
 * Answers questions about a frame's touches: where a touch is in an object's own space, how far it
 * moved, and which touches belong to a display object. Belonging is decided by the stored target,
 * while isTouching hit-tests the present position, so the two can disagree during a drag. Returned
 * Touch pointers point into the event's own vector and must not outlive it.
 */
#include "engine/events/TouchEvent.hpp"

#include "engine/display/DisplayObject.hpp"
#include "engine/display/Stage.hpp"

namespace engine {

const char* touchPhaseName(TouchPhase phase) {
  switch (phase) {
    case TouchPhase::Began: return "began";
    case TouchPhase::Moved: return "moved";
    case TouchPhase::Stationary: return "stationary";
    case TouchPhase::Ended: return "ended";
    case TouchPhase::Hover: return "hover";
  }
  return "?";
}

Point Touch::getLocation(const DisplayObject* space) const {
  if (!space) return {globalX, globalY};
  return space->globalToLocal({globalX, globalY});
}

Point Touch::getPreviousLocation(const DisplayObject* space) const {
  if (!space) return {previousGlobalX, previousGlobalY};
  return space->globalToLocal({previousGlobalX, previousGlobalY});
}

// Both points are converted before subtracting, so scale and rotation count: in a space scaled by
// 2, a 10 point move gives 5.
Point Touch::getMovement(const DisplayObject* space) const {
  Point a = getLocation(space), b = getPreviousLocation(space);
  return {a.x - b.x, a.y - b.y};
}

bool Touch::isTouching(const DisplayObject* object) const {
  if (!object) return false;
  Stage* stage = object->stage();
  if (!stage) return false;
  DisplayObject* hit = stage->hitTest({globalX, globalY});
  return hit && hit->isDescendantOf(object);
}

TouchEvent::TouchEvent(std::vector<Touch> touches, bool pointerLeft)
    : Event(TOUCH, true), _touches(std::move(touches)), _pointerLeft(pointerLeft) {}

const Touch* TouchEvent::getTouch(const DisplayObject* target, std::optional<TouchPhase> phase, int id) const {
  for (auto& t : _touches) {
    if (phase && t.phase != *phase) continue;
    if (id >= 0 && t.id != id) continue;
    // An expired target matches no object, yet the touch is still found when the caller passes a
    // null target.
    auto obj = t.target.lock();
    if (obj && target && obj->isDescendantOf(target)) return &t;
    if (!target) return &t;
  }
  return nullptr;
}

std::vector<const Touch*> TouchEvent::getTouches(const DisplayObject* target, std::optional<TouchPhase> phase) const {
  std::vector<const Touch*> out;
  for (auto& t : _touches) {
    if (phase && t.phase != *phase) continue;
    auto obj = t.target.lock();
    if (!target || (obj && obj->isDescendantOf(target))) out.push_back(&t);
  }
  return out;
}

bool TouchEvent::interactsWith(const DisplayObject* target) const { return getTouch(target) != nullptr; }

}  // namespace engine
