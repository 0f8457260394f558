#pragma once
#include <cstdint>
#include <vector>

#include "engine/display/DisplayObject.hpp"

namespace engine {

// Vector drawing: thick polylines with round joins and caps, rectangles, rounded
// rectangles and circles, filled or outlined. Shapes are kept as triangles and drawn
// in the order they were added.
class Canvas : public DisplayObject {
 public:
  static std::shared_ptr<Canvas> create() { return std::make_shared<Canvas>(); }

  void clear();
  void drawPolyline(const std::vector<Point>& points, double thickness, std::uint32_t color, double alpha = 1);
  void fillRect(const Rect& r, std::uint32_t color, double alpha = 1);
  void strokeRect(const Rect& r, double thickness, std::uint32_t color, double alpha = 1);
  void fillRoundRect(const Rect& r, double radius, std::uint32_t color, double alpha = 1);
  void strokeRoundRect(const Rect& r, double radius, double thickness, std::uint32_t color, double alpha = 1);
  void fillCircle(const Point& centre, double radius, std::uint32_t color, double alpha = 1);
  void strokeCircle(const Point& centre, double radius, double thickness, std::uint32_t color, double alpha = 1);
  // A convex or star-shaped polygon, filled from its first point.
  void fillPolygon(const std::vector<Point>& points, std::uint32_t color, double alpha = 1);

  Rect localBounds() const override;
  void render(Painter& painter, const RenderState& state) override;
  std::string className() const override { return "Canvas"; }
  std::size_t numVertices() const { return _vertices.size(); }

 private:
  void tri(const Point& a, const Point& b, const Point& c, std::uint32_t color, float alpha);
  void disc(const Point& c, double r, std::uint32_t color, float alpha);
  void segment(const Point& a, const Point& b, double halfWidth, std::uint32_t color, float alpha);
  std::vector<Point> roundRectOutline(const Rect& r, double radius) const;
  std::vector<ColorVertex> _vertices;
  bool _hasBounds = false;
  Rect _bounds;
};

using CanvasPtr = std::shared_ptr<Canvas>;

}  // namespace engine
