/*
 * Paints anti-aliased shapes, small icons and fitted text into an RGBA picture held in memory.
 * Filled shapes, circles and lines describe themselves as a function giving the share of a pixel
 * they cover, from 0 to 1; cover runs it over the pixels around the shape and hands each result to
 * blend, which mixes the colour in. The rounded outline and the text walk their own pixels and
 * call blend directly. Icons are composed of these shapes.
 */
#include "components/ArtPainter.hpp"

#include <algorithm>
#include <cmath>

#include "engine/text/StyledText.hpp"
#include "engine/text/TextLayout.hpp"

namespace ebook {

namespace {

double channel(std::uint32_t rgb, int shift) { return ((rgb >> shift) & 0xFF) / 255.0; }

// Signed distance from a point to a rounded rectangle (negative inside).
double roundRectDistance(double px, double py, const engine::Rect& r, double radius) {
  // The radius is held to half the shorter side. Symmetry lets one corner stand for all four: qx
  // and qy are offsets from that corner's arc centre. In a 20 by 10 rectangle with radius 4, the
  // middle gives qx -6 and qy -1, so the distance is -1 - 4 = -5, the way to the nearest long
  // edge.
  radius = std::clamp(radius, 0.0, std::min(r.width, r.height) / 2);
  double qx = std::fabs(px - (r.x + r.width / 2)) - (r.width / 2 - radius);
  double qy = std::fabs(py - (r.y + r.height / 2)) - (r.height / 2 - radius);
  const double ox = std::max(qx, 0.0), oy = std::max(qy, 0.0);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0) - radius;
}

double edgeCover(double distance) { return std::clamp(0.5 - distance, 0.0, 1.0); }

}  // namespace

engine::PixelData ArtPainter::blank(int width, int height) {
  engine::PixelData p;
  p.width = std::max(1, width);
  p.height = std::max(1, height);
  p.rgba.assign(static_cast<std::size_t>(p.width) * p.height * 4, 0);
  return p;
}

void ArtPainter::blend(int x, int y, std::uint32_t rgb, double alpha) {
  // Pixels outside the picture are dropped here, so callers such as text may pass positions beyond
  // its edges.
  if (alpha <= 0 || x < 0 || y < 0 || x >= _px.width || y >= _px.height) return;
  std::uint8_t* d = &_px.rgba[(static_cast<std::size_t>(y) * _px.width + x) * 4];
  if (alpha >= 1) {  // fully covered: the colour replaces what was there
    d[0] = static_cast<std::uint8_t>((rgb >> 16) & 0xFF);
    d[1] = static_cast<std::uint8_t>((rgb >> 8) & 0xFF);
    d[2] = static_cast<std::uint8_t>(rgb & 0xFF);
    d[3] = 255;
    return;
  }
  double da = d[3] / 255.0;
  // Colours are stored unmultiplied by alpha, hence the division by the new alpha below. Half
  // cover over a pixel of alpha 0.5 gives 0.5 + 0.5 * 0.5 = 0.75, and the new colour makes up 0.5
  // / 0.75, two thirds of the result.
  double oa = alpha + da * (1 - alpha);
  if (oa <= 0) return;
  const double src[3] = {channel(rgb, 16), channel(rgb, 8), channel(rgb, 0)};
  for (int i = 0; i < 3; ++i) {
    double v = (src[i] * alpha + (d[i] / 255.0) * da * (1 - alpha)) / oa;
    d[i] = static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
  }
  d[3] = static_cast<std::uint8_t>(std::lround(oa * 255));
}

template <class Coverage>
void ArtPainter::cover(const engine::Rect& bounds, std::uint32_t rgb, double alpha, Coverage coverage) {
  // The range is a pixel wider than the bounds, for the soft edge, and clipped to the picture.
  // Coverage is asked at pixel centres, so pixel 3 is sampled at 3.5.
  int x0 = std::max(0, static_cast<int>(std::floor(bounds.x)) - 1);
  int y0 = std::max(0, static_cast<int>(std::floor(bounds.y)) - 1);
  int x1 = std::min(_px.width, static_cast<int>(std::ceil(bounds.right())) + 1);
  int y1 = std::min(_px.height, static_cast<int>(std::ceil(bounds.bottom())) + 1);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) blend(x, y, rgb, alpha * coverage(x + 0.5, y + 0.5));
}

