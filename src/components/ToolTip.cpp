#include "components/ToolTip.hpp"

#include "engine/display/Image.hpp"

namespace ebook {

ToolTip::ToolTip(const engine::DisplayObject& owner, engine::TexturePtr background, const std::string& text, double scaleX,
                 double scaleY, const std::string& font, double fontSize, std::uint32_t colour, bool bold)
    : _text(text) {
  setName("ToolTip");
  double w = 0, h = 0;
  if (background) {
    auto bg = engine::Image::create(background);
    bg->setScaleX(scaleX);
    bg->setScaleY(scaleY);
    w = bg->width();
    h = bg->height();
    addChild(bg);
  }
  engine::TextFormat f;
  f.font = font;
  f.size = fontSize;
  f.color = colour;
  f.bold = bold;
  _field = engine::TextField::create(w > 0 ? w : 100, h > 0 ? h * 2 / 3 : 30, text, f);
  _field->setAutoScale(true);
  addChild(_field);
  setPivotX((w > 0 ? w : 100) / 2);
  setPivotY(h);
  setPosition(owner.x() + owner.width() / 2, owner.y());
  setVisible(false);
  setAlpha(0);
  setTouchable(false);
}

void ToolTip::setToolTip(const std::string& text) {
  _text = text;
  _field->setText(text);
}

}  // namespace ebook
