/*
 * Draws the panel and keeps at most one swatch selected, with currColor pointing at it for the
 * exercise to read.
 */
#include "exercises/colour/ColorPalette.hpp"

#include "base/Guard.hpp"
#include "engine/core/Trace.hpp"

namespace ebook {

ColorPalette::ColorPalette(double x, double y, double width, double height) {
  setName("color_palette");
  setPosition(x, y);
  _panel = engine::Canvas::create();
  engine::Rect box(0, 0, width, height);
  _panel->fillRoundRect(box, 12, 0xFFFFFF);
  _panel->strokeRoundRect(box, 12, 1, 0x000000);
  addChild(_panel);
}

void ColorPalette::select(ColorPaletteItem& chosen) {
  // Clearing all first means that choosing the current swatch again leaves it selected.
  for (auto& c : colors) c->setSelected(false);
  chosen.setSelected(true);
  currColor = &chosen;
}

// Number 3 gives colors[2]; 0 or a number above the count gives null.
ColorPaletteItem* ColorPalette::swatch(int id) const {
  if (id < 1 || id > static_cast<int>(colors.size())) return nullptr;
  return colors[id - 1].get();
}

void ColorPalette::unload() {
  guarded("ColorPalette unload", [&] {
    // Points into the list below, so it is cleared before the swatches are released.
    currColor = nullptr;
    for (auto& c : colors) c->unload();
    colors.clear();
    if (_panel) _panel->removeFromParent(true);
    _panel.reset();
    removeFromParent(false);
    dispose();
  }, [&] {
    engine::trace(name(), ", unload error!");
  });
}

}  // namespace ebook
