#pragma once
// One two-digit counter of the timer (minutes or seconds) with its up and down arrows.
// The arrows wrap at the counter's highest value: 59 up gives 00, 00 down gives 59.
#include <climits>
#include <memory>
#include <string>

#include "engine/display/Button.hpp"
#include "engine/text/TextField.hpp"

namespace ebook::toolbar {

class TimerCounter : public engine::Sprite {
 public:
  explicit TimerCounter(bool onRight);

  const std::string& text() const { return _display->text(); }
  void setText(const std::string& text) { _display->setText(text); }
  void enableButtons(bool enabled);
  void up();
  void down();
  int maxValue = INT_MAX;

  // A value in its two-digit form: a leading 0 below 10, cut to two characters.
  static std::string twoDigits(long long value);

  const std::shared_ptr<engine::Button>& upButton() const { return _up; }
  const std::shared_ptr<engine::Button>& downButton() const { return _down; }
  const std::shared_ptr<engine::TextField>& display() const { return _display; }
  bool onRight() const { return _onRight; }
  std::string className() const override { return "TimerCounter"; }

 private:
  long long value() const;
  bool _onRight;
  std::shared_ptr<engine::TextField> _display;
  std::shared_ptr<engine::Button> _up, _down;
};

}  // namespace ebook::toolbar
