/*
 * Builds a tooltip that stands over its owner's top edge and decides when it may show. The
 * constructor lays out the text and hands the base class a way to register touch handlers, either
 * on a navigation button's clip or on the owner itself. The two overrides then tell the base class
 * which object is touched and whether showing is allowed, and both check first that the owner
 * still exists.
 */
#include "components/ToolTip.hpp"

#include "controls/naviBar/NaviBarButton.hpp"
#include "engine/events/TouchEvent.hpp"

namespace ebook {

namespace {
engine::TextFormat formatOf(const std::string& font, double size, std::uint32_t colour, bool bold) {
  engine::TextFormat f;
  f.font = font;
  f.size = size;
  f.color = colour;
  f.bold = bold;
  f.hAlign = engine::HAlign::Center;
  f.vAlign = engine::VAlign::Center;
  return f;
}
}  // namespace

ToolTip::ToolTip(engine::DisplayObject& owner, engine::TexturePtr background, const std::string& text, double scaleX,
                 double scaleY, const std::string& font, double fontSize, std::uint32_t colour, bool bold)
    : TimedToolTip("ToolTip", std::move(background), text, scaleX, scaleY, formatOf(font, fontSize, colour, bold)),
      _owner(owner.weak_from_this()),
      _naviButton(dynamic_cast<NaviBarButton*>(&owner)) {
  double w = backgroundWidth() > 0 ? backgroundWidth() : 100;
  double h = backgroundHeight() > 0 ? backgroundHeight() : 30;
  placeText(0, 0, w, h * 2 / 3);
  // With the pivot at the bottom middle, the position below places that point: an owner at x 50
  // and 40 wide puts it at x 70.
  setPivotX(w / 2);
  setPivotY(h);
  setPosition(owner.x() + owner.width() / 2, owner.y());
  if (_naviButton) {
    NaviBarButton* b = _naviButton;
    follow([b](const std::string& key, engine::Listener fn) { b->addClipListener(key, std::move(fn)); });
  } else {
    follow([&owner](const std::string& key, engine::Listener fn) {
      owner.addEventListener(engine::TouchEvent::TOUCH, key, std::move(fn));
    });
  }
}

const engine::DisplayObject* ToolTip::touchTarget() const {
  auto owner = _owner.lock();
  if (!owner) return nullptr;
  if (_naviButton && _naviButton->button) return _naviButton->button.get();
  return owner.get();
}

bool ToolTip::buttonAllows() const {
  auto owner = _owner.lock();
  if (!owner || !owner->visible()) return false;
  // An owner that is no navigation button has no state to check, so being visible is enough.
  if (!_naviButton) return true;
  return _naviButton->clipVisible() && (_naviButton->is(ButtonState::Enabled) || _naviButton->is(ButtonState::Pressed));
}

}  // namespace ebook
