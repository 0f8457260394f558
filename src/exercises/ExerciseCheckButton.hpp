#pragma once
// The four-frame check button beside an item of a checkable exercise. Only its state
// chooses the frame: "disabled" 0, "enabled" 1, "correct" 2, "wrong" 3.
#include <memory>
#include <string>
#include <vector>

#include "engine/display/FrameClip.hpp"
#include "engine/events/EventDispatcher.hpp"
#include "engine/events/TouchEvent.hpp"

namespace ebook {

class ExerciseCheckButton : public engine::FrameClip {
 public:
  static constexpr const char* DISABLED = "disabled";
  static constexpr const char* ENABLED = "enabled";
  static constexpr const char* CORRECT = "correct";
  static constexpr const char* WRONG = "wrong";
  static constexpr const char* UNKNOWN = "unknown";

  // frames: the four frames in state order; placed by its top-left corner and scaled
  // on both axes. With separateAnswersActive the listener is attached at once.
  ExerciseCheckButton(std::vector<engine::TexturePtr> frames, int id, double x, double y, double scale = 1,
                      engine::Listener listener = nullptr, std::string eventType = engine::TouchEvent::TOUCH,
                      const std::string& startState = DISABLED, bool separateAnswersActive = true);
  static std::shared_ptr<ExerciseCheckButton> create(std::vector<engine::TexturePtr> frames, int id, double x, double y,
                                                     double scale = 1, engine::Listener listener = nullptr,
                                                     std::string eventType = engine::TouchEvent::TOUCH,
                                                     const std::string& startState = DISABLED,
                                                     bool separateAnswersActive = true) {
    return std::make_shared<ExerciseCheckButton>(std::move(frames), id, x, y, scale, std::move(listener),
                                                 std::move(eventType), startState, separateAnswersActive);
  }

  const std::string& state() const { return _state; }
  // One of the four states; any other text hides the button and keeps "unknown".
  void setState(const std::string& state);
  int frameNo() const { return currentFrame(); }

  // true: keeps the current state, shows "disabled" and detaches the listener; false:
  // returns to the kept state and attaches the listener, whatever that state is.
  void setDisabled(bool disabled);
  // Attaching turns the hand cursor on, detaching off (also without a listener).
  void addListener();
  void removeListener();
  bool isListening() const { return _listening; }

  int id() const { return _id; }
  void setId(int id);
  bool separateAnswersActive() const { return _separateAnswersActive; }

  // Drops the listener and releases the clip; safe to call again.
  void unload();
  std::string className() const override { return "ExerciseCheckButton"; }

 private:
  int _id;
  std::string _state;
  std::string _keptState;
  engine::Listener _listener;
  std::string _eventType;
  bool _separateAnswersActive;
  bool _listening = false;
  bool _unloaded = false;
};

using ExerciseCheckButtonPtr = std::shared_ptr<ExerciseCheckButton>;

}  // namespace ebook
