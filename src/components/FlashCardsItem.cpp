/*
 * Stores the values of one card and renders them as a line of text, which the window traces when
 * the card becomes current.
 */
#include "components/FlashCardsItem.hpp"

namespace ebook {

FlashCardsItem::FlashCardsItem(std::string text, std::string unit, int num, int id, std::string sound, std::string image,
                               std::optional<std::string> video)
    : _text(std::move(text)),
      _unit(std::move(unit)),
      _num(num),
      _id(id),
      _sound(std::move(sound)),
      _image(std::move(image)),
      _video(std::move(video)) {}

std::string FlashCardsItem::info() const {
  // A card without a video prints "none", while an empty video path prints nothing after "video:
  // ".
  return "Text:" + _text + ", unit: " + _unit + ", num: " + std::to_string(_num) + ", id: " + std::to_string(_id) +
         ", sound: " + _sound + ", image: " + _image + ", video: " + (_video ? *_video : std::string("none"));
}

}  // namespace ebook
