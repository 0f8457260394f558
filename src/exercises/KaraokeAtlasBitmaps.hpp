#pragma once
// The pixel data behind the pictures of the picture karaoke exercises: the object
// folder's atlas picture is decoded once more, one bitmap is cut per region of the atlas,
// the whole bitmap is let go, and each picture gets the bitmap of its own region, so it
// takes touches only over its opaque pixels.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetManager.hpp"
#include "engine/display/Image.hpp"

namespace ebook {

class KaraokeAtlasBitmaps {
 public:
  static constexpr const char* ATLAS = "karaokeImage_atlas";
  static constexpr const char* ATLAS_FILE = "karaokeImage_atlas.png";

  // Reads "<objectFolder>/karaokeImage_atlas.png" of the application folder and cuts the
  // regions of the atlas. False (nothing cut) when the file is absent or unreadable.
  bool load(const std::string& applicationDirectory, const std::string& objectFolder, const engine::AssetManager& assets);
  // The bitmap of the region that a picture shows, or none.
  std::shared_ptr<engine::PixelData> bitmapFor(const engine::Image& picture) const;
  // Attaches each picture's bitmap; gives how many got one.
  int attach(const std::vector<engine::ImagePtr>& pictures) const;
  // Gives a pixel-tested picture its bitmap.
  static void attachBitmap(engine::Image& picture, std::shared_ptr<engine::PixelData> bitmap);
  std::size_t size() const { return _bitmaps.size(); }
  // The region of the whole atlas picture as the texture draws it: turned back when the
  // atlas stores it rotated, and placed in its untrimmed frame.
  static std::shared_ptr<engine::PixelData> cutRegion(const engine::PixelData& whole, const engine::Texture& texture);
  void clear();

 private:
  struct Cut {
    engine::TexturePtr texture;
    std::shared_ptr<engine::PixelData> bitmap;
  };
  std::map<std::string, Cut> _bitmaps;
};

}  // namespace ebook
