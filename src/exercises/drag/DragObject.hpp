#pragma once
// A copy (chip) of a slot's word: a nine-slice picture with the word in the normal
// colour. Chips never move; a placed chip is only hidden, so a word that goes back
// shows again on its slot's stack.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/display/DisplayObject.hpp"
#include "engine/text/TextField.hpp"

namespace ebook {

class Scale9Image;

class DragObject : public engine::Sprite {
 public:
  // The picture of the given size (its centre rectangle 2 by 2 at 12, 12); the word in
  // a box of text size at the chip's top-left corner.
  DragObject(int i, int j, std::string text, const engine::TexturePtr& picture, double pictureWidth, double pictureHeight,
             double textWidth, double textHeight, const engine::TextFormat& format);

  int i;  // the slot
  int j;  // the copy
  bool placed = false;
  const std::string& text() const { return _text; }
  const engine::TextFieldPtr& textField() const { return _textField; }
  const std::shared_ptr<Scale9Image>& picture() const { return _picture; }

  // A glow on the picture (replacing any), made at half resolution.
  void addFilter(std::uint32_t color, double alpha, double blur);
  void removeFilter();
  bool hasFilter() const;

  void unload();
  std::string className() const override { return "DragObject"; }

 private:
  std::string _text;
  std::shared_ptr<Scale9Image> _picture;
  engine::TextFieldPtr _textField;
  bool _unloaded = false;
};

using DragObjectPtr = std::shared_ptr<DragObject>;

}  // namespace ebook
