/*
 * Shows the state of an answer check as one frame of a stopped clip and attaches or detaches the
 * touch listener. setState() changes the picture only; setDisabled() goes through it and also
 * switches the listener, remembering the state to return to. After unload() the listener can no
 * longer be attached.
 */
#include "exercises/ExerciseCheckButton.hpp"

#include <exception>

#include "base/Guard.hpp"
#include "engine/core/Trace.hpp"

namespace ebook {

namespace {
constexpr const char* kListenerKey = "exerciseCheckButton";
}

ExerciseCheckButton::ExerciseCheckButton(std::vector<engine::TexturePtr> frames, int id, double x, double y, double scale,
                                         engine::Listener listener, std::string eventType, const std::string& startState,
                                         bool separateAnswersActive)
    : engine::FrameClip(std::move(frames), 12),
      _id(id),
      _listener(std::move(listener)),
      _eventType(std::move(eventType)),
      _separateAnswersActive(separateAnswersActive) {
  // The clip must not play on by itself, or it would leave the frame that setState() picked.
  setLoop(false);
  stop();
  setName("exercises.ExerciseCheckButton_" + std::to_string(_id));
  setPosition(x, y);
  setScale(scale);
  setState(startState);
  // Gives setDisabled(false) a state to return to even if setDisabled(true) was never called.
  _keptState = _state;
  if (_separateAnswersActive) addListener();
}

void ExerciseCheckButton::setState(const std::string& state) {
  int frame = -1;
  if (state == DISABLED)
    frame = 0;
  else if (state == ENABLED)
    frame = 1;
  else if (state == CORRECT)
    frame = 2;
  else if (state == WRONG)
    frame = 3;
  if (frame < 0) {
    engine::trace("CheckButton, state not found !!!");
    _state = UNKNOWN;
    setVisible(false);
    return;
  }
  _state = state;
  // With fewer than four frames the state still changes but the picture stays: with two frames,
  // "correct" asks for frame 2 and 2 < 2 fails.
  if (frame < numFrames()) setCurrentFrame(frame);
}

void ExerciseCheckButton::setDisabled(bool disabled) {
  if (disabled) {
    // Saved first, because setState() overwrites _state. A "correct" button goes to frame 0 here
    // and back to frame 2 on setDisabled(false).
    _keptState = _state;
    setState(DISABLED);
    removeListener();
  } else {
    setState(_keptState);
    addListener();
  }
}

void ExerciseCheckButton::addListener() {
  if (_unloaded) return;
  if (_listener) addEventListener(_eventType, kListenerKey, _listener);
  setUseHandCursor(true);
  _listening = true;
}

void ExerciseCheckButton::removeListener() {
  removeEventListener(_eventType, kListenerKey);
  setUseHandCursor(false);
  _listening = false;
}

void ExerciseCheckButton::setId(int id) {
  _id = id;
  setName("exercises.ExerciseCheckButton_" + std::to_string(_id));
}

void ExerciseCheckButton::unload() {
  if (_unloaded) return;
  _unloaded = true;
  // Leaving the parent may drop the last outside reference; this one keeps the button alive until
  // the function ends.
  auto keep = weak_from_this().lock();
  guarded("ExerciseCheckButton unload", [&] {
    removeListener();
    _listener = nullptr;
    // The frames are regions of the exercise's atlas, shared by all its buttons and
    // released with the atlas by the exercise's asset manager: the clip only lets go of
    // them, so no other button loses a frame it still shows.
    removeFromParent(false);
    dispose();
  }, [&] {
    engine::trace(name(), ", unload error");
  });
}

}  // namespace ebook
