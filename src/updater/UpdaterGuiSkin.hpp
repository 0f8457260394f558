#pragma once
// The backgrounds of the dialog's widgets: a texture stretched by its nine-slice grid to
// a size, or, when the alert atlas lacks it, a plain box of a colour so that the dialog
// stays usable.
#include <cstdint>

#include "engine/assets/Texture.hpp"
#include "engine/core/Geometry.hpp"
#include "engine/display/DisplayObject.hpp"

namespace ebook::updater {

class UpdaterGuiSkin {
 public:
  static engine::DisplayObjectPtr make(const engine::TexturePtr& texture, const engine::Rect& grid, double width,
                                       double height, std::uint32_t fallbackColor);
};

}  // namespace ebook::updater
