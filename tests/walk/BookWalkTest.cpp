// Walks the whole reachable book on the demo folder the way a user would: every button
// of the book menu, every section, unit and part, every object through the bar's next
// and previous, and back to the book menu. Any missing-asset or error trace fails it, and
// so does anything still alive on returning to the book menu that was not alive when the
// walk began. The figures it prints are benchmark figures, not assertions.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <set>

#include "Constants.hpp"
#include "Main.hpp"
#include "components/FlashCardsWindow.hpp"
#include "controls/naviBar/NaviBar.hpp"
#include "demo/DemoAssetGenerator.hpp"
#include "demo/DemoDeclarers.hpp"
#include "demo/PageAssets.hpp"
#include "engine/anim/Timer.hpp"
#include "engine/assets/AssetManager.hpp"
#include "engine/assets/Texture.hpp"
#include "engine/audio/Sound.hpp"
#include "engine/events/EventDispatcher.hpp"
#include "exercises/ExerciseBase.hpp"
#include "screens/BookContainer.hpp"
#include "screens/HomeContainer.hpp"
#include "screens/PartContainer.hpp"
#include "screens/SectionContainer.hpp"
#include "screens/UnitContainer.hpp"
#include "support/BookApp.hpp"
#include "support/DemoFolder.hpp"
#include "WalkChecks.hpp"
#include "unitTypes/UnitTypeBase.hpp"

using namespace ebook;
using testing_support::findByName;

namespace {

const std::string& demoFolder() { return walk_checks::walkBook(); }

struct Alive {
  std::size_t textures, listeners, timers, tweens, managers, objects, sounds;
  std::string describe() const {
    char b[256];
    std::snprintf(b, sizeof b, "textures %zu, listeners %zu, timers %zu, juggler objects %zu, asset managers %zu, display objects %zu, sounds playing %zu",
                  textures, listeners, timers, tweens, managers, objects, sounds);
    return b;
  }
};

class Walker {
 public:
  testing_support::BookApp app{demoFolder()};
  int screens = 0;
  int pages = 0;
  std::vector<double> pageOpenMs;
  std::set<std::string> pagesSeen;
  walk_checks::MediaPlayed media;
  int steps = 0;

  HomeContainer& home() { return *Main::homeContainer; }
  NaviBar& bar() { return *home().naviBar; }
  BookContainer* book() { return home().bookContainer.get(); }
  SectionContainer* section() { return book() ? book()->sectionContainer.get() : nullptr; }
  UnitContainer* unit() { return section() ? section()->unitContainer.get() : nullptr; }
  PartContainer* part() { return unit() ? unit()->partContainer.get() : nullptr; }
  UnitTypeBase* page() { return part() ? part()->exerciseContainer.get() : nullptr; }

  Alive alive() {
    return {engine::TextureRoot::liveCount(), engine::EventDispatcher::liveListenerCount(), engine::Timer::runningCount(),
            app.headless().runtime().juggler().numObjects(), engine::AssetManager::liveCount(), engine::DisplayObject::liveCount(),
            engine::SoundMixer::playingCount()};
  }

  bool waitFor(const std::function<bool()>& ok, double limitMs = 10000) {
    for (double t = 0; t <= limitMs; t += 20) {
      if (ok()) return true;
      app.headless().frame(20);
    }
    return ok();
  }

  bool pageBuilt() {
    UnitTypeBase* p = page();
    if (!p || home().state != Constants::OBJECT) return false;
    for (auto& e : p->exercisesArray)
      if (!e->isBuilt()) return false;
    return true;
  }

  // Lets the screen of the current state finish building.
  bool settle() {
    return waitFor([&] {
      switch (home().state) {
        case Constants::BOOK: return book() && book()->isActive();
        case Constants::SECTION: return section() && section()->isActive();
        case Constants::UNIT: return unit() && unit()->isActive();
        case Constants::PARTS: return part() && part()->sequenceEnded();
        case Constants::OBJECT: return pageBuilt();
        default: return true;
      }
    });
  }

  void tap(const engine::DisplayObject& o) {
    auto b = o.getBounds(nullptr);
    app.headless().tap(b.x + b.width / 2, b.y + b.height / 2);
  }

  bool tapBar(const std::string& field) {
    auto button = bar().button(field);
    if (!button || button->state() != "enabled" || !button->visible()) return false;
    tap(*button->button);
    return true;
  }

  // The touchable buttons of a screen whose names start with the prefix, in child order.
  static std::vector<std::string> buttons(engine::DisplayObject* screen, const std::string& prefix) {
    std::vector<std::string> out;
    std::function<void(engine::DisplayObject*)> walk = [&](engine::DisplayObject* o) {
      if (!o->visible()) return;
      // Buttons end in their number ("section_unit_7"); pictures like "section_BG" do not.
      const std::string& n = o->name();
      if (n.rfind(prefix, 0) == 0 && o->touchable() && !n.empty() && std::isdigit(static_cast<unsigned char>(n.back())))
        out.push_back(n);
      if (auto* c = dynamic_cast<engine::DisplayObjectContainer*>(o))
        for (auto& k : c->children()) walk(k.get());
    };
    walk(screen);
    return out;
  }

