/*
 * A small two-digit stepper whose number lives in the text of its display and nowhere else. Both
 * arrow buttons call up() or down(), which read that text as a number, step it with a wrap and
 * write it back in two-digit form. Code that sets the text from outside therefore also sets the
 * value the next arrow press starts from.
 */
#include "toolbar/gadgets/TimerCounter.hpp"

#include <cstdlib>

#include "toolbar/ToolbarMain.hpp"
#include "toolbar/core/ToolbarArt.hpp"

namespace ebook::toolbar {

TimerCounter::TimerCounter(bool onRight) : _onRight(onRight) {
  setName("TimerCounter");
  engine::TextFormat f;
  f.font = "Arial";
  f.size = 60;
  f.color = 0x000000;
  f.bold = true;
  _display = engine::TextField::create(90, 70, "00", f);
  _display->setName("display");
  _display->setTouchable(false);
  const ToolbarArt* art = ToolbarMain::instance().art();
  _up = engine::Button::create(art ? art->picture(ToolbarArt::TIMER_UP) : nullptr);
  _up->setName("up");
  _down = engine::Button::create(art ? art->picture(ToolbarArt::TIMER_DOWN) : nullptr);
  _down->setName("down");
  double arrowsX = onRight ? 84 : 2, displayX = onRight ? 0 : 14;
  _display->setX(displayX);
  _up->setPosition(arrowsX, 2);
  _down->setPosition(arrowsX, 36);
  addChild(_display);
  addChild(_up);
  addChild(_down);
  // The event ends here, so a press on an arrow does not also reach listeners further up the
  // display tree.
  _up->addEventListener(engine::Event::TRIGGERED, "TimerCounter.up", [this](engine::Event& e) {
    e.stopPropagation();
    up();
  });
  _down->addEventListener(engine::Event::TRIGGERED, "TimerCounter.down", [this](engine::Event& e) {
    e.stopPropagation();
    down();
  });
}

// For example 7 gives "07", 42 stays "42" and 123 gives "12".
std::string TimerCounter::twoDigits(long long v) {
  std::string s = v < 10 ? "0" + std::to_string(v) : std::to_string(v);
  return s.substr(0, 2);
}

// Text that does not begin with a number reads as 0.
long long TimerCounter::value() const { return std::atoll(_display->text().c_str()); }

void TimerCounter::up() {
  long long v = value() + 1;
  if (v > maxValue) v = 0;
  setText(twoDigits(v));
}

void TimerCounter::down() {
  long long v = value() - 1;
  if (v < 0) v = maxValue;
  setText(twoDigits(v));
}

void TimerCounter::enableButtons(bool enabled) {
  _up->setEnabled(enabled);
  _down->setEnabled(enabled);
}

}  // namespace ebook::toolbar
