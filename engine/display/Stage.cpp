#include "engine/display/Stage.hpp"

namespace engine {

DisplayObject* Stage::hitTest(const Point& global) {
  if (!visible() || !touchable()) return nullptr;
  if (DisplayObject* hit = DisplayObjectContainer::hitTest(global)) return hit;
  return this;
}

}  // namespace engine
