#pragma once
// The tooltip of the top bar's exit button: its picture with the text ("Exit") in 18
// points over the left five sixths, standing left of the button with its right edge at
// the button's left edge, vertically centred on it, in the button's parent. It shows
// after the pointer has rested a second on the button.
#include <cstdint>
#include <memory>
#include <string>

#include "components/TimedToolTip.hpp"

namespace ebook {

class ExitToolTip : public TimedToolTip {
 public:
  static constexpr double FONT_SIZE = 18;

  // fontSize is accepted and not used: the text is always 18 points (shrunk to fit).
  ExitToolTip(engine::DisplayObject& target, engine::TexturePtr texture, const std::string& text, double scaleX = 1,
              double scaleY = 1, const std::string& font = "Arial", double fontSize = 14, std::uint32_t colour = 0,
              bool bold = false);
  std::string className() const override { return "ExitToolTip"; }

 protected:
  const engine::DisplayObject* touchTarget() const override { return _target.lock().get(); }

 private:
  std::weak_ptr<engine::DisplayObject> _target;
};

}  // namespace ebook
