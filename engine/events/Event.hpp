/*
 * Carries one event's type, payload and delivery state to listeners. The dispatcher, a friend,
 * fills in the targets as it delivers; listeners raise the stop flags, which it reads between
 * calls.
 */
#pragma once
#include <any>
#include <string>

namespace engine {

class EventDispatcher;

class Event {
 public:
  // Types the engine itself dispatches.
  static constexpr const char* ADDED = "added";
  static constexpr const char* ADDED_TO_STAGE = "addedToStage";
  static constexpr const char* REMOVED = "removed";
  static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
  static constexpr const char* ENTER_FRAME = "enterFrame";
  static constexpr const char* COMPLETE = "complete";
  static constexpr const char* TRIGGERED = "triggered";
  static constexpr const char* CHANGE = "change";
  static constexpr const char* RESIZE = "resize";
  static constexpr const char* TIMER = "timer";
  static constexpr const char* TIMER_COMPLETE = "timerComplete";
  static constexpr const char* SOUND_COMPLETE = "soundComplete";
  static constexpr const char* IO_ERROR = "ioError";

  explicit Event(std::string type, bool bubbles = false, std::any data = {})
      : data(std::move(data)), _type(std::move(type)), _bubbles(bubbles) {}
  virtual ~Event() = default;

  const std::string& type() const { return _type; }
  bool bubbles() const { return _bubbles; }
  EventDispatcher* target() const { return _target; }
  EventDispatcher* currentTarget() const { return _currentTarget; }
  void stopPropagation() { _stopped = true; }
  // Both flags are needed: one ends the current dispatcher's list, the other keeps the event from
  // bubbling on.
  void stopImmediatePropagation() { _stopped = _stoppedNow = true; }
  bool isPropagationStopped() const { return _stopped; }

  // std::any_cast must name the exact stored type, so an int cannot be read as a double.
  std::any data;

 private:
  friend class EventDispatcher;
  std::string _type;
  bool _bubbles;
  // Set at the first dispatch only, so an event passed on again keeps its original target.
  EventDispatcher* _target = nullptr;
  EventDispatcher* _currentTarget = nullptr;
  bool _stopped = false;
  bool _stoppedNow = false;
};

}  // namespace engine
