/*
 * Builds a list row by sizing a text label to the row's picture and handing it to the base button.
 */
#include "components/FlashCardsScrollButton.hpp"

namespace ebook {

FlashCardsScrollButton::FlashCardsScrollButton(engine::TexturePtr picture, FlashCardsItemPtr card)
    : engine::Button(picture), item(std::move(card)) {
  setName("components.FlashCards.FlashCardsScrollButton");
  // The base class was given a copy of the pointer, so picture can still be read here; without one
  // the row falls back to 100 by 30.
  const double w = picture ? picture->width() : 100, h = picture ? picture->height() : 30;
  engine::TextFormat f;
  f.font = "Arial";
  f.size = 18;
  f.bold = true;
  f.hAlign = engine::HAlign::Left;
  f.vAlign = engine::VAlign::Center;
  // A little room at the left keeps the text off the list's edge.
  _label = engine::TextField::create(w - 12, h, item ? std::to_string(item->num()) + ". " + item->text() : "", f);
  _label->setAutoScale(true);
  // Touches must land on the row itself, not on its label.
  _label->setTouchable(false);
  setLabel(_label);
  setUseHandCursor(true);
}

void FlashCardsScrollButton::setLabelColor(std::uint32_t rgb) {
  if (_label) _label->setColor(rgb);
}

}  // namespace ebook
