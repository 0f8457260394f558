#pragma once
// Stand-in for the exit button's tooltip: its picture with the text on it, standing
// left of the target, hidden. The reference tools bring the timed showing.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/assets/Texture.hpp"
#include "engine/display/DisplayObject.hpp"

namespace ebook {

class ExitToolTip : public engine::Sprite {
 public:
  ExitToolTip(const engine::DisplayObject& target, engine::TexturePtr texture, const std::string& text, double scaleX = 1,
              double scaleY = 1, const std::string& font = "Arial", double fontSize = 14, std::uint32_t colour = 0,
              bool bold = false);
  const std::string& text() const { return _text; }
  std::string className() const override { return "ExitToolTip"; }

 private:
  std::string _text;
};

}  // namespace ebook
