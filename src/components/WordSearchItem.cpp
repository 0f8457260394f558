/*
 * Stores the fields of one vocabulary entry, taking the strings by value and moving them in, and
 * can print them all as one line.
 */
#include "components/WordSearchItem.hpp"

namespace ebook {

WordSearchItem::WordSearchItem(std::string word, std::string translation, std::string unit, int num, int part,
                               std::string pos, std::string definition, std::string example, std::string sound,
                               std::string image)
    : _word(std::move(word)),
      _translation(std::move(translation)),
      _unit(std::move(unit)),
      _num(num),
      _part(part),
      _pos(std::move(pos)),
      _definition(std::move(definition)),
      _example(std::move(example)),
      _sound(std::move(sound)),
      _image(std::move(image)) {}

// The label "id" stands before _num, the number within the lesson, so it need not be unique across
// lessons. Empty fields still print their label.
std::string WordSearchItem::data() const {
  return "Word:" + _word + ", translation: " + _translation + ", unit: " + _unit + ", id: " + std::to_string(_num) +
         ", part: " + std::to_string(_part) + ", pos: " + _pos + ", definition: " + _definition +
         ", example: " + _example + ", sound: " + _sound + ", image: " + _image;
}

}  // namespace ebook
