// The pages that load the most media, opened again and again headless on the demo book
// with frames paced to 60 Hz and the loader filling the frame's work budget, as a
// window runs them. Prints, per page, the time from the open request to the page with
// all its exercises built (median and worst), and the event thread's time in each frame
// while the page opens (median and worst): what a decode on that thread would show;
// and the process's resident memory once the page was left the last time.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Application.hpp"
#include "Main.hpp"
#include "demo/DemoAssetGenerator.hpp"
#include "demo/DemoDeclarers.hpp"
#include "engine/backend/HeadlessBackend.hpp"
#include "engine/core/Trace.hpp"
#include "engine/host/Host.hpp"
#include "exercises/ExerciseBase.hpp"
#include "screens/BookContainer.hpp"
#include "screens/ExerciseLoader.hpp"
#include "screens/HomeContainer.hpp"
#include "unitTypes/UnitTypeBase.hpp"

using namespace ebook;
using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

namespace {

constexpr double kPeriodMs = 1000.0 / 60;
constexpr int kOpens = 9;

double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

std::string writeBook() {
  DemoAssetOptions options;
  options.outDir = std::string(EBOOK_BINARY_DIR) + "/media-bench-book";
  options.quiet = true;
  DemoAssetResult r = DemoAssetGenerator::run(collectDemoDeclarations(), options);
  if (!r.ok) std::fprintf(stderr, "media_load_bench: the demo book could not be written: %s\n", r.summary().c_str());
  return options.outDir;
}

struct Page {
  const char* what;
  std::string type;
  int unit, part, obj;
};

// Objects in a part's folder: what the part screen passes as their count.
int objectsOf(const std::string& book, const Page& p) {
  fs::path dir = fs::path(book) / "assets/books/book1" / p.type / std::to_string(p.unit) / ("part" + std::to_string(p.part));
  int n = 0;
  std::error_code ec;
  for (auto& e : fs::directory_iterator(dir, ec))
    if (e.is_directory() && e.path().filename().string().rfind("obj", 0) == 0) ++n;
  return std::max(n, p.obj);
}

struct Figures {
  std::vector<double> opens, frames;
};

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}
double worst(const std::vector<double>& v) { return v.empty() ? 0 : *std::max_element(v.begin(), v.end()); }

// Resident memory now, from the kernel's status of this process.
double residentMb() {
  std::FILE* f = std::fopen("/proc/self/status", "r");
  if (!f) return 0;
  char line[256];
  long kb = 0;
  while (std::fgets(line, sizeof line, f))
    if (std::sscanf(line, "VmRSS: %ld kB", &kb) == 1) break;
  std::fclose(f);
  return kb / 1024.0;
}

}  // namespace

int main() {
  const std::string book = writeBook();
  engine::setTraceEnabled(false);
  auto backend = std::make_unique<engine::HeadlessBackend>(1024, 768);
  engine::Host& host = engine::Host::instance();
  host.headless = true;
  host.configure(book, std::string(EBOOK_BINARY_DIR) + "/media-bench-documents", {"offline"});
  auto app = std::make_unique<Application>(backend->runtime(), 1024, 768);
  auto until = [&](const std::function<bool()>& done, double limitMs) {
    for (double t = 0; t < limitMs; t += 20) {
      if (done()) return true;
      backend->frame(20);
    }
    return done();
  };
  if (!until([] { return Main::homeContainer && Main::homeContainer->bookContainer && Main::homeContainer->bookContainer->isActive(); },
             20000)) {
    std::fprintf(stderr, "media_load_bench: the book menu did not open\n");
    return 1;
  }
  backend->advance(500);
  backend->runtime().setWorkBudget(kPeriodMs * 0.75);

  const Page pages[] = {
      {"karaoke, unit 4 part 3 object 3", "unit", 4, 3, 3},
      {"karaoke, unit 10 part 3 object 2", "unit", 10, 3, 2},
      {"karaoke, unit 12 part 1 object 2", "unit", 12, 1, 2},
      {"video, hello 1 part 1 object 3", "hello", 1, 1, 3},
  };
  auto built = [](const std::shared_ptr<UnitTypeBase>& page) {
    if (!page) return false;
    for (auto& e : page->exercisesArray)
      if (!e->isBuilt()) return false;
    return true;
  };
  std::printf("%-36s %6s %10s %10s %12s %12s %10s\n", "page", "opens", "median ms", "worst ms", "frame med ms", "frame max ms",
              "left, MB");
  for (const Page& p : pages) {
    Figures f;
    for (int i = 0; i < kOpens; ++i) {
      auto home = Main::homeContainer;
      home->unitType = p.type;
      home->unitNo = p.unit;
      home->partNo = p.part;
      home->objNo = p.obj;
      home->objsNo = objectsOf(book, p);
      auto start = Clock::now();
      PageClass c = ExerciseLoader::getClass();
      auto page = c ? c.create() : nullptr;
      if (page) home->addChild(page);
      double virtualMs = 0;
      bool done = false;
      while (page && !(done = built(page)) && virtualMs < 10000) {
        auto frameStart = Clock::now();
        backend->frame(kPeriodMs, true);
        const double spent = msSince(frameStart);
        f.frames.push_back(spent);
        virtualMs += kPeriodMs;
        if (spent < kPeriodMs) std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(kPeriodMs - spent));
      }
      // The first open fills the caches a program has after its first pages.
      if (done && i > 0) f.opens.push_back(msSince(start));
      if (page) {
        page->unload();
        page->removeFromParent(true);
      }
      backend->advance(200);
    }
    backend->advance(500);
    std::printf("%-36s %6zu %10.1f %10.1f %12.2f %12.2f %10.1f\n", p.what, f.opens.size(), median(f.opens), worst(f.opens),
                median(f.frames), worst(f.frames), residentMb());
  }
  app.reset();
  backend.reset();
  return 0;
}
