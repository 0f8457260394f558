/*
 * Scrolls a column of content by moving one sprite up or down inside a clipped view. Adding
 * children advances a recorded bottom edge, and the scroll range and the thumb's place are both
 * worked out from that edge. Drags and direct calls meet in setScrollValue, which clamps the
 * offset, moves the content and places the thumb. Once the pane is unloaded, adding, removing and
 * scrolling do nothing.
 */
#include "components/WordToolsScrollPane.hpp"

#include <algorithm>

#include "engine/core/Trace.hpp"
#include "utilities/Dispose.hpp"

namespace ebook {

WordToolsScrollPane::WordToolsScrollPane(double x, double y, double width, double height, bool verticalLayout,
                                         double verticalLayoutGap, std::uint32_t scrollbarColor,
                                         std::uint32_t scrollbarBGColor)
    : _width(width), _height(height), _layout(verticalLayout), _gap(verticalLayoutGap) {
  setName("components.WordToolsScrollPane");
  setPosition(x, y);
  _view = std::make_shared<engine::Sprite>();
  _view->setClipRect(engine::Rect(0, 0, viewWidth(), height));
  addChild(_view);
  // Drags in the empty part of the view scroll too.
  _hitArea = engine::Quad::create(viewWidth(), height, 0xFFFFFF);
  // Alpha hides the quad, not its visible flag, because it still has to receive touches.
  _hitArea->setAlpha(0);
  _view->addChild(_hitArea);
  _content = std::make_shared<engine::Sprite>();
  _view->addChild(_content);
  _track = engine::Quad::create(BAR_WIDTH, BAR_WIDTH, scrollbarBGColor);
  _track->setAlpha(0.2);
  _track->setPosition(viewWidth(), 0);
  _track->setHeight(height);
  addChild(_track);
  _thumb = engine::Quad::create(BAR_WIDTH, THUMB_HEIGHT, scrollbarColor);
  _thumb->setPosition(viewWidth(), 0);
  addChild(_thumb);
  addEventListener(engine::TouchEvent::TOUCH, "WordToolsScrollPane.drag", [this](engine::Event& e) {
    if (auto* t = dynamic_cast<engine::TouchEvent*>(&e)) onTouch(*t);
  });
}

void WordToolsScrollPane::addToContainer(engine::DisplayObjectPtr child) {
  if (!child || _unloaded) return;
  if (_layout) {
    // With a gap of 20, a first child 30 high stands at 0 and the next one at 50. The height is
    // read only here, so a child that grows later does not move the ones below it.
    double top = _content->numChildren() == 0 ? 0 : _contentBottom + _gap;
    child->setPosition(0, top);
    _contentBottom = top + child->height();
  } else {
    // Children keep their own y here, so one added higher up must not shrink the range.
    _contentBottom = std::max(_contentBottom, child->y() + child->height());
  }
  _content->addChild(std::move(child));
  updateBar();
}

void WordToolsScrollPane::removeContent() {
  if (_unloaded) return;
  _content->removeChildren(0, -1, false);
  _contentBottom = 0;
  setScrollValue(0);
}

const std::vector<engine::DisplayObjectPtr>& WordToolsScrollPane::content() const { return _content->children(); }
int WordToolsScrollPane::numContent() const { return _content->numChildren(); }

// Content reaching down to 800 in a pane 570 high gives 230; content that fits gives 0.
double WordToolsScrollPane::maxScrollValue() const { return std::max(0.0, _contentBottom - _height); }

void WordToolsScrollPane::setScrollValue(double value) {
  if (_unloaded) return;
  _scroll = std::clamp(value, 0.0, maxScrollValue());
  _content->setY(-_scroll);
  updateBar();
}

void WordToolsScrollPane::setIsScrollable(bool value) {
  _scrollable = value;
  _dragEnabled = value;
}

void WordToolsScrollPane::setScrollbarColor(std::uint32_t color) { _thumb->setColor(color); }
void WordToolsScrollPane::setScrollbarBGColor(std::uint32_t color) { _track->setColor(color); }

void WordToolsScrollPane::updateBar() {
  double max = maxScrollValue();
  double room = std::max(0.0, _height - THUMB_HEIGHT);
  // At height 570 the thumb has 520 points of room, so scrolling 115 of 230 puts it at 260. The
  // test avoids dividing by zero when everything fits.
  _thumb->setY(max > 0 ? room * (_scroll / max) : 0);
}

void WordToolsScrollPane::onTouch(engine::TouchEvent& e) {
  if (!_dragEnabled || _unloaded) return;
  const engine::Touch* t = e.getTouch(this, engine::TouchPhase::Moved);
  if (!t) return;
  double dy = t->globalY - t->previousGlobalY;
  // The drag follows the finger in the pane's own points.
  double scale = getTransformationMatrix(nullptr).d;
  // At a scale of 2, a finger moving 30 global points scrolls 15.
  if (scale > 0) dy /= scale;
  setScrollValue(_scroll - dy);
}

void WordToolsScrollPane::unload(bool disposeChildren) {
  if (_unloaded) return;
  _unloaded = true;
  // Holds the pane until its own removal below is finished.
  auto keep = self();
  try {
    removeEventListeners();
    Dispose::displayObj(_thumb);
    Dispose::displayObj(_track);
    Dispose::displayObj(_hitArea);
    // Takes the first child each time, so the loop ends only because each pass removes one.
    while (_content->numChildren() > 0) {
      engine::DisplayObjectPtr child = _content->getChildAt(0);
      if (disposeChildren) Dispose::dispose(child, true);
      // A child leaves the pane even when its release failed.
      if (child->parent() == _content.get()) _content->removeChild(child.get(), false);
    }
    Dispose::scroll(_view, false);
    Dispose::scroll(std::static_pointer_cast<engine::DisplayObjectContainer>(keep), false);
  } catch (...) {
    engine::trace(name(), ", unload error.");
  }
}

}  // namespace ebook
