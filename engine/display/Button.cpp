/*
 * Turns touches into a pressed look and a "triggered" event. The pictures sit in an inner sprite,
 * so the pressed shrink and the disabled fade leave the button's own scale, position and alpha
 * alone. onTouch decides when a press begins and ends, and showState is the one place that writes
 * _isDown.
 */
#include "engine/display/Button.hpp"

#include "engine/display/Stage.hpp"
#include "engine/events/TouchEvent.hpp"

namespace engine {

Button::Button(TexturePtr upState, TexturePtr downState) : _up(std::move(upState)), _down(std::move(downState)) {
  _body = Image::create(_up);
  _contents = std::make_shared<Sprite>();
  _contents->addChild(_body);
  addChild(_contents);
  addEventListener(TouchEvent::TOUCH, "Button.onTouch", [this](Event& e) { onTouch(static_cast<TouchEvent&>(e)); });
}

void Button::setUpState(TexturePtr t) {
  _up = std::move(t);
  if (!_isDown || !_down) _body->setTexture(_up);
}

void Button::setDownState(TexturePtr t) {
  _down = std::move(t);
  if (_isDown && _down) _body->setTexture(_down);
}

void Button::setEnabled(bool on) {
  _enabled = on;
  _contents->setAlpha(on ? 1 : alphaWhenDisabled);
  // While disabled, onTouch returns at once and would miss the end of the touch, so the press is
  // lifted here.
  if (!on) showState(false);
}

void Button::setLabel(DisplayObjectPtr label) {
  if (_label) _contents->removeChild(_label.get());
  _label = std::move(label);
  if (_label) {
    Rect b = _label->getBounds(_label.get());
    _label->setPosition((_body->width() - b.width) / 2, (_body->height() - b.height) / 2);
    _contents->addChild(_label);
  }
}

void Button::showState(bool down) {
  _isDown = down;
  if (down && _down) {
    _body->setTexture(_down);
  } else {
    _body->setTexture(_up);
  }
  if (!_down) {
    double s = down ? scaleWhenDown : 1.0;
    _contents->setScale(s);
    // Scaling pulls towards the top left, so the contents move in by half of what they lose: at
    // 0.9 a body 200 wide shifts by 10 and stays centred.
    _contents->setPosition((1 - s) / 2 * _body->width(), (1 - s) / 2 * _body->height());
  }
}

void Button::onTouch(TouchEvent& e) {
  if (!_enabled) return;
  const Touch* t = e.getTouch(this);
  if (!t) {
    // The touch went to someone else (a list that scrolls): the press is over.
    if (_isDown) showState(false);
    return;
  }
  if (t->phase == TouchPhase::Began && !_isDown) {
    showState(true);
  } else if (t->phase == TouchPhase::Moved && _isDown) {
    // Leaving the button by a wide margin lifts it.
    Rect b = getBounds(stage());
    // In stage units. Only Began presses, so sliding back in does not press the button again.
    const double margin = 50;
    Rect outer(b.x - margin, b.y - margin, b.width + 2 * margin, b.height + 2 * margin);
    if (!outer.contains(t->globalX, t->globalY)) showState(false);
  } else if (t->phase == TouchPhase::Ended && _isDown) {
    showState(false);
    dispatchEventWith(Event::TRIGGERED, true);
  }
}

}  // namespace engine
