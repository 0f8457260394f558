/*
 * Shows a tip after a wait and fades it out again, driven by two touch listeners that follow()
 * attaches to the button. onArm() starts the wait, show() chains the two fades, and onLeave()
 * cancels everything and allows the next round. The _armed flag carries the state between them: it
 * drops when a wait starts and rises again only when no touch lies over the button.
 */
#include "components/TimedToolTip.hpp"

#include "engine/core/Runtime.hpp"
#include "engine/events/TouchEvent.hpp"

namespace ebook {

namespace {
constexpr const char* ARM_KEY = "toolTip.arm";
constexpr const char* LEAVE_KEY = "toolTip.leave";

// A touch of the event that lies over the object now.
bool touchOver(const engine::TouchEvent& e, const engine::DisplayObject* target) {
  if (!target || e.pointerLeft()) return false;
  for (const engine::Touch* t : e.getTouches(target))
    if (t->isTouching(target)) return true;
  return false;
}
}  // namespace

TimedToolTip::TimedToolTip(const std::string& name, engine::TexturePtr texture, const std::string& text, double scaleX,
                           double scaleY, const engine::TextFormat& format)
    : _text(text) {
  setName(name);
  if (texture) {
    _background = engine::Image::create(std::move(texture));
    _background->setScaleX(scaleX);
    _background->setScaleY(scaleY);
    addChild(_background);
  }
  _field = engine::TextField::create(1, 1, text, format);
  _field->setAutoScale(true);
  _field->setWordWrap(true);
  addChild(_field);
  setVisible(false);
  setAlpha(0);
  // The tip never takes the button's touches.
  setTouchable(false);
}

TimedToolTip::~TimedToolTip() {
  if (_delay) _delay->cancel();
}

void TimedToolTip::placeText(double x, double y, double width, double height) {
  _field->setPosition(x, y);
  // The box is kept at least 1 by 1, so a small background cannot give it a zero or negative size.
  _field->setBoxSize(std::max(1.0, width), std::max(1.0, height));
}

void TimedToolTip::setToolTip(const std::string& text) {
  _text = text;
  _field->setText(text);
}

void TimedToolTip::follow(const std::function<void(const std::string& key, engine::Listener fn)>& attach) {
  // Called while the tip is being made, before anything holds it: the handlers on the
  // button reach it through a token that dies with it.
  std::weak_ptr<int> alive = _alive;
  attach(ARM_KEY, [this, alive](engine::Event& e) {
    if (alive.lock()) onArm(e);
  });
  attach(LEAVE_KEY, [this, alive](engine::Event& e) {
    if (alive.lock()) onLeave(e);
  });
}

void TimedToolTip::onArm(engine::Event& ev) {
  auto& e = static_cast<engine::TouchEvent&>(ev);
  // Further touch events during the wait or after the tip has faded stop here, because _armed
  // stays false until onLeave() sets it.
  if (!_armed || visible() || isDisposed() || !_alive) return;
  if (!touchOver(e, touchTarget()) || !buttonAllows()) return;
  engine::Runtime* rt = engine::Runtime::current();
  if (!rt) return;
  _armed = false;
  std::weak_ptr<engine::DisplayObject> weak = weak_from_this();
  _delay = rt->juggler().delayedCall(
      [weak] {
        if (auto me = std::static_pointer_cast<TimedToolTip>(weak.lock())) me->show();
      },
      DELAY_SECONDS, shared_from_this());
}

void TimedToolTip::onLeave(engine::Event& ev) {
  if (isDisposed()) return;
  auto& e = static_cast<engine::TouchEvent&>(ev);
  if (touchOver(e, touchTarget())) return;
  hideNow();
  _armed = true;
}

void TimedToolTip::show() {
  _delay.reset();
  engine::Runtime* rt = engine::Runtime::current();
  // The button is asked again, since its answer may have changed during the one-second wait.
  if (!rt || isDisposed() || !buttonAllows()) return;
  setVisible(true);
  setAlpha(0);
  auto self = shared_from_this();
  rt->juggler().removeTweens(this);
  auto in = rt->juggler().tween(self, FADE_SECONDS, {{engine::Tween::Prop::Alpha, 1}});
  std::weak_ptr<engine::DisplayObject> weak = self;
  in->onComplete = [weak] {
    auto me = weak.lock();
    engine::Runtime* r = engine::Runtime::current();
    if (!me || !r) return;
    // The stay is the delay of this second tween. Counted from the first touch, the tip starts to
    // show at 1.0 s, is full at 1.4 s, starts to fade at 2.6 s and is hidden at about 3.0 s.
    r->juggler().tween(me, FADE_SECONDS, {{engine::Tween::Prop::Alpha, 0}}, engine::Transitions::LINEAR, STAY_SECONDS,
                       [weak] {
                         if (auto m = weak.lock()) m->setVisible(false);
                       });
  };
}

void TimedToolTip::hideNow() {
  if (_delay) _delay->cancel();
  _delay.reset();
  // Removing the tweens also drops a fade-out that is still waiting for its delay to pass.
  if (engine::Runtime* rt = engine::Runtime::current()) rt->juggler().removeTweens(this);
  setVisible(false);
  setAlpha(0);
}

void TimedToolTip::dispose() {
  if (isDisposed()) return;
  if (_delay) _delay->cancel();
  _delay.reset();
  // Dropping the token turns the listeners left on the button into no-ops, even while the tip
  // itself is still held somewhere.
  _alive.reset();
  engine::Sprite::dispose();
}

}  // namespace ebook