  void countScreen() { ++screens; }

  // Opens a page by tapping (or through the bar) and times it until its exercises are built.
  bool timedPageOpen(const std::function<void()>& action) {
    auto t0 = std::chrono::steady_clock::now();
    action();
    if (!settle() || home().state != Constants::OBJECT) return false;
    pageOpenMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    ++pages;
    const std::string where = page()->name() + "#" + home().unitType.text() + std::to_string(home().unitNo) + "/" +
                              std::to_string(home().partNo) + "/" + std::to_string(home().objNo);
    // Each page's sound and video once, to their end.
    if (pagesSeen.insert(where).second) walk_checks::playPageMedia(app, media, where);
    return true;
  }

  // On a page: next until the last object, previous once, then back to the part screen.
  void walkObjects() {
    int guard = 0;
    while (home().objNo < home().objsNo && ++guard < 50) {
      int before = home().objNo;
      ASSERT_TRUE(timedPageOpen([&] { ASSERT_TRUE(tapBar("naviBar_next")); }));
      ASSERT_EQ(home().objNo, before + 1);
    }
    if (home().objsNo > 1) {
      int before = home().objNo;
      ASSERT_TRUE(timedPageOpen([&] { ASSERT_TRUE(tapBar("naviBar_prev")); }));
      ASSERT_EQ(home().objNo, before - 1);
    }
  }

  void walkPart() {
    countScreen();
    auto objs = buttons(part(), "part_obj_");
    ASSERT_FALSE(objs.empty()) << home().unitType << home().unitNo << " part " << home().partNo;
    ASSERT_TRUE(timedPageOpen([&] { tap(*findByName(part(), objs.front())); }));
    walkObjects();
    // Back to the part screen.
    ASSERT_TRUE(tapBar("naviBar_back"));
    ASSERT_TRUE(settle());
    ASSERT_EQ(home().state, Constants::PARTS);
  }

  void walkUnit() {
    countScreen();
    std::string type = home().unitType.text();
    int unitNo = home().unitNo;
    auto parts = buttons(unit(), "parts_part_");
    for (auto& name : parts) {
      if (home().state != Constants::UNIT) break;
      auto* b = findByName(unit(), name);
      ASSERT_TRUE(b) << name;
      tap(*b);
      ASSERT_TRUE(settle());
      ASSERT_EQ(home().state, Constants::PARTS) << type << unitNo << " " << name;
      walkPart();
      ASSERT_TRUE(tapBar("naviBar_back"));
      ASSERT_TRUE(settle());
      ASSERT_EQ(home().state, Constants::UNIT) << type << unitNo << " after " << name;
    }
  }

  // Whatever the tap opened: a unit, a part screen (units of one part) or a page.
  void walkOpened() {
    switch (home().state) {
      case Constants::UNIT: walkUnit(); break;
      case Constants::PARTS: walkPart(); break;
      case Constants::OBJECT:
        ++pages;
        walkObjects();
        break;
      default: break;
    }
  }

  void walkSection() {
    countScreen();
    int sectionNo = home().sectionNo;
    if (home().state != Constants::SECTION) {
      // A section of one unit opens it at once.
      walkOpened();
      return;
    }
    auto units = buttons(section(), "section_");
    for (auto& name : units) {
      if (home().state != Constants::SECTION || home().sectionNo != sectionNo) break;
      auto* b = findByName(section(), name);
      ASSERT_TRUE(b) << name;
      ScreenState state{};
      if (name.find("song_") != std::string::npos || name.find("game_") != std::string::npos ||
          name.find("poster_") != std::string::npos || name.find("grammarVideo_") != std::string::npos) {
        ASSERT_TRUE(timedPageOpen([&] { tap(*b); })) << name;
      } else {
        tap(*b);
        ASSERT_TRUE(settle());
      }
      state = home().state;
      ASSERT_GE(state, Constants::UNIT) << name;
      if (state == Constants::OBJECT)
        ;  // counted by timedPageOpen; fixed types show one object per button
      else
        walkOpened();
      // Back up to the section screen.
      for (int i = 0; i < 4 && home().state > Constants::SECTION; ++i) {
        ASSERT_TRUE(tapBar("naviBar_back")) << "back from state " << home().state;
        ASSERT_TRUE(settle());
      }
      ASSERT_EQ(home().state, Constants::SECTION) << "after " << name;
    }
  }
};

}  // namespace

