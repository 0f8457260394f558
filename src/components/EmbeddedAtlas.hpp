#pragma once
// An atlas whose picture the program paints itself: named regions, each of a size and
// painted by a function, packed shelf by shelf into one picture. The pixels are painted
// once per process and kept; every `makeAtlas` gives a new texture atlas on them, which
// its owner releases like any loaded atlas.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "components/ArtPainter.hpp"
#include "engine/assets/AssetManager.hpp"
#include "engine/assets/TextureAtlas.hpp"

namespace ebook {

class EmbeddedAtlas {
 public:
  // Paints one region; the painter's pixels are the region's own (origin at its corner).
  using Paint = std::function<void(ArtPainter& painter, int width, int height)>;
  struct Region {
    std::string name;
    int width = 1, height = 1;
    Paint paint;
    int x = 0, y = 0;  // set by the packing
  };

  void add(const std::string& name, int width, int height, Paint paint);
  const std::vector<Region>& regions() const { return _regions; }
  // Packs and paints (on first use) and gives the atlas.
  engine::TextureAtlasPtr makeAtlas();
  // The atlas as an asset manager's loaded atlas named `name`; the manager's load then
  // completes on a later frame like a load from files.
  void addTo(engine::AssetManager& assets, const std::string& name);

  int pictureWidth() const { return _width; }
  int pictureHeight() const { return _height; }

 private:
  void paint();
  std::vector<Region> _regions;
  engine::PixelData _pixels;
  bool _painted = false;
  int _width = 0, _height = 0;
};

}  // namespace ebook
