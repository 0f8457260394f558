#include "utilities/CarriedAssets.hpp"

#include <filesystem>

#include "engine/core/Trace.hpp"
#include "engine/io/Xml.hpp"
#include "utilities/Tools.hpp"

namespace ebook {

std::string CarriedAssets::path(const std::string& stem, const std::string& extension) {
  return Tools::append2AppURL(std::string(FOLDER) + "/" + stem + "." + extension);
}

engine::TextureAtlasPtr CarriedAssets::atlas(const std::string& stem) {
  std::string xmlPath = path(stem, "xml");
  std::error_code ec;
  if (!std::filesystem::exists(xmlPath, ec)) {
    engine::trace("CarriedAssets, missing atlas: ", xmlPath);
    return nullptr;
  }
  auto doc = engine::xml::load(xmlPath);
  if (!doc) return nullptr;
  pugi::xml_node root = doc->document_element();
  // Only the file name counts: the picture lies beside its description.
  std::string image = std::filesystem::path(root.attribute("imagePath").as_string()).filename().string();
  if (image.empty()) image = stem + ".png";
  auto folder = std::filesystem::path(xmlPath).parent_path();
  auto texture = engine::Texture::fromFile((folder / image).string());
  if (!texture) {
    engine::trace("CarriedAssets, missing atlas picture: ", (folder / image).string());
    return nullptr;
  }
  return engine::TextureAtlas::create(texture, root);
}

engine::TexturePtr CarriedAssets::picture(const std::string& stem) {
  std::string p = path(stem, "png");
  std::error_code ec;
  if (!std::filesystem::exists(p, ec)) {
    engine::trace("CarriedAssets, missing picture: ", p);
    return nullptr;
  }
  return engine::Texture::fromFile(p);
}

}  // namespace ebook
