// With a work budget (a paced window), the asset manager loads as many files in a frame
// as the budget allows, at least one; without one (headless runs) it counts files.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <condition_variable>
#include <fstream>
#include <mutex>

#include "engine/assets/AssetManager.hpp"
#include "engine/core/WorkerPool.hpp"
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

// Frames from the load call to the final progress report. Before each frame the
// pictures posted ahead have been decoded, so that a frame with a budget finds them
// ready as the headless frames do.
int framesToLoad(HeadlessApp& app, AssetManager& am) {
  bool done = false;
  am.loadQueue([&](double r) { done = r >= 1; });
  int frames = 0;
  while (!done && frames < 1000) {
    WorkerPool::shared().waitIdle();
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

// With a budget a frame never waits past it for a decode: while every worker is busy
// the frame takes nothing in and ends; once the workers are free the load goes on.
TEST(LoadBudget, AFrameWithABudgetDoesNotWaitForADecodeUnderWay) {
  HeadlessApp app;
  fs::path dir = folderOfFiles("load-budget-busy", 3);
  for (int i = 0; i < 3; ++i) fs::remove(dir / ("d" + std::to_string(i) + ".json"));
  app.runtime().setWorkBudget(5);
  std::mutex m;
  std::condition_variable cv;
  bool release = false;
  auto& pool = WorkerPool::shared();
  std::vector<WorkerPool::TaskPtr> blockers;
  for (std::size_t i = 0; i < pool.threads(); ++i)
    blockers.push_back(pool.post([&] {
      std::unique_lock<std::mutex> lock(m);
      cv.wait(lock, [&] { return release; });
    }));
  auto am = AssetManager::create();
  am->enqueueFolder(dir.string());
  bool done = false;
  am->loadQueue([&](double r) { done = r >= 1; });
  for (int i = 0; i < 5; ++i) app.frame();
  EXPECT_FALSE(done);
  EXPECT_FALSE(am->hasTexture("p0"));
  {
    std::lock_guard<std::mutex> lock(m);
    release = true;
  }
  cv.notify_all();
  for (auto& b : blockers) b->wait();
  pool.waitIdle();
  for (int i = 0; i < 5 && !done; ++i) app.frame();
  EXPECT_TRUE(done);
  EXPECT_TRUE(am->hasTexture("p0") && am->hasTexture("p2"));
  app.runtime().setWorkBudget(0);
}
