#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/assets/AssetManager.hpp"
#include "engine/core/WorkerPool.hpp"
#include "engine/display/Image.hpp"
#include "support/HeadlessApp.hpp"

using namespace engine;
using testing_support::HeadlessApp;
namespace fs = std::filesystem;

namespace {
void writePng(const fs::path& p, int w, int h, Uint32 rgba) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, (rgba >> 24) & 255, (rgba >> 16) & 255, (rgba >> 8) & 255, rgba & 255));
  IMG_SavePNG(s, p.string().c_str());
  SDL_FreeSurface(s);
}

void writeText(const fs::path& p, const std::string& text) { std::ofstream(p) << text; }

// A folder with a loose picture, an atlas (picture + XML), a JSON, a plain XML, a broken
// picture and a sub-folder that must be ignored.
fs::path makeFolder(const std::string& name) {
  fs::path dir = fs::path(HeadlessApp::outputDir()) / name;
  fs::remove_all(dir);
  fs::create_directories(dir / "sub");
  writePng(dir / "loose.png", 20, 10, 0xFF0000FF);
  writePng(dir / "btn_atlas.png", 64, 64, 0x00FF00FF);
  writeText(dir / "btn_atlas.xml",
            "<TextureAtlas imagePath=\"btn_atlas.png\">"
            "<SubTexture name=\"btn_b\" x=\"0\" y=\"0\" width=\"10\" height=\"10\"/>"
            "<SubTexture name=\"btn_a\" x=\"10\" y=\"0\" width=\"20\" height=\"10\"/>"
            "<SubTexture name=\"other\" x=\"0\" y=\"10\" width=\"5\" height=\"5\"/>"
            "</TextureAtlas>");
  writeText(dir / "data.json", "{\"n\": 3}");
  writeText(dir / "params.xml", "<root a=\"1\"b=\"2\"/>");
  writeText(dir / "broken.png", "not a picture");
  writePng(dir / "sub" / "hidden.png", 4, 4, 0xFFFFFFFF);
  return dir;
}
}  // namespace

TEST(AssetManager, LoadsAFolderOverLaterFramesReportingOneOnce) {
  HeadlessApp app;
  fs::path dir = makeFolder("assets-progress");
  auto am = AssetManager::create();
  am->filesPerFrame = 2;
  am->enqueueFolder(dir.string());
  EXPECT_EQ(am->numQueuedAssets(), 6u);
  std::vector<double> ratios;
  std::vector<std::uint64_t> frames;
  std::uint64_t callFrame = app.runtime().frameCount();
  // Each frame of the load asks a window for the next frame a refresh later.
  std::vector<bool> paced;
  am->loadQueue([&](double r) {
    ratios.push_back(r);
    frames.push_back(app.runtime().frameCount());
    paced.push_back(app.runtime().paceKept());
  });
  EXPECT_TRUE(ratios.empty());
  app.advance(200);
  EXPECT_EQ(std::count(paced.begin(), paced.end(), false), 0);
  EXPECT_FALSE(app.runtime().paceKept());
  ASSERT_FALSE(ratios.empty());
  EXPECT_EQ(std::count(ratios.begin(), ratios.end(), 1.0), 1);
  EXPECT_EQ(ratios.back(), 1.0);
  EXPECT_TRUE(std::is_sorted(ratios.begin(), ratios.end()));
  EXPECT_GT(frames.front(), callFrame);
  EXPECT_GE(ratios.size(), 3u);  // six files, two a frame
  EXPECT_TRUE(app.traces().contains("broken"));  // skipped with a trace, the load completed
  EXPECT_FALSE(am->isLoading());
}

