// The whole book headless on the demo book, on the software renderer:
//  - the frame time of the book menu and of one real page of each exercise and game kind
//    the page tables build, at 1024x768 and 2048x1536, drawn in full every iteration;
//  - the time a page takes to open, from the open request to the page with all its
//    exercises built, over every page the book menu leads to, with frames as a window
//    runs them: back to back as the loop ran before pacing, and paced to 60 Hz with the
//    loader counting files a frame or filling the frame's work budget;
//  - a long session: about 400 page opens walking those pages, with the process's peak
//    and final resident memory.
// PAGE_BENCH_BOOK=bench runs it all on the bench book instead (photographic pictures at
// their layout sizes, 3-minute page videos), written on first use into build/bench-book-full
// (a few minutes); PAGE_BENCH_PICTURE_SCALE=2 makes its pictures twice their layout size
// a side (build/bench-book-full-x2). Run the session alone (--benchmark_filter=LongSession)
// for a peak of its own. PAGE_BENCH_OPEN_TRACE=N prints the N slowest page opens with
// each of their frames' times, PAGE_BENCH_ONLY=TEXT opens only the pages whose label
// holds TEXT ("unit 4/3/3").
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "Application.hpp"
#include "Constants.hpp"
#include "Main.hpp"
#include "demo/DemoAssetGenerator.hpp"
#include "demo/DemoDeclarers.hpp"
#include "demo/PageAssets.hpp"
#include "engine/backend/HeadlessBackend.hpp"
#include "engine/core/Trace.hpp"
#include "engine/host/Host.hpp"
#include "exercises/ExerciseBase.hpp"
#include "screens/BookContainer.hpp"
#include "screens/ExerciseLoader.hpp"
#include "screens/HomeContainer.hpp"
#include "unitTypes/UnitTypeBase.hpp"
#include "unitTypes/records/PageRecord.hpp"
#include "utilities/Tools.hpp"

using namespace ebook;
using Clock = std::chrono::steady_clock;

namespace {

constexpr double kPeriodMs = 1000.0 / 60;

bool onBenchBook() {
  static const bool bench = [] {
    const char* which = std::getenv("PAGE_BENCH_BOOK");
    if (which && std::string(which) != "bench" && std::string(which) != "demo")
      std::fprintf(stderr, "page_bench: PAGE_BENCH_BOOK is \"demo\" or \"bench\", not \"%s\": using the demo book\n", which);
    return which && std::string(which) == "bench";
  }();
  return bench;
}

double pictureScale() {
  const char* k = std::getenv("PAGE_BENCH_PICTURE_SCALE");
  const double scale = k ? std::atof(k) : 1;
  return scale >= 0.25 && scale <= 4 ? scale : 1;
}

const std::string& demoBook() {
  static const std::string dir = [] {
    const bool bench = onBenchBook();
    DemoAssetOptions options;
    options.outDir = std::string(EBOOK_BINARY_DIR) + (bench ? "/bench-book-full" : "/bench-book");
    if (bench && pictureScale() != 1) options.outDir += "-x" + std::to_string(pictureScale()).substr(0, 4);
    options.benchBook = bench;
    options.benchPictureScale = pictureScale();
    options.quiet = true;
    if (bench) std::fprintf(stderr, "page_bench: on the bench book in %s\n", options.outDir.c_str());
    DemoAssetResult r = DemoAssetGenerator::run(collectDemoDeclarations(), options);
    if (!r.ok) std::fprintf(stderr, "page_bench: the book could not be written: %s\n", r.summary().c_str());
    return options.outDir;
  }();
  return dir;
}

// A line of /proc/self/status in megabytes ("VmHWM", "VmRSS"), or -1.
double statusMb(const std::string& field) {
  std::FILE* f = std::fopen("/proc/self/status", "r");
  if (!f) return -1;
  char line[256];
  double mb = -1;
  while (std::fgets(line, sizeof line, f))
    if (std::string(line).rfind(field + ":", 0) == 0) {
      mb = std::strtod(line + field.size() + 1, nullptr) / 1024;  // given in kB
      break;
    }
  std::fclose(f);
  return mb;
}

// What the allocator holds for live blocks, in megabytes: resident memory above it is
// freed memory not yet handed back, or memory from outside malloc.
double heapInUseMb() {
#ifdef __GLIBC__
  struct mallinfo2 m = mallinfo2();
  return static_cast<double>(m.uordblks + m.hblkhd) / (1 << 20);
#else
  return -1;
#endif
}

// Starts the peak over from the present size, so benches run before do not count.
void resetPeak() {
  if (std::FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
    std::fputs("5", f);
    std::fclose(f);
  }
}

double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

// The application headless, standing at the book menu.
struct Book {
  std::unique_ptr<engine::HeadlessBackend> backend;
  std::unique_ptr<Application> app;
  bool ok = false;

