/*
 * Builds a source for dragged words from a sized picture with a text field added after it, so the
 * text lies on top, and takes both apart again in unload.
 */
#include "exercises/drag/DragBaseObject.hpp"

#include "base/Guard.hpp"
#include "engine/core/Trace.hpp"
#include "utilities/Dispose.hpp"

namespace ebook {

DragBaseObject::DragBaseObject(int index, int copies, std::string text, const engine::TexturePtr& picture,
                               double pictureWidth, double pictureHeight, double textWidth, double textHeight,
                               const engine::TextFormat& format)
    : i(index), times(copies), _text(std::move(text)) {
  setName("dnd_drop_" + std::to_string(i));
  _picture = engine::Image::create(picture);
  _picture->setWidth(pictureWidth);
  _picture->setHeight(pictureHeight);
  addChild(_picture);
  _textField = engine::TextField::create(textWidth, textHeight, _text, format);
  _textField->setAutoScale(true);
  addChild(_textField);
}

// A second call returns at once, since the flag is set before any work. The local reference keeps
// the object alive while removeFromParent lets go of the parent's.
void DragBaseObject::unload() {
  if (_unloaded) return;
  _unloaded = true;
  auto keep = weak_from_this().lock();
  guarded("DragBaseObject unload", [&] {
    removeEventListeners();
    Dispose::image(_picture);
    if (_textField) _textField->removeFromParent(true);
    _picture.reset();
    _textField.reset();
    removeFromParent(false);
    dispose();
  }, [&] {
    engine::trace("Drag Base Object unload Error !!!!");
  });
}

}  // namespace ebook
