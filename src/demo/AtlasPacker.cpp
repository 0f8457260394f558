/*
 * Lays rectangles out on shelves for one sheet picture and writes the XML that names where each
 * one lies. Packing tries several sheet widths on copies, then lays out the real regions once at
 * the width that gave the smallest picture. Sorting touches only a list of indices, so the regions
 * come back in the caller's order and can be matched by index. The XML step reads the positions
 * and final sizes that packing filled in, so it comes second.
 */
#include "demo/AtlasPacker.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <sstream>

#include <pugixml.hpp>

namespace ebook {

int AtlasPacker::shelve(std::vector<PackedRegion>& regions, const std::vector<std::size_t>& order, int width,
                        int padding) {
  int x = padding, y = padding, shelfHeight = 0;
  for (std::size_t i : order) {
    PackedRegion& r = regions[i];
    // x > padding means the shelf already holds something, so a region wider than the sheet is
    // still placed instead of opening empty shelves. At width 64 and padding 2, a second region 30
    // wide would start at 34, and 34 + 30 + 2 = 66 opens a new shelf.
    if (x > padding && x + r.width + padding > width) {
      y += shelfHeight + padding;
      x = padding;
      shelfHeight = 0;
    }
    r.x = x;
    r.y = y;
    x += r.width + padding;
    shelfHeight = std::max(shelfHeight, r.height);
  }
  return y + shelfHeight + padding;
}

PackedAtlas AtlasPacker::pack(std::vector<PackedRegion> regions, int maxSide, int padding) {
  PackedAtlas atlas;
  if (regions.empty()) return atlas;
  padding = std::max(0, padding);
  double area = 0;
  int widest = 1;
  for (auto& r : regions) {
    r.width = std::max(1, r.width);
    r.height = std::max(1, r.height);
    area += static_cast<double>(r.width + padding) * (r.height + padding);
    widest = std::max(widest, r.width + 2 * padding);
  }
  std::vector<std::size_t> order(regions.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    // Tallest first makes the first region of a shelf set its height. The stable sort leaves equal
    // sizes in the given order, so the same input gives the same layout.
    if (regions[a].height != regions[b].height) return regions[a].height > regions[b].height;
    return regions[a].width > regions[b].width;
  });

  // Widths from a square guess up to the limit; keep the smallest picture that fits.
  int start = std::max(widest, static_cast<int>(std::ceil(std::sqrt(area))));
  std::vector<int> widths;
  for (int w = 64; w < maxSide; w *= 2)
    if (w >= start) widths.push_back(w);
  widths.push_back(maxSide);

  long long bestArea = -1;
  // When nothing fits, grow past the limit into a square rather than one tall strip.
  int bestWidth = std::max(widest, start);
  for (int w : widths) {
    std::vector<PackedRegion> trial = regions;
    int h = shelve(trial, order, w, padding);
    if (h > maxSide || w > maxSide) continue;
    // Trim the width to what the shelves use.
    int used = 0;
    for (auto& r : trial) used = std::max(used, r.x + r.width + padding);
    long long a = static_cast<long long>(used) * h;
    // Strictly smaller, so of two equal areas the narrower sheet, tried first, wins.
    if (bestArea < 0 || a < bestArea) {
      bestArea = a;
      bestWidth = w;
    }
  }
  int height = shelve(regions, order, bestWidth, padding);
  int used = 0;
  for (auto& r : regions) used = std::max(used, r.x + r.width + padding);
  atlas.width = used;
  atlas.height = height;
  atlas.oversized = atlas.width > maxSide || atlas.height > maxSide;
  atlas.regions = std::move(regions);
  return atlas;
}

std::string AtlasPacker::atlasXml(const std::string& imagePath, const PackedAtlas& atlas) {
  pugi::xml_document doc;
  auto decl = doc.append_child(pugi::node_declaration);
  decl.append_attribute("version") = "1.0";
  decl.append_attribute("encoding") = "UTF-8";
  auto root = doc.append_child("TextureAtlas");
  root.append_attribute("imagePath") = imagePath.c_str();
  for (const auto& r : atlas.regions) {
    auto sub = root.append_child("SubTexture");
    sub.append_attribute("name") = r.name.c_str();
    sub.append_attribute("x") = r.x;
    sub.append_attribute("y") = r.y;
    sub.append_attribute("width") = r.width;
    sub.append_attribute("height") = r.height;
    if (r.originX > 0 || r.originY > 0) {
      // The frame starts at the origin, so the picture's own corner is that point and
      // the art before it is drawn left of and above the corner.
      sub.append_attribute("frameX") = r.originX;
      sub.append_attribute("frameY") = r.originY;
      // With a width of 100 and originX 20, the frame is 80 wide.
      sub.append_attribute("frameWidth") = r.width - r.originX;
      sub.append_attribute("frameHeight") = r.height - r.originY;
    }
  }
  std::ostringstream out;
  doc.save(out, "  ");
  return out.str();
}

}  // namespace ebook
