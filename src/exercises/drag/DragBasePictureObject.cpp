/*
 * Places a source's picture at its spot, scales it from its natural size and makes it faint,
 * naming it by its number.
 */
#include "exercises/drag/DragBasePictureObject.hpp"

namespace ebook {

DragBasePictureObject::DragBasePictureObject(const engine::TexturePtr& picture, int number, int copies, double x, double y,
                                             double scale)
    : engine::Image(picture), i(number), times(copies) {
  setName("dndp_source_" + std::to_string(i));
  setPosition(x, y);
  setWidth(width() * scale);
  setHeight(height() * scale);
  setAlpha(ALPHA);
}

}  // namespace ebook
