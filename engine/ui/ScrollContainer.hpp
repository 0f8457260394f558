#pragma once
// A box that scrolls its content vertically. The content lies in a view cut to the
// box; a vertical scroll bar, when one is set, stands at the right edge for the whole
// height and is always shown, so the view is narrower than the box by its thickness.
// Nothing scrolls horizontally.
//
// Scrolling by the user: a touch that moves more than DRAG_THRESHOLD points up or down
// over the box drags the content, clamped to its ends (no overshoot, no throw); from
// that moment the touch belongs to the container, so the item it began on sees no tap.
// The scroll bar scrolls too. Both are off while verticalScrollEnabled is false.
//
// Scrolling by code: setVerticalScrollPosition moves at once; scrollToPosition animates
// on the runtime's animation clock (quadratic ease-out) and runs to its end whether or
// not user scrolling is switched off meanwhile; a drag by the user ends it.
//
// With a vertical layout the content's children are stacked in order, each `gap`
// points below the one before; without, they keep their own positions. The scroll
// range follows the content's height, checked every frame while on the stage.
// Event::SCROLL ("scroll") follows every change of the position.
#include <memory>

#include "engine/display/DisplayObject.hpp"
#include "engine/ui/ScrollBar.hpp"

namespace engine {

class TouchEvent;

class ScrollContainer : public DisplayObjectContainer {
 public:
  static constexpr const char* SCROLL = "scroll";
  static constexpr double DRAG_THRESHOLD = 6;

  ScrollContainer(double width, double height);
  ~ScrollContainer() override;

  double boxWidth() const { return _width; }
  double boxHeight() const { return _height; }
  void setSize(double width, double height);
  // The width the content is shown in (the box less the scroll bar).
  double viewWidth() const;

  // The scrolled content: what is added here scrolls.
  const std::shared_ptr<Sprite>& content() const { return _content; }
  DisplayObjectPtr addContent(DisplayObjectPtr child);
  // Index 0 is the bottom.
  DisplayObjectPtr addContentAt(DisplayObjectPtr child, int index);
  DisplayObjectPtr removeContent(const DisplayObject* child, bool dispose = false);
  int numContent() const { return _content->numChildren(); }

  bool verticalLayout() const { return _layout; }
  double layoutGap() const { return _gap; }
  void setVerticalLayout(bool on, double gap = 0);
  // Restacks the content (with a vertical layout) and refreshes the scroll range now.
  void refresh();
  double contentHeight() const { return _contentHeight; }

  double verticalScrollPosition() const { return _position; }
  // Clamped to 0..maxVerticalScrollPosition.
  void setVerticalScrollPosition(double position);
  double maxVerticalScrollPosition() const;
  bool verticalScrollEnabled() const { return _enabled; }
  void setVerticalScrollEnabled(bool on);

  // Animates to the position (clamped when it is reached) over the seconds; 0 moves at
  // once. Horizontal positions other than 0 do not exist here and are ignored.
  void scrollToPosition(double horizontal, double vertical, double seconds);
  bool isAnimating() const;
  bool isDragging() const { return _dragging; }
  void stopAnimation();

  const ScrollBarPtr& verticalScrollBar() const { return _bar; }
  // Places the bar at the right edge, as tall as the box; none removes it.
  void setVerticalScrollBar(ScrollBarPtr bar);

  void dispose() override;
  Rect localBounds() const override { return {0, 0, _width, _height}; }
  std::string className() const override { return "ScrollContainer"; }

 private:
  class Animation;
  void onTouch(TouchEvent& e);
  void applyPosition(double position, bool fromBar);
  void layoutChildren();
  void measure();

  double _width, _height;
  std::shared_ptr<Sprite> _view;
  std::shared_ptr<Sprite> _content;
  ScrollBarPtr _bar;
  bool _layout = false;
  double _gap = 0;
  double _contentHeight = 0;
  double _position = 0;
  bool _enabled = true;
  bool _dragging = false;
  int _touchId = -1;
  double _touchStartY = 0;
  double _positionAtTouch = 0;
  std::shared_ptr<Animation> _animation;
};

using ScrollContainerPtr = std::shared_ptr<ScrollContainer>;

}  // namespace engine
