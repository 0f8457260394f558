// What the annotation store costs with a teacher's full set: 50 screens holding 1,150
// strokes, 100 text boxes and 50 links. A first save, a save into the set on disk (a
// merge), a load, entering a stored screen, and one redraw of a screen's canvas with
// and without an eraser stroke. Each figure is the wall time until the work is done;
// "slice_ms" is the longest single stretch the event thread spent on it (a frame, or
// the call that starts the work), which is what a teacher feels as a stall.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <filesystem>
#include <random>
#include <thread>
#include <vector>

#include "engine/backend/HeadlessBackend.hpp"
#include "engine/display/Stage.hpp"
#include "engine/host/Host.hpp"
#include "toolbar/ToolbarMain.hpp"
#include "toolbar/overlay/Overlay.hpp"
#include "toolbar/overlay/OverlayCanvas.hpp"
#include "toolbar/overlay/Stroke.hpp"
#include "toolbar/overlay/ToolbarPage.hpp"
#include "toolbar/savesystem/core/SaveFile.hpp"
#include "toolbar/savesystem/core/SaveSystem.hpp"
#include "toolbar/savesystem/data/core/Book.hpp"
#include "toolbar/savesystem/data/core/GraphicElement.hpp"
#include "toolbar/savesystem/data/core/Page.hpp"
#include "toolbar/savesystem/data/core/ShapeData.hpp"
#include "toolbar/savesystem/data/core/Text.hpp"
#include "toolbar/savesystem/data/core/Url.hpp"

using namespace ebook::toolbar;
namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;
double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

constexpr int kScreens = 50, kStrokes = 23, kTexts = 2, kLinks = 1, kPoints = 40;

std::string screenName(int i) { return "0|1|" + std::to_string(2 + i / 8) + "|unit|" + std::to_string(1 + i / 8) + "|" + std::to_string(1 + i % 8) + "|1"; }

// One screen's worth: strokes of 40 points (every 23rd an eraser, two markers), two
// text boxes and a link.
// Identifiers that are the same each time a set is made, as a teacher's set keeps its
// elements' identifiers from save to save.
std::string identifier(int n) {
  char id[40];
  std::snprintf(id, sizeof id, "BE0C0000-0000-0000-0000-%012d", n);
  return id;
}

IPagePtr makePage(const std::string& name, std::mt19937& rng, int& serial) {
  std::uniform_real_distribution<double> x(20, 1000), y(20, 560), step(-12, 12);
  auto page = std::make_shared<Page>(name);
  for (int s = 0; s < kStrokes; ++s) {
    auto shape = std::make_shared<ShapeData>();
    const bool eraser = s == kStrokes - 1, marker = s == 5 || s == 11;
    shape->strokeThickness = eraser ? 12 : marker ? 16 : 2;
    shape->strokeColor = eraser ? 0 : 0x292929;
    shape->strokeAlpha = marker ? 0.7 : 1;
    double px = x(rng), py = y(rng);
    for (int p = 0; p < kPoints; ++p) {
      shape->lines.push_back({px, py});
      px += step(rng);
      if (!marker) py += step(rng);
    }
    page->addPageElement(std::make_shared<GraphicElement>(shape, identifier(serial++), eraser ? "erase" : "normal"));
  }
  for (int t = 0; t < kTexts; ++t) {
    auto text = std::make_shared<Text>("Look at the picture & say the words", identifier(serial++),
                                       engine::Rect(x(rng) / 2, y(rng) / 2, 300, 90), true);
    text->setBackgroundColour("fontBackgroundColour0");
    page->addPageElement(text);
  }
  for (int l = 0; l < kLinks; ++l)
    page->addPageElement(std::make_shared<Url>("https://example.org/unit", identifier(serial++),
                                               engine::Rect(x(rng) / 2, y(rng) / 2, 300, 60), true));
  return page;
}