TEST(AssetManager, LooksUpLooseAtlasAndPrefixSortedInSeparateNameSpaces) {
  HeadlessApp app;
  fs::path dir = makeFolder("assets-lookup");
  auto am = AssetManager::create();
  am->enqueueFolder(dir.string());
  bool done = false;
  am->loadQueue([&](double r) { done = r == 1; });
  app.advance(100);
  ASSERT_TRUE(done);
  ASSERT_TRUE(am->getTexture("loose"));
  EXPECT_EQ(am->getTexture("loose")->width(), 20);
  ASSERT_TRUE(am->getTexture("btn_a"));
  EXPECT_EQ(am->getTexture("btn_a")->width(), 20);
  auto btns = am->getTextures("btn_");
  ASSERT_EQ(btns.size(), 2u);
  EXPECT_EQ(btns[0], am->getTexture("btn_a"));
  EXPECT_EQ(btns[1], am->getTexture("btn_b"));
  EXPECT_TRUE(am->getTextureAtlas("btn_atlas"));
  EXPECT_FALSE(am->hasTexture("hidden"));  // sub-folders are not loaded
  EXPECT_EQ((*am->getObject("data"))["n"], 3);
  ASSERT_TRUE(am->getXml("params"));
  EXPECT_EQ(am->getXml("params")->document_element().attribute("b").as_int(), 2);
  app.traces().clear();
  EXPECT_EQ(am->getTexture("nothing"), nullptr);
  EXPECT_TRUE(app.traces().contains("AssetManager, missing texture: nothing"));
  // A texture and an XML of the same name do not collide.
  EXPECT_EQ(am->getXml("loose"), nullptr);
  EXPECT_NE(am->getTexture("loose"), nullptr);
}

TEST(AssetManager, DisposeCancelsAPendingLoad) {
  HeadlessApp app;
  fs::path dir = makeFolder("assets-cancel");
  auto am = AssetManager::create();
  am->filesPerFrame = 1;
  am->enqueueFolder(dir.string());
  int calls = 0;
  am->loadQueue([&](double) { ++calls; });
  app.frame();
  app.frame();
  int before = calls;
  am->dispose();
  app.advance(500);
  EXPECT_EQ(calls, before);
  EXPECT_FALSE(am->hasTexture("loose"));
  // Dropping a manager mid-load is just as quiet.
  auto am2 = AssetManager::create();
  am2->enqueueFolder(dir.string());
  bool called = false;
  am2->loadQueue([&](double) { called = true; });
  am2.reset();
  app.advance(500);
  EXPECT_FALSE(called);
}

TEST(Texture, RegionsShareAReferenceCountedRoot) {
  HeadlessApp app;
  std::size_t before = TextureRoot::liveCount();
  auto whole = Texture::fromColor(32, 32, 0xFF336699);
  auto a = Texture::fromTexture(whole, Rect(0, 0, 16, 16));
  auto b = Texture::fromTexture(whole, Rect(16, 16, 16, 16));
  EXPECT_EQ(a->root(), b->root());
  EXPECT_EQ(TextureRoot::liveCount(), before + 1);
  auto img = Image::create(b);
  app.stage().addChild(img);
  // Releasing the atlas texture and a sibling region twice does not blank what b shows.
  whole->dispose();
  a->dispose();
  a->dispose();
  whole.reset();
  a.reset();
  EXPECT_EQ(TextureRoot::liveCount(), before + 1);
  EXPECT_EQ(app.backend().pixelAt(5, 5) & 0xFFFFFF, 0x336699u);
  img->removeFromParent(true);
  img.reset();
  b.reset();
  EXPECT_EQ(TextureRoot::liveCount(), before);
}

