/*
 * Shows a tall content sprite through a clipped view and scrolls it by shifting the content
 * upwards. Code, drags, the animation and the bar set the position through applyPosition, which
 * clamps it, moves the content, updates the bar and dispatches SCROLL. The limit it clamps to
 * comes from measure(), so that runs after changes to content or size and again on ENTER_FRAME.
 * The bar and the container notify each other, and comparing values before acting keeps that from
 * looping.
 */
#include "engine/ui/ScrollContainer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animatable.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/events/TouchEvent.hpp"

namespace engine {

// The animated scroll: eases the position from where it was to the target.
class ScrollContainer::Animation : public Animatable {
 public:
  // The owner is held weakly, so an animation still in the juggler does not keep the container
  // alive.
  Animation(std::weak_ptr<ScrollContainer> owner, double from, double to, double seconds)
      : _owner(std::move(owner)), _from(from), _to(to), _seconds(seconds) {}
  void advanceTime(double seconds) override {
    if (_done) return;
    auto owner = _owner.lock();
    if (!owner || owner->isDisposed()) {
      _done = true;
      return;
    }
    _elapsed = std::min(_seconds, _elapsed + seconds);
    double t = _seconds > 0 ? _elapsed / _seconds : 1;
    // Fast start, slow end: at half the time t is 0.5 and eased is 0.75, so a scroll from 0 to 200
    // already stands at 150.
    double eased = 1 - (1 - t) * (1 - t);
    // Set before the position is applied, so a SCROLL listener called on the last step sees
    // isAnimating() as false.
    if (t >= 1) _done = true;
    owner->applyPosition(_from + (_to - _from) * eased, false);
  }
  bool isAnimationDone() const override { return _done; }
  void cancel() { _done = true; }