void ArtPainter::fillRect(const engine::Rect& r, std::uint32_t rgb, double alpha) {
  cover(r, rgb, alpha, [&](double x, double y) {
    // The pixel's overlap with the rectangle along each axis: with a left edge at 10.25, pixel 10
    // has its centre at 10.5 and gets 0.75. Edges on whole pixels stay sharp.
    double cx = std::clamp(std::min(x - r.x + 0.5, r.right() - x + 0.5), 0.0, 1.0);
    double cy = std::clamp(std::min(y - r.y + 0.5, r.bottom() - y + 0.5), 0.0, 1.0);
    return cx * cy;
  });
}

void ArtPainter::fillRoundRect(const engine::Rect& r, double radius, std::uint32_t rgb, double alpha) {
  const double rr = std::clamp(radius, 0.0, std::min(r.width, r.height) / 2);
  cover(r, rgb, alpha, [&](double x, double y) {
    // Away from the corners and a pixel inside the edges, a pixel is simply covered.
    const bool inX = x - r.x >= 1 && r.right() - x >= 1, inY = y - r.y >= 1 && r.bottom() - y >= 1;
    if (inX && inY && ((x - r.x >= rr && r.right() - x >= rr) || (y - r.y >= rr && r.bottom() - y >= rr))) return 1.0;
    return edgeCover(roundRectDistance(x, y, r, rr));
  });
}

void ArtPainter::fillRoundRectGradient(const engine::Rect& r, double radius, std::uint32_t top, std::uint32_t bottom,
                                       double alpha) {
  // Each row is painted on its own in the colour at its centre: for a height of 4 from y 0, t runs
  // 0.125, 0.375, 0.625, 0.875.
  for (int row = static_cast<int>(std::floor(r.y)); row < static_cast<int>(std::ceil(r.bottom())); ++row) {
    double t = std::clamp((row + 0.5 - r.y) / std::max(1.0, r.height), 0.0, 1.0);
    auto mixc = [&](int shift) {
      return static_cast<std::uint32_t>(std::lround(channel(top, shift) * 255 * (1 - t) + channel(bottom, shift) * 255 * t));
    };
    std::uint32_t c = (mixc(16) << 16) | (mixc(8) << 8) | mixc(0);
    engine::Rect band(r.x, row, r.width, 1);
    cover(band, c, alpha, [&](double x, double y) {
      // cover also visits the rows above and below the band; without this test they would be
      // painted again in this row's colour.
      if (y < row || y > row + 1) return 0.0;
      return edgeCover(roundRectDistance(x, y, r, radius));
    });
  }
}

void ArtPainter::strokeRoundRect(const engine::Rect& r, double radius, double thickness, std::uint32_t rgb, double alpha) {
  const double rr = std::clamp(radius, 0.0, std::min(r.width, r.height) / 2);
  // The outline is centred on the edge: with thickness 4 it reaches 2 pixels to either side.
  auto coverage = [&](double x, double y) { return edgeCover(std::fabs(roundRectDistance(x, y, r, rr)) - thickness / 2); };
  // Only the band along the edges is visited: the rows of the top and bottom bands whole,
  // the rows between them at their two ends.
  const double reach = rr + thickness + 1;
  const int x0 = std::max(0, static_cast<int>(std::floor(r.x - thickness)) - 1);
  const int x1 = std::min(_px.width, static_cast<int>(std::ceil(r.right() + thickness)) + 1);
  const int y0 = std::max(0, static_cast<int>(std::floor(r.y - thickness)) - 1);
  const int y1 = std::min(_px.height, static_cast<int>(std::ceil(r.bottom() + thickness)) + 1);
  const int top = std::min(y1, static_cast<int>(std::ceil(r.y + reach)));
  const int bottom = std::max(top, static_cast<int>(std::floor(r.bottom() - reach)));
  const int left = std::min(x1, static_cast<int>(std::ceil(r.x + thickness + 1)));
  const int right = std::max(left, static_cast<int>(std::floor(r.right() - thickness - 1)));
  for (int y = y0; y < y1; ++y) {
    const bool band = y < top || y >= bottom;
    for (int x = x0; x < x1; ++x) {
      if (!band && x >= left && x < right) {
        x = right - 1;
        continue;
      }
      blend(x, y, rgb, alpha * coverage(x + 0.5, y + 0.5));
    }
  }
}

