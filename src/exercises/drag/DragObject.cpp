/*
 * Builds a chip from a stretched picture with its word on top, and puts a glow on the picture or
 * takes it off. The picture exists until unload drops it, and the glow methods test for it first,
 * so a call after unload does nothing.
 */
#include "exercises/drag/DragObject.hpp"

#include "base/Guard.hpp"
#include "engine/core/Trace.hpp"
#include "engine/display/Filter.hpp"
#include "utilities/Dispose.hpp"
#include "utilities/Scale9Image.hpp"

namespace ebook {

DragObject::DragObject(int slot, int copy, std::string text, const engine::TexturePtr& picture, double pictureWidth,
                       double pictureHeight, double textWidth, double textHeight, const engine::TextFormat& format)
    : i(slot), j(copy), _text(std::move(text)) {
  setName("dnd_drag_" + std::to_string(i) + "_" + std::to_string(j));
  _picture = Scale9Image::create(picture, engine::Rect(12, 12, 2, 2));
  _picture->setWidth(pictureWidth);
  _picture->setHeight(pictureHeight);
  addChild(_picture);
  _textField = engine::TextField::create(textWidth, textHeight, _text, format);
  _textField->setAutoScale(true);
  addChild(_textField);
}

void DragObject::addFilter(std::uint32_t color, double alpha, double blur) {
  if (!_picture) return;
  removeFilter();
  _picture->setFilter(std::make_shared<engine::GlowFilter>(color, alpha, blur, 2, 0.5));
}

void DragObject::removeFilter() {
  if (_picture) Dispose::filter(*_picture);
}

bool DragObject::hasFilter() const { return _picture && _picture->filter(); }

void DragObject::unload() {
  if (_unloaded) return;
  _unloaded = true;
  // Holds the chip alive, if a shared pointer owns it: removeFromParent may drop the parent's
  // reference, and the lambda still calls dispose() on this object afterwards.
  auto keep = weak_from_this().lock();
  guarded("DragObject unload", [&] {
    removeEventListeners();
    removeFilter();
    // The children go before the chip itself leaves its parent.
    if (_picture) _picture->unload();
    if (_textField) _textField->removeFromParent(true);
    _picture.reset();
    _textField.reset();
    removeFromParent(false);
    dispose();
  }, [&] {
    engine::trace("Drag Object unload Error !!!!");
  });
}

}  // namespace ebook
