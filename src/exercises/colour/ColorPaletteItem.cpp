/*
 * Builds a swatch from two stacked pictures and switches its glow; a glow filter exists only while
 * the swatch is selected.
 */
#include "exercises/colour/ColorPaletteItem.hpp"

#include "base/Guard.hpp"
#include "engine/core/Trace.hpp"
#include "engine/display/Filter.hpp"
#include "utilities/Dispose.hpp"

namespace ebook {

ColorPaletteItem::ColorPaletteItem(int number, std::uint32_t colour, const engine::TexturePtr& fill,
                                   const engine::TexturePtr& border, double x, double y, double width, double height)
    : id(number), code(colour) {
  setName("color_palette_item_" + std::to_string(id));
  setPosition(x, y);
  _fill = engine::Image::create(fill);
  // Only the fill is tinted, so the border keeps the colours of its picture.
  _fill->setColor(code);
  _fill->setWidth(width);
  _fill->setHeight(height);
  addChild(_fill);
  _border = engine::Image::create(border);
  _border->setWidth(width);
  _border->setHeight(height);
  addChild(_border);
}

void ColorPaletteItem::setSelected(bool on) {
  _selected = on;
  // The old filter goes in both cases: switching off needs nothing more, and selecting twice
  // replaces the glow instead of leaving the earlier filter behind.
  Dispose::filter(*this);
  if (on) setFilter(std::make_shared<engine::GlowFilter>(code, 1, 15, 2, 0.5));
}

void ColorPaletteItem::unload() {
  guarded("ColorPaletteItem unload", [&] {
    // Listeners go first, so no touch reaches a swatch whose pictures are already gone.
    removeEventListeners();
    Dispose::filter(*this);
    Dispose::image(_fill);
    Dispose::image(_border);
    _fill.reset();
    _border.reset();
    removeFromParent(false);
    dispose();
  }, [&] {
    engine::trace(name(), ", unload error!");
  });
}

}  // namespace ebook
