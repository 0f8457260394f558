#pragma once
// The tooltip of a navigation bar button: its background picture (scaled by its own
// factors) with the text in the top two thirds, standing over the button's top edge,
// centred, as the button's own child. It shows after the pointer has rested a second
// on the button while the button is shown and "enabled" or "pressed".
#include <cstdint>
#include <memory>
#include <string>

#include "components/TimedToolTip.hpp"

namespace ebook {

class NaviBarButton;

class ToolTip : public TimedToolTip {
 public:
  // The owner is the button; a navigation bar button passes the touch handlers on to
  // its picture clip.
  ToolTip(engine::DisplayObject& owner, engine::TexturePtr background, const std::string& text, double scaleX = 1,
          double scaleY = 1, const std::string& font = "Arial", double fontSize = 14, std::uint32_t colour = 0x000000,
          bool bold = false);
  std::string className() const override { return "ToolTip"; }

 protected:
  bool buttonAllows() const override;
  const engine::DisplayObject* touchTarget() const override;

 private:
  std::weak_ptr<engine::DisplayObject> _owner;
  NaviBarButton* _naviButton = nullptr;
};

}  // namespace ebook
