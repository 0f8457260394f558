#pragma once
// Shared layout helpers for the page tables: where the content area's usual pieces go,
// and rows, columns and grids of item positions, so the tables hold few hand-placed
// numbers. Everything is in page points (the content area is 1024 by 582).
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Geometry.hpp"

namespace ebook::layout {

constexpr double kWidth = 1024;
constexpr double kHeight = 582;

// The instruction strip across the top and the page picture under it.
constexpr double kRubrikX = 62, kRubrikY = 10;
constexpr double kPictureX = 112, kPictureY = 76, kPictureWidth = 800, kPictureHeight = 440;
// The band under the strip where items stand.
inline engine::Rect itemArea() { return {40, 80, 944, 480}; }

// One of an exercise's two pictures, its instruction strip ("rubrik") or its page
// picture ("background"): whether it shows, its top-left corner and its scale. The
// scale is written as given, a whole 1 as 1.
nlohmann::json picture(bool exists, double x, double y, const nlohmann::json& percent);
// A picture shown at its corner and scale; and none: not shown, all zero.
nlohmann::json placed(double x, double y, double percent = 1);
nlohmann::json notPlaced();
// "x": 0, "y": 0 and the two pictures, as every exercise record starts.
nlohmann::json placement(const nlohmann::json& rubrik, const nlohmann::json& background);
// The usual one: the strip at the top (scale 1) and the page picture under it, where
// shown.
nlohmann::json placement(bool rubrik = true, bool background = true, double backgroundScale = 1);

// n centres evenly spread along a line, or over a grid filled row by row.
std::vector<engine::Point> row(int n, double y, double left = 112, double right = 912);
std::vector<engine::Point> column(int n, double x, double top = 120, double bottom = 520);
std::vector<engine::Point> grid(int n, int columns, const engine::Rect& area = itemArea());

// [[x, y], ...] and [[w, h], ...] as the setters take them.
nlohmann::json pairs(const std::vector<engine::Point>& points);
nlohmann::json sizes(int n, double width, double height);
nlohmann::json repeat(int n, const nlohmann::json& value);
// first, first + 1, ..., n numbers in all (1 to n by default).
std::vector<int> sequence(int n, int first = 1);
// n windows of the page audio, each `length` ms, one after another from `start`, as
// [[from, to], ...].
nlohmann::json windows(int n, double start = 500, double length = 1500, double gap = 200);

}  // namespace ebook::layout
