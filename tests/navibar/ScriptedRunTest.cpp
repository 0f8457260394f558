// A user's walk through the demo book with the real bar: the song section and back,
// home, a unit page whose sound plays, pauses, seeks and goes on to the next object,
// and the exit screen opened and closed; the screen identifiers the bar stored on the
// way are checked against the expected list.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <functional>

#include "Constants.hpp"
#include "Main.hpp"
#include "controls/OnTopSprite.hpp"
#include "controls/TopBar.hpp"
#include "controls/exitScreen/ExitScreen.hpp"
#include "controls/naviBar/NaviBar.hpp"
#include "demo/DemoAssetGenerator.hpp"
#include "demo/DemoDeclarers.hpp"
#include "engine/host/Host.hpp"
#include "screens/BookContainer.hpp"
#include "screens/HomeContainer.hpp"
#include "screens/PartContainer.hpp"
#include "screens/SectionContainer.hpp"
#include "screens/UnitContainer.hpp"
#include "support/BookApp.hpp"
#include "unitTypes/UnitTypeBase.hpp"

using namespace ebook;

namespace {

// The demo book.
const std::string& bookFolder() {
  static const std::string folder = [] {
    const std::string dir = testing_support::HeadlessApp::outputDir() + "/navibar-book";
    const std::string lockPath = testing_support::HeadlessApp::outputDir() + "/navibar-book.lock";
    int fd = ::open(lockPath.c_str(), O_CREAT | O_RDWR, 0644);
    if (fd >= 0) ::flock(fd, LOCK_EX);
    AssetDeclarations d = collectDemoDeclarations();
    DemoAssetOptions options;
    options.outDir = dir;
    options.quiet = true;
    auto result = DemoAssetGenerator::run(d, options);
    if (fd >= 0) {
      ::flock(fd, LOCK_UN);
      ::close(fd);
    }
    EXPECT_TRUE(result.ok) << result.summary();
    return dir;
  }();
  return folder;
}

struct Walk {
  testing_support::BookApp app{bookFolder()};
  HomeContainer& home() { return *Main::homeContainer; }
  NaviBar& bar() { return *home().naviBar; }
  AudioPlayer& player() { return *bar().audioPlayer; }
  UnitTypeBase* page() {
    auto* b = home().bookContainer.get();
    auto* s = b ? b->sectionContainer.get() : nullptr;
    auto* u = s ? s->unitContainer.get() : nullptr;
    auto* p = u ? u->partContainer.get() : nullptr;
    return p ? p->exerciseContainer.get() : nullptr;
  }
  bool waitFor(const std::function<bool()>& condition, double limitMs = 8000) {
    for (double t = 0; t <= limitMs; t += 20) {
      if (condition()) return true;
      app.headless().frame(20);
    }
    return condition();
  }
  void tapObject(const engine::DisplayObject& o, double fx = 0.5) {
    auto b = o.getBounds(nullptr);
    app.headless().tap(b.x + b.width * fx, b.y + b.height / 2);
  }
  bool tapNamed(const std::string& name) {
    auto* o = testing_support::findByName(&app.headless().stage(), name);
    if (!o) return false;
    tapObject(*o);
    return true;
  }
  void tapBar(const std::string& field) { tapObject(*bar().button(field)->button); }
  std::vector<std::string> screenIds() {
    std::vector<std::string> ids;
    const std::string head = "############ Current Screen ID : ";
    for (const auto& l : app.traces().matching(head)) {
      auto id = l.substr(l.find(head) + head.size());
      id = id.substr(0, id.find(' '));
      if (ids.empty() || ids.back() != id) ids.push_back(id);
    }
    return ids;
  }
  // The page's exercise has loaded its object folder and handed its sound to the player.
  bool pageSoundReady() {
    return waitFor([&] { return page() && player().visible() && player().playButton()->touchable(); });
  }
};

TEST(ScriptedRun, SongsBackHomeAUnitPageWithItsSoundAndTheExitScreen) {
  Walk w;
  ASSERT_TRUE(w.waitFor(
      [&] { return Main::homeContainer && w.home().bookContainer && w.home().bookContainer->isActive(); }, 15000));
  ASSERT_TRUE(w.bar().isBuilt());
  w.app.advance(400);
  w.app.screenshot("scripted-1-book-menu.png");

  // The song section, song 5, back, song 2, home.
  ASSERT_TRUE(w.tapNamed("book_section_24"));
  ASSERT_TRUE(w.waitFor([&] { return w.home().bookContainer->sectionContainer->isActive(); }));
  EXPECT_EQ(w.bar().button("naviBar_prev")->state(), "disabled");
  ASSERT_TRUE(w.tapNamed("section_song_5"));
  ASSERT_TRUE(w.waitFor([&] { return w.page() != nullptr && w.home().state == Constants::OBJECT; }));
  EXPECT_EQ(w.home().objNo, 5);
  w.tapBar("naviBar_back");
  EXPECT_EQ(w.home().state, Constants::SECTION);
  ASSERT_TRUE(w.waitFor([&] { return w.home().bookContainer->sectionContainer->isActive(); }));
  ASSERT_TRUE(w.tapNamed("section_song_2"));
  ASSERT_TRUE(w.waitFor([&] { return w.page() != nullptr && w.home().state == Constants::OBJECT; }));
  EXPECT_EQ(w.home().objNo, 2);
  EXPECT_EQ(w.page()->name(), "UnitTypes.Song.Song1");
  w.tapBar("naviBar_home");
  EXPECT_EQ(w.home().state, Constants::BOOK);
  ASSERT_TRUE(w.waitFor([&] { return w.home().bookContainer->isActive(); }));

  // Unit 1, part 1, object 1; its sound plays, pauses and seeks.
  ASSERT_TRUE(w.tapNamed("book_section_2"));
  ASSERT_TRUE(w.waitFor([&] {
    auto* s = w.home().bookContainer->sectionContainer.get();
    return s && s->unitContainer && s->unitContainer->isActive();
  }));
  ASSERT_TRUE(w.tapNamed("parts_part_1"));
  ASSERT_TRUE(w.waitFor([&] {
    auto* u = w.home().bookContainer->sectionContainer->unitContainer.get();
    return u->partContainer && u->partContainer->sequenceEnded();
  }));
  ASSERT_GE(w.home().objsNo, 2);
  ASSERT_TRUE(w.tapNamed("part_obj_1"));
  ASSERT_TRUE(w.pageSoundReady());
  w.tapObject(*w.player().playButton());
  EXPECT_EQ(w.player().state(), "isPlaying");
  w.app.advance(1500);
  w.tapObject(*w.player().pauseButton());
  EXPECT_EQ(w.player().state(), "isPaused");
  EXPECT_NEAR(w.player().audioPosition(), 1500, 60);
  const double length = w.player().soundLength();
  ASSERT_GE(length, 3000);
  w.tapObject(*w.player().seekBar(), 0.75);
  EXPECT_EQ(w.player().state(), "isPlaying");
  EXPECT_NEAR(w.player().audioPosition(), length * 0.75, 80);
  w.app.advance(300);
  w.app.screenshot("scripted-2-unit-page-playing.png");

  // Next object: the sound stops with the page, the next page brings its own.
  w.tapBar("naviBar_next");
  EXPECT_EQ(w.home().objNo, 2);
  EXPECT_EQ(w.player().state(), "isStopped");
  EXPECT_FALSE(w.player().channel()->isPlaying());
  ASSERT_TRUE(w.pageSoundReady());
  w.tapObject(*w.player().playButton());
  w.app.advance(1000);
  ASSERT_EQ(w.player().state(), "isPlaying");

  // The exit screen silences it; "no" closes the screen and the player stays stopped.
  w.tapObject(*Main::topBar->exitButton);
  // The exit screen opens on top of the overlay layer (over the page's hint banner).
  const int layers = Main::onTopSprite->numChildren();
  ASSERT_GE(layers, 1);
  auto exit = std::dynamic_pointer_cast<ExitScreen>(Main::onTopSprite->getChildAt(layers - 1));
  ASSERT_TRUE(exit);
  ASSERT_TRUE(w.waitFor([&] { return exit->isLoaded(); }));
  EXPECT_EQ(w.player().state(), "isStopped");
  EXPECT_FALSE(w.player().channel()->isPlaying());
  w.app.headless().hover(800, 300);
  w.app.advance(300);
  w.app.screenshot("scripted-3-exit-screen.png");
  w.tapObject(*exit->animation()->clip(ExitAnimation::NO_BTN));
  EXPECT_EQ(Main::onTopSprite->numChildren(), layers - 1);
  EXPECT_FALSE(engine::Host::instance().exitRequested());
  EXPECT_EQ(w.player().state(), "isStopped");
  EXPECT_TRUE(w.player().playButton()->touchable());
  EXPECT_EQ(w.home().state, Constants::OBJECT);

  const std::vector<std::string> expected{
      "0|1",                 // book menu
      "0|1|24",              // song section
      "0|1|24|song|1",       // the songs' unit and part screens, on the way
      "0|1|24|song|1|1",
      "0|1|24|song|1|1|5",   // song 5
      "0|1|24",              // back
      "0|1|24|song|1",
      "0|1|24|song|1|1",
      "0|1|24|song|1|1|2",   // song 2
      "0|1",                 // home
      "0|1|2",               // unit 1's section, passing on to its unit
      "0|1|2|unit|1",
      "0|1|2|unit|1|1",      // part 1
      "0|1|2|unit|1|1|1",    // object 1
      "0|1|2|unit|1|1|2",    // next object
  };
  EXPECT_EQ(w.screenIds(), expected);
}

}  // namespace