 private:
  std::weak_ptr<ScrollContainer> _owner;
  double _from, _to, _seconds;
  double _elapsed = 0;
  bool _done = false;
};

ScrollContainer::ScrollContainer(double width, double height) : _width(width), _height(height) {
  setName("ScrollContainer");
  _view = std::make_shared<Sprite>();
  _view->setName("viewPort");
  _content = std::make_shared<Sprite>();
  _content->setName("content");
  _view->addChild(_content);
  addChild(_view);
  _view->setClipRect(Rect(0, 0, viewWidth(), _height));
  // Empty parts of the view take touches too, so the content drags from anywhere.
  hitTestHook = [this](const Point& p) { return Rect(0, 0, viewWidth(), _height).contains(p); };
  addEventListener(TouchEvent::TOUCH, [this](Event& e) { onTouch(static_cast<TouchEvent&>(e)); });
  // Catches children that change size or move on their own, without going through addContent or
  // removeContent.
  addEventListener(Event::ENTER_FRAME, [this](Event&) { measure(); });
}

// The juggler may still hold the animation and others may hold the bar, whose listener captures a
// raw this; both ties are cut here.
ScrollContainer::~ScrollContainer() {
  if (_animation) _animation->cancel();
  if (_bar) _bar->removeEventListener(Event::CHANGE, "scrollContainer");
}

// The bar takes its thickness from the view: a width of 300 with a bar of 20 leaves 280.
double ScrollContainer::viewWidth() const { return std::max(0.0, _width - (_bar ? _bar->thickness() : 0)); }

void ScrollContainer::setSize(double width, double height) {
  _width = width;
  _height = height;
  _view->setClipRect(Rect(0, 0, viewWidth(), _height));
  if (_bar) {
    _bar->setPosition(viewWidth(), 0);
    _bar->setLength(_height);
  }
  refresh();
}

DisplayObjectPtr ScrollContainer::addContent(DisplayObjectPtr child) {
  auto added = _content->addChild(std::move(child));
  refresh();
  return added;
}

DisplayObjectPtr ScrollContainer::addContentAt(DisplayObjectPtr child, int index) {
  auto added = _content->addChildAt(std::move(child), std::clamp(index, 0, _content->numChildren()));
  refresh();
  return added;
}

DisplayObjectPtr ScrollContainer::removeContent(const DisplayObject* child, bool dispose) {
  auto removed = _content->removeChild(child, dispose);
  refresh();
  return removed;
}

void ScrollContainer::setVerticalLayout(bool on, double gap) {
  _layout = on;
  _gap = gap;
  refresh();
}

// Stacks the children from top to bottom in child order, overwriting their y. Does nothing while
// vertical layout is off, and switching it off leaves the children where they were.
void ScrollContainer::layoutChildren() {
  if (!_layout) return;
  double y = 0;
  for (const auto& child : _content->children()) {
    // Bounds in the content's own space, so the scroll offset does not enter. A child at y 0 whose
    // bounds start at -10 goes to y 60 when its row starts at 50.
    Rect b = child->getBounds(_content.get());
    // Its top edge goes to y, wherever its own origin lies.
    child->setY(child->y() + (y - b.y));
    y += b.height + _gap;
  }
}

void ScrollContainer::measure() {
  if (isDisposed()) return;
  layoutChildren();
  double height = 0;
  if (_content->numChildren() > 0) {
    // Measured from the content's own origin: the top of the first row is 0.
    Rect b = _content->getBounds(_content.get());
    height = std::max(0.0, b.bottom());
  }
  // Must be stored before the calls below, since maxVerticalScrollPosition() reads it.
  _contentHeight = height;
  if (_bar) {
    _bar->setPage(_height);
    // May clamp the bar's value and dispatch CHANGE, which brings the new position back through
    // the bar's listener before this call returns.
    _bar->setRange(0, maxVerticalScrollPosition());
  }
  // Pulls the position back when the content has shrunk: a height of 350 in a view of 200 allows
  // at most 150. If the bar's listener has already done so, nothing is left to do.
  if (_position > maxVerticalScrollPosition()) applyPosition(maxVerticalScrollPosition(), false);
}

void ScrollContainer::refresh() { measure(); }

double ScrollContainer::maxVerticalScrollPosition() const { return std::max(0.0, _contentHeight - _height); }

void ScrollContainer::setVerticalScrollPosition(double position) {
  measure();
  applyPosition(position, false);
}

void ScrollContainer::applyPosition(double position, bool fromBar) {
  double p = std::clamp(position, 0.0, maxVerticalScrollPosition());
  bool moved = p != _position;
  // Stored before the bar is updated: the bar's CHANGE handler then finds its value equal to the
  // position and does not call back in here.
  _position = p;
  _content->setY(-p);
  // The bar follows (its own change event tells its listeners).
  if (_bar && !fromBar && _bar->value() != p) _bar->setValue(p);
  if (moved) dispatchEventWith(SCROLL);
}

// Governs touch input only; the position can still be set from code while this is off.
void ScrollContainer::setVerticalScrollEnabled(bool on) {
  _enabled = on;
  if (_bar) _bar->setInteractive(on);
  if (!on) {
    _dragging = false;
    _touchId = -1;
  }
}

void ScrollContainer::scrollToPosition(double /*horizontal*/, double vertical, double seconds) {
  stopAnimation();
  measure();
  if (seconds <= 0) {
    applyPosition(vertical, false);
    return;
  }
  Runtime* rt = Runtime::current();
  if (!rt) {
    applyPosition(vertical, false);
    return;
  }
  auto self = std::static_pointer_cast<ScrollContainer>(shared_from_this());
  // The target is clamped up front so that the easing spans the real distance; aiming at 900 with
  // a limit of 300 would hit the end early and stand still for the remaining time. The container
  // must be owned by a shared_ptr here.
  _animation = std::make_shared<Animation>(self, _position, std::clamp(vertical, 0.0, maxVerticalScrollPosition()), seconds);
  rt->juggler().add(_animation);
}

bool ScrollContainer::isAnimating() const { return _animation && !_animation->isAnimationDone(); }

void ScrollContainer::stopAnimation() {
  if (_animation) _animation->cancel();
  _animation.reset();
}

void ScrollContainer::setVerticalScrollBar(ScrollBarPtr bar) {
  if (_bar) {
    // The name is the key for taking off this one listener; other listeners on the bar stay.
    _bar->removeEventListener(Event::CHANGE, "scrollContainer");
    _bar->removeFromParent();
  }
  _bar = std::move(bar);
  if (_bar) {
    _bar->setPosition(viewWidth(), 0);
    _bar->setLength(_height);
    _bar->setInteractive(_enabled);
    addChild(_bar);
    _bar->addEventListener(Event::CHANGE, "scrollContainer", [this](Event&) {
      if (_bar && _bar->value() != _position) applyPosition(_bar->value(), true);
    });
  }
  _view->setClipRect(Rect(0, 0, viewWidth(), _height));
  refresh();
}

void ScrollContainer::onTouch(TouchEvent& e) {
  if (_bar && e.getTouch(_bar.get())) return;  // the bar handles its own
  // While a touch is being followed only its id is looked up, so a second finger cannot take over
  // the drag; otherwise only a new touch counts.
  const Touch* touch = _touchId >= 0 ? e.getTouch(this, std::nullopt, _touchId) : e.getTouch(this, TouchPhase::Began);
  if (!touch) return;
  if (touch->phase == TouchPhase::Began) {
    if (!_enabled) return;
    measure();
    _touchId = touch->id;
    _touchStartY = touch->getLocation(this).y;
    _positionAtTouch = _position;
    _dragging = false;
    return;
  }
  if (touch->phase == TouchPhase::Moved) {
    if (!_enabled) return;
    double dy = touch->getLocation(this).y - _touchStartY;
    if (!_dragging) {
      // Small movements leave the content still, so a tap on a child does not scroll. Content that
      // fits the view never starts a drag.
      if (std::abs(dy) <= DRAG_THRESHOLD || maxVerticalScrollPosition() <= 0) return;
      _dragging = true;
      // Otherwise a running animation would keep overwriting the dragged position.
      stopAnimation();
      if (Runtime* rt = Runtime::current()) rt->claimTouch(touch->id, shared_from_this());
    }
    // Measured from the start of the touch, not from the last move, so clamping at an end builds
    // up no error: start position 100 and a finger 30 higher give 130.
    applyPosition(_positionAtTouch - dy, false);
    return;
  }
  if (touch->phase == TouchPhase::Ended) {
    _dragging = false;
    _touchId = -1;
  }
}

void ScrollContainer::dispose() {
  if (isDisposed()) return;
  // Cut before the base class disposes the children, so neither the animation nor the bar can call
  // into a disposed container. The check above makes a second call harmless.
  stopAnimation();
  if (_bar) _bar->removeEventListener(Event::CHANGE, "scrollContainer");
  DisplayObjectContainer::dispose();
}

}  // namespace engine
