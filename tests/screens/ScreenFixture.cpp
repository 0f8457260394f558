#include "ScreenFixture.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "demo/ScreenAssets.hpp"
#include "engine/display/Canvas.hpp"
#include "engine/display/Quad.hpp"
#include "engine/display/RenderTexture.hpp"
#include "engine/text/TextField.hpp"
#include "support/HeadlessApp.hpp"

namespace screen_tests {

namespace fs = std::filesystem;

namespace {

std::uint32_t colourFor(const std::string& look, std::size_t n) {
  static const std::uint32_t buttons[] = {0x3B8FD9, 0x6DB31A, 0xF29E1F, 0xD94A8C, 0x8C5AD9, 0x1FB3A6};
  if (look == "background") return 0xEAF4FB;
  if (look == "photo") return 0xFFF3D6;
  if (look == "bar") return 0x1F5F99;
  return buttons[n % 6];
}

engine::PixelData paint(int w, int h, const std::string& label, std::uint32_t colour) {
  auto rt = engine::RenderTexture::create(w, h);
  rt->clear(colour, 1);
  auto border = engine::Canvas::create();
  border->strokeRect(engine::Rect(1, 1, w - 2, h - 2), 2, 0x22445E);
  rt->draw(*border);
  if (!label.empty() && label != " ") {
    engine::TextFormat f;
    f.font = "Arial";
    f.size = std::min(28.0, h * 0.5);
    f.color = colour == 0xEAF4FB || colour == 0xFFF3D6 ? 0x22445E : 0xFFFFFF;
    auto t = engine::TextField::create(w - 8, h - 4, label, f);
    t->setAutoScale(true);
    t->setPosition(4, 2);
    rt->draw(*t);
  }
  auto px = rt->readPixels();
  engine::PixelData out = px ? *px : engine::PixelData{};
  rt->dispose();
  return out;
}

void savePng(const engine::PixelData& p, const fs::path& path) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(p.rgba.data()), p.width, p.height, 32,
                                                      p.width * 4, SDL_PIXELFORMAT_RGBA32);
  fs::create_directories(path.parent_path());
  IMG_SavePNG(s, path.string().c_str());
  SDL_FreeSurface(s);
}

struct Region {
  std::string name;
  engine::PixelData pixels;
};

void writeAtlas(const fs::path& folder, const std::string& atlas, const std::vector<Region>& regions) {
  // Rows of regions no wider than 2048.
  int x = 0, y = 0, rowH = 0, width = 0;
  std::vector<std::pair<int, int>> at;
  for (auto& r : regions) {
    if (x + r.pixels.width > 2048) {
      x = 0;
      y += rowH + 2;
      rowH = 0;
    }
    at.push_back({x, y});
    x += r.pixels.width + 2;
    rowH = std::max(rowH, r.pixels.height);
    width = std::max(width, x);
  }
  int height = y + rowH;
  engine::PixelData sheet;
  sheet.width = width;
  sheet.height = height;
  sheet.rgba.assign(static_cast<std::size_t>(width) * height * 4, 0);
  std::ofstream xml(folder / (atlas + ".xml"));
  xml << "<TextureAtlas imagePath=\"" << atlas << ".png\">\n";
  for (std::size_t i = 0; i < regions.size(); ++i) {
    const auto& p = regions[i].pixels;
    for (int row = 0; row < p.height; ++row)
      std::copy_n(&p.rgba[static_cast<std::size_t>(row) * p.width * 4], p.width * 4,
                  &sheet.rgba[(static_cast<std::size_t>(at[i].second + row) * width + at[i].first) * 4]);
    xml << "  <SubTexture name=\"" << regions[i].name << "\" x=\"" << at[i].first << "\" y=\"" << at[i].second
        << "\" width=\"" << p.width << "\" height=\"" << p.height << "\"/>\n";
  }
  xml << "</TextureAtlas>\n";
  savePng(sheet, folder / (atlas + ".png"));
}

}  // namespace

std::string screenFixtureFolder() {
  static std::string folder;
  if (!folder.empty()) return folder;
  fs::path root = fs::path(testing_support::HeadlessApp::outputDir()) / "screens-fixture";
  std::error_code ec;
  fs::remove_all(root, ec);
  ebook::AssetDeclarations d;
  ebook::declareScreenAssets(d);
  std::map<std::pair<std::string, std::string>, std::vector<Region>> atlases;
  std::size_t n = 0;
  for (auto& p : d.pictures) {
    auto pixels = paint(p.width, p.height, p.label.empty() ? p.name : p.label, colourFor(p.look, n++));
    if (p.atlas.empty()) savePng(pixels, root / p.folder / (p.name + ".png"));
    else atlases[{p.folder, p.atlas}].push_back({p.name, std::move(pixels)});
  }
  for (auto& f : d.frameSets)
    for (int i = 0; i < f.count; ++i) {
      std::string index = std::to_string(f.first + i);
      if (static_cast<int>(index.size()) < f.digits) index = std::string(f.digits - index.size(), '0') + index;
      atlases[{f.folder, f.atlas}].push_back({f.prefix + index, paint(f.width, f.height, f.label, colourFor("button", i + 3))});
    }
  for (auto& [key, regions] : atlases) writeAtlas(root / key.first, key.second, regions);
  folder = root.string();
  return folder;
}

}  // namespace screen_tests
