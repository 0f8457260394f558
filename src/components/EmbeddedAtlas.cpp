#include "components/EmbeddedAtlas.hpp"

#include <algorithm>
#include <numeric>

namespace ebook {

namespace {
// Transparent pixels between regions, so a scaled region never shows its neighbour.
constexpr int kPadding = 2;
constexpr int kMaxWidth = 2048;
}  // namespace

void EmbeddedAtlas::add(const std::string& name, int width, int height, Paint paint) {
  _regions.push_back({name, std::max(1, width), std::max(1, height), std::move(paint)});
  _painted = false;
}

void EmbeddedAtlas::paint() {
  if (_painted) return;
  // Shelves, tallest regions first, as wide as the widest region or 1024.
  int width = 1024;
  for (const auto& r : _regions) width = std::max(width, std::min(kMaxWidth, r.width + 2 * kPadding));
  std::vector<std::size_t> order(_regions.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return _regions[a].height > _regions[b].height; });
  int x = kPadding, y = kPadding, shelf = 0;
  for (std::size_t i : order) {
    auto& r = _regions[i];
    if (x + r.width + kPadding > width && x > kPadding) {
      y += shelf + kPadding;
      x = kPadding;
      shelf = 0;
    }
    r.x = x;
    r.y = y;
    x += r.width + kPadding;
    shelf = std::max(shelf, r.height);
  }
  _width = width;
  _height = y + shelf + kPadding;
  _pixels = ArtPainter::blank(_width, _height);
  bool complete = true;
  for (auto& r : _regions) {
    if (!r.paint) continue;
    engine::PixelData own = ArtPainter::blank(r.width, r.height);
    ArtPainter painter(own);
    r.paint(painter, r.width, r.height);
    complete = complete && !painter.textMissed();
    for (int row = 0; row < r.height; ++row)
      std::copy_n(&own.rgba[static_cast<std::size_t>(row) * r.width * 4], static_cast<std::size_t>(r.width) * 4,
                  &_pixels.rgba[(static_cast<std::size_t>(r.y + row) * _width + r.x) * 4]);
  }
  // Painted without the text renderer, the pictures lack their words: they are painted
  // again next time rather than kept so.
  _painted = complete;
}

engine::TextureAtlasPtr EmbeddedAtlas::makeAtlas() {
  paint();
  auto texture = engine::Texture::fromPixels(_pixels);
  if (!texture) return nullptr;
  // The picture is shown, never hit-tested by its pixels: no CPU copy is kept with it.
  texture->setPixels(nullptr);
  auto atlas = engine::TextureAtlas::create(texture);
  for (const auto& r : _regions) atlas->addRegion(r.name, engine::Rect(r.x, r.y, r.width, r.height));
  return atlas;
}

void EmbeddedAtlas::addTo(engine::AssetManager& assets, const std::string& name) {
  if (auto atlas = makeAtlas()) assets.addTextureAtlas(name, atlas);
}

}  // namespace ebook
