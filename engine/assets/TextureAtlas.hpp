#pragma once
// Named regions of one texture, described by the XML atlas format:
// <TextureAtlas imagePath="a.png"><SubTexture name="x" x=".." y=".." width=".."
// height=".." [frameX frameY frameWidth frameHeight] [rotated="true"]/></TextureAtlas>
// A region must lie inside its picture, as stored there (a rotated one turned), with a
// width and height above zero; one that does not is traced, naming the atlas, and left
// out. Frame offsets may be negative (trimmed pictures).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "engine/assets/Texture.hpp"

namespace engine {

class TextureAtlas {
 public:
  // `what` names the atlas (its file) in traces.
  TextureAtlas(TexturePtr texture, const pugi::xml_node& atlasElement = {}, const std::string& what = "atlas");
  static std::shared_ptr<TextureAtlas> create(TexturePtr texture, const pugi::xml_node& atlasElement = {},
                                              const std::string& what = "atlas") {
    return std::make_shared<TextureAtlas>(std::move(texture), atlasElement, what);
  }

  TexturePtr getTexture(const std::string& name) const;
  // Regions whose names start with the prefix, sorted by name.
  std::vector<TexturePtr> getTextures(const std::string& prefix = "") const;
  std::vector<std::string> getNames(const std::string& prefix = "") const;
  // The region as stored in the picture (a rotated one turned, as the XML gives it).
  // False, and nothing added, when it does not fit the picture.
  bool addRegion(const std::string& name, const Rect& region, std::optional<Rect> frame = std::nullopt, bool rotated = false);
  // Why a region, given as stored in the picture, cannot be used there; empty when it can.
  static std::string regionProblem(const Rect& stored, const std::optional<Rect>& frame, double pictureWidth,
                                   double pictureHeight);
  // Regions the atlas description gave that were left out.
  std::size_t numBadRegions() const { return _badRegions; }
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
  std::size_t _badRegions = 0;
};

using TextureAtlasPtr = std::shared_ptr<TextureAtlas>;

}  // namespace engine