IBookPtr makeSet(const std::string& name) {
  std::mt19937 rng(7);
  int serial = 0;
  auto book = std::make_shared<Book>(name);
  for (int i = 0; i < kScreens; ++i) book->addPage(makePage(screenName(i), rng, serial));
  return book;
}

// A headless runtime with the toolbar on a host, as start-up lays it, and a documents
// folder of the bench's own.
struct Bench {
  engine::HeadlessBackend backend{1024, 768};
  std::shared_ptr<engine::Sprite> host = std::make_shared<engine::Sprite>();
  std::string screen = "0";
  fs::path documents = fs::temp_directory_path() / "ebook-toolbar-store-bench";
  double slice = 0;

  Bench() {
    std::error_code ec;
    fs::remove_all(documents, ec);
    fs::create_directories(documents, ec);
    engine::Host::instance().headless = true;
    engine::Host::instance().configure("", documents.string(), {});
    auto container = std::make_shared<engine::Sprite>();
    host->addChild(container);
    backend.runtime().stage().addChild(host);
    ToolbarMain::instance().init("Bench Book", "Bench Press", *host, 1024, 768, 70, 582, 1);
    SaveSystem::instance().screenIdSource = [this] { return std::optional<std::string>(screen); };
    // Frames do not wait for the file worker here: what the event thread spends is
    // what is measured.
    file().worker()->waitInFrame = false;
    drain();
    slice = 0;
  }
  ~Bench() {
    ToolbarMain::instance().reset();
    host->removeFromParent(true);
    std::error_code ec;
    fs::remove_all(documents, ec);
  }
  SaveFile& file() { return static_cast<SaveFile&>(*SaveSystem::instance().file()); }
  bool busy() { return SaveSystem::instance().busy(); }
  // Frames of 5 ms, each followed by a rest of a quarter millisecond, until the store
  // has nothing pending, keeping the longest frame.
  void drain() {
    const auto start = Clock::now();
    while (msSince(start) < 20000) {
      auto t = Clock::now();
      backend.frame(5);
      slice = std::max(slice, msSince(t));
      if (!busy()) {
        auto u = Clock::now();
        backend.frame(5);
        slice = std::max(slice, msSince(u));
        return;
      }
      std::this_thread::sleep_for(std::chrono::microseconds(250));
    }
  }
  template <class F>
  double timed(F&& f) {
    auto t = Clock::now();
    f();
    double ms = msSince(t);
    slice = std::max(slice, ms);
    return ms;
  }
};

void report(benchmark::State& state, double slice) { state.counters["slice_ms"] = slice; }

}  // namespace

