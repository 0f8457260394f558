// Frame time of a scene of 500 images on the software renderer, and how fast the asset
// manager loads atlases.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/AssetManager.hpp"
#include "engine/backend/HeadlessBackend.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Stage.hpp"

namespace fs = std::filesystem;
using namespace engine;

// The scene's pictures are scaled, a seventh turned and a third half transparent. The
// argument leaves one of these out, to show what each costs the software renderer.
enum Variant { Mixed, Nearest, Unscaled, Unturned, Opaque };

static void BM_Frame500Images(benchmark::State& state) {
  const auto variant = static_cast<Variant>(state.range(0));
  HeadlessBackend backend(1024, 768);
  auto atlasTex = Texture::fromColor(512, 512, 0xFF4488CC);
  std::vector<TexturePtr> regions;
  for (int i = 0; i < 16; ++i) regions.push_back(Texture::fromTexture(atlasTex, Rect((i % 4) * 128, (i / 4) * 128, 128, 128)));
  for (int i = 0; i < 500; ++i) {
    auto img = Image::create(regions[i % regions.size()]);
    img->setPosition((i * 37) % 960, (i * 53) % 700);
    if (variant != Unscaled) img->setScale(0.5 + (i % 5) * 0.1);
    if (i % 7 == 0 && variant != Unturned) img->setRotation(0.3);
    if (i % 3 == 0 && variant != Opaque) img->setAlpha(0.7);
    if (variant == Nearest) img->setSmoothing(false);
    backend.runtime().stage().addChild(img);
  }
  // One iteration is one whole frame (input, clocks, drawing), drawn in full although
  // nothing changed: the time column is the frame time of a screen that moves.
  for (auto _ : state) {
    backend.frame(16.7, false);
    backend.runtime().render();
  }
  static const char* names[] = {"mixed", "no smoothing", "unscaled", "none turned", "all opaque"};
  state.SetLabel(names[variant]);
  state.counters["frames_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Frame500Images)->DenseRange(Mixed, Opaque)->Unit(benchmark::kMillisecond);

static void BM_LoadAtlases(benchmark::State& state) {
  HeadlessBackend backend(64, 64);
  fs::path dir = fs::temp_directory_path() / "ebook-bench-atlases";
  fs::create_directories(dir);
  const int atlases = 8, size = 1024, regionsPer = 64;
  for (int a = 0; a < atlases; ++a) {
    std::string name = "atlas" + std::to_string(a);
    if (!fs::exists(dir / (name + ".png"))) {
      SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
      for (int y = 0; y < size; y += 16)
        for (int x = 0; x < size; x += 16) {
          SDL_Rect r{x, y, 16, 16};
          SDL_FillRect(s, &r, SDL_MapRGBA(s->format, x & 255, y & 255, (x + y + a * 40) & 255, 255));
        }
      IMG_SavePNG(s, (dir / (name + ".png")).string().c_str());
      SDL_FreeSurface(s);
      std::ofstream xml(dir / (name + ".xml"));
      xml << "<TextureAtlas imagePath=\"" << name << ".png\">";
      for (int i = 0; i < regionsPer; ++i)
        xml << "<SubTexture name=\"" << name << "_r" << i << "\" x=\"" << (i % 8) * 128 << "\" y=\"" << (i / 8) * 128
            << "\" width=\"128\" height=\"128\"/>";
      xml << "</TextureAtlas>";
    }
  }
  std::uintmax_t bytes = 0;
  for (auto& e : fs::directory_iterator(dir)) bytes += e.file_size();
  for (auto _ : state) {
    auto am = AssetManager::create();
    am->enqueueFolder(dir.string());
    bool done = false;
    am->loadQueue([&](double r) { done = r >= 1; });
    while (!done) backend.frame(16.7, false);
    benchmark::DoNotOptimize(am->getTexture("atlas3_r5"));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes) * state.iterations());
  state.counters["atlases_per_s"] = benchmark::Counter(atlases * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LoadAtlases)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
