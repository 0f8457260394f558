/*
 * Sets up what the game tests play on and gives them their hands and eyes. Fixture pictures and
 * atlases are painted as flat rectangles on SDL surfaces and saved under the application folder,
 * while whole demo folders come from the asset generator. Taps are worked out from an object's
 * place on the stage and handed to the app as stage points, and the glow readers look at an
 * object's filter without changing it.
 */
#include "GameTestSupport.hpp"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "Application.hpp"
#include "demo/DemoAssetGenerator.hpp"
#include "engine/display/Filter.hpp"
#include "engine/display/Quad.hpp"
#include "engine/display/Stage.hpp"

namespace fs = std::filesystem;

namespace game_testing {

// The white quad is added first, so whatever a test puts on the page lies above it.
std::shared_ptr<TestPage> openPage(testing_support::HeadlessApp& app) {
  auto page = std::make_shared<TestPage>();
  page->setY(70);
  page->addChild(engine::Quad::create(1024, 582, 0xFFFFFF));
  app.stage().setColor(0x404040);
  app.stage().addChild(page);
  return page;
}

namespace {
// Colours read 0xRRGGBBAA: 0x3366CCFF is red 51, green 102, blue 204, opaque. The 2 pixel border
// takes half of each, 25, 51 and 102, so a 50 by 50 region keeps a 46 by 46 inside.
void paint(SDL_Surface* s, int x, int y, const Region& r) {
  std::uint32_t c = r.rgba;
  Uint32 fill = SDL_MapRGBA(s->format, (c >> 24) & 255, (c >> 16) & 255, (c >> 8) & 255, c & 255);
  Uint32 edge = SDL_MapRGBA(s->format, ((c >> 24) & 255) / 2, ((c >> 16) & 255) / 2, ((c >> 8) & 255) / 2, 255);
  SDL_Rect all{x, y, r.width, r.height};
  SDL_FillRect(s, &all, edge);
  SDL_Rect inner{x + 2, y + 2, r.width - 4, r.height - 4};
  SDL_FillRect(s, &inner, fill);
  // Comes last because it must cut through border and fill. SDL_FillRect overwrites pixels without
  // blending, so alpha 0 really clears them.
  if (r.clearCorner) {
    SDL_Rect corner{x, y, r.width / 2, r.height / 2};
    SDL_FillRect(s, &corner, SDL_MapRGBA(s->format, 0, 0, 0, 0));
  }
}
}  // namespace

void GameFixture::picture(const std::string& folder, const Region& region) {
  fs::path dir = fs::path(appDir()) / folder;
  fs::create_directories(dir);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, region.width, region.height, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 0));
  paint(s, 0, 0, region);
  IMG_SavePNG(s, (dir / (region.name + ".png")).string().c_str());
  SDL_FreeSurface(s);
}

// Works in two passes: the places are laid out first, because the surface can only be made once
// its size is known, then each region is painted and described at its place.
void GameFixture::atlas(const std::string& folder, const std::string& atlas, const std::vector<Region>& regions) {
  fs::path dir = fs::path(appDir()) / folder;
  fs::create_directories(dir);
  // Shelves of at most 1024 pixels, 2 pixels apart.
  int x = 0, y = 0, shelf = 0, width = 0;
  std::vector<std::pair<int, int>> places;
  for (const auto& r : regions) {
    // With x > 0 a region wider than 1024 still gets a shelf of its own instead of opening empty
    // ones. Regions 80 wide advance by 82, so twelve fit; the thirteenth would end at 984 + 80 =
    // 1064 and starts the next shelf, at y 102 if they are 100 high.
    if (x + r.width > 1024 && x > 0) {
      x = 0;
      y += shelf + 2;
      shelf = 0;
    }
    places.emplace_back(x, y);
    x += r.width + 2;
    width = std::max(width, x);
    shelf = std::max(shelf, r.height);
  }
  int height = y + shelf;
  // At least 1 by 1, so an empty list still gives a surface.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 0));
  std::string xml = "<TextureAtlas imagePath=\"" + atlas + ".png\">\n";
  for (std::size_t i = 0; i < regions.size(); ++i) {
    const auto& r = regions[i];
    paint(s, places[i].first, places[i].second, r);
    xml += "  <SubTexture name=\"" + r.name + "\" x=\"" + std::to_string(places[i].first) + "\" y=\"" +
           std::to_string(places[i].second) + "\" width=\"" + std::to_string(r.width) + "\" height=\"" +
           std::to_string(r.height) + "\"/>\n";
  }
  xml += "</TextureAtlas>\n";
  IMG_SavePNG(s, (dir / (atlas + ".png")).string().c_str());
  SDL_FreeSurface(s);
  // The unnamed stream closes at the end of this statement, so the description is complete on disk
  // when the method returns.
  std::ofstream(dir / (atlas + ".xml")) << xml;
}

// The error code overload does not throw, and a file that is not there counts as removed.
void GameFixture::remove(const std::string& folder, const std::string& fileName) {
  std::error_code ec;
  fs::remove(fs::path(appDir()) / folder / fileName, ec);
}

std::string demoFolder(const std::string& name, const ebook::AssetDeclarations& declarations) {
  ebook::DemoAssetOptions options;
  options.outDir = testing_support::HeadlessApp::outputDir() + "/games-demo/" + name;
  options.quiet = true;
  options.jobs = 4;
  auto result = ebook::DemoAssetGenerator::run(declarations, options);
  // EXPECT rather than ASSERT, which cannot be used in a function that returns a value. The path
  // is returned even when the generator failed.
  EXPECT_TRUE(result.ok) << result.summary();
  return options.outDir;
}

engine::Point centreOf(const engine::DisplayObject& object) {
  engine::Rect b = object.getBounds(nullptr);
  return {b.x + b.width / 2, b.y + b.height / 2};
}

void tapObject(testing_support::HeadlessApp& app, const engine::DisplayObject& object) {
  engine::Point p = centreOf(object);
  app.tap(p.x, p.y);
}

void tapLocal(testing_support::HeadlessApp& app, const engine::DisplayObject& object, double localX, double localY) {
  engine::Point p = object.localToGlobal({localX, localY});
  app.tap(p.x, p.y);
}

// A missing filter and a filter of another kind both end as a null glow. The wide return type
// keeps -1 apart from a 32-bit colour.
long long glowColour(const engine::DisplayObject& object) {
  auto* glow = dynamic_cast<engine::GlowFilter*>(object.filter().get());
  return glow ? static_cast<long long>(glow->color) : -1;
}

double glowBlur(const engine::DisplayObject& object) {
  auto* glow = dynamic_cast<engine::GlowFilter*>(object.filter().get());
  return glow ? glow->blur : -1;
}

}  // namespace game_testing
