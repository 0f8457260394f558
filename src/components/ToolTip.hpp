#pragma once
// Stand-in for the tooltip of the navigation bar's buttons and the check button: its
// background picture and text, placed over the owner's top edge, hidden. The reference
// tools bring the timed showing on hover.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/assets/Texture.hpp"
#include "engine/display/DisplayObject.hpp"
#include "engine/text/TextField.hpp"

namespace ebook {

class ToolTip : public engine::Sprite {
 public:
  ToolTip(const engine::DisplayObject& owner, engine::TexturePtr background, const std::string& text, double scaleX = 1,
          double scaleY = 1, const std::string& font = "Arial", double fontSize = 14, std::uint32_t colour = 0x000000,
          bool bold = false);
  void setToolTip(const std::string& text);
  const std::string& toolTip() const { return _text; }
  std::string className() const override { return "ToolTip"; }

 private:
  std::string _text;
  engine::TextFieldPtr _field;
};

}  // namespace ebook
