// Reads arbitrary text as an atlas description over a small picture. Every region
// kept must lie inside the picture, as stored there; every other one is counted bad.
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "engine/assets/TextureAtlas.hpp"
#include "engine/io/Xml.hpp"

using namespace engine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static TexturePtr picture = Texture::fromColor(128, 64, 0xFF336699);
  auto doc = xml::parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz");
  if (!doc) return 0;
  pugi::xml_node root = doc->document_element();
  auto atlas = TextureAtlas::create(picture, root, "fuzz");
  std::size_t subTextures = 0;
  for (auto sub : root.children("SubTexture")) {
    (void)sub;
    ++subTextures;
  }
  if (atlas->numRegions() + atlas->numBadRegions() > subTextures) std::abort();
  for (const auto& t : atlas->getTextures()) {
    const Rect& r = t->region();  // in root pixels, as stored
    if (!(r.width > 0 && r.height > 0 && r.x >= 0 && r.y >= 0 && r.right() <= 128 && r.bottom() <= 64)) std::abort();
    if (!std::isfinite(t->width()) || !std::isfinite(t->height())) std::abort();
    float uv[8];
    t->texCoords(uv);
    for (float f : uv)
      if (!(f >= 0 && f <= 1)) std::abort();
  }
  atlas->dispose();
  return 0;
}
