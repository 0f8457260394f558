/*
 * Holds two independent looks of a start picture, the glow of a selection and the dimming of a
 * solved pair, together with the touch listener that goes away on solving. setSolved changes
 * neither glow nor selection, so a selected picture needs setClicked(false) before it is solved.
 */
#include "exercises/picturePlacing/C2CPStartObject.hpp"

#include "base/Guard.hpp"
#include "engine/core/Trace.hpp"
#include "engine/display/Filter.hpp"
#include "engine/events/TouchEvent.hpp"

namespace ebook {

namespace {
constexpr const char* kKey = "c2cpStart";
}

C2CPStartObject::C2CPStartObject(engine::TexturePtr texture, const C2CPObjectParams& params)
    : engine::Image(std::move(texture)), _id(params.id) {
  setName("exercises.picturePlacing.C2CPStartObject");
  setPosition(params.x, params.y);
  setWidth(width() * params.scale);
  setHeight(height() * params.scale);
}

void C2CPStartObject::showGlow(bool on) {
  if (on)
    setFilter(std::make_shared<engine::GlowFilter>(GLOW_COLOUR, 1.0, GLOW_BLUR));
  else if (filter()) {
    // The filter is disposed of while the picture still holds it, because after setFilter(nullptr)
    // filter() no longer leads to it. Switching off a glow that is not there does nothing.
    filter()->dispose();
    setFilter(nullptr);
  }
}

void C2CPStartObject::setClicked(bool on) {
  _clicked = on;
  showGlow(on);
}

void C2CPStartObject::setSolved(bool on) {
  _solved = on;
  if (on) {
    setAlpha(SOLVED_ALPHA);
    removeTouchListener();
  } else {
    setAlpha(1);
    if (_listener) addTouchListener(_listener);
  }
}

void C2CPStartObject::addTouchListener(engine::Listener listener) {
  _listener = std::move(listener);
  addEventListener(engine::TouchEvent::TOUCH, kKey, _listener);
  setUseHandCursor(true);
  _listening = true;
}

void C2CPStartObject::removeTouchListener() {
  removeEventListener(engine::TouchEvent::TOUCH, kKey);
  setUseHandCursor(false);
  _listening = false;
}

void C2CPStartObject::unload() {
  guarded("C2CPStartObject unload", [&] {
    _listener = nullptr;
    removeFromParent(true);
  }, [&] {
    engine::trace("Click to Click Picture Start Object unload Error !!!!");
  });
}

}  // namespace ebook
