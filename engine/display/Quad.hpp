#pragma once
#include <cstdint>

#include "engine/display/DisplayObject.hpp"

namespace engine {

// A filled rectangle of its own size, one colour (or four corner colours).
class Quad : public DisplayObject {
 public:
  Quad(double width, double height, std::uint32_t color = 0xFFFFFF);
  static std::shared_ptr<Quad> create(double width, double height, std::uint32_t color = 0xFFFFFF) {
    return std::make_shared<Quad>(width, height, color);
  }
  std::uint32_t color() const { return _colors[0]; }
  void setColor(std::uint32_t c);
  // Corners: 0 top left, 1 top right, 2 bottom left, 3 bottom right.
  void setVertexColor(int corner, std::uint32_t c);
  void setSize(double w, double h);
  double quadWidth() const { return _w; }
  double quadHeight() const { return _h; }
  Rect localBounds() const override { return {0, 0, _w, _h}; }
  std::optional<Rect> opaqueBounds() const override { return localBounds(); }
  void render(Painter& painter, const RenderState& state) override;
  std::string className() const override { return "Quad"; }

 private:
  double _w, _h;
  std::uint32_t _colors[4];
};

}  // namespace engine
