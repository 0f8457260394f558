/*
 * Places the exit button's tooltip beside its target and hands the target's touch events to the
 * timed base class, which receives the text, texture and format. The target is held weakly, so the
 * tooltip does not keep the button alive.
 */
#include "components/ExitToolTip.hpp"

#include "engine/events/TouchEvent.hpp"

namespace ebook {

namespace {
engine::TextFormat formatOf(const std::string& font, std::uint32_t colour, bool bold) {
  engine::TextFormat f;
  f.font = font;
  f.size = ExitToolTip::FONT_SIZE;
  f.color = colour;
  f.bold = bold;
  f.hAlign = engine::HAlign::Center;
  f.vAlign = engine::VAlign::Center;
  return f;
}
}  // namespace

ExitToolTip::ExitToolTip(engine::DisplayObject& target, engine::TexturePtr texture, const std::string& text, double scaleX,
                         double scaleY, const std::string& font, double /*fontSize*/, std::uint32_t colour, bool bold)
    : TimedToolTip("ExitToolTip", std::move(texture), text, scaleX, scaleY, formatOf(font, colour, bold)),
      _target(target.weak_from_this()) {
  // A background without a size falls back to 100 by 30, so the text box and pivot stay usable.
  double w = backgroundWidth() > 0 ? backgroundWidth() : 100;
  double h = backgroundHeight() > 0 ? backgroundHeight() : 30;
  placeText(0, 0, w * 5 / 6, h);
  // The pivot is the middle of the right edge. For a 120 by 30 picture it is (120, 15), and the
  // text box is 100 wide; a button at (900, 10) with height 40 puts that point at (900, 30).
  setPivotX(w);
  setPivotY(h / 2);
  setPosition(target.x(), target.y() + target.height() / 2);
  follow([&target](const std::string& key, engine::Listener fn) {
    target.addEventListener(engine::TouchEvent::TOUCH, key, std::move(fn));
  });
}

}  // namespace ebook
