#pragma once
// A region of the colouring picture: one atlas picture laid over the background. It is
// hit only where its pixel mask is opaque (alpha above 10), whatever its own opacity,
// and not at all before the mask has arrived. Its first accepted colour is final.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/Texture.hpp"
#include "engine/display/Image.hpp"

namespace ebook {

class ColorPaletteItem;

class ColorObject : public engine::Image {
 public:
  // At (x, y), its natural size times scale, each rounded to a whole point.
  ColorObject(const engine::TexturePtr& picture, int i, double x, double y, double scale, std::vector<int> answer);

  int i;                    // the region's id
  std::vector<int> answer;  // swatch numbers (from 1) it accepts
  ColorPaletteItem* currColor = nullptr;
  bool occupied = false;
  bool solved = false;
  void setBitmapData(std::shared_ptr<engine::PixelData> mask) { _mask = std::move(mask); }
  bool hasMask() const { return _mask != nullptr; }
  // Tints the region with the swatch; solved when the swatch is among its answers.
  void colourWith(ColorPaletteItem& swatch);

  std::string className() const override { return "ColorObject"; }

 private:
  bool maskHit(const engine::Point& local) const;
  std::shared_ptr<engine::PixelData> _mask;
};

using ColorObjectPtr = std::shared_ptr<ColorObject>;

}  // namespace ebook