  Book(int w, int h) {
    engine::setTraceEnabled(false);
    backend = std::make_unique<engine::HeadlessBackend>(w, h);
    engine::Host& host = engine::Host::instance();
    host.headless = true;
    host.configure(demoBook(), std::string(EBOOK_BINARY_DIR) + "/bench-documents", {"offline"});
    app = std::make_unique<Application>(backend->runtime(), w, h);
    ok = until([] { return Main::homeContainer && Main::homeContainer->bookContainer && Main::homeContainer->bookContainer->isActive(); },
               20000);
    backend->advance(500);
  }
  ~Book() {
    app.reset();
    backend.reset();
  }
  engine::Runtime& runtime() { return backend->runtime(); }

  bool until(const std::function<bool()>& done, double limitMs) {
    for (double t = 0; t < limitMs; t += 20) {
      if (done()) return true;
      backend->frame(20);
    }
    return done();
  }

  // Opens a page the way a part screen does and returns it (built or not).
  std::shared_ptr<UnitTypeBase> open(const std::string& type, int unit, int part, int obj, int objs) {
    auto home = Main::homeContainer;
    home->unitType = type;
    home->unitNo = unit;
    home->partNo = part;
    home->objNo = obj;
    home->objsNo = objs;
    PageClass c = ExerciseLoader::getClass();
    if (!c) return nullptr;
    auto page = c.create();
    if (page) home->addChild(page);
    return page;
  }

  static bool built(const std::shared_ptr<UnitTypeBase>& page) {
    if (!page) return false;
    for (auto& e : page->exercisesArray)
      if (!e->isBuilt()) return false;
    return true;
  }

