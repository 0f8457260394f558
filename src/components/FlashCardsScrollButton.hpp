#pragma once
// A row of the flash cards list: the display list's plain picture button on a transparent
// picture, labelled with its card's number, ". " and text, and bound to its card.
#include <cstdint>
#include <memory>

#include "components/FlashCardsItem.hpp"
#include "engine/display/Button.hpp"
#include "engine/text/TextField.hpp"

namespace ebook {

class FlashCardsScrollButton : public engine::Button {
 public:
  FlashCardsScrollButton(engine::TexturePtr picture, FlashCardsItemPtr card);

  FlashCardsItemPtr item;

  const engine::TextFieldPtr& labelField() const { return _label; }
  void setLabelColor(std::uint32_t rgb);
  std::string className() const override { return "FlashCardsScrollButton"; }

 private:
  engine::TextFieldPtr _label;
};

using FlashCardsScrollButtonPtr = std::shared_ptr<FlashCardsScrollButton>;

}  // namespace ebook
