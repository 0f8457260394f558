#pragma once
// Named regions of one texture, described by the XML atlas format:
// <TextureAtlas imagePath="a.png"><SubTexture name="x" x=".." y=".." width=".."
// height=".." [frameX frameY frameWidth frameHeight] [rotated="true"]/></TextureAtlas>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "engine/assets/Texture.hpp"

namespace engine {

class TextureAtlas {
 public:
  TextureAtlas(TexturePtr texture, const pugi::xml_node& atlasElement = {});
  static std::shared_ptr<TextureAtlas> create(TexturePtr texture, const pugi::xml_node& atlasElement = {}) {
    return std::make_shared<TextureAtlas>(std::move(texture), atlasElement);
  }

  TexturePtr getTexture(const std::string& name) const;
  // Regions whose names start with the prefix, sorted by name.
  std::vector<TexturePtr> getTextures(const std::string& prefix = "") const;
  std::vector<std::string> getNames(const std::string& prefix = "") const;
  void addRegion(const std::string& name, const Rect& region, std::optional<Rect> frame = std::nullopt, bool rotated = false);
  void removeRegion(const std::string& name);
  const TexturePtr& texture() const { return _texture; }
  std::size_t numRegions() const { return _regions.size(); }
  // Lets go of the atlas texture and every region (the pixels go once nobody shows them).
  void dispose();

  // The imagePath attribute of an atlas element, without folder and extension.
  static std::string imageName(const pugi::xml_node& atlasElement);

 private:
  TexturePtr _texture;
  std::map<std::string, TexturePtr> _regions;
};

using TextureAtlasPtr = std::shared_ptr<TextureAtlas>;

}  // namespace engine