// A save under a new name: the set is written whole.
static void BM_FirstSave(benchmark::State& state) {
  Bench b;
  // The first write into a new save folder costs more on some file systems; it is not
  // what a teacher's saves cost.
  SaveSystem::instance().setCurrentBook(makeSet("new"));
  SaveSystem::instance().saveBook("Warm");
  b.drain();
  b.slice = 0;
  int n = 0;
  for (auto _ : state) {
    state.PauseTiming();
    SaveSystem::instance().setCurrentBook(makeSet("new"));
    const std::string name = "Monday" + std::to_string(n++);
    state.ResumeTiming();
    auto t = Clock::now();
    b.timed([&] { SaveSystem::instance().saveBook(name); });
    b.drain();
    state.SetIterationTime(msSince(t) / 1000);
  }
  report(state, b.slice);
}
BENCHMARK(BM_FirstSave)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// A save into the set of the same name on disk: its strokes are read, the two sets
// merged and written. The 100 ms wait before the write is on the virtual clock.
static void BM_MergeSave(benchmark::State& state) {
  Bench b;
  SaveSystem::instance().setCurrentBook(makeSet("new"));
  SaveSystem::instance().saveBook("Tuesday");
  b.drain();
  for (auto _ : state) {
    state.PauseTiming();
    SaveSystem::instance().setCurrentBook(makeSet("new"));
    state.ResumeTiming();
    auto t = Clock::now();
    b.timed([&] { SaveSystem::instance().saveBook("Tuesday"); });
    b.drain();
    state.SetIterationTime(msSince(t) / 1000);
  }
  report(state, b.slice);
}
BENCHMARK(BM_MergeSave)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// Loading the set back as the current set.
static void BM_Load(benchmark::State& state) {
  Bench b;
  SaveSystem::instance().setCurrentBook(makeSet("new"));
  SaveSystem::instance().saveBook("Wednesday");
  b.drain();
  for (auto _ : state) {
    state.PauseTiming();
    SaveSystem::instance().setCurrentBook(makeSet("new"));
    auto before = SaveSystem::instance().currentBook();
    state.ResumeTiming();
    auto t = Clock::now();
    b.timed([&] { SaveSystem::instance().loadBook("Wednesday"); });
    b.drain();
    state.SetIterationTime(msSince(t) / 1000);
    if (SaveSystem::instance().currentBook() == before) state.SkipWithError("the set was not loaded");
  }
  report(state, b.slice);
}
BENCHMARK(BM_Load)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// Loading a set whose data.xml is at the size limit (16 MiB, 90,000 links on screens
// of 500): reading is linear in the file's size.
static void BM_LoadLargestSet(benchmark::State& state) {
  Bench b;
  const fs::path folder = fs::path(static_cast<SaveFile&>(*SaveSystem::instance().file()).saveFolder()) / "Largest";
  fs::create_directories(folder);
  {
    std::string xml = "<book bookName=\"Largest\"><pages>";
    for (int n = 0; xml.size() + 400 < SaveFile::MAX_DATA_BYTES; ++n) {
      if (n % 500 == 0) xml += (n ? "</pageElements></page>" : "") + std::string("<page pageName=\"0|") + std::to_string(n) + "\"><pageElements>";
      char id[40];
      std::snprintf(id, sizeof id, "%08X-0000-0000-0000-000000000000", n);
      xml += std::string("<pageElement GUID=\"") + id +
             "\" posX=\"1\" posY=\"2\" width=\"30\" height=\"40\" visible=\"true\" type=\"Url\" caption=\"https://example.org/a/b\"/>";
    }
    xml += "</pageElements></page></pages></book>";
    std::ofstream(folder / "data.xml") << xml;
    Book empty("x");
    std::ofstream out(folder / "images.bmd", std::ios::binary);
    auto bytes = static_cast<SaveFile&>(*SaveSystem::instance().file()).encodeImages(empty);
    out.write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
  }
  for (auto _ : state) {
    auto before = SaveSystem::instance().currentBook();
    auto t = Clock::now();
    b.timed([&] { SaveSystem::instance().loadBook("Largest"); });
    b.drain();
    state.SetIterationTime(msSince(t) / 1000);
    if (SaveSystem::instance().currentBook() == before) state.SkipWithError("the set was not loaded");
  }
  report(state, b.slice);
}
BENCHMARK(BM_LoadLargestSet)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// Entering a stored screen of the set (23 strokes, 2 text boxes, a link) from another
// stored one: the screen left is stored, the new one rebuilt and drawn.
static void BM_EnterStoredScreen(benchmark::State& state) {
  Bench b;
  SaveSystem::instance().setCurrentBook(makeSet("new"));
  int i = 0;
  for (auto _ : state) {
    b.screen = screenName(i++ % kScreens);
    auto t = Clock::now();
    SaveSystem::instance().poll();
    double ms = msSince(t);
    b.slice = std::max(b.slice, ms);
    state.SetIterationTime(ms / 1000);
  }
  report(state, b.slice);
}
BENCHMARK(BM_EnterStoredScreen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);

