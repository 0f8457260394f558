/*
 * Switches a target picture between waiting (hidden, touch listener attached) and solved (shown,
 * listener detached). The listener has to be handed over before setSolved(false) can attach it
 * again, and unload clears the stored copy before the picture leaves its parent.
 */
#include "exercises/picturePlacing/C2CPEndObject.hpp"

#include "base/Guard.hpp"
#include "engine/core/Trace.hpp"
#include "engine/events/TouchEvent.hpp"

namespace ebook {

namespace {
constexpr const char* kKey = "c2cpEnd";
}

C2CPEndObject::C2CPEndObject(engine::TexturePtr texture, const C2CPObjectParams& params)
    : engine::Image(std::move(texture)), _id(params.id) {
  setName(QUALIFIED_NAME);
  setPosition(params.x, params.y);
  setWidth(width() * params.scale);
  setHeight(height() * params.scale);
}

void C2CPEndObject::setSolved(bool on) {
  _solved = on;
  if (on) {
    setAlpha(1);
    removeTouchListener();
  } else {
    setAlpha(0);
    // The argument is a copy, so the move inside addTouchListener puts the same listener back into
    // the field instead of emptying it.
    if (_listener) addTouchListener(_listener);
  }
}

void C2CPEndObject::addTouchListener(engine::Listener listener) {
  _listener = std::move(listener);
  addEventListener(engine::TouchEvent::TOUCH, kKey, _listener);
  setUseHandCursor(true);
  _listening = true;
}

void C2CPEndObject::removeTouchListener() {
  removeEventListener(engine::TouchEvent::TOUCH, kKey);
  setUseHandCursor(false);
  _listening = false;
}

void C2CPEndObject::unload() {
  guarded("C2CPEndObject unload", [&] {
    _listener = nullptr;
    removeFromParent(true);
  }, [&] {
    engine::trace(QUALIFIED_NAME, ", unload Error.");
  });
}

}  // namespace ebook