  void close(const std::shared_ptr<UnitTypeBase>& page) {
    if (!page) return;
    page->unload();
    page->removeFromParent(true);
    backend->advance(100);
  }
};

struct Position {
  std::string type;
  int unit, part, obj, objs;
  std::string kind = "";  // the kind a sample page stands for
};

// The objects the book menu leads to, as the walk visits them.
std::vector<Position> reachable() {
  std::vector<Position> all;
  forEachObjectFolder([&](const std::string& type, int unit, int part, int obj) {
    if ((type == "unit" && unit <= 10) || (type == "revision" && unit <= 5) || (type == "celebration" && unit <= 3) ||
        ebook::UnitType(type).isFixed())
      all.push_back({type, unit, part, obj, 0});
  });
  for (auto& p : all)
    for (auto& q : all)
      if (q.type == p.type && q.unit == p.unit && q.part == p.part) p.objs = std::max(p.objs, q.obj);
  return all;
}

// One real page of each kind the tables build: the first case whose items hold it.
std::vector<Position> samples() {
  std::vector<Position> out;
  std::set<std::string> kinds;
  for (const TableCase& c : tableCases())
    for (const auto& item : c.record->items) {
      if (item.kind == "MyScrollPane" || item.kind == "ScoreBox" || !kinds.insert(item.kind).second) continue;
      out.push_back({c.unitType, c.unitNo, c.partNo, c.objNo, std::max(c.objNo, c.table->objectCount(c.partNo)), item.kind});
    }
  return out;
}

std::string label(const Position& p) {
  return (p.kind.empty() ? "" : p.kind + ": ") + "page " + p.type + " " + std::to_string(p.unit) + "/" + std::to_string(p.part) + "/" + std::to_string(p.obj);
}

// A frame drawn in full, whatever changed: the cost of a screen that moves.
void fullFrames(benchmark::State& state, Book& book) {
  for (auto _ : state) {
    book.backend->frame(kPeriodMs, false);
    book.runtime().render();
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_BookMenuFrame(benchmark::State& state) {
  Book book(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  if (!book.ok) {
    state.SkipWithError("the book menu did not open");
    return;
  }
  fullFrames(state, book);
}

void BM_PageFrame(benchmark::State& state) {
  const Position p = samples().at(static_cast<std::size_t>(state.range(2)));
  // Pictures of two runs compare byte for byte only when the shuffles repeat.
  const char* shots = std::getenv("PAGE_BENCH_SHOTS");
  if (shots) Tools::seedRandom(1);
  Book book(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  auto page = book.ok ? book.open(p.type, p.unit, p.part, p.obj, p.objs) : nullptr;
  if (!page || !book.until([&] { return Book::built(page); }, 10000)) {
    state.SkipWithError(("the page did not open: " + label(p)).c_str());
    return;
  }
  // The page stands in for the screens above the book menu, which would hide it.
  if (Main::homeContainer->bookContainer) Main::homeContainer->bookContainer->setVisible(false);
  book.backend->advance(1000);
  if (shots)
    book.backend->screenshot(std::string(shots) + "/page-" + std::to_string(state.range(0)) + "-" + std::to_string(state.range(2)) + ".png");
  state.SetLabel(label(p));
  fullFrames(state, book);
  book.close(page);
}

void pageArgs(benchmark::internal::Benchmark* b) {
  const int n = static_cast<int>(samples().size());
  for (auto [w, h] : {std::pair{1024, 768}, std::pair{2048, 1536}})
    for (int i = 0; i < n; ++i) b->Args({w, h, i});
}

// Every reachable page opened in turn; frames run as the argument says.
enum class Loop { BackToBack, PacedFileCount, PacedBudget };

void BM_PageOpen(benchmark::State& state) {
  const auto loop = static_cast<Loop>(state.range(0));
  std::vector<double> times;
  struct Slow {
    double ms, longestFrameMs;
    int frames;
    std::string page;
    std::string each;  // every frame's own time
  };
  std::vector<Slow> slow;
  for (auto _ : state) {
    Book book(1024, 768);
    if (!book.ok) {
      state.SkipWithError("the book menu did not open");
      return;
    }
    book.runtime().setWorkBudget(loop == Loop::PacedBudget ? kPeriodMs * 0.75 : 0);
    const std::vector<Position> pages = reachable();
    // A first pass warms the caches a program has after its first pages (fonts, files).
    for (std::size_t i = 0; i < pages.size() && i < 40; ++i) {
      const Position& p = pages[i];
      auto page = book.open(p.type, p.unit, p.part, p.obj, p.objs);
      book.until([&] { return Book::built(page); }, 10000);
      book.close(page);
    }
    // PAGE_BENCH_ONLY=TEXT: only the pages whose label holds TEXT ("unit 4/3/3"), to profile them.
    const char* only = std::getenv("PAGE_BENCH_ONLY");
    for (const auto& p : pages) {
      if (only && label(p).find(only) == std::string::npos) continue;
      auto start = Clock::now();
      auto page = book.open(p.type, p.unit, p.part, p.obj, p.objs);
      bool done = false;
      double virtualMs = 0, longest = 0;
      int frames = 0;
      std::string each;
      while (!(done = Book::built(page)) && virtualMs < 10000) {
        auto frameStart = Clock::now();
        // A window draws each frame of a page being built (it changes).
        book.backend->frame(kPeriodMs, true);
        longest = std::max(longest, msSince(frameStart));
        each += " " + std::to_string(static_cast<int>(msSince(frameStart) + 0.5));
        ++frames;
        virtualMs += kPeriodMs;
        if (loop != Loop::BackToBack) {
          double left = kPeriodMs - msSince(frameStart);
          if (left > 0) std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(left));
        }
      }
      if (done) times.push_back(msSince(start));
      if (done) slow.push_back({times.back(), longest, frames, label(p), each});
      book.close(page);
    }
  }
  std::sort(times.begin(), times.end());
  // PAGE_BENCH_OPEN_TRACE=N: the N slowest opens, to find what holds them.
  if (const char* n = std::getenv("PAGE_BENCH_OPEN_TRACE")) {
    std::sort(slow.begin(), slow.end(), [](const Slow& a, const Slow& b) { return a.ms > b.ms; });
    for (std::size_t i = 0; i < slow.size() && i < static_cast<std::size_t>(std::atoi(n)); ++i)
      std::fprintf(stderr, "page_bench: %7.1f ms, %2d frames, longest %6.1f ms: %s (frames:%s)\n", slow[i].ms,
                   slow[i].frames, slow[i].longestFrameMs, slow[i].page.c_str(), slow[i].each.c_str());
  }
  static const char* names[] = {"frames back to back (before pacing)", "paced 60 Hz, six files a frame",
                                "paced 60 Hz, work budget"};
  state.SetLabel(std::string(names[static_cast<int>(loop)]) + (onBenchBook() ? ", bench book" : ""));
  state.counters["pages"] = static_cast<double>(times.size());
  state.counters["median_ms"] = times.empty() ? 0 : times[times.size() / 2];
  state.counters["worst_ms"] = times.empty() ? 0 : times.back();
}

// Page after page as a user taps through the menus: each page is built, then runs a
// second (videos start, songs load) with frames drawn as a window draws them, then is
// left. The figures are the resident memory at the book menu, its peak over the session
// and what is left after the last page.
void BM_LongSession(benchmark::State& state) {
  constexpr int kOpens = 400;
  demoBook();  // writing the book (on a first run) is no part of the session
  for (auto _ : state) {
    resetPeak();
    Book book(1024, 768);
    if (!book.ok) {
      state.SkipWithError("the book menu did not open");
      return;
    }
    const double startMb = statusMb("VmRSS");
    const std::vector<Position> pages = reachable();
    int built = 0;
    for (int i = 0; i < kOpens && !pages.empty(); ++i) {
      const Position& p = pages[static_cast<std::size_t>(i) % pages.size()];
      auto page = book.open(p.type, p.unit, p.part, p.obj, p.objs);
      double virtualMs = 0;
      while (!Book::built(page) && virtualMs < 10000) {
        book.backend->frame(kPeriodMs, true);
        virtualMs += kPeriodMs;
      }
      if (Book::built(page)) ++built;
      book.backend->advance(1000, kPeriodMs, true);
      book.close(page);
      // PAGE_BENCH_SESSION_TRACE=1: what each page leaves behind, to find what keeps memory.
      if (std::getenv("PAGE_BENCH_SESSION_TRACE"))
        std::fprintf(stderr, "%4d %-40s rss %7.1f MB  heap %7.1f MB\n", i, label(p).c_str(), statusMb("VmRSS"),
                     heapInUseMb());
    }
    book.backend->advance(1000, kPeriodMs, true);
    state.counters["opens"] = pages.empty() ? 0 : kOpens;
    state.counters["built"] = built;
    state.counters["menu_MB"] = startMb;
    state.counters["peak_MB"] = statusMb("VmHWM");
    state.counters["final_MB"] = statusMb("VmRSS");
    state.counters["final_heap_MB"] = heapInUseMb();
  }
  state.SetLabel(onBenchBook() ? "bench book" : "demo book");
}

}  // namespace

BENCHMARK(BM_BookMenuFrame)->Args({1024, 768})->Args({2048, 1536})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PageFrame)->Apply(pageArgs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PageOpen)->DenseRange(0, 2)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongSession)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
