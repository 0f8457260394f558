/*
 * Places a picture region, tests touches against its pixel mask and records the swatch it was
 * coloured with.
 */
#include "exercises/colour/ColorObject.hpp"

#include <algorithm>
#include <cmath>

#include "exercises/colour/ColorPaletteItem.hpp"

namespace ebook {

ColorObject::ColorObject(const engine::TexturePtr& picture, int id, double x, double y, double scale,
                         std::vector<int> answers)
    : engine::Image(picture), i(id), answer(std::move(answers)) {
  setPosition(x, y);
  // A width of 101 at scale 0.5 gives 50.5, which rounds to 51.
  setWidth(std::round(width() * scale));
  setHeight(std::round(height() * scale));
  hitTestHook = [this](const engine::Point& local) { return maskHit(local); };
}

bool ColorObject::maskHit(const engine::Point& local) const {
  if (!_mask || !localBounds().contains(local)) return false;
  // Local points are the picture's own pixels; a trimmed region starts inside its frame.
  double ox = 0, oy = 0;
  if (texture() && texture()->frame()) {
    ox = texture()->frame()->x;
    oy = texture()->frame()->y;
  }
  // The frame offset turns a local point into a mask pixel: with a frame x of -5, local x 12.4
  // becomes 7.4 and reads column 7.
  int px = static_cast<int>(std::floor(local.x + ox));
  int py = static_cast<int>(std::floor(local.y + oy));
  return _mask->alphaAt(px, py) > 10;
}

void ColorObject::colourWith(ColorPaletteItem& swatch) {
  currColor = &swatch;
  setColor(swatch.code);
  occupied = true;
  // In the free mode a region can be occupied without being solved.
  solved = std::find(answer.begin(), answer.end(), swatch.id) != answer.end();
  setAlpha(1);
}

}  // namespace ebook