void ArtPainter::fillCircle(double cx, double cy, double radius, std::uint32_t rgb, double alpha) {
  cover({cx - radius, cy - radius, 2 * radius, 2 * radius}, rgb, alpha,
        [&](double x, double y) { return edgeCover(std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy)) - radius); });
}

void ArtPainter::strokeCircle(double cx, double cy, double radius, double thickness, std::uint32_t rgb, double alpha) {
  // The bounds need the outer radius, as cover adds just one pixel: radius 10 and thickness 4
  // paint the ring from 8 to 12.
  double o = radius + thickness / 2;
  cover({cx - o, cy - o, 2 * o, 2 * o}, rgb, alpha,
        [&](double x, double y) { return edgeCover(std::fabs(std::hypot(x - cx, y - cy) - radius) - thickness / 2); });
}

void ArtPainter::line(double ax, double ay, double bx, double by, double width, std::uint32_t rgb, double alpha) {
  double dx = bx - ax, dy = by - ay, len2 = dx * dx + dy * dy;
  if (len2 <= 0) return;
  engine::Rect b(std::min(ax, bx) - width, std::min(ay, by) - width, std::fabs(dx) + 2 * width, std::fabs(dy) + 2 * width);
  cover(b, rgb, alpha, [&](double x, double y) {
    // t marks the nearest place on the segment, and clamping it rounds the ends. For a line from
    // (0, 0) to (10, 0) of width 4, the point (12, 0) gets t 1 and lies 2 away, right on the rim,
    // so its cover is half.
    double t = std::clamp(((x - ax) * dx + (y - ay) * dy) / len2, 0.0, 1.0);
    return edgeCover(std::hypot(x - (ax + t * dx), y - (ay + t * dy)) - width / 2);
  });
}

// Takes convex outlines with their points in either direction, since the sign of the area tells
// which side of the edges is inside. In a concave outline an inner point can lie beyond the line
// of some edge and would stay unpainted.
void ArtPainter::fillPolygon(const std::vector<engine::Point>& pts, std::uint32_t rgb, double alpha) {
  if (pts.size() < 3) return;
  double area = 0;
  engine::Rect b(pts[0].x, pts[0].y, 0, 0);
  for (std::size_t i = 0; i < pts.size(); ++i) {
    const auto& p = pts[i];
    const auto& q = pts[(i + 1) % pts.size()];
    area += p.x * q.y - q.x * p.y;
    b = b.united({p.x, p.y, 0, 0});
  }
  const double sign = area > 0 ? 1 : -1;
  cover(b, rgb, alpha, [&](double x, double y) {
    // Inside a convex polygon every edge's signed distance is negative; the largest one
    // says how far the point is from the nearest edge.
    double worst = -1e9;
    for (std::size_t i = 0; i < pts.size(); ++i) {
      const auto& p = pts[i];
      const auto& q = pts[(i + 1) % pts.size()];
      double ex = q.x - p.x, ey = q.y - p.y, len = std::hypot(ex, ey);
      if (len <= 0) continue;
      double d = -sign * ((x - p.x) * ey - (y - p.y) * ex) / len;
      worst = std::max(worst, -d);
    }
    return edgeCover(worst);
  });
}

bool ArtPainter::text(const std::string& text, const engine::Rect& box, const std::string& font, double size,
                      std::uint32_t rgb, bool bold, engine::HAlign h, engine::VAlign v) {
  if (text.empty() || box.isEmpty()) return false;
  engine::TextStyle style;
  style.font = font;
  style.size = size;
  style.color = rgb;
  style.bold = bold;
  engine::StyledText styled = engine::StyledText::plain(text, style);
  engine::TextLayout layout;
  engine::TextLayout::Options options;
  options.boxWidth = box.width;
  options.wordWrap = text.find('\n') != std::string::npos;
  // Shrinks by 8 percent at a time until the text fits both ways: size 20 tries 20, 18.4, about
  // 16.9 and so on, stopping before it drops under 6. If none fits, the last layout tried is used.
  for (double factor = 1; factor * size >= 6; factor *= 0.92) {
    options.sizeFactor = factor;
    layout.build(styled, options);
    if (layout.textWidth() <= box.width && layout.textHeight() <= box.height) break;
  }
  bool anyFont = false;
  for (const auto& piece : layout.pieces()) anyFont = anyFont || piece.font != nullptr;
  if (!anyFont) {
    // Set only for lack of a font; empty text or an empty box has returned earlier without it.
    _textMissed = true;
    return false;
  }
  layout.place(box.width, box.height, h, v);
  engine::Point origin;
  engine::PixelData glyphs = layout.rasterize({0, 0, box.width, box.height}, std::nullopt, std::nullopt, origin);
  if (glyphs.width <= 0 || glyphs.height <= 0) return false;
  const int ox = static_cast<int>(std::lround(box.x + origin.x));
  const int oy = static_cast<int>(std::lround(box.y + origin.y));
  for (int y = 0; y < glyphs.height; ++y)
    for (int x = 0; x < glyphs.width; ++x) {
      const std::uint8_t* s = &glyphs.rgba[(static_cast<std::size_t>(y) * glyphs.width + x) * 4];
      if (s[3] == 0) continue;
      blend(ox + x, oy + y, (std::uint32_t(s[0]) << 16) | (std::uint32_t(s[1]) << 8) | s[2], s[3] / 255.0);
    }
  return true;
}