TEST(AssetManager, ManagersSharingABudgetRefusePicturesPastItAndGiveItBack) {
  HeadlessApp app;
  fs::path dir = fs::path(HeadlessApp::outputDir()) / "assets-budget";
  fs::remove_all(dir);
  fs::create_directories(dir);
  for (const char* name : {"a", "b", "c"}) writePng(dir / (std::string(name) + ".png"), 64, 64, 0x336699FF);
  // Room for two 64 x 64 pictures and a half: the first manager takes two, the second
  // one is refused the third before decoding it.
  auto budget = std::make_shared<PictureBudget>(std::size_t{64} * 64 * 4 * 5 / 2);
  auto first = AssetManager::create(), second = AssetManager::create();
  first->setPictureBudget(budget);
  second->setPictureBudget(budget);
  first->enqueueFile((dir / "a.png").string());
  first->enqueueFile((dir / "b.png").string());
  second->enqueueFile((dir / "c.png").string());
  first->loadQueue({});
  app.advance(100);
  second->loadQueue({});
  app.advance(100);
  EXPECT_TRUE(first->hasTexture("a") && first->hasTexture("b"));
  EXPECT_FALSE(second->hasTexture("c"));
  const auto refusal = app.traces().matching("Picture, refused " + (dir / "c.png").string() + ": 64x64 takes");
  ASSERT_EQ(refusal.size(), 1u);
  EXPECT_NE(refusal[0].find("left of its page's budget for pictures"), std::string::npos) << refusal[0];
  EXPECT_EQ(second->problemFile("c"), (dir / "c.png").string());
  EXPECT_EQ(budget->used(), std::size_t{64} * 64 * 4 * 2);
  // Released with the pictures: the page that comes next has the whole budget.
  first->dispose();
  EXPECT_EQ(budget->used(), 0u);
  second->enqueueFile((dir / "c.png").string());
  second->loadQueue({});
  app.advance(100);
  EXPECT_TRUE(second->hasTexture("c"));
  second.reset();
  EXPECT_EQ(budget->used(), 0u);
}

// The workers decode several pictures at once, yet the budget is shared out in the
// order of the queue: a large picture that takes long to decode keeps its share, and
// the picture that does not fit is the last one, as if they were decoded one by one.
TEST(AssetManager, PicturesDecodedAtOnceTakeTheBudgetInTheOrderOfTheQueue) {
  HeadlessApp app;
  fs::path dir = fs::path(HeadlessApp::outputDir()) / "assets-budget-order";
  fs::remove_all(dir);
  fs::create_directories(dir);
  // Noise compresses badly, so the large picture's decode lasts.
  constexpr int kBig = 1400;
  SDL_Surface* noise = SDL_CreateRGBSurfaceWithFormat(0, kBig, kBig, 32, SDL_PIXELFORMAT_RGBA32);
  auto* px = static_cast<Uint32*>(noise->pixels);
  std::uint32_t seed = 12345;
  for (int i = 0; i < kBig * kBig; ++i) px[i] = (seed = seed * 1664525u + 1013904223u) | 0xFF000000u;
  IMG_SavePNG(noise, (dir / "a.png").string().c_str());
  SDL_FreeSurface(noise);
  for (const char* name : {"b", "c", "d"}) writePng(dir / (std::string(name) + ".png"), 64, 64, 0x336699FF);
  const std::size_t big = std::size_t{kBig} * kBig * 4, small = std::size_t{64} * 64 * 4;
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    app.traces().clear();
    auto budget = std::make_shared<PictureBudget>(big + 2 * small + small / 2);
    auto am = AssetManager::create();
    am->setPictureBudget(budget);
    for (const char* name : {"a", "b", "c", "d"}) am->enqueueFile((dir / (std::string(name) + ".png")).string());
    bool done = false;
    am->loadQueue([&](double r) { done = r >= 1; });
    for (int i = 0; i < 50 && !done; ++i) app.frame();
    ASSERT_TRUE(done);
    EXPECT_TRUE(am->hasTexture("a") && am->hasTexture("b") && am->hasTexture("c"));
    EXPECT_FALSE(am->hasTexture("d"));
    EXPECT_EQ(app.traces().matching("Picture, refused " + (dir / "d.png").string() + ": 64x64 takes").size(), 1u);
    EXPECT_TRUE(app.traces().matching("past its page's budget").empty());
    EXPECT_EQ(budget->used(), big + 2 * small);
  }
}

