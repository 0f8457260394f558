#pragma once
// One pencil, marker or eraser stroke: a line style (thickness, colour, alpha), a
// polyline in the coordinates of its canvas and a blend mode. It is drawn only into
// its canvas's render texture, never as a child of the display list. The shape is
// opaque in itself; its alpha is applied to the whole stroke when the canvas draws it,
// so a marker stroke that crosses itself keeps one even shade.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/display/DisplayObject.hpp"

namespace ebook::toolbar {

class Stroke : public engine::DisplayObject {
 public:
  static constexpr const char* NEW_NAME = "graphic";

  Stroke();
  static std::shared_ptr<Stroke> create() { return std::make_shared<Stroke>(); }

  void lineStyle(double thickness, std::uint32_t colour, double alpha);
  void moveTo(double x, double y);
  void lineTo(double x, double y);

  double thickness() const { return _thickness; }
  std::uint32_t colour() const { return _colour; }
  double lineAlpha() const { return _lineAlpha; }
  const std::vector<engine::Point>& points() const { return _points; }
  // "normal" or "erase".
  bool erases() const { return blendMode() == engine::BlendMode::Erase; }
  std::size_t numTriangles() const { return _vertices.size() / 3; }

  engine::Rect localBounds() const override;
  void render(engine::Painter& painter, const engine::RenderState& state) override;
  std::string className() const override { return "Stroke"; }
  std::string describe() const override;
  // The triangles, three vertices each, in drawing order.
  const std::vector<engine::ColorVertex>& vertices() const { return _vertices; }
  // What drawing a triangle costs, in square points the renderer walks: its box.
  double triangleCost(std::size_t triangle) const;
  // What a draw of the whole stroke costs: the sum over its triangles. A redraw budgets by it.
  double drawCost() const;

 private:
  void addSegment(const engine::Point& a, const engine::Point& b);
  void addDisc(const engine::Point& c);
  void tri(const engine::Point& a, const engine::Point& b, const engine::Point& c);
  double _thickness = 1;
  std::uint32_t _colour = 0;
  double _lineAlpha = 1;
  std::vector<engine::Point> _points;
  std::vector<engine::ColorVertex> _vertices;
};

using StrokePtr = std::shared_ptr<Stroke>;

}  // namespace ebook::toolbar