void ArtPainter::speakerIcon(const engine::Rect& b, std::uint32_t rgb) {
  // All measures are tenths of the width, heights included, so the icon suits a square box.
  const double u = b.width / 10;
  fillRect({b.x + 1.5 * u, b.y + 3.8 * u, 1.8 * u, 2.4 * u}, rgb);
  fillPolygon({{b.x + 3.1 * u, b.y + 3.8 * u}, {b.x + 5.4 * u, b.y + 1.8 * u}, {b.x + 5.4 * u, b.y + 8.2 * u},
               {b.x + 3.1 * u, b.y + 6.2 * u}},
              rgb);
  // Two sound waves: arcs drawn as short thick strokes.
  for (int wave = 0; wave < 2; ++wave) {
    // The radii are 1.4 and 2.9 units, and each arc spans 0.75 radians, about 43 degrees, above
    // and below the axis.
    double r = (1.4 + 1.5 * wave) * u;
    double cx = b.x + 5.6 * u, cy = b.y + 5 * u;
    for (double a = -0.75; a < 0.75; a += 0.15)
      line(cx + r * std::cos(a), cy + r * std::sin(a), cx + r * std::cos(a + 0.15), cy + r * std::sin(a + 0.15), 0.7 * u, rgb);
  }
}

void ArtPainter::playIcon(const engine::Rect& b, std::uint32_t rgb) {
  fillPolygon({{b.x + b.width * 0.34, b.y + b.height * 0.24},
               {b.x + b.width * 0.78, b.y + b.height * 0.5},
               {b.x + b.width * 0.34, b.y + b.height * 0.76}},
              rgb);
}

void ArtPainter::crossIcon(const engine::Rect& b, double thickness, std::uint32_t rgb) {
  // The margin is 30 percent of the width on all four sides: in a box of 100 by 100 the strokes
  // run between 30 and 70.
  const double m = b.width * 0.3;
  line(b.x + m, b.y + m, b.right() - m, b.bottom() - m, thickness, rgb);
  line(b.right() - m, b.y + m, b.x + m, b.bottom() - m, thickness, rgb);
}

void ArtPainter::pictureIcon(const engine::Rect& b, std::uint32_t rgb) {
  const double u = b.width / 10;
  strokeRoundRect({b.x + 1.8 * u, b.y + 2.4 * u, 6.4 * u, 5.2 * u}, 0.6 * u, 0.8 * u, rgb);
  fillPolygon({{b.x + 2.4 * u, b.y + 7 * u}, {b.x + 4.4 * u, b.y + 4.4 * u}, {b.x + 6 * u, b.y + 7 * u}}, rgb);
  fillCircle(b.x + 6.3 * u, b.y + 4.2 * u, 0.8 * u, rgb);
}

void ArtPainter::arrowIcon(const engine::Rect& b, int direction, std::uint32_t rgb) {
  // A negative direction points left, zero and above right. With a width of 100, s is 22, so the
  // tip lies 24.2 from the centre and the back edge 15.4 on the other side.
  const double cx = b.x + b.width / 2, cy = b.y + b.height / 2, s = b.width * 0.22;
  if (direction < 0)
    fillPolygon({{cx + s * 0.7, cy - s * 1.2}, {cx + s * 0.7, cy + s * 1.2}, {cx - s * 1.1, cy}}, rgb);
  else
    fillPolygon({{cx - s * 0.7, cy - s * 1.2}, {cx + s * 1.1, cy}, {cx - s * 0.7, cy + s * 1.2}}, rgb);
}

}  // namespace ebook
