/*
 * Computes positions, sizes and time windows for page tables, as points or as the JSON arrays and
 * objects that records hold. The functions keep no state, and a count of zero or less gives an
 * empty list. The picture helpers build on one another, so the shape of a picture entry is set in
 * picture() and notPlaced().
 */
#include "unitTypes/records/Layout.hpp"

#include <algorithm>
#include <cmath>

namespace ebook::layout {

nlohmann::json picture(bool exists, double x, double y, const nlohmann::json& percent) {
  return {{"exists", exists}, {"x", x}, {"y", y}, {"percent", percent}};
}

// The scale passes through a double here, so a whole 1 is stored as a floating-point number,
// whereas an integer handed straight to picture() stays an integer.
nlohmann::json placed(double x, double y, double percent) { return picture(true, x, y, percent); }

nlohmann::json notPlaced() { return {{"exists", false}, {"x", 0}, {"y", 0}, {"percent", 0}}; }

nlohmann::json placement(const nlohmann::json& rubrik, const nlohmann::json& background) {
  return {{"x", 0}, {"y", 0}, {"rubrik", rubrik}, {"background", background}};
}

nlohmann::json placement(bool rubrik, bool background, double backgroundScale) {
  return placement(rubrik ? picture(true, kRubrikX, kRubrikY, 1) : notPlaced(),
                   background ? placed(kPictureX, kPictureY, backgroundScale) : notPlaced());
}

std::vector<engine::Point> row(int n, double y, double left, double right) {
  std::vector<engine::Point> out;
  // A single item takes the middle, which also avoids dividing by n - 1 = 0. With the default
  // ends, three items stand at x = 112, 512 and 912.
  for (int i = 0; i < n; ++i) out.push_back({n == 1 ? (left + right) / 2 : left + (right - left) * i / (n - 1), y});
  return out;
}

std::vector<engine::Point> column(int n, double x, double top, double bottom) {
  std::vector<engine::Point> out;
  for (int i = 0; i < n; ++i) out.push_back({x, n == 1 ? (top + bottom) / 2 : top + (bottom - top) * i / (n - 1)});
  return out;
}

// Five items in two columns over the default area give three rows of 472 by 160 cells; the last
// item (i = 4) is centred at 276, 480. A short last row fills from the left and is not centred.
std::vector<engine::Point> grid(int n, int columns, const engine::Rect& area) {
  std::vector<engine::Point> out;
  columns = std::max(1, columns);
  int rows = (n + columns - 1) / columns;
  double cw = area.width / columns, rh = area.height / std::max(1, rows);
  for (int i = 0; i < n; ++i)
    out.push_back({std::round(area.x + cw * (i % columns + 0.5)), std::round(area.y + rh * (i / columns + 0.5))});
  return out;
}

nlohmann::json pairs(const std::vector<engine::Point>& points) {
  nlohmann::json a = nlohmann::json::array();
  for (auto& p : points) a.push_back({p.x, p.y});
  return a;
}

nlohmann::json sizes(int n, double width, double height) { return repeat(n, {width, height}); }

nlohmann::json repeat(int n, const nlohmann::json& value) {
  nlohmann::json a = nlohmann::json::array();
  for (int i = 0; i < n; ++i) a.push_back(value);
  return a;
}

std::vector<int> sequence(int n, int first) {
  std::vector<int> out;
  for (int i = 0; i < n; ++i) out.push_back(first + i);
  return out;
}

// The step is length plus gap, so the defaults give [500, 2000], [2200, 3700], [3900, 5400].
nlohmann::json windows(int n, double start, double length, double gap) {
  nlohmann::json a = nlohmann::json::array();
  for (int i = 0; i < n; ++i) {
    double from = start + i * (length + gap);
    a.push_back({from, from + length});
  }
  return a;
}

}  // namespace ebook::layout