namespace {
// One button of the book menu, walked all the way down and back to the book menu.
void walkBranch(Walker& w, const std::string& name) {
  SCOPED_TRACE(name);
  auto* b = findByName(w.book(), name);
  ASSERT_TRUE(b);
  w.tap(*b);
  if (name == "book_section_28") {
    // The flash-card window opens over the book menu; its exit closes it.
    ASSERT_TRUE(w.waitFor([&] { return w.book()->flashCards != nullptr; }));
    w.countScreen();
    w.app.advance(300);
    w.tap(*w.book()->flashCards->exitButton());
    ASSERT_TRUE(w.waitFor([&] { return w.book()->flashCards == nullptr; }));
    return;
  }
  ASSERT_TRUE(w.settle());
  w.walkSection();
  if (testing::Test::HasFatalFailure()) return;
  for (int i = 0; i < 5 && w.home().state > Constants::BOOK; ++i) {
    ASSERT_TRUE(w.tapBar("naviBar_back")) << "back from state " << w.home().state;
    ASSERT_TRUE(w.settle());
  }
  ASSERT_EQ(w.home().state, Constants::BOOK);
  ASSERT_TRUE(w.settle());
}

// The objects the book menu leads to: units 1 to 10, the reviews, the celebrations,
// the songs, grammar videos, games and posters.
std::size_t reachableObjects() {
  std::size_t n = 0;
  forEachObjectFolder([&](const std::string& type, int unit, int, int) {
    if ((type == "unit" && unit <= 10) || (type == "revision" && unit <= 5) || (type == "celebration" && unit <= 3) ||
        ebook::UnitType(type).isFixed())
      ++n;
  });
  return n;
}
}  // namespace

TEST(BookWalk, EveryScreenAndPageOpensAndNothingIsLeftBehind) {
  // Before the book starts: reading the declarations traces lines of its own.
  const std::vector<std::string> missing = walk_checks::missingBookFiles(demoFolder());
  // Writing the demo book paints and encodes in this process and holds on to much of
  // that memory; ctest writes it before the tests, so the peak is the program's own.
  const bool peakIsTheBooks = !testing_support::demoBookWrittenHere();
  Walker w;
  if (std::getenv("WALK_ECHO")) w.app.traces().echo = true;  // every trace line to standard error
  ASSERT_TRUE(w.waitFor([&] { return Main::homeContainer && w.book() && w.book()->isActive(); }, 15000));
  w.app.advance(500);
  w.countScreen();
  auto bookButtons = Walker::buttons(w.book(), "book_section_");
  ASSERT_GE(bookButtons.size(), 17u);
  if (const char* only = std::getenv("WALK_ONLY")) bookButtons = {only};

  // The first trip leaves what stays by design: the bar's buttons in their book-menu
  // states and the last section screen the book menu keeps. Everything is measured
  // against the book menu after it.
  walkBranch(w, bookButtons.front());
  if (testing::Test::HasFatalFailure()) return;
  w.app.advance(500);
  const Alive before = w.alive();
  std::vector<std::string> bad = missing;
  for (const auto& line : walk_checks::badFileTraces(w.app.traces().lines())) bad.push_back(line);
  w.app.traces().clear();

  for (auto& name : bookButtons) {
    walkBranch(w, name);
    if (testing::Test::HasFatalFailure()) return;
  }
  walkBranch(w, bookButtons.front());
  if (testing::Test::HasFatalFailure()) return;
  w.app.advance(2000);

  // Nothing missing, damaged or failed on the way, in any layer.
  for (const auto& line : walk_checks::badFileTraces(w.app.traces().lines())) bad.push_back(line);
  EXPECT_TRUE(bad.empty()) << bad.size() << " bad trace lines, first: " << (bad.empty() ? "" : bad.front());
  EXPECT_TRUE(w.media.failures.empty()) << w.media.failures.size() << " pages, first: "
                                        << (w.media.failures.empty() ? "" : w.media.failures.front());

  const Alive after = w.alive();
  const std::string both = "\nbefore: " + before.describe() + "\nafter:  " + after.describe();
  EXPECT_EQ(after.textures, before.textures) << both;
  EXPECT_EQ(after.listeners, before.listeners) << both;
  EXPECT_EQ(after.timers, before.timers) << both;
  EXPECT_EQ(after.tweens, before.tweens) << both;
  EXPECT_EQ(after.managers, before.managers) << both;
  EXPECT_EQ(after.sounds, 0u) << both;

  std::vector<double> t = w.pageOpenMs;
  std::sort(t.begin(), t.end());
  double median = t.empty() ? 0 : t[t.size() / 2], worst = t.empty() ? 0 : t.back();
  const double peak = walk_checks::peakMemoryMb();
  std::printf("[walk] screens %d, pages opened %d (%zu distinct), sounds played %d, videos played %d, page open median %.2f ms, "
              "worst %.2f ms, peak memory %.1f MB (budget %.0f MB%s)\n",
              w.screens, w.pages, w.pagesSeen.size(), w.media.sounds, w.media.videos, median, worst, peak,
              walk_checks::kMemoryBudgetMb, !walk_checks::memoryBudgetApplies() ? ", not held in this build"
              : !peakIsTheBooks                    ? ", not held: this process wrote the demo book"
                                                   : "");
  if (walk_checks::memoryBudgetApplies() && peakIsTheBooks) {
    EXPECT_LE(peak, walk_checks::kMemoryBudgetMb);
  }
  if (!std::getenv("WALK_ONLY")) {
    EXPECT_EQ(w.pagesSeen.size(), reachableObjects());
  }
}
