#pragma once
// Packs rectangles into one atlas picture, shelf by shelf (tallest first), and writes
// the atlas description that the asset manager reads: a TextureAtlas element with its
// imagePath and one SubTexture (name, x, y, width, height) per region, with a frame
// (frameX, frameY, frameWidth, frameHeight) for a region placed from a point inside it.
#include <string>
#include <vector>

namespace ebook {

struct PackedRegion {
  std::string name;
  int x = 0, y = 0, width = 0, height = 0;
  // The point of the region (in its own pixels) that stands where the picture is put;
  // above zero, the art left of and above it is drawn past that place.
  int originX = 0, originY = 0;
};

struct PackedAtlas {
  int width = 0;
  int height = 0;
  std::vector<PackedRegion> regions;  // in the order given
  // The regions did not fit in maxSide by maxSide: the atlas grew past it.
  bool oversized = false;
};

class AtlasPacker {
 public:
  static constexpr int kMaxSide = 4096;
  // Transparent pixels between regions, so filtering never bleeds a neighbour in.
  static constexpr int kPadding = 2;

  // Regions keep their names and sizes; only x and y are chosen. Sizes below 1 count as 1.
  static PackedAtlas pack(std::vector<PackedRegion> regions, int maxSide = kMaxSide, int padding = kPadding);
  static std::string atlasXml(const std::string& imagePath, const PackedAtlas& atlas);

 private:
  // Places the regions on shelves of the given width; returns the height used.
  static int shelve(std::vector<PackedRegion>& regions, const std::vector<std::size_t>& order, int width, int padding);
};

}  // namespace ebook
