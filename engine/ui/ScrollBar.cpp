/*
 * Maps a value within a range to a thumb position along the bar, and touches back to a value.
 * Value changes from code and from touches meet in setValue, which clamps, moves the parts through
 * layout and then dispatches CHANGE. Range, page and length setters rerun layout too, because the
 * thumb's size and place derive from them.
 */
#include "engine/ui/ScrollBar.hpp"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/events/TouchEvent.hpp"

namespace engine {

ScrollBar::ScrollBar(double thickness, double length, DisplayObjectPtr thumb, DisplayObjectPtr track,
                     DisplayObjectPtr decrementButton, DisplayObjectPtr incrementButton)
    : _thickness(thickness),
      _length(std::max(0.0, length)),
      _thumb(std::move(thumb)),
      _track(std::move(track)),
      _decrement(std::move(decrementButton)),
      _increment(std::move(incrementButton)) {
  setName("ScrollBar");
  // Read before the first layout(), which overwrites the thumb's height.
  if (_thumb) _thumbMinLength = _thumb->height();
  // Bottom to top: track, step buttons, thumb.
  for (const auto& part : {_track, _decrement, _increment, _thumb})
    if (part) addChild(part);
  // A touch on the bar's empty length counts as a touch on the track.
  hitTestHook = [this](const Point& p) { return localBounds().contains(p); };
  addEventListener(TouchEvent::TOUCH, [this](Event& e) { onTouch(static_cast<TouchEvent&>(e)); });
  layout();
}

void ScrollBar::setValue(double v) {
  double clamped = std::clamp(v, _minimum, std::max(_minimum, _maximum));
  // An unchanged value stays silent, which lets a listener write the value back without starting a
  // loop.
  if (clamped == _value) return;
  _value = clamped;
  layout();
  dispatchEventWith(Event::CHANGE);
}

void ScrollBar::setRange(double minimum, double maximum) {
  _minimum = minimum;
  _maximum = std::max(minimum, maximum);
  double clamped = std::clamp(_value, _minimum, _maximum);
  // Needed even when the value stays, since the thumb depends on the range. If the value must
  // move, setValue lays out again and dispatches CHANGE.
  layout();
  if (clamped != _value) setValue(clamped);
}

void ScrollBar::setPage(double page) {
  _page = std::max(0.0, page);
  layout();
}

void ScrollBar::setLength(double length) {
  _length = std::max(0.0, length);
  layout();
}

double ScrollBar::trackTop() const { return _decrement ? _decrement->height() : 0; }

double ScrollBar::trackLength() const {
  double ends = trackTop() + (_increment ? _increment->height() : 0);
  return std::max(0.0, _length - ends);
}

double ScrollBar::thumbLength() const {
  double track = trackLength();
  double range = _maximum - _minimum;
  // With a track of 200, a page of 100 and a range of 300, the thumb gets 200 * 100 / 400 = 50.
  // Without a range or a page it fills the track.
  double share = range > 0 && _page > 0 ? track * _page / (_page + range) : track;
  return std::min(track, std::max(_thumbMinLength, share));
}

void ScrollBar::layout() {
  double top = trackTop();
  double track = trackLength();
  if (_decrement) _decrement->setPosition(0, 0);
  if (_increment) _increment->setPosition(0, _length - _increment->height());
  if (_track) {
    _track->setPosition(0, top);
    _track->setWidth(_thickness);
    if (track > 0) _track->setHeight(track);
    _track->setVisible(track > 0);
  }
  if (_thumb) {
    double length = thumbLength();
    double range = _maximum - _minimum;
    double travel = std::max(0.0, track - length);
    double t = range > 0 ? (_value - _minimum) / range : 0;
    if (length > 0) _thumb->setHeight(length);
    // The thumb's top covers only the track left over by its own length: track 200, thumb 50 and a
    // value halfway through the range put it 75 below the track's top.
    _thumb->setPosition(0, top + travel * t);
  }
}

void ScrollBar::onTouch(TouchEvent& e) {
  if (!_interactive) {
    // Forgets the drag, so that it does not resume if the bar becomes interactive again mid-touch.
    _dragId = -1;
    return;
  }
  const Touch* touch = e.getTouch(this);
  if (!touch) return;
  Point p = touch->getLocation(this);
  double range = _maximum - _minimum;
  if (touch->phase == TouchPhase::Began) {
    if (_thumb && e.getTouch(_thumb.get())) {
      _dragId = touch->id;
      // Keeps the grabbed spot under the finger; without the offset the thumb's top would jump to
      // the touch.
      _dragOffset = p.y - _thumb->y();
    }
    return;
  }
  if (touch->phase == TouchPhase::Moved && touch->id == _dragId) {
    double travel = trackLength() - thumbLength();
    // Inverse of layout(): touch at 90, offset 10, track top 20, travel 150 and range 300 from 0
    // give (90 - 10 - 20) / 150 * 300 = 120. setValue clamps drags past the ends.
    if (travel > 0 && range > 0) setValue(_minimum + (p.y - _dragOffset - trackTop()) / travel * range);
    return;
  }
  if (touch->phase != TouchPhase::Ended) return;
  if (touch->id == _dragId) {
    _dragId = -1;
    return;
  }
  // Taps act on release. The buttons are tested first because they also lie inside localBounds().
  if (_decrement && e.getTouch(_decrement.get())) {
    setValue(_value - _step);
  } else if (_increment && e.getTouch(_increment.get())) {
    setValue(_value + _step);
  } else if (localBounds().contains(p)) {
    // A page towards the touch.
    double page = _page > 0 ? _page : _step;
    if (_thumb && p.y < _thumb->y())
      setValue(_value - page);
    else if (_thumb && p.y >= _thumb->y() + _thumb->height())
      setValue(_value + page);
  }
}

std::string ScrollBar::describe() const {
  std::ostringstream out;
  out << "value=" << _value << " range=" << _minimum << ".." << _maximum;
  return out.str();
}

}  // namespace engine
