/*
 * Lays a picture over a white 1024 by 582 cover and disposes of the whole panel on unload().
 */
#include "components/GrammarReference.hpp"

#include "engine/core/Trace.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Quad.hpp"
#include "utilities/Dispose.hpp"

namespace ebook {

GrammarReference::GrammarReference(engine::TexturePtr picture) {
  setName("GrammarReference");
  addChild(engine::Quad::create(1024, 582, 0xFFFFFF));
  if (picture) {
    auto image = engine::Image::create(picture);
    // A picture 1250 wide is scaled by 0.8 to 1000 and then starts at x = 12.
    if (image->width() > 1000) image->setScale(1000 / image->width());
    image->setX((1024 - image->width()) / 2);
    // A picture taller than the cover starts at the top edge instead of being centred.
    image->setY(image->height() <= 582 ? (582 - image->height()) / 2 : 0);
    addChild(image);
  }
}

void GrammarReference::unload() {
  if (isDisposed()) return;
  try {
    // shared_from_this() throws if no shared pointer owns the panel, so it stays inside the try.
    Dispose::sprite(std::static_pointer_cast<engine::DisplayObjectContainer>(shared_from_this()), true);
  } catch (...) {
    engine::trace(name(), ", unload error.");
  }
}

}  // namespace ebook
