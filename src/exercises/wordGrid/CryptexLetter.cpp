/*
 * Gives a letter cell a touch area whose highlight is switched by opacity, and a stored listener
 * that can be taken off and put back.
 */
#include "exercises/wordGrid/CryptexLetter.hpp"

#include "base/Guard.hpp"
#include "engine/core/Trace.hpp"
#include "engine/events/TouchEvent.hpp"

namespace ebook {

namespace {
// Adding and removing the listener must use the same key.
constexpr const char* kKey = "cryptexLetter";
}

CryptexLetter::CryptexLetter(engine::TexturePtr texture, int id, double x, double y, double /*width*/, double /*height*/)
    : engine::Image(std::move(texture)), _id(id) {
  setName(QUALIFIED_NAME);
  alignPivotCenter();
  setPosition(x, y);
  setClicked(false);
}

void CryptexLetter::setClicked(bool on) {
  _clicked = on;
  setAlpha(on ? 1 : 0);
}

// A null listener means the one stored by an earlier call is attached again; with none stored,
// nothing happens.
void CryptexLetter::addTouchListener(engine::Listener listener) {
  if (listener) _listener = std::move(listener);
  if (!_listener) return;
  addEventListener(engine::TouchEvent::TOUCH, kKey, _listener);
  setUseHandCursor(true);
  _listening = true;
}

void CryptexLetter::removeTouchListener() {
  removeEventListener(engine::TouchEvent::TOUCH, kKey);
  setUseHandCursor(false);
  _listening = false;
}

void CryptexLetter::unload() {
  guarded("CryptexLetter unload", [&] {
    _listener = nullptr;
    removeFromParent(true);
  }, [&] {
    engine::trace(QUALIFIED_NAME, ", unload Error");
  });
}

}  // namespace ebook
