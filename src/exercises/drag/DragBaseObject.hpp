#pragma once
// A slot of the word bank: the slot picture with the slot's word in grey. Its copies
// (chips) lie on top of it, so the grey word shows only once every copy is used.
#include <memory>
#include <string>

#include "engine/display/DisplayObject.hpp"
#include "engine/display/Image.hpp"
#include "engine/text/TextField.hpp"

namespace ebook {

class DragBaseObject : public engine::Sprite {
 public:
  // The picture is stretched to picture size; the word fills a box of text size at the
  // slot's top-left corner.
  DragBaseObject(int i, int times, std::string text, const engine::TexturePtr& picture, double pictureWidth,
                 double pictureHeight, double textWidth, double textHeight, const engine::TextFormat& format);

  int i;
  int times;
  const std::string& text() const { return _text; }
  const engine::TextFieldPtr& textField() const { return _textField; }
  const engine::ImagePtr& picture() const { return _picture; }

  // Releases its handlers, picture and text; safe to call again.
  void unload();
  std::string className() const override { return "DragBaseObject"; }

 private:
  std::string _text;
  engine::ImagePtr _picture;
  engine::TextFieldPtr _textField;
  bool _unloaded = false;
};

using DragBaseObjectPtr = std::shared_ptr<DragBaseObject>;

}  // namespace ebook