// Pictures and sounds are decoded on the worker pool; the frame only takes them in, in
// the order of the queue, with the traces their decoding wrote.
TEST(AssetManager, DecodesPicturesAndSoundsOnTheWorkersAndTakesThemInInOrder) {
  HeadlessApp app;
  fs::path dir = makeFolder("assets-workers");
  fs::copy_file(EBOOK_FIXTURES_DIR "/audio/tone-500ms.mp3", dir / "tone.mp3");
  writeText(dir / "broken.mp3", "not a sound");
  auto am = AssetManager::create();
  am->enqueueFolder(dir.string());
  std::vector<std::uint8_t> carried;
  {
    std::ifstream f(EBOOK_FIXTURES_DIR "/audio/tone-500ms.mp3", std::ios::binary);
    carried.assign(std::istreambuf_iterator<char>(f), {});
  }
  am->enqueueBytes("carried.mp3", carried);
  DecodeCount::reset();
  bool done = false;
  am->loadQueue([&](double r) { done = r == 1; });
  app.advance(200);
  ASSERT_TRUE(done);
  // loose, btn_atlas, tone, carried and broken.mp3 reach a decoder; broken.png is
  // refused from its first bytes.
  EXPECT_EQ(DecodeCount::onWorkers(), 5u);
  EXPECT_EQ(DecodeCount::elsewhere(), 0u);
  ASSERT_TRUE(am->getTexture("loose"));
  EXPECT_EQ(am->getTexture("loose")->width(), 20);
  EXPECT_EQ(am->getTexture("loose")->height(), 10);
  ASSERT_TRUE(am->getTexture("btn_a"));  // the atlas still finds its picture
  // The same samples as a decode on the event thread.
  auto here = Sound::fromFile((dir / "tone.mp3").string());
  for (const char* name : {"tone", "carried"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(am->getSound(name));
    EXPECT_EQ(am->getSound(name)->isSilent(), here->isSilent());
    EXPECT_DOUBLE_EQ(am->getSound(name)->length(), here->length());
  }
  ASSERT_TRUE(am->getSound("broken"));
  EXPECT_TRUE(am->getSound("broken")->isSilent());
  EXPECT_EQ(am->getSound("broken")->length(), 0);
  // The decoders' traces are written on the event thread, in the order of the files.
  auto lines = app.traces().matching("");
  auto at = [&](const std::string& text) {
    for (std::size_t i = 0; i < lines.size(); ++i)
      if (lines[i].find(text) != std::string::npos) return static_cast<long>(i);
    return -1L;
  };
  EXPECT_GE(at("Sound, cannot decode " + (dir / "broken.mp3").string()), 0);
  EXPECT_GE(at("Picture, refused " + (dir / "broken.png").string()), 0);
  EXPECT_LT(at("Sound, cannot decode " + (dir / "broken.mp3").string()), at("Picture, refused " + (dir / "broken.png").string()));
}

// A manager dropped while its decodes are under way leaves them to finish on their own:
// nothing it posted reaches it, and the surfaces made for it are freed.
TEST(AssetManager, DroppedWhileDecodingTakesNothingIn) {
  HeadlessApp app;
  fs::path dir = makeFolder("assets-drop-decoding");
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    auto am = AssetManager::create();
    am->filesPerFrame = 1;
    am->enqueueFolder(dir.string());
    bool called = false;
    am->loadQueue([&](double) { called = true; });
    app.frame();  // takes in the first file and posts the decodes ahead
    called = false;
    if (round == 0)
      am->dispose();
    else
      am.reset();
    WorkerPool::shared().waitIdle();
    app.advance(200);
    EXPECT_FALSE(called);
    if (am) {
      EXPECT_FALSE(am->hasTexture("loose"));
    }
  }
}

