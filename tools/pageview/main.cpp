// ebook-page: opens one page of the book headless and says what it registered.
//
//   ebook-page [--app-dir DIR] --page NAME [--part P] --object O [--size WxH]
//              [--after MS] [--tap-bar BUTTON]... [--screenshot FILE] [--trace]
//   ebook-page --dump-tables FILE
//
// --dump-tables writes every page table as JSON to FILE ("-": standard output) and
// opens nothing; tests/fixtures/page-tables.json is that dump, regenerated on purpose
// whenever a table changes.
//
// NAME is a page class of the registry ("UnitTypes.Unit.Unit1"). The book starts
// offline on the demo book (or DIR), walks to the book menu and opens the position as
// its part screen would; after MS of the program's time (3000 by default), and never
// before every exercise of the page has built, it prints the
// registered exercises, the unregistered exercises and panes, the score boxes, the top
// bar's object lines and the registry's count.
//
// --tap-bar presses a navigation bar button (its field name, "naviBar_check", or the
// name without "naviBar_": "check") as a touch on it does, once the page has built;
// "showAll", which this edition's bar does not show, runs the button's touch handler.
// Several are pressed in their order, half a second apart. Before the report
// and the screenshot the viewer waits (up to 10 s of the program's time) for every
// notification banner to close, so a shot shows the page, not the hint over it.
//
// Exit status: 0 for a built, spare, texts-only or silent case; 1 when the page wrote
// its load-error line (echoed to standard error); 2 for bad arguments, an unknown NAME
// or an unknown bar button; 3 when a bar button could not be pressed (absent from this
// page's bar, hidden or not enabled) or any other error line was written (the shell's notes on positions its
// menu tables do not list, such as a unit without a unit row, do not count).

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Application.hpp"
#include "Main.hpp"
#include "demo/DemoBook.hpp"
#include "exercises/ExerciseBase.hpp"
#include "components/Notification.hpp"
#include "controls/naviBar/NaviBar.hpp"
#include "engine/backend/HeadlessBackend.hpp"
#include "engine/display/Stage.hpp"
#include "engine/core/Trace.hpp"
#include "engine/host/Host.hpp"
#include "screens/BookContainer.hpp"
#include "screens/HomeContainer.hpp"
#include "screens/PageOpener.hpp"
#include "screens/PageReport.hpp"
#include "unitTypes/PageRegistry.hpp"
#include "unitTypes/records/PageTables.hpp"
#include "unitTypes/records/TableDump.hpp"

namespace fs = std::filesystem;

namespace {

struct Options {
  std::string appDir;
  std::string page;
  int part = 1;
  int object = -1;  // unset: object 0 is a position of its own
  int width = 1024, height = 768;
  double afterMs = 3000;
  std::string screenshot;
  std::vector<std::string> tapBar;  // bar buttons' field names, pressed in order
  bool trace = false;
  std::string dumpTables;
};

void usage() {
  std::fprintf(stderr,
               "usage: ebook-page [--app-dir DIR] --page NAME [--part P] --object O [--size WxH]\n"
               "                  [--after MS] [--tap-bar BUTTON]... [--screenshot FILE] [--trace]\n"
               "       ebook-page --dump-tables FILE\n"
               "  NAME is a page class such as UnitTypes.Unit.Unit1\n");
}

bool number(const char* text, int& out, int low, int high) {
  char* end = nullptr;
  long v = std::strtol(text, &end, 10);
  if (!end || *end || v < low || v > high) return false;
  out = static_cast<int>(v);
  return true;
}

bool parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&]() -> const char* {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "ebook-page: %s needs a value\n", a.c_str());
        return nullptr;
      }
      return argv[++i];
    };
    const char* v = nullptr;
    if (a == "--trace") {
      o.trace = true;
      continue;
    }
    if (a == "--help" || a == "-h") {
      usage();
      std::exit(0);
    }
    if (!(v = value())) return false;
    if (a == "--app-dir") {
      o.appDir = v;
    } else if (a == "--page") {
      o.page = v;
    } else if (a == "--part") {
      if (!number(v, o.part, 0, 99)) return std::fprintf(stderr, "ebook-page: --part takes a number from 0 to 99\n"), false;
    } else if (a == "--object") {
      if (!number(v, o.object, 0, 99)) return std::fprintf(stderr, "ebook-page: --object takes a number from 0 to 99\n"), false;
    } else if (a == "--size") {
      std::string s = v;
      auto x = s.find('x');
      if (x == std::string::npos || !number(s.substr(0, x).c_str(), o.width, 1, 16384) ||
          !number(s.substr(x + 1).c_str(), o.height, 1, 16384))
        return std::fprintf(stderr, "ebook-page: --size takes WIDTHxHEIGHT, for instance 1024x768\n"), false;
    } else if (a == "--after") {
      char* end = nullptr;
      o.afterMs = std::strtod(v, &end);
      if (!end || *end || o.afterMs < 0 || o.afterMs > 3600000)
        return std::fprintf(stderr, "ebook-page: --after takes milliseconds from 0 to 3600000\n"), false;
    } else if (a == "--screenshot") {
      o.screenshot = v;
    } else if (a == "--tap-bar") {
      std::string field = v;
      if (field.rfind("naviBar_", 0) != 0) field = "naviBar_" + field;
      bool known = false;
      for (const auto& row : ebook::NaviBar::buttonTable()) known = known || field == row.field;
      if (!known) return std::fprintf(stderr, "ebook-page: --tap-bar: the bar has no button %s\n", v), false;
      o.tapBar.push_back(field);
    } else if (a == "--dump-tables") {
      o.dumpTables = v;
    } else {
      std::fprintf(stderr, "ebook-page: unknown option %s\n", a.c_str());
      return false;
    }
  }
  if (!o.dumpTables.empty()) return true;
  if (o.page.empty()) return std::fprintf(stderr, "ebook-page: --page NAME is needed\n"), false;
  if (o.object < 0) return std::fprintf(stderr, "ebook-page: --object O is needed\n"), false;
  return true;
}

