/*
 * Scales a copy of a source's picture and puts a glow on it or takes it off. The glow's colour is
 * read back from the filter itself, so no field has to be kept in step.
 */
#include "exercises/drag/DragPictureObject.hpp"

#include "engine/display/Filter.hpp"
#include "utilities/Dispose.hpp"

namespace ebook {

DragPictureObject::DragPictureObject(const engine::TexturePtr& picture, int source, int copy, double scale)
    : engine::Image(picture), i(source), j(copy) {
  setName("dndp_drag_" + std::to_string(i) + "_" + std::to_string(j));
  setWidth(width() * scale);
  setHeight(height() * scale);
}

void DragPictureObject::addFilter(std::uint32_t color, double alpha, double blur) {
  removeFilter();
  setFilter(std::make_shared<engine::GlowFilter>(color, alpha, blur, 2, 0.5));
}

void DragPictureObject::removeFilter() { Dispose::filter(*this); }

std::optional<std::uint32_t> DragPictureObject::glowColor() const {
  // No filter, or one of another type, gives a null cast and so no colour.
  if (auto* glow = dynamic_cast<engine::GlowFilter*>(filter().get())) return glow->color;
  return std::nullopt;
}

}  // namespace ebook
