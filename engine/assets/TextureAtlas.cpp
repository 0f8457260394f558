/*
 * Cuts one texture into named sub-textures, following the SubTexture elements of an XML atlas or
 * direct calls. The constructor parses each element, asks regionProblem whether it fits the
 * picture, and either traces and counts it as bad or passes it to addRegion. addRegion makes the
 * same check for outside callers and then stores the sub-texture in a map sorted by name. Lookups
 * read only that map, and its order is what makes the prefix search work.
 */
#include "engine/assets/TextureAtlas.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "engine/core/Trace.hpp"

namespace engine {

TextureAtlas::TextureAtlas(TexturePtr texture, const pugi::xml_node& atlasElement, const std::string& what)
    : _texture(std::move(texture)) {
  // Tests the member, since the parameter has been moved from by now. Without a texture the atlas
  // stays empty.
  if (!atlasElement || !_texture) return;
  for (auto sub : atlasElement.children("SubTexture")) {
    // As stored in the picture: a rotated region's width and height are the turned ones.
    Rect stored(sub.attribute("x").as_double(), sub.attribute("y").as_double(), sub.attribute("width").as_double(),
                sub.attribute("height").as_double());
    std::optional<Rect> frame;
    // A frame needs both its width and its height; frameX or frameY alone is ignored, and either
    // one missing beside them reads as 0.
    if (sub.attribute("frameWidth") && sub.attribute("frameHeight")) {
      frame = Rect(sub.attribute("frameX").as_double(), sub.attribute("frameY").as_double(),
                   sub.attribute("frameWidth").as_double(), sub.attribute("frameHeight").as_double());
    }
    const std::string name = sub.attribute("name").as_string();
    // A missing width or height attribute reads as 0, so it is refused here too.
    std::string problem = regionProblem(stored, frame, _texture->width(), _texture->height());
    if (!problem.empty()) {
      trace("TextureAtlas, bad region \"", name, "\" in ", what, ": ", problem, "; left out");
      ++_badRegions;
      continue;
    }
    addRegion(name, stored, frame, sub.attribute("rotated").as_bool());
  }
}

std::string TextureAtlas::regionProblem(const Rect& r, const std::optional<Rect>& frame, double pictureWidth,
                                        double pictureHeight) {
  auto finite = [](const Rect& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.width) && std::isfinite(q.height);
  };
  // Must come first: comparisons with NaN are false, so NaN would pass the checks below. The frame
  // is tested for nothing else.
  if (!finite(r) || (frame && !finite(*frame))) return "a position or size is not a number";
  if (r.width <= 0 || r.height <= 0) return "its width and height must be above zero";
  // Touching the edge is allowed: in a picture 128 wide, x 96 with width 32 ends at 128 and
  // passes, while x 97 is refused.
  if (r.x < 0 || r.y < 0 || r.x + r.width > pictureWidth || r.y + r.height > pictureHeight) {
    char b[160];
    std::snprintf(b, sizeof b, "%gx%g at %g,%g reaches outside the %gx%g picture", r.width, r.height, r.x, r.y, pictureWidth,
                  pictureHeight);
    return b;
  }
  return {};
}

bool TextureAtlas::addRegion(const std::string& name, const Rect& region, std::optional<Rect> frame, bool rotated) {
  if (!_texture) return false;
  if (!regionProblem(region, frame, _texture->width(), _texture->height()).empty()) return false;
  // Textures keep the shown size; the picture holds a rotated region turned.
  Rect shown = region;
  // The check above needed the stored size. A rotated region stored as 40x20 is shown as 20x40, at
  // the same x and y.
  if (rotated) std::swap(shown.width, shown.height);
  // A name that is already there gets the new region in place of the old.
  _regions[name] = Texture::fromTexture(_texture, shown, frame, rotated);
  return true;
}

void TextureAtlas::removeRegion(const std::string& name) { _regions.erase(name); }

TexturePtr TextureAtlas::getTexture(const std::string& name) const {
  auto it = _regions.find(name);
  return it == _regions.end() ? nullptr : it->second;
}

std::vector<std::string> TextureAtlas::getNames(const std::string& prefix) const {
  std::vector<std::string> out;
  // Names sharing a prefix are neighbours in the sorted map. With idle, run1, run2 and walk, "run"
  // starts at run1 and stops at walk; an empty prefix takes every name.
  for (auto it = _regions.lower_bound(prefix); it != _regions.end() && it->first.compare(0, prefix.size(), prefix) == 0; ++it)
    out.push_back(it->first);
  return out;
}

std::vector<TexturePtr> TextureAtlas::getTextures(const std::string& prefix) const {
  std::vector<TexturePtr> out;
  for (auto& n : getNames(prefix)) out.push_back(_regions.at(n));
  return out;
}

void TextureAtlas::dispose() {
  for (auto& [n, t] : _regions) t->dispose();
  _regions.clear();
  if (_texture) _texture->dispose();
}

std::string TextureAtlas::imageName(const pugi::xml_node& atlasElement) {
  // "sheets/hero.png" gives "hero"; a missing attribute gives an empty string.
  std::string path = atlasElement.attribute("imagePath").as_string();
  return std::filesystem::path(path).stem().string();
}

}  // namespace engine
