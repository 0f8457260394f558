// A page that stands still costs no drawing. Each page is opened the way its part screen
// opens it, so the part screen's pulsing buttons lie under it (faded out for songs,
// games, posters and grammar videos): once the page has built and its sounds and
// appearing are over, seconds of the program's time draw no frame, while the buttons
// under it go on pulsing.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "Main.hpp"
#include "demo/PageAssets.hpp"
#include "components/Notification.hpp"
#include "controls/OnTopSprite.hpp"
#include "screens/BookContainer.hpp"
#include "screens/HomeContainer.hpp"
#include "screens/PartContainer.hpp"
#include "screens/SectionContainer.hpp"
#include "screens/UnitContainer.hpp"
#include "support/BookPages.hpp"
#include "unitTypes/PageRegistry.hpp"
#include "unitTypes/records/PageTables.hpp"

using namespace ebook;

namespace {

struct Sample {
  std::string className;
  int part, obj;
  std::string kind;
};

// One page of each exercise kind the tables build, and the first page of each page
// class that the kinds did not bring in.
std::vector<Sample> samples() {
  std::vector<Sample> out;
  std::set<std::string> kinds, classes;
  for (const TableCase& c : tableCases()) {
    const std::string name = PageRegistry::fullName(c.table->stem, c.table->number);
    bool added = false;
    for (const auto& item : c.record->items) {
      if (item.kind == "MyScrollPane" || item.kind == "ScoreBox" || item.kind == "Quad" || !kinds.insert(item.kind).second)
        continue;
      if (!added) out.push_back({name, c.partNo, c.objNo, item.kind});
      added = true;
    }
    if (added) classes.insert(name);
  }
  for (const TableCase& c : tableCases()) {
    const std::string name = PageRegistry::fullName(c.table->stem, c.table->number);
    if (classes.insert(name).second) out.push_back({name, c.partNo, c.objNo, "page"});
  }
  return out;
}

std::shared_ptr<PartContainer> partScreen() {
  auto home = Main::homeContainer;
  if (!home || !home->bookContainer || !home->bookContainer->sectionContainer) return nullptr;
  auto unit = home->bookContainer->sectionContainer->unitContainer;
  return unit ? unit->partContainer : nullptr;
}

}  // namespace

TEST(StillPage, APageOfEachKindDrawsNoFrameOnceStillWhileTheButtonsUnderItPulse) {
  testing_support::BookPages book;
  auto& backend = book.app().headless().backend();
  const double frameMs = 1000.0 / 60;
  // Frames as a window runs them, each allowed to draw; how many drew.
  auto drawn = [&](double ms) {
    int n = 0;
    for (double t = 0; t < ms; t += frameMs) n += backend.frame(frameMs, true) ? 1 : 0;
    return n;
  };

  const std::vector<Sample> all = samples();
  ASSERT_GE(all.size(), 20u);
  for (const Sample& s : all) {
    const std::string where = s.kind + " on " + s.className + " part " + std::to_string(s.part) + " object " + std::to_string(s.obj);
    SCOPED_TRACE(where);
    auto page = book.open(s.className, s.part, s.obj);
    ASSERT_TRUE(page) << where;
    // Sounds, karaoke and appearing tweens change the page for a while: wait for a
    // whole second without a drawn frame (a page that never gets there fails below).
    for (int i = 0; i < 40; ++i) {
      bool quiet = drawn(1000) == 0;
      auto note = Main::onTopSprite ? Main::onTopSprite->notification() : nullptr;
      if (quiet && !(note && note->visible())) break;
    }
    auto part = partScreen();
    ASSERT_TRUE(part) << where;
    engine::DisplayObjectPtr button = part->getChildByName("part_obj_1");
    std::set<double> scales;
    int frames = 0;
    for (int step = 0; step < 12; ++step) {
      frames += drawn(500);
      if (button) scales.insert(button->scaleX());
    }
    EXPECT_EQ(frames, 0) << where << ": a still page drew frames over 6 s";
    // A pulse is 2 s in a cycle of 6 s: over 6 s the button was seen at several scales.
    if (button) EXPECT_GE(scales.size(), 2u) << where << ": the buttons under the page stopped pulsing";
    book.close();
  }
}

TEST(StillPage, APlayingVideosSeekHandleStepsByWholePixels) {
  // A handle that moved by a fraction of a pixel on every frame made the page redraw
  // every frame, whatever the clip's own rate.
  testing_support::BookPages book;
  auto page = book.open("UnitTypes.Song.Song1", 1, 2);
  ASSERT_TRUE(page);
  auto* stage = &book.app().headless().stage();
  auto* handle = testing_support::findByName(stage, "skin_seekHandle");
  auto* track = testing_support::findByName(stage, "skin_seekTrack");
  ASSERT_TRUE(handle && track);
  std::set<double> seen;
  for (int i = 0; i < 90; ++i) {
    book.app().headless().frame(1000.0 / 60);
    // One stage point is one screen pixel here.
    double offset = (handle->x() - track->x()) * handle->parent()->getTransformationMatrix(nullptr).a;
    EXPECT_NEAR(offset, std::round(offset), 1e-6) << "frame " << i;
    seen.insert(offset);
  }
  EXPECT_GE(seen.size(), 3u) << "the handle follows the clip";
}
