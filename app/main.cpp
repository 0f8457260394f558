// ebook: the interactive book. Parses the command line, picks the window or the
// headless backend and runs the application on it.
//
//   ebook [--app-dir DIR] [--documents DIR] [--windowed] [--size WxH] [--trace]
//         [--taps FILE] [--headless --screenshot FILE --after MS] [offline] [skipUpdate]
//
// --taps FILE plays a tap script (see TapScript.hpp) on the book, in the window or
// headless, for measurements such as scripts/measure-idle.

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Application.hpp"
#include "TapScript.hpp"
#include "demo/DemoBook.hpp"
#include "engine/backend/HeadlessBackend.hpp"
#include "engine/backend/SdlSystem.hpp"
#include "engine/backend/WindowBackend.hpp"
#include "engine/core/StopSignal.hpp"
#include "engine/core/Trace.hpp"
#include "engine/host/Host.hpp"


namespace fs = std::filesystem;

namespace {

struct Options {
  std::string appDir;
  std::string documents;
  bool windowed = false;
  int width = 0, height = 0;
  bool trace = false;
  bool headless = false;
  std::string screenshot;
  double afterMs = 0;
  std::shared_ptr<ebook_app::TapScript> taps;
  std::vector<std::string> invokeArguments;
};

void usage() {
  std::fprintf(stderr,
               "usage: ebook [--app-dir DIR] [--documents DIR] [--windowed] [--size WxH] [--trace] [--taps FILE]\n"
               "             [--headless --screenshot FILE --after MS] [offline] [skipUpdate]\n");
}

bool parseSize(const std::string& s, int& w, int& h) {
  auto x = s.find('x');
  if (x == std::string::npos) return false;
  try {
    std::size_t used = 0;
    w = std::stoi(s.substr(0, x), &used);
    if (used != x) return false;
    h = std::stoi(s.substr(x + 1), &used);
    if (used != s.size() - x - 1) return false;
  } catch (...) {
    return false;
  }
  return w > 0 && h > 0 && w <= 16384 && h <= 16384;
}

// Returns false (with a message) on bad input.
bool parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&](const char* what) -> const char* {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "ebook: %s needs %s\n", a.c_str(), what);
        return nullptr;
      }
      return argv[++i];
    };
    if (a == "--app-dir") {
      const char* v = value("a folder");
      if (!v) return false;
      o.appDir = v;
    } else if (a == "--documents") {
      const char* v = value("a folder");
      if (!v) return false;
      o.documents = v;
    } else if (a == "--windowed") {
      o.windowed = true;
    } else if (a == "--size") {
      const char* v = value("WxH");
      if (!v) return false;
      if (!parseSize(v, o.width, o.height)) {
        std::fprintf(stderr, "ebook: --size takes WIDTHxHEIGHT in pixels, for instance 1280x800 (got \"%s\")\n", v);
        return false;
      }
    } else if (a == "--trace") {
      o.trace = true;
    } else if (a == "--taps") {
      const char* v = value("a tap script");
      if (!v) return false;
      auto script = std::make_shared<ebook_app::TapScript>();
      std::string error;
      if (!script->load(v, error)) {
        std::fprintf(stderr, "ebook: --taps: %s\n", error.c_str());
        return false;
      }
      o.taps = script;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--screenshot") {
      const char* v = value("a PNG file name");
      if (!v) return false;
      o.screenshot = v;
    } else if (a == "--after") {
      const char* v = value("milliseconds");
      if (!v) return false;
      char* end = nullptr;
      o.afterMs = std::strtod(v, &end);
      if (!end || *end || o.afterMs < 0 || o.afterMs > 3600000) {
        std::fprintf(stderr, "ebook: --after takes milliseconds from 0 to 3600000 (got \"%s\")\n", v);
        return false;
      }
    } else if (a == "--help" || a == "-h") {
      usage();
      std::exit(0);
    } else if (a.rfind("--", 0) == 0) {
      std::fprintf(stderr, "ebook: unknown option %s\n", a.c_str());
      return false;
    } else {
      o.invokeArguments.push_back(a);
    }
  }
  if ((!o.screenshot.empty() || o.afterMs > 0) && !o.headless) {
    std::fprintf(stderr, "ebook: --screenshot and --after go with --headless\n");
    return false;
  }
  return true;
}

