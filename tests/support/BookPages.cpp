/*
 * Drives a running book to single pages and taps on them for the page tests. The constructor runs
 * frames until the book menu is active; open then goes through PageOpener and waits for the
 * exercises, while page and report look at whatever page is open now. Waiting is done by running
 * simulated frames, each loop with a limit so that a stuck book cannot hang a test.
 */
#include "support/BookPages.hpp"

#include <gtest/gtest.h>

#include "Main.hpp"
#include "controls/naviBar/NaviBar.hpp"
#include "controls/naviBar/NaviBarButton.hpp"
#include "exercises/ExerciseBase.hpp"
#include "screens/BookContainer.hpp"
#include "screens/HomeContainer.hpp"
#include "screens/PartContainer.hpp"
#include "screens/SectionContainer.hpp"
#include "screens/UnitContainer.hpp"
#include "support/DemoFolder.hpp"

namespace testing_support {

BookPages::BookPages(const std::string& appDir) : _app(appDir.empty() ? demoBookFolder() : appDir) {
  // At most 600 frames of 50 ms, 30 simulated seconds; after that the constructor goes on without
  // recording a failure.
  for (int i = 0; i < 600; ++i) {
    auto home = ebook::Main::homeContainer;
    if (home && home->bookContainer && home->bookContainer->isActive()) break;
    _app.headless().frame(50);
  }
  _app.advance(200);
}

// Neither accessor checks for null, so the home container, and for bar() its navigation bar, must
// exist.
ebook::HomeContainer& BookPages::home() { return *ebook::Main::homeContainer; }
ebook::NaviBar& BookPages::bar() { return *home().naviBar; }

// An unknown class or a failed opening records a test failure and returns null, so callers must
// check before using the page.
std::shared_ptr<ebook::UnitTypeBase> BookPages::open(const std::string& className, int part, int obj) {
  auto position = ebook::PageOpener::positionOf(className, part, obj);
  if (!position) {
    ADD_FAILURE() << "no page class " << className;
    return nullptr;
  }
  std::string error;
  auto advance = [this](double ms) { _app.advance(ms, 50); };
  auto p = ebook::PageOpener::open(*position, advance, &error);
  if (!p) {
    ADD_FAILURE() << className << " part " << part << " object " << obj << ": " << error;
    return nullptr;
  }
  for (int i = 0; i < 400; ++i) {
    // A page without exercises counts as built at once.
    bool built = true;
    for (auto& e : p->exercisesArray) built = built && e->isBuilt();
    if (built) break;
    _app.headless().frame(50);
  }
  _app.advance(100);
  return p;
}

std::shared_ptr<ebook::UnitTypeBase> BookPages::page() {
  auto home = ebook::Main::homeContainer;
  if (!home || !home->bookContainer || !home->bookContainer->sectionContainer) return nullptr;
  auto unit = home->bookContainer->sectionContainer->unitContainer;
  if (!unit || !unit->partContainer) return nullptr;
  auto p = unit->partContainer->exerciseContainer;
  // A page that has been unloaded but is still held by its container counts as no page.
  return p && !p->unloaded() ? p : nullptr;
}

ebook::PageReport BookPages::report() {
  auto p = page();
  return p ? ebook::PageReport::of(*p) : ebook::PageReport{};
}

void BookPages::tap(const engine::DisplayObject& object) {
  auto b = object.getBounds(nullptr);
  // Aims at the middle: bounds from x 100 with width 40 are tapped at 120.
  _app.headless().tap(b.x + b.width / 2, b.y + b.height / 2);
}

// Page coordinates start 70 below the top of the layout, where the home container sits, so (10,
// 20) becomes (10, 90).
void BookPages::tapPage(double x, double y) { _app.tapLayout(x, y + 70); }

bool BookPages::tapBar(const std::string& field) {
  auto button = bar().button(field);
  // A button that is absent, hidden or not enabled gets no tap, and false tells the caller so.
  if (!button || button->state() != "enabled" || !button->visible()) return false;
  tap(*button->button);
  return true;
}

void BookPages::close() {
  ebook::PageOpener::close([this](double ms) { _app.advance(ms, 50); });
  _app.advance(300);
}

}  // namespace testing_support
