#pragma once
// The colouring palette: a white panel with a thin black outline and rounded corners,
// holding the swatches in the order given.
#include <memory>
#include <vector>

#include "engine/display/Canvas.hpp"
#include "engine/display/DisplayObject.hpp"
#include "exercises/colour/ColorPaletteItem.hpp"

namespace ebook {

class ColorPalette : public engine::Sprite {
 public:
  ColorPalette(double x, double y, double width, double height);

  std::vector<ColorPaletteItemPtr> colors;
  ColorPaletteItem* currColor = nullptr;
  // Selects one swatch (every other loses its glow).
  void select(ColorPaletteItem& swatch);
  // The swatch of a number (from 1), or none.
  ColorPaletteItem* swatch(int id) const;

  void unload();
  std::string className() const override { return "ColorPalette"; }

 private:
  engine::CanvasPtr _panel;
};

using ColorPalettePtr = std::shared_ptr<ColorPalette>;

}  // namespace ebook