// The demo book beside the program. The generator brings it up to date on every start
// (a few milliseconds when nothing changed), so the folder follows the screens as they land.
bool demoBookFolder(std::string& out) {
  std::string folder = ebook::DemoBook::defaultFolder();
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) std::fprintf(stderr, "ebook: writing the demo book to %s ...\n", folder.c_str());
  ebook::DemoAssetResult r = ebook::DemoBook::ensure(folder, false, true);
  if (!r.ok) {
    for (const auto& e : r.errors) std::fprintf(stderr, "ebook: %s\n", e.c_str());
    std::fprintf(stderr, "ebook: the demo book could not be written to %s; start the book with --app-dir DIR.\n",
                 folder.c_str());
    return false;
  }
  out = folder;
  return true;
}

// The tap script's steps run on every frame.
void playTaps(const Options& o, engine::Runtime& rt) {
  if (!o.taps || o.taps->empty()) return;
  auto taps = o.taps;
  rt.addStepper([taps, &rt](double ms) { taps->step(rt, ms); }, taps);
}

int runHeadless(const Options& o) {
  int w = o.width > 0 ? o.width : 1024, h = o.height > 0 ? o.height : 768;
  engine::Host::instance().headless = true;
  engine::HeadlessBackend backend(w, h);
  // The same command gives the same result: the virtual clock waits for network work.
  backend.setHoldForPendingWork(true);
  int rc = 0;
  playTaps(o, backend.runtime());
  {
    ebook::Application app(backend.runtime(), w, h);
    double left = o.afterMs;
    while (left > 1e-9 && !backend.runtime().quitRequested()) {
      double step = std::min(left, 1000.0 / 60);
      backend.frame(step);
      left -= step;
    }
    if (!o.screenshot.empty() && !backend.screenshot(o.screenshot)) {
      std::fprintf(stderr, "ebook: cannot write the screenshot %s\n", o.screenshot.c_str());
      rc = 1;
    }
  }
  engine::Host& host = engine::Host::instance();
  return rc != 0 ? rc : host.exitCode();
}

int runWindow(const Options& o) {
  engine::WindowOptions wo;
  wo.fullscreen = !o.windowed;
  if (o.width > 0) {
    wo.width = o.width;
    wo.height = o.height;
  }
  engine::WindowBackend backend(wo);
  if (!backend.ok()) {
    std::fprintf(stderr, "ebook: cannot open a window (is there a display?). For a check without one, use --headless.\n");
    return 1;
  }
  engine::Host& host = engine::Host::instance();
  const bool windowed = o.windowed;
  host.fullScreenHandler = [&backend, windowed](bool on) {
    if (!windowed) backend.setFullscreen(on);
  };
  int w = 0, h = 0;
  backend.outputSize(w, h);
  playTaps(o, backend.runtime());
  {
    ebook::Application app(backend.runtime(), w, h);
    backend.onResize = [&app](int nw, int nh) { app.onResize(nw, nh); };
    backend.run();
    backend.onResize = nullptr;
  }
  host.fullScreenHandler = nullptr;
  return host.exitCode();
}

// Without a display SDL falls back to drivers that show nothing; the book would run
// unseen until killed. Holds the video system for the window that follows.
bool displayAvailable() {
  if (!engine::SdlSystem::acquire(false)) return false;
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0) {
    engine::SdlSystem::release();
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!parse(argc, argv, o)) {
    usage();
    return 2;
  }
  engine::StopSignal::install();
  if (!o.headless && !displayAvailable()) {
    std::fprintf(stderr, "ebook: no display: start it in a desktop session, or use --headless\n");
    return 1;
  }
  if (o.appDir.empty() && !demoBookFolder(o.appDir)) return 2;
  std::error_code ec;
  if (!fs::is_directory(o.appDir, ec)) {
    std::fprintf(stderr, "ebook: the application folder %s does not exist\n", o.appDir.c_str());
    return 2;
  }
  engine::setTraceEnabled(o.trace);
  engine::Host::instance().configure(o.appDir, o.documents, o.invokeArguments);
  if (o.headless) return runHeadless(o);
  int rc = runWindow(o);
  engine::SdlSystem::release();
  return rc;
}