// Changing between two screens that hold no marks, as nearly every page open does:
// the time the event thread spends in the store's poll that notices the change.
// "median_ms" and "worst_ms" are over the iterations.
static void BM_EmptyScreenChange(benchmark::State& state) {
  Bench b;
  std::vector<double> times;
  int i = 0;
  for (auto _ : state) {
    b.screen = (i++ % 2) ? "0|1|2|unit|1|1|1" : "0|1|2|unit|1|1|2";
    auto t = Clock::now();
    SaveSystem::instance().poll();
    double ms = msSince(t);
    times.push_back(ms);
    state.SetIterationTime(ms / 1000);
    // The frame after the change, as the window draws it.
    state.PauseTiming();
    b.backend.frame(16);
    state.ResumeTiming();
  }
  std::sort(times.begin(), times.end());
  if (!times.empty()) {
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["worst_ms"] = times.back();
  }
}
BENCHMARK(BM_EmptyScreenChange)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);

// One redraw of a screen's canvas holding 23 strokes: with an eraser stroke among
// them (1), without (0), and with neither the eraser nor the two marker strokes (2):
// what every movement of a finger costs.
static void BM_CanvasRedraw(benchmark::State& state) {
  Bench b;
  std::mt19937 rng(3);
  int serial = 0;
  auto page = makePage("0", rng, serial);
  auto book = std::make_shared<Book>("new");
  if (state.range(0) != 1) {
    auto plain = std::make_shared<Page>("0|9");
    for (const auto& e : page->pageElements()) {
      auto* g = dynamic_cast<IGraphicElement*>(e.get());
      if (g && g->blendMode() == "erase") continue;
      if (state.range(0) == 2 && g && g->shapeData() && g->shapeData()->strokeAlpha < 1) continue;
      plain->addPageElement(e);
    }
    page = plain;
  }
  auto named = std::make_shared<Page>("0|9");
  for (const auto& e : page->pageElements()) named->addPageElement(e);
  book->addPage(named);
  SaveSystem::instance().setCurrentBook(book);
  b.screen = "0|9";
  SaveSystem::instance().poll();
  auto& canvas = *ToolbarMain::instance().toolbarPage()->toolbarOverlay->canvas;
  for (auto _ : state) canvas.update();
}
BENCHMARK(BM_CanvasRedraw)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// Entering a stored screen crowded within the load limits: 500 strokes of 400 points
// scattered over the whole band. "enter_ms" is the call that enters the screen (it
// rebuilds the strokes and draws the first), "slice_ms" the longest frame after it
// (what the window and a stop signal wait for at most), "frames" how many frames the
// drawing took.
static void BM_CrowdedScreen(benchmark::State& state) {
  Bench b;
  std::mt19937 rng(11);
  std::uniform_real_distribution<double> x(0, 1024), y(0, 582);
  auto page = std::make_shared<Page>("0|9");
  for (int s = 0; s < 500; ++s) {
    auto shape = std::make_shared<ShapeData>();
    shape->strokeThickness = 2;
    shape->strokeColor = 0x292929;
    for (int p = 0; p < 400; ++p) shape->lines.push_back({x(rng), y(rng)});
    page->addPageElement(std::make_shared<GraphicElement>(shape, identifier(900000 + s), "normal"));
  }
  auto book = std::make_shared<Book>("new");
  book->addPage(page);
  SaveSystem::instance().setCurrentBook(book);
  double frames = 0, enter = 0;
  for (auto _ : state) {
    b.screen = "0";
    SaveSystem::instance().poll();
    b.drain();
    b.slice = 0;
    b.screen = "0|9";
    auto t = Clock::now();
    enter = b.timed([] { SaveSystem::instance().poll(); });
    b.slice = 0;
    auto& canvas = *ToolbarMain::instance().toolbarPage()->toolbarOverlay->canvas;
    frames = 0;
    while (canvas.drawPending()) {
      b.timed([&] { b.backend.frame(16); });
      ++frames;
    }
    state.SetIterationTime(msSince(t) / 1000);
  }
  report(state, b.slice);
  state.counters["frames"] = frames;
  state.counters["enter_ms"] = enter;
}
BENCHMARK(BM_CrowdedScreen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
