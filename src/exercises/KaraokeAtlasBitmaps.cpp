/*
 * Decodes an atlas picture a second time to get at its pixels, cuts one upright bitmap per named
 * region and hands the cuts to the pictures that show those regions. load fills the map that
 * bitmapFor and attach read, so both find nothing before a successful load or after clear. Picture
 * and cut are matched by texture pointer, not by name, so a picture gets its bitmap only if it
 * shows the very texture object the atlas gave to load.
 */
#include "exercises/KaraokeAtlasBitmaps.hpp"

#include <cmath>
#include <cstring>
#include <filesystem>

#include "components/AlphaImage.hpp"
#include "engine/core/Trace.hpp"

namespace ebook {

std::shared_ptr<engine::PixelData> KaraokeAtlasBitmaps::cutRegion(const engine::PixelData& whole,
                                                                 const engine::Texture& texture) {
  const engine::Rect& r = texture.region();
  // Rounding to the nearest pixel keeps a region at 9.999 from being cut at 9, which plain
  // truncation would do.
  int rx = static_cast<int>(std::lround(r.x)), ry = static_cast<int>(std::lround(r.y));
  int rw = static_cast<int>(std::lround(r.width)), rh = static_cast<int>(std::lround(r.height));
  // The region is the stored rectangle (turned, for a rotated one).
  std::shared_ptr<engine::PixelData> stored = whole.cut(rx, ry, rw, rh);
  std::shared_ptr<engine::PixelData> upright = stored;
  if (texture.rotated()) {
    // Stored turned 90 degrees clockwise: turn it back.
    upright = std::make_shared<engine::PixelData>();
    // Width and height swap, and the row stride in the copy below relies on these new values.
    upright->width = stored->height;
    upright->height = stored->width;
    upright->rgba.assign(stored->rgba.size(), 0);
    for (int y = 0; y < stored->height; ++y)
      for (int x = 0; x < stored->width; ++x) {
        // For a stored block 3 wide and 2 high, the result is 2 wide and 3 high: stored (0,0) goes
        // to (0,2) and stored (2,1) to (1,0).
        int ux = y, uy = stored->width - 1 - x;
        std::memcpy(&upright->rgba[(static_cast<std::size_t>(uy) * upright->width + ux) * 4],
                    &stored->rgba[(static_cast<std::size_t>(y) * stored->width + x) * 4], 4);
      }
  }
  if (!texture.frame()) return upright;
  const engine::Rect& f = *texture.frame();
  auto framed = std::make_shared<engine::PixelData>();
  framed->width = static_cast<int>(std::lround(f.width));
  framed->height = static_cast<int>(std::lround(f.height));
  // Zero fill makes the trimmed margin fully transparent, so touches there miss the picture.
  framed->rgba.assign(static_cast<std::size_t>(framed->width) * framed->height * 4, 0);
  // The frame's origin is relative to the region: a frame x of -5 puts the region's first column
  // at column 5 of the result.
  int ox = static_cast<int>(std::lround(-f.x)), oy = static_cast<int>(std::lround(-f.y));
  for (int y = 0; y < upright->height; ++y)
    for (int x = 0; x < upright->width; ++x) {
      int tx = x + ox, ty = y + oy;
      // A region that reaches past its frame is clipped, which keeps the copy inside the buffer.
      if (tx < 0 || ty < 0 || tx >= framed->width || ty >= framed->height) continue;
      std::memcpy(&framed->rgba[(static_cast<std::size_t>(ty) * framed->width + tx) * 4],
                  &upright->rgba[(static_cast<std::size_t>(y) * upright->width + x) * 4], 4);
    }
  return framed;
}

bool KaraokeAtlasBitmaps::load(const std::string& applicationDirectory, const std::string& objectFolder,
                               const engine::AssetManager& assets) {
  // Emptied first, so a load that fails leaves no cuts of an earlier folder behind.
  clear();
  std::filesystem::path file = std::filesystem::path(applicationDirectory) / objectFolder / ATLAS_FILE;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    engine::trace("KaraokeAtlasBitmaps, no ", ATLAS_FILE, " in ", objectFolder, ": pictures take no touches");
    return false;
  }
  auto decoded = engine::Texture::fromFile(file.string(), true);
  if (!decoded || !decoded->pixels()) return false;
  // The pixels get their own owner here, so they outlive the texture dropped on the next line.
  std::shared_ptr<engine::PixelData> whole = decoded->pixels();
  decoded.reset();
  // The atlas description lies beside its picture; asking the manager only then keeps
  // a folder without one quiet.
  std::filesystem::path description = file;
  description.replace_extension(".xml");
  if (!std::filesystem::is_regular_file(description, ec)) return false;
  auto atlas = assets.getTextureAtlas(ATLAS);
  if (!atlas) return false;
  for (const auto& name : atlas->getNames()) {
    auto texture = atlas->getTexture(name);
    // The texture is kept beside its cut because it is the key that bitmapFor compares.
    if (texture) _bitmaps[name] = Cut{texture, cutRegion(*whole, *texture)};
  }
  // The whole bitmap goes here; only the cut regions stay.
  return !_bitmaps.empty();
}

std::shared_ptr<engine::PixelData> KaraokeAtlasBitmaps::bitmapFor(const engine::Image& picture) const {
  // The null test keeps a picture without a texture from matching an entry without one.
  for (const auto& [name, cut] : _bitmaps)
    if (cut.texture && cut.texture == picture.texture()) return cut.bitmap;
  return nullptr;
}

int KaraokeAtlasBitmaps::attach(const std::vector<engine::ImagePtr>& pictures) const {
  int n = 0;
  for (const auto& p : pictures) {
    if (!p) continue;
    if (auto bitmap = bitmapFor(*p)) {
      attachBitmap(*p, bitmap);
      ++n;
    }
  }
  return n;
}

void KaraokeAtlasBitmaps::attachBitmap(engine::Image& picture, std::shared_ptr<engine::PixelData> bitmap) {
  // Other kinds of image have no place for a bitmap and are left as they are.
  if (auto* alpha = dynamic_cast<AlphaImage*>(&picture)) alpha->setBitmapData(std::move(bitmap));
}

void KaraokeAtlasBitmaps::clear() { _bitmaps.clear(); }

}  // namespace ebook
