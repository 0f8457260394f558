#include "engine/assets/TextureAtlas.hpp"

#include <algorithm>
#include <filesystem>

namespace engine {

TextureAtlas::TextureAtlas(TexturePtr texture, const pugi::xml_node& atlasElement) : _texture(std::move(texture)) {
  if (!atlasElement) return;
  for (auto sub : atlasElement.children("SubTexture")) {
    Rect region(sub.attribute("x").as_double(), sub.attribute("y").as_double(), sub.attribute("width").as_double(),
                sub.attribute("height").as_double());
    std::optional<Rect> frame;
    if (sub.attribute("frameWidth") && sub.attribute("frameHeight")) {
      frame = Rect(sub.attribute("frameX").as_double(), sub.attribute("frameY").as_double(),
                   sub.attribute("frameWidth").as_double(), sub.attribute("frameHeight").as_double());
    }
    addRegion(sub.attribute("name").as_string(), region, frame, sub.attribute("rotated").as_bool());
  }
}

void TextureAtlas::addRegion(const std::string& name, const Rect& region, std::optional<Rect> frame, bool rotated) {
  if (!_texture) return;
  Rect r = region;
  // The XML gives the stored (turned) size for rotated regions; keep the shown size.
  if (rotated) std::swap(r.width, r.height);
  _regions[name] = Texture::fromTexture(_texture, r, frame, rotated);
}

void TextureAtlas::removeRegion(const std::string& name) { _regions.erase(name); }

TexturePtr TextureAtlas::getTexture(const std::string& name) const {
  auto it = _regions.find(name);
  return it == _regions.end() ? nullptr : it->second;
}

std::vector<std::string> TextureAtlas::getNames(const std::string& prefix) const {
  std::vector<std::string> out;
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
  std::string path = atlasElement.attribute("imagePath").as_string();
  return std::filesystem::path(path).stem().string();
}

}  // namespace engine
