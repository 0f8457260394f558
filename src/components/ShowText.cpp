/*
 * Lays a picture over a white cover of 1024 by 582 points, shrinking it to the cover's width if it
 * is wider.
 */
#include "components/ShowText.hpp"

#include "engine/core/Trace.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Quad.hpp"
#include "utilities/Dispose.hpp"

namespace ebook {

namespace {
void placePicture(engine::Sprite& panel, const engine::TexturePtr& picture, double maxWidth) {
  if (!picture) return;
  auto image = engine::Image::create(picture);
  if (image->width() > maxWidth) {
    double k = maxWidth / image->width();
    image->setScale(k);
  }
  image->setX((1024 - image->width()) / 2);
  // An 800 by 400 picture stands at (112, 91); one 2048 by 1536 is halved to a height of 768 and
  // starts at the top.
  image->setY(image->height() <= 582 ? (582 - image->height()) / 2 : 0);
  panel.addChild(image);
}
}  // namespace

ShowText::ShowText(engine::TexturePtr picture) {
  setName("ShowText");
  addChild(engine::Quad::create(1024, 582, 0xFFFFFF));
  placePicture(*this, picture, 1024);
}

void ShowText::unload() {
  if (isDisposed()) return;
  try {
    Dispose::sprite(std::static_pointer_cast<engine::DisplayObjectContainer>(shared_from_this()), true);
  } catch (...) {
    engine::trace(name(), ", unload error.");
  }
}

}  // namespace ebook
