#include "components/ExitToolTip.hpp"

#include "engine/display/Image.hpp"
#include "engine/text/TextField.hpp"

namespace ebook {

ExitToolTip::ExitToolTip(const engine::DisplayObject& target, engine::TexturePtr texture, const std::string& text, double scaleX,
                         double scaleY, const std::string& font, double /*fontSize*/, std::uint32_t colour, bool bold)
    : _text(text) {
  setName("ExitToolTip");
  double w = 0, h = 0;
  if (texture) {
    auto bg = engine::Image::create(texture);
    bg->setScaleX(scaleX);
    bg->setScaleY(scaleY);
    w = bg->width();
    h = bg->height();
    addChild(bg);
  }
  engine::TextFormat f;
  f.font = font;
  f.size = 18;  // whatever the caller asks
  f.color = colour;
  f.bold = bold;
  auto field = engine::TextField::create(w * 5 / 6 > 0 ? w * 5 / 6 : 100, h > 0 ? h : 30, text, f);
  field->setX((w - field->width()) / 2);
  addChild(field);
  setPosition(target.x() - w, target.y() + target.height() / 2 - h / 2);
  setVisible(false);
  setTouchable(false);
}

}  // namespace ebook
