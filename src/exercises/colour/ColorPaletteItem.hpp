#pragma once
// One swatch of the colouring palette: the fill picture tinted with its colour under the
// border picture, stretched to its size. It glows in its own colour while selected.
#include <cstdint>
#include <memory>

#include "engine/display/DisplayObject.hpp"
#include "engine/display/Image.hpp"

namespace ebook {

class ColorPaletteItem : public engine::Sprite {
 public:
  // id: the swatch's number, its place in the palette from 1; code: 0xRRGGBB.
  ColorPaletteItem(int id, std::uint32_t code, const engine::TexturePtr& fill, const engine::TexturePtr& border,
                   double x, double y, double width, double height);

  int id;
  std::uint32_t code;
  bool selected() const { return _selected; }
  void setSelected(bool on);

  void unload();
  std::string className() const override { return "ColorPaletteItem"; }

 private:
  engine::ImagePtr _fill;
  engine::ImagePtr _border;
  bool _selected = false;
};

using ColorPaletteItemPtr = std::shared_ptr<ColorPaletteItem>;

}  // namespace ebook
