/*
 * Runs a hover caption as a cycle driven by two touch listeners on the target. The first starts a
 * delayed call and takes itself off; that call shows the bubble and chains two tweens on the
 * juggler. The second stops whatever is pending, hides the bubble and puts the listeners back for
 * the next visit. Construction goes through create(), because the listeners need a weak pointer to
 * a finished object.
 */
#include "toolbar/core/ToolbarToolTip.hpp"

#include "engine/core/Runtime.hpp"
#include "toolbar/ToolbarMain.hpp"
#include "toolbar/core/ToolbarArt.hpp"

namespace ebook::toolbar {

ToolbarToolTip::ToolbarToolTip(engine::DisplayObject& target, const std::string& text, double scaleX, double scaleY,
                               const std::string& fontName, int fontSize, std::uint32_t colour, bool bold, double offsetX)
    : _target(&target) {
  setName("ToolbarToolTip");
  setTouchable(false);
  setVisible(false);
  setAlpha(0);
  const ToolbarArt* art = ToolbarMain::instance().art();
  _background = engine::Image::create(art ? art->picture(ToolbarArt::TOOLTIP) : nullptr);
  _background->setScaleX(scaleX);
  _background->setScaleY(scaleY);
  addChild(_background);
  engine::TextFormat f;
  f.font = fontName;
  f.size = fontSize;
  f.color = colour;
  f.bold = bold;
  _text = engine::TextField::create(_background->width(), _background->height() * 2 / 3, text, f);
  addChild(_text);
  double w = _background->width(), h = _background->height();
  // Coordinates are the target's own, so a target 40 wide with a bubble 100 wide and no offset
  // gives x = -30. A positive offsetX shifts the bubble left.
  setPosition((target.width() - w) / 2 - offsetX, -h - 5);
  // The address sets this tooltip's listener names apart from those of other live tooltips on the
  // same target.
  _key = "ToolbarToolTip." + std::to_string(reinterpret_cast<std::uintptr_t>(this));
}

std::shared_ptr<ToolbarToolTip> ToolbarToolTip::create(engine::DisplayObject& target, const std::string& text, double scaleX,
                                                       double scaleY, const std::string& fontName, int fontSize,
                                                       std::uint32_t colour, bool bold, double offsetX) {
  auto t = std::make_shared<ToolbarToolTip>(target, text, scaleX, scaleY, fontName, fontSize, colour, bold, offsetX);
  t->_targetWeak = target.weak_from_this();
  t->watch();
  return t;
}

ToolbarToolTip::~ToolbarToolTip() { stopAll(); }

void ToolbarToolTip::watch() {
  auto target = _targetWeak.lock();
  if (!target) return;
  // Held weakly, so the listeners stored on the target neither keep the tooltip alive nor reach it
  // after it is gone.
  std::weak_ptr<engine::DisplayObject> me = weak_from_this();
  target->addEventListener(engine::TouchEvent::TOUCH, _key + ".start", [me](engine::Event& e) {
    if (auto t = std::static_pointer_cast<ToolbarToolTip>(me.lock())) t->onStart(static_cast<engine::TouchEvent&>(e));
  });
  target->addEventListener(engine::TouchEvent::TOUCH, _key + ".leave", [me](engine::Event& e) {
    if (auto t = std::static_pointer_cast<ToolbarToolTip>(me.lock())) t->onLeave(static_cast<engine::TouchEvent&>(e));
  });
}

void ToolbarToolTip::setToolTip(const std::string& text) { _text->setText(text); }

void ToolbarToolTip::onStart(engine::TouchEvent& e) {
  auto target = _targetWeak.lock();
  if (!target || isDisposed() || e.pointerLeft() || !e.getTouch(target.get())) return;
  if (visible() || !target->visible()) return;
  // Without this, further touch events during the same hover would each start another delayed
  // call.
  target->removeEventListener(engine::TouchEvent::TOUCH, _key + ".start");
  auto* rt = engine::Runtime::current();
  if (!rt) return;
  _timer = rt->juggler().delayedCall([this] { showNow(); }, HOVER_SECONDS, self());
}

void ToolbarToolTip::showNow() {
  auto* rt = engine::Runtime::current();
  if (!rt || isDisposed()) return;
  _timer.reset();
  setVisible(true);
  setAlpha(0);
  auto me = self();
  // Counted from the start of the hover, the fade runs from 1.0 to 1.4 s, the hold to 2.6 s and
  // the fade out to 3.0 s.
  rt->juggler().tween(me, FADE_SECONDS, {{engine::Tween::Prop::Alpha, 1}}, engine::Transitions::LINEAR, 0, [this, me] {
    auto* r = engine::Runtime::current();
    if (!r) return;
    r->juggler().tween(me, FADE_SECONDS, {{engine::Tween::Prop::Alpha, 0}}, engine::Transitions::LINEAR, HOLD_SECONDS,
                       [this] { setVisible(false); });
  });
}

void ToolbarToolTip::stopAll() {
  if (_timer) _timer->cancel();
  _timer.reset();
  if (auto* rt = engine::Runtime::current()) rt->juggler().removeTweens(this);
}

void ToolbarToolTip::onLeave(engine::TouchEvent& e) {
  auto target = _targetWeak.lock();
  if (!target || isDisposed()) return;
  if (!e.pointerLeft() && e.getTouch(target.get())) return;
  // The tweens must go first, or they would keep changing the alpha reset below.
  stopAll();
  setVisible(false);
  setAlpha(0);
  watch();
}

}  // namespace ebook::toolbar
