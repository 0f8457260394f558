/*
 * Breaks each shape into coloured triangles as soon as it is asked for and hands the whole list to
 * the painter on render. The drawing methods all end in tri, the one place that adds vertices and
 * grows the bounds, so both stay in step until clear empties them. Lines are quads from segment
 * with discs at their points; rounded rectangles start as an outline that is then filled or
 * stroked.
 */
#include "engine/display/Canvas.hpp"

#include <cmath>

namespace engine {
namespace {
// One and a half segments per unit of radius, held between 8 and 64: radius 4 gives 8, radius 10
// gives 15, and from about 43 up it stays at 64.
int segmentsFor(double radius) { return std::clamp(static_cast<int>(std::ceil(radius * 1.5)), 8, 64); }
}  // namespace

void Canvas::clear() {
  // Clearing a canvas that is already empty asks for no new frame.
  if (!_vertices.empty()) markChanged();
  _vertices.clear();
  _hasBounds = false;
  _bounds = {};
}

void Canvas::tri(const Point& a, const Point& b, const Point& c, std::uint32_t color, float alpha) {
  markChanged();
  for (const Point* p : {&a, &b, &c}) {
    _vertices.push_back({static_cast<float>(p->x), static_cast<float>(p->y), color, alpha});
    Rect pr(p->x, p->y, 0, 0);
    _bounds = _hasBounds ? _bounds.united(pr) : pr;
    _hasBounds = true;
  }
}

void Canvas::disc(const Point& c, double r, std::uint32_t color, float alpha) {
  int n = segmentsFor(r);
  for (int i = 0; i < n; ++i) {
    double a0 = 2 * kPi * i / n, a1 = 2 * kPi * (i + 1) / n;
    tri(c, {c.x + r * std::cos(a0), c.y + r * std::sin(a0)}, {c.x + r * std::cos(a1), c.y + r * std::sin(a1)}, color, alpha);
  }
}

void Canvas::segment(const Point& a, const Point& b, double hw, std::uint32_t color, float alpha) {
  double dx = b.x - a.x, dy = b.y - a.y;
  double len = std::sqrt(dx * dx + dy * dy);
  // Two equal points have no direction, and dividing by the length would give NaN. drawPolyline
  // still puts a disc there, so a single point or a repeated one shows as a round dot.
  if (len == 0) return;
  // The line's normal, scaled to half the thickness: from (0,0) to (10,0) with hw 2 it is (0,2),
  // so the quad spans y -2 to 2.
  double nx = -dy / len * hw, ny = dx / len * hw;
  Point p1(a.x + nx, a.y + ny), p2(b.x + nx, b.y + ny), p3(b.x - nx, b.y - ny), p4(a.x - nx, a.y - ny);
  tri(p1, p2, p3, color, alpha);
  tri(p1, p3, p4, color, alpha);
}

void Canvas::drawPolyline(const std::vector<Point>& pts, double thickness, std::uint32_t color, double alpha) {
  if (pts.empty() || thickness <= 0) return;
  double hw = thickness / 2;
  auto a = static_cast<float>(alpha);
  for (std::size_t i = 0; i + 1 < pts.size(); ++i) segment(pts[i], pts[i + 1], hw, color, a);
  // Round caps and joins: a disc at every point.
  for (auto& p : pts) disc(p, hw, color, a);
}

void Canvas::fillRect(const Rect& r, std::uint32_t color, double alpha) {
  auto a = static_cast<float>(alpha);
  tri({r.x, r.y}, {r.right(), r.y}, {r.right(), r.bottom()}, color, a);
  tri({r.x, r.y}, {r.right(), r.bottom()}, {r.x, r.bottom()}, color, a);
}

void Canvas::strokeRect(const Rect& r, double t, std::uint32_t color, double alpha) {
  double h = t / 2;
  fillRect({r.x - h, r.y - h, r.width + t, t}, color, alpha);
  fillRect({r.x - h, r.bottom() - h, r.width + t, t}, color, alpha);
  // The side bars run between the top and bottom bars, so no corner is painted twice: for height
  // 50 and t 4 at y 0 the bars cover -2 to 2 and 48 to 52, the sides 2 to 48.
  fillRect({r.x - h, r.y + h, t, r.height - t}, color, alpha);
  fillRect({r.right() - h, r.y + h, t, r.height - t}, color, alpha);
}

std::vector<Point> Canvas::roundRectOutline(const Rect& r, double radius) const {
  // Half the shorter side is the most that fits before arcs would cross: a 100 by 40 rectangle
  // asked for radius 30 gets 20.
  radius = std::clamp(radius, 0.0, std::min(r.width, r.height) / 2);
  std::vector<Point> out;
  int n = std::max(2, segmentsFor(radius) / 4);
  struct Corner { double cx, cy, start; } corners[4] = {
      {r.right() - radius, r.y + radius, -kPi / 2},
      {r.right() - radius, r.bottom() - radius, 0},
      {r.x + radius, r.bottom() - radius, kPi / 2},
      {r.x + radius, r.y + radius, kPi},
  };
  // Corners go top right, bottom right, bottom left, top left, each a quarter turn with both ends
  // included. The straight sides come from joining one arc's last point to the next arc's first,
  // so this order must stay.
  for (auto& c : corners)
    for (int i = 0; i <= n; ++i) {
      double ang = c.start + (kPi / 2) * i / n;
      out.push_back({c.cx + radius * std::cos(ang), c.cy + radius * std::sin(ang)});
    }
  return out;
}

void Canvas::fillRoundRect(const Rect& r, double radius, std::uint32_t color, double alpha) {
  fillPolygon(roundRectOutline(r, radius), color, alpha);
}

void Canvas::strokeRoundRect(const Rect& r, double radius, double t, std::uint32_t color, double alpha) {
  auto pts = roundRectOutline(r, radius);
  // Repeating the first point makes the loop below draw the closing side too.
  pts.push_back(pts.front());
  auto a = static_cast<float>(alpha);
  for (std::size_t i = 0; i + 1 < pts.size(); ++i) segment(pts[i], pts[i + 1], t / 2, color, a);
  for (auto& p : pts) disc(p, t / 2, color, a);
}

void Canvas::fillCircle(const Point& c, double radius, std::uint32_t color, double alpha) {
  disc(c, radius, color, static_cast<float>(alpha));
}

void Canvas::strokeCircle(const Point& c, double radius, double t, std::uint32_t color, double alpha) {
  int n = segmentsFor(radius + t);
  // The stroke straddles the radius. A stroke thicker than the circle's diameter stops at the
  // centre: radius 3 with t 10 fills from 0 to 8.
  double ri = std::max(0.0, radius - t / 2), ro = radius + t / 2;
  auto a = static_cast<float>(alpha);
  for (int i = 0; i < n; ++i) {
    double a0 = 2 * kPi * i / n, a1 = 2 * kPi * (i + 1) / n;
    Point i0(c.x + ri * std::cos(a0), c.y + ri * std::sin(a0)), i1(c.x + ri * std::cos(a1), c.y + ri * std::sin(a1));
    Point o0(c.x + ro * std::cos(a0), c.y + ro * std::sin(a0)), o1(c.x + ro * std::cos(a1), c.y + ro * std::sin(a1));
    tri(i0, o0, o1, color, a);
    tri(i0, o1, i1, color, a);
  }
}

void Canvas::fillPolygon(const std::vector<Point>& pts, std::uint32_t color, double alpha) {
  if (pts.size() < 3) return;
  auto a = static_cast<float>(alpha);
  // A fan around the first point: five points give three triangles.
  for (std::size_t i = 1; i + 1 < pts.size(); ++i) tri(pts[0], pts[i], pts[i + 1], color, a);
}

Rect Canvas::localBounds() const { return _hasBounds ? _bounds : Rect(); }

void Canvas::render(Painter& painter, const RenderState& state) { painter.drawTriangles(_vertices, state); }

}  // namespace engine
