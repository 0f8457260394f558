/*
 * Does the arithmetic for placing and transforming shapes in plain doubles; operations return new
 * values and leave their operands alone. Matrices are chained in the order they act on a point,
 * then applied to points or boxes, and inverted to go back. Rectangles run from top down, with y
 * as the top edge and y + height as the bottom.
 */
#pragma once
// Small value types of the 2D display list: points, rectangles and affine matrices.
#include <algorithm>
#include <cmath>

namespace engine {

constexpr double kPi = 3.14159265358979323846;

struct Point {
  double x = 0;
  double y = 0;
  Point() = default;
  Point(double px, double py) : x(px), y(py) {}
  // Compares the doubles exactly, so results that differ by a rounding error are unequal.
  bool operator==(const Point&) const = default;
  double length() const { return std::sqrt(x * x + y * y); }
  static double distance(const Point& a, const Point& b) { return Point(a.x - b.x, a.y - b.y).length(); }
};

struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
  Rect() = default;
  Rect(double px, double py, double w, double h) : x(px), y(py), width(w), height(h) {}
  bool operator==(const Rect&) const = default;
  double left() const { return x; }
  double top() const { return y; }
  double right() const { return x + width; }
  double bottom() const { return y + height; }
  bool isEmpty() const { return width <= 0 || height <= 0; }
  // Left and top edges are inside, right and bottom are not, so adjoining rectangles never both
  // claim a point: (0, 0, 10, 10) holds (0, 0) but not (10, 5).
  bool contains(double px, double py) const { return px >= x && py >= y && px < x + width && py < y + height; }
  bool contains(const Point& p) const { return contains(p.x, p.y); }
  // Empty rectangles count by their position: (0, 0, 0, 0) united with (10, 10, 5, 5) gives (0, 0,
  // 15, 15).
  Rect united(const Rect& o) const {
    double l = std::min(x, o.x), t = std::min(y, o.y);
    double r = std::max(right(), o.right()), b = std::max(bottom(), o.bottom());
    return {l, t, r - l, b - t};
  }
  Rect intersected(const Rect& o) const {
    double l = std::max(x, o.x), t = std::max(y, o.y);
    double r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
    // Rectangles that are apart or only touch give zero size instead of a negative one: (0, 0, 10,
    // 10) with (10, 0, 5, 5) gives (10, 0, 0, 0).
    if (r <= l || b <= t) return {l, t, 0, 0};
    return {l, t, r - l, b - t};
  }
};

// Affine 2D matrix: (x', y') = (a x + c y + tx, b x + d y + ty).
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Matrix identity() { return {}; }
  static Matrix translation(double x, double y) { Matrix m; m.tx = x; m.ty = y; return m; }
  static Matrix scaling(double sx, double sy) { Matrix m; m.a = sx; m.d = sy; return m; }

  // this then other: result maps p to other(this(p)).
  Matrix then(const Matrix& o) const {
    // Order matters: scaling by 2 then moving by 10 takes x = 3 to 16, while moving first takes it
    // to 26.
    Matrix r;
    r.a = a * o.a + b * o.c;
    r.b = a * o.b + b * o.d;
    r.c = c * o.a + d * o.c;
    r.d = c * o.b + d * o.d;
    r.tx = tx * o.a + ty * o.c + o.tx;
    r.ty = tx * o.b + ty * o.d + o.ty;
    return r;
  }
  Point apply(double x, double y) const { return {a * x + c * y + tx, b * x + d * y + ty}; }
  Point apply(const Point& p) const { return apply(p.x, p.y); }
  Matrix inverted() const {
    double det = a * d - b * c;
    // A matrix that flattens the plane has no inverse; the identity comes back, and the caller
    // cannot tell it from a real result.
    if (det == 0) return {};
    Matrix r;
    r.a = d / det;
    r.b = -b / det;
    r.c = -c / det;
    r.d = a / det;
    // The offset is undone in the inverse's own scale: with a = d = 2 and tx = 10, det is 4 and
    // the new tx is -5, so x = 16 returns to 8 - 5 = 3.
    r.tx = (c * ty - d * tx) / det;
    r.ty = (b * tx - a * ty) / det;
    return r;
  }
  // Axis-aligned bounds of a rectangle after this transform.
  Rect transformRect(const Rect& r) const {
    // All four corners are needed, since a rotation, skew or flip can make a different one the
    // extreme. Scaled by -1 in x, (0, 0, 10, 5) spans x from -10 to 0.
    Point p[4] = {apply(r.x, r.y), apply(r.right(), r.y), apply(r.x, r.bottom()), apply(r.right(), r.bottom())};
    double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
    for (auto& q : p) {
      l = std::min(l, q.x); t = std::min(t, q.y); rr = std::max(rr, q.x); bb = std::max(bb, q.y);
    }
    return {l, t, rr - l, bb - t};
  }
};

// Colours are 0xRRGGBB; alpha travels separately as 0..1.
struct Color {
  static unsigned char red(unsigned rgb) { return (rgb >> 16) & 0xFF; }
  static unsigned char green(unsigned rgb) { return (rgb >> 8) & 0xFF; }
  static unsigned char blue(unsigned rgb) { return rgb & 0xFF; }
};

}  // namespace engine
