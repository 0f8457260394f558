// With a work budget (a paced window), the asset manager loads as many files in a frame
// as the budget allows, at least one; without one (headless runs) it counts files.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/AssetManager.hpp"
#include "support/HeadlessApp.hpp"

using namespace engine;
using testing_support::HeadlessApp;
namespace fs = std::filesystem;

namespace {
fs::path folderOfFiles(const std::string& name, int files) {
  fs::path dir = fs::path(HeadlessApp::outputDir()) / name;
  fs::remove_all(dir);
  fs::create_directories(dir);
  for (int i = 0; i < files; ++i) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 40 * (i % 6), 10, 255));
    IMG_SavePNG(s, (dir / ("p" + std::to_string(i) + ".png")).string().c_str());
    SDL_FreeSurface(s);
    std::ofstream(dir / ("d" + std::to_string(i) + ".json")) << "{\"i\": " << i << "}";
  }
  return dir;
}

// Frames from the load call to the final progress report.
int framesToLoad(HeadlessApp& app, AssetManager& am) {
  bool done = false;
  am.loadQueue([&](double r) { done = r >= 1; });
  int frames = 0;
  while (!done && frames < 1000) {
    app.frame();
    ++frames;
  }
  return frames;
}
}  // namespace

TEST(LoadBudget, FilesPerFrameWithoutABudgetAndTheBudgetWithOne) {
  HeadlessApp app;
  fs::path dir = folderOfFiles("load-budget", 12);  // 24 files

  struct Case {
    const char* what;
    double budgetMs;
    int filesPerFrame;
    int frames;
  } cases[] = {
      {"no budget: six files a frame", 0, 6, 4},
      {"no budget: one file a frame", 0, 1, 24},
      // Tiny files load far inside a generous budget: all in one frame.
      {"a generous budget", 10000, 1, 1},
      // A budget already spent still loads one file a frame, so loading always ends.
      {"a spent budget", 1e-9, 6, 24},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    app.runtime().setWorkBudget(c.budgetMs);
    auto am = AssetManager::create();
    am->filesPerFrame = c.filesPerFrame;
    am->enqueueFolder(dir.string());
    EXPECT_EQ(framesToLoad(app, *am), c.frames);
    EXPECT_TRUE(am->hasTexture("p11"));
    EXPECT_EQ((*am->getObject("d11"))["i"], 11);
  }
}