// The exercises of a page load at once from one budget. Each atlas finds its picture
// whichever manager's picture the worker decodes first, a picture is held to what the
// ones decoded before it left (decoded pictures not yet taken in count), and a manager
// dropped before taking its pictures in gives their share back.
TEST(AssetManager, ManagersOfOneBudgetLoadingAtOnceKeepTheirAtlasesAndTheBudget) {
  HeadlessApp app;
  const std::size_t picture = std::size_t{64} * 64 * 4;
  std::vector<fs::path> dirs;
  for (const char* name : {"first", "second"}) {
    fs::path dir = fs::path(HeadlessApp::outputDir()) / "assets-one-budget" / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string atlas = std::string(name) + "_atlas";
    writePng(dir / (atlas + ".png"), 64, 64, 0x00FF00FF);
    writeText(dir / (atlas + ".xml"), "<TextureAtlas imagePath=\"" + atlas + ".png\"><SubTexture name=\"" + name +
                                          "_a\" x=\"0\" y=\"0\" width=\"10\" height=\"10\"/></TextureAtlas>");
    writePng(dir / (std::string(name) + "_loose.png"), 64, 64, 0x336699FF);
    dirs.push_back(dir);
  }
  struct Case {
    const char* what;
    std::size_t room;
    std::size_t takenIn;
  } const cases[] = {
      {"room for every picture", picture * 10, 4},
      {"room for three pictures and a half", picture * 7 / 2, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    app.traces().clear();
    auto budget = std::make_shared<PictureBudget>(c.room);
    std::vector<AssetManagerPtr> managers;
    int done = 0;
    for (auto& dir : dirs) {
      auto am = AssetManager::create();
      am->filesPerFrame = 1;
      am->setPictureBudget(budget);
      am->enqueueFolder(dir.string());
      am->loadQueue([&](double r) { done += r == 1; });
      managers.push_back(am);
    }
    app.advance(500);
    ASSERT_EQ(done, 2);
    std::size_t textures = 0;
    for (auto& am : managers)
      for (auto& n : am->getTextureNames("")) textures += n.find("_loose") != std::string::npos || n.find("_a") != std::string::npos;
    EXPECT_EQ(textures, c.takenIn);
    EXPECT_EQ(budget->used(), c.takenIn * picture);
    if (c.takenIn == 4) {
      EXPECT_FALSE(app.traces().contains("has no picture"));
      EXPECT_TRUE(managers[0]->hasTexture("first_a"));
      EXPECT_TRUE(managers[1]->hasTexture("second_a"));
    } else {
      EXPECT_EQ(app.traces().matching("left of its page's budget for pictures").size(), 1u);
    }
    for (auto& am : managers) am->dispose();
    EXPECT_EQ(budget->used(), 0u);

    // Decoded ahead, then dropped before the frame took anything in.
    auto dropped = AssetManager::create();
    dropped->filesPerFrame = 1;
    dropped->setPictureBudget(budget);
    dropped->enqueueFolder(dirs[0].string());
    dropped->loadQueue({});
    app.frame();
    app.frame();
    WorkerPool::shared().waitIdle();
    dropped.reset();
    EXPECT_EQ(budget->used(), 0u);
  }
}

// A forked child (a death test, a helper process) gets the parent's worker without its
// thread: its own loads still decode, on a worker of its own.
TEST(AssetManager, AForkedChildDecodesOnAWorkerOfItsOwn) {
  HeadlessApp app;
  WorkerPool::shared().post([] {})->wait();  // the parent's workers run
  // ...and are back to waiting: a fork copies no thread, and one caught freeing its job
  // would leave the allocator's lock held in the child for good.
  WorkerPool::shared().waitIdle();
  fs::path dir = makeFolder("assets-forked");
  std::fflush(stdout);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    alarm(20);  // a child stuck waiting for a thread that is not there ends all the same
    auto am = AssetManager::create();
    am->enqueueFolder(dir.string());
    bool done = false;
    am->loadQueue([&](double r) { done = r == 1; });
    app.advance(200);
    _exit(done && am->hasTexture("loose") && am->hasTexture("btn_a") ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}
