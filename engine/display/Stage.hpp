#pragma once
#include <cstdint>

#include "engine/display/DisplayObject.hpp"

namespace engine {

// The root of the display list, in stage points (1024 by 768, or 2048 by 1536 on large
// screens). The runtime maps it onto the viewport.
class Stage : public DisplayObjectContainer {
 public:
  Stage(int width, int height) : _width(width), _height(height) {}
  int stageWidth() const { return _width; }
  int stageHeight() const { return _height; }
  void setStageSize(int w, int h);
  std::uint32_t color() const { return _color; }
  void setColor(std::uint32_t rgb);
  // What lies under a stage point; the stage itself when nothing else does.
  DisplayObject* hitTest(const Point& global) override;
  Rect localBounds() const override { return {0, 0, static_cast<double>(_width), static_cast<double>(_height)}; }
  std::string className() const override { return "Stage"; }

 private:
  int _width;
  int _height;
  std::uint32_t _color = 0x000000;
};

}  // namespace engine