// The demo book the book itself uses (build/app/demo-book) when the viewer runs from
// the build folder; otherwise one beside the viewer.
std::string demoFolder() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    fs::path build = exe.parent_path().parent_path().parent_path();
    if (fs::is_directory(build / "app", ec)) return (build / "app" / "demo-book").string();
  }
  return ebook::DemoBook::defaultFolder();
}

int dumpTables(const std::string& file) {
  const std::string text = ebook::dumpAllTables();
  if (file == "-") return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() ? 0 : 3;
  std::FILE* out = std::fopen(file.c_str(), "wb");
  bool ok = out && std::fwrite(text.data(), 1, text.size(), out) == text.size();
  if (out && std::fclose(out) != 0) ok = false;
  if (!ok) {
    std::fprintf(stderr, "ebook-page: cannot write the table dump %s\n", file.c_str());
    return 3;
  }
  return 0;
}

// Whether a notification banner shows anywhere under the object.
bool notificationShows(const engine::DisplayObject& o) {
  if (!o.visible()) return false;
  if (dynamic_cast<const ebook::Notification*>(&o)) return true;
  if (auto c = dynamic_cast<const engine::DisplayObjectContainer*>(&o))
    for (const auto& child : c->children())
      if (child && notificationShows(*child)) return true;
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!parse(argc, argv, o)) {
    usage();
    return 2;
  }
  if (!o.dumpTables.empty()) return dumpTables(o.dumpTables);
  auto position = ebook::PageOpener::positionOf(o.page, o.part, o.object);
  if (!position) {
    std::fprintf(stderr, "ebook-page: no page class %s (names look like UnitTypes.Unit.Unit1)\n", o.page.c_str());
    return 2;
  }
  if (o.appDir.empty()) {
    o.appDir = demoFolder();
    ebook::DemoAssetResult r = ebook::DemoBook::ensure(o.appDir, false, true);
    if (!r.ok) {
      for (const auto& e : r.errors) std::fprintf(stderr, "ebook-page: %s\n", e.c_str());
      return 2;
    }
  }
  std::error_code ec;
  if (!fs::is_directory(o.appDir, ec)) {
    std::fprintf(stderr, "ebook-page: the application folder %s does not exist\n", o.appDir.c_str());
    return 2;
  }

  std::vector<std::string> lines;
  engine::setTraceSink([&](const std::string& line) {
    lines.push_back(line);
    if (o.trace) std::fprintf(stderr, "%s\n", line.c_str());
  });
  engine::Host& host = engine::Host::instance();
  host.headless = true;
  host.configure(o.appDir, "", {"offline"});

  int rc = 0;
  {
    engine::HeadlessBackend backend(o.width, o.height);
    ebook::Application app(backend.runtime(), o.width, o.height);
    auto advance = [&](double ms) {
      for (double left = ms; left > 1e-9;) {
        double step = std::min(left, 1000.0 / 60);
        backend.frame(step);
        left -= step;
      }
    };
    // The intro plays, then the book menu opens.
    for (int i = 0; i < 600 && !(ebook::Main::homeContainer && ebook::Main::homeContainer->bookContainer &&
                                 ebook::Main::homeContainer->bookContainer->isActive());
         ++i)
      advance(50);
    std::string error;
    const std::size_t before = lines.size();
    ebook::UnitTypeBasePtr page = ebook::PageOpener::open(*position, advance, &error);
    if (!page) {
      std::fprintf(stderr, "ebook-page: %s\n", error.c_str());
      rc = 3;
    } else {
      // The report comes once every exercise has built, whatever --after says: a page
      // whose folders are still loading has registered nothing yet.
      auto built = [&page] {
        for (auto& e : page->exercisesArray)
          if (!e->isBuilt()) return false;
        return true;
      };
      constexpr double kBuildLimitMs = 60000;
      double ran = 0;
      while (ran < o.afterMs || (!built() && ran < kBuildLimitMs)) {
        double step = ran < o.afterMs ? std::min(o.afterMs - ran, 50.0) : 50.0;
        advance(step);
        ran += step;
      }
      if (!built()) std::fprintf(stderr, "ebook-page: the page had not built after %.0f ms\n", ran);
      // Bar buttons, pressed as a touch presses them: down and up on the button's middle.
      // The show-all button has no place on this edition's bar; its touch handler runs
      // as the touch would run it.
      for (const auto& field : o.tapBar) {
        auto bar = ebook::Main::homeContainer ? ebook::Main::homeContainer->naviBar : nullptr;
        auto button = bar ? bar->button(field) : nullptr;
        const bool onStage = button && button->button && button->stage() && button->clipVisible();
        auto showAll = std::dynamic_pointer_cast<ebook::ShowAllButton>(button);
        if (!button || !button->is(ebook::ButtonState::Enabled) || (!onStage && !showAll)) {
          std::fprintf(stderr, "ebook-page: the bar's %s cannot be pressed on this page (%s)\n", field.c_str(),
                       !button ? "no bar" : onStage || showAll ? button->state().c_str() : "not shown");
          rc = 3;
          continue;
        }
        if (onStage) {
          const auto b = button->button->getBounds(nullptr);
          backend.runtime().pointerDown(0, b.x + b.width / 2, b.y + b.height / 2, true);
          advance(1000.0 / 60);
          backend.runtime().pointerUp(0, b.x + b.width / 2, b.y + b.height / 2, true);
        } else {
          showAll->showAllFunction();
        }
        advance(500);
      }
      constexpr double kNotificationLimitMs = 10000;
      for (double waited = 0; notificationShows(backend.runtime().stage()) && waited < kNotificationLimitMs; waited += 50)
        advance(50);
      std::fputs(ebook::PageReport::of(*page).text().c_str(), stdout);
      if (!o.screenshot.empty() && !backend.screenshot(o.screenshot)) {
        std::fprintf(stderr, "ebook-page: cannot write the screenshot %s\n", o.screenshot.c_str());
        rc = 3;
      }
    }
    // What the page's own switch says for a position without a case.
    std::string loadError;
    for (const auto& family : ebook::PageRegistry::families())
      if (position->unitType == ebook::UnitType(family.key))
        if (const ebook::PageTable* t = ebook::PageTables::find(family.stem, position->unitNo))
          loadError = t->defaultTraceFor(position->unitNo, position->partNo, position->objNo);
    // With --trace every line is on standard error already; it is not echoed twice.
    auto echo = [&](const std::string& line) {
      if (!o.trace) std::fprintf(stderr, "%s\n", line.c_str());
    };
    for (std::size_t i = before; i < lines.size(); ++i) {
      const std::string& line = lines[i];
      if (!loadError.empty() && line == loadError) {
        echo(line);
        if (rc == 0) rc = 1;
      } else if (ebook::isErrorTrace(line) && !ebook::isTableGapTrace(line)) {
        echo(line);
        rc = 3;
      }
    }
  }
  engine::setTraceSink(nullptr);
  return rc;
}
