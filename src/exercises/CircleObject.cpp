/*
 * Keeps the state of one circle mark and attaches or detaches its touch listener under a fixed
 * key.
 */
#include "exercises/CircleObject.hpp"

#include "engine/events/TouchEvent.hpp"

namespace ebook {

namespace {
constexpr const char* kListenerKey = "circleObject";
}

CircleObject::CircleObject(engine::TexturePtr texture, int id, bool answer)
    : engine::Image(std::move(texture)), _id(id), _answer(answer) {
  setName("circle_" + std::to_string(id));
}

void CircleObject::setClicked(bool clicked) {
  _clicked = clicked;
  // _solved is set but not cleared here: setClicked(false) on a found right mark resets _clicked
  // and leaves it solved.
  if (clicked && _answer) _solved = true;
}

void CircleObject::addListener(const engine::Listener& listener) {
  addEventListener(engine::TouchEvent::TOUCH, kListenerKey, listener);
  setUseHandCursor(true);
  _listening = true;
}

void CircleObject::removeListener() {
  removeEventListener(engine::TouchEvent::TOUCH, kListenerKey);
  setUseHandCursor(false);
  _listening = false;
}

}  // namespace ebook
