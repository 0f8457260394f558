/*
 * Keeps the stage's size and colour, marking only real changes, and takes hits that no child
 * takes, unless hidden or untouchable.
 */
#include "engine/display/Stage.hpp"

namespace engine {

void Stage::setStageSize(int w, int h) {
  if (w == _width && h == _height) return;
  _width = w;
  _height = h;
  markChanged();
}

void Stage::setColor(std::uint32_t rgb) {
  if (rgb == _color) return;
  _color = rgb;
  markChanged();
}

DisplayObject* Stage::hitTest(const Point& global) {
  if (!visible() || !touchable()) return nullptr;
  if (DisplayObject* hit = DisplayObjectContainer::hitTest(global)) return hit;
  return this;
}

}  // namespace engine
