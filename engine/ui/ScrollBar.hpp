#pragma once
// A vertical scroll bar: a track stretched along the bar, a thumb that slides on it and
// a step button at each end. The parts are any display objects the owner hands in (a
// themed picture or a plain quad); a part may be none. The thumb's length follows the
// share of the content in view, never shorter than the thumb's own length.
//
// Input: dragging the thumb moves the value; a tap on the track moves it one page
// towards the tap; a tap on a step button moves it one step. Input is ignored while
// the bar is not interactive. Every change of the value dispatches Event::CHANGE.
#include <memory>

#include "engine/display/DisplayObject.hpp"

namespace engine {

class TouchEvent;

class ScrollBar : public DisplayObjectContainer {
 public:
  ScrollBar(double thickness, double length, DisplayObjectPtr thumb, DisplayObjectPtr track,
            DisplayObjectPtr decrementButton = nullptr, DisplayObjectPtr incrementButton = nullptr);
  static std::shared_ptr<ScrollBar> create(double thickness, double length, DisplayObjectPtr thumb, DisplayObjectPtr track,
                                           DisplayObjectPtr decrementButton = nullptr,
                                           DisplayObjectPtr incrementButton = nullptr) {
    return std::make_shared<ScrollBar>(thickness, length, std::move(thumb), std::move(track), std::move(decrementButton),
                                       std::move(incrementButton));
  }

  double value() const { return _value; }
  // Clamped to minimum..maximum; CHANGE when it moves.
  void setValue(double v);
  double minimum() const { return _minimum; }
  double maximum() const { return _maximum; }
  // The value is clamped into the new range (CHANGE when that moves it).
  void setRange(double minimum, double maximum);
  // How much of the content is in view, in the value's units (sizes the thumb).
  double page() const { return _page; }
  void setPage(double page);
  double step() const { return _step; }
  void setStep(double step) { _step = step; }

  bool interactive() const { return _interactive; }
  void setInteractive(bool on) { _interactive = on; }

  double thickness() const { return _thickness; }
  double length() const { return _length; }
  void setLength(double length);

  const DisplayObjectPtr& thumb() const { return _thumb; }
  const DisplayObjectPtr& track() const { return _track; }
  const DisplayObjectPtr& decrementButton() const { return _decrement; }
  const DisplayObjectPtr& incrementButton() const { return _increment; }

  Rect localBounds() const override { return {0, 0, _thickness, _length}; }
  std::string className() const override { return "ScrollBar"; }
  std::string describe() const override;

 private:
  void layout();
  double trackTop() const;
  double trackLength() const;
  double thumbLength() const;
  void onTouch(TouchEvent& e);

  double _thickness, _length;
  DisplayObjectPtr _thumb, _track, _decrement, _increment;
  double _thumbMinLength = 0;
  double _minimum = 0, _maximum = 0, _value = 0, _page = 0, _step = 20;
  bool _interactive = true;
  int _dragId = -1;
  double _dragOffset = 0;  // from the thumb's top to the touch, along the bar
};

using ScrollBarPtr = std::shared_ptr<ScrollBar>;

}  // namespace engine
