// Opens every case of every page table on the demo book, menus or not, the way its part
// screen would, and leaves it for the book menu: no case may write an error or a
// missing-file line, build a kind without a builder, or leave anything alive.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <set>

#include "demo/PageAssets.hpp"
#include "engine/anim/Timer.hpp"
#include "engine/assets/AssetManager.hpp"
#include "engine/assets/Texture.hpp"
#include "engine/audio/Sound.hpp"
#include "engine/display/Image.hpp"
#include "exercises/ExerciseBase.hpp"
#include "engine/events/EventDispatcher.hpp"
#include "engine/events/TouchEvent.hpp"
#include "engine/ui/ScrollContainer.hpp"
#include "Main.hpp"
#include "controls/naviBar/NaviBar.hpp"
#include "controls/naviBar/NaviBarButton.hpp"
#include "screens/HomeContainer.hpp"
#include "screens/PageReport.hpp"
#include "support/BookPages.hpp"
#include "unitTypes/PageRegistry.hpp"
#include "unitTypes/UnitTypeBase.hpp"
#include "unitTypes/records/PageTables.hpp"

using namespace ebook;

namespace {

struct Counts {
  std::size_t textures, listeners, timers, tweens, managers, sounds;
  bool operator==(const Counts&) const = default;
  std::string describe() const {
    char b[200];
    std::snprintf(b, sizeof b, "textures %zu, listeners %zu, timers %zu, juggler objects %zu, asset managers %zu, sounds %zu",
                  textures, listeners, timers, tweens, managers, sounds);
    return b;
  }
};

// The navigation bar lives as long as the book; its buttons take and drop their
// handlers with the states the pages give them, so they are not counted.
std::size_t barListeners(const engine::DisplayObject& o) {
  std::size_t n = o.numListeners();
  if (auto* c = dynamic_cast<const engine::DisplayObjectContainer*>(&o))
    for (const auto& k : c->children()) n += barListeners(*k);
  return n;
}

Counts countsOf(testing_support::BookPages& book) {
  std::size_t bar = Main::naviBarSprite ? barListeners(*Main::naviBarSprite) : 0;
  // Buttons the bar keeps off its display list (show-all) count as well.
  if (auto home = Main::homeContainer; home && home->naviBar)
    for (const auto& spec : NaviBar::buttonTable())
      if (auto b = home->naviBar->button(spec.field)) {
        const engine::DisplayObject* top = b.get();
        while (top->parent()) top = top->parent();
        if (top != Main::naviBarSprite.get() && !b->stage()) bar += barListeners(*b);
      }
  return {engine::TextureRoot::liveCount(), engine::EventDispatcher::liveListenerCount() - bar, engine::Timer::runningCount(),
          book.app().headless().runtime().juggler().numObjects(), engine::AssetManager::liveCount(),
          engine::SoundMixer::playingCount()};
}


// Pictures that only decorate an exercise (its page picture, its instruction strip, its
// static texts) let taps through to what lies beneath; names them when one does not. A
// picture inside a control that listens to touches (a game's spinner) is the control's.
void decorationsTakeNoTouches(const engine::DisplayObject& o, const std::string& where, std::set<std::string>& out,
                              bool inControl = false) {
  const std::string& n = o.name();
  auto endsWith = [&](const char* tail) {
    std::string t = tail;
    return n.size() >= t.size() && n.compare(n.size() - t.size(), t.size(), t) == 0;
  };
  if (!inControl && dynamic_cast<const engine::Image*>(&o) &&
      (endsWith("BG") || endsWith("rubrik") || n == "customTexts") && o.touchable())
    out.insert(where + ": " + n + " takes touches");
  // Exercises and scroll panes listen to touches of their own; they are no controls here.
  const bool holder = dynamic_cast<const ExerciseBase*>(&o) || dynamic_cast<const engine::ScrollContainer*>(&o);
  const bool control = inControl || (!holder && o.numListeners(engine::TouchEvent::TOUCH) > 0);
  if (auto* c = dynamic_cast<const engine::DisplayObjectContainer*>(&o))
    for (const auto& k : c->children()) decorationsTakeNoTouches(*k, where, out, control);
}

}  // namespace

// One walk per page class, so the pages walk side by side.
class TableWalk : public ::testing::TestWithParam<std::string> {};

TEST_P(TableWalk, EveryCaseOpensAndLeavesNothingBehind) {
  std::vector<TableCase> cases;
  for (const auto& c : tableCases())
    if (c.table->stem + std::to_string(c.table->number) == GetParam()) cases.push_back(c);
  ASSERT_FALSE(cases.empty()) << GetParam() << " has no cases";
  testing_support::BookPages book;

  // Two trips over every case. The first leaves what stays by design (the bar's
  // buttons in the states the pages last gave them, the section screen the book menu
  // keeps); the second must leave nothing more after any case than before it.
  std::vector<double> openMs;
  std::set<std::string> failures;
  Counts before{};
  for (int trip = 1; trip <= 2; ++trip) {
    if (trip == 2) {
      book.advance(500);
      before = countsOf(book);
    }
    for (const TableCase& c : cases) {
      const std::string name = PageRegistry::fullName(c.table->stem, c.table->number);
      const std::string where = name + " part " + std::to_string(c.partNo) + " object " + std::to_string(c.objNo);
      book.traces().clear();
      auto t0 = std::chrono::steady_clock::now();
      auto page = book.open(name, c.partNo, c.objNo);
      if (trip == 1) openMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
      if (!page) {
        ADD_FAILURE() << where << " did not open";
        continue;
      }
      EXPECT_EQ(page->name(), name);
      // Every exercise the case makes on the page (not in a pane) is registered.
      std::size_t made = 0;
      for (const auto& item : c.record->items)
        if (item.kind != "MyScrollPane" && item.kind != "ScoreBox" && item.kind != "Quad") ++made;
      EXPECT_EQ(static_cast<std::size_t>(page->childrenEx), made) << where;
      book.advance(500);
      if (trip == 1)
        for (const auto& e : page->exercisesArray) decorationsTakeNoTouches(*e, where, failures);
      book.close();
      for (const auto& line : book.traces().lines())
        if (isErrorTrace(line) && !isTableGapTrace(line)) failures.insert(where + ": " + line);
      if (trip == 1) continue;
      const Counts after = countsOf(book);
      EXPECT_EQ(after, before) << where << "\nbefore: " << before.describe() << "\nafter:  " << after.describe();
      if (!(after == before)) break;  // one leak is enough to read
    }
  }
  for (const auto& f : failures) ADD_FAILURE() << f;

  std::sort(openMs.begin(), openMs.end());
  std::printf("[table walk] %s: %zu cases, open median %.1f ms, worst %.1f ms (wall clock, with the menus on the way)\n",
              GetParam().c_str(), cases.size(), openMs[openMs.size() / 2], openMs.back());
}

INSTANTIATE_TEST_SUITE_P(Pages, TableWalk, ::testing::ValuesIn([] {
                           std::vector<std::string> stems;
                           for (const auto& f : PageRegistry::families())
                             for (int n = 1; n <= f.count; ++n) stems.push_back(f.stem + std::to_string(n));
                           return stems;
                         }()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });
