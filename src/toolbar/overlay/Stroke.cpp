/*
 * Builds a freehand line as a list of coloured triangles while its points arrive, and hands that
 * list to the painter. Each new point adds a rectangle from the last point and a disc for the
 * join. Thickness and colour are worked into the triangles at once, so lineStyle has to come
 * before the points. The cost methods estimate the drawing work from the same triangles.
 */
#include "toolbar/overlay/Stroke.hpp"

#include <algorithm>
#include <cmath>

namespace ebook::toolbar {

Stroke::Stroke() {
  setName(NEW_NAME);
  setBlendMode(engine::BlendMode::Normal);
}

void Stroke::lineStyle(double thickness, std::uint32_t colour, double alpha) {
  _thickness = thickness;
  _colour = colour;
  _lineAlpha = alpha;
}

void Stroke::tri(const engine::Point& a, const engine::Point& b, const engine::Point& c) {
  for (const engine::Point* p : {&a, &b, &c})
    _vertices.push_back({static_cast<float>(p->x), static_cast<float>(p->y), _colour, 1.0f});
}

// Two triangles form a rectangle around the line. From (0, 0) to (10, 0) with thickness 4 it spans
// y -2 to 2. Equal points return early, as the length is a divisor.
void Stroke::addSegment(const engine::Point& a, const engine::Point& b) {
  double dx = b.x - a.x, dy = b.y - a.y, len = std::sqrt(dx * dx + dy * dy);
  if (len == 0) return;
  double hw = _thickness / 2, nx = -dy / len * hw, ny = dx / len * hw;
  engine::Point p1(a.x + nx, a.y + ny), p2(b.x + nx, b.y + ny), p3(b.x - nx, b.y - ny), p4(a.x - nx, a.y - ny);
  tri(p1, p2, p3);
  tri(p1, p3, p4);
}

// Round joins and ends.
void Stroke::addDisc(const engine::Point& c) {
  double r = _thickness / 2;
  // The number of slices grows with the radius: thickness 4 gives 6, 30 gives 15, and above 38 it
  // stays at 20.
  int n = std::clamp(static_cast<int>(std::ceil(r)), 6, 20);
  for (int i = 0; i < n; ++i) {
    double a0 = 2 * engine::kPi * i / n, a1 = 2 * engine::kPi * (i + 1) / n;
    tri(c, {c.x + r * std::cos(a0), c.y + r * std::sin(a0)}, {c.x + r * std::cos(a1), c.y + r * std::sin(a1)});
  }
}

void Stroke::moveTo(double x, double y) {
  _points.clear();
  _vertices.clear();
  _points.push_back({x, y});
}

void Stroke::lineTo(double x, double y) {
  engine::Point p(x, y);
  if (_points.empty()) {
    _points.push_back(p);
    return;
  }
  engine::Point last = _points.back();
  // Only the first point still lacks its disc here; later ones got theirs on arrival. A lone
  // moveTo therefore draws nothing.
  if (_points.size() == 1) addDisc(last);
  _points.push_back(p);
  addSegment(last, p);
  addDisc(p);
}

engine::Rect Stroke::localBounds() const {
  if (_points.empty()) return {};
  double l = _points[0].x, t = _points[0].y, r = l, b = t;
  for (const auto& p : _points) {
    l = std::min(l, p.x);
    t = std::min(t, p.y);
    r = std::max(r, p.x);
    b = std::max(b, p.y);
  }
  // Half the thickness is added on each side, because the points are the middle of the line.
  double h = _thickness / 2;
  return {l - h, t - h, r - l + _thickness, b - t + _thickness};
}

void Stroke::render(engine::Painter& painter, const engine::RenderState& state) {
  if (!_vertices.empty()) painter.drawTriangles(_vertices, state);
}

double Stroke::triangleCost(std::size_t triangle) const {
  if (3 * triangle + 2 >= _vertices.size()) return 0;
  const engine::ColorVertex* v = &_vertices[3 * triangle];
  const float l = std::min({v[0].x, v[1].x, v[2].x}), r = std::max({v[0].x, v[1].x, v[2].x});
  const float t = std::min({v[0].y, v[1].y, v[2].y}), b = std::max({v[0].y, v[1].y, v[2].y});
  // The area of the bounding box, each side plus 1: a 10 by 4 triangle costs 11 * 5 = 55. An index
  // past the end costs 0.
  return (static_cast<double>(r - l) + 1) * (static_cast<double>(b - t) + 1);
}

double Stroke::drawCost() const {
  double cost = 0;
  for (std::size_t i = 0; i < numTriangles(); ++i) cost += triangleCost(i);
  return cost;
}

std::string Stroke::describe() const { return std::to_string(_points.size()) + " points"; }

}  // namespace ebook::toolbar
