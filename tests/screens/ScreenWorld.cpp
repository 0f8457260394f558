/*
 * Sets up the objects the screens share, partly through static pointers in Main, and drives them
 * frame by frame. The accessors walk from the book down to the page and give null at the first
 * missing link, so tests can poll them while screens are still loading. Each world replaces the
 * shared pointers and its destructor clears them, so two worlds must not be alive at once.
 */
#include "ScreenWorld.hpp"

#include "ScreenFixture.hpp"
#include "engine/host/Host.hpp"

namespace screen_tests {

using namespace ebook;

ScreenWorld::ScreenWorld() {
  engine::Host::instance().headless = true;  // no browser, no programs started
  Application::applicationDirectory = screenFixtureFolder();
  home = std::make_shared<HomeContainer>();
  Main::homeContainer = home;
  app.stage().addChild(home);
  Main::topBar = std::make_shared<TopBar>();
  app.stage().addChild(Main::topBar);
  home->naviBar = std::make_shared<NaviBar>();
  app.stage().addChild(home->naviBar);
  Main::onTopSprite = OnTopSprite::create();
  app.stage().addChild(Main::onTopSprite);
  waitFor([] { return Main::topBar->isBuilt(); });
}

ScreenWorld::~ScreenWorld() {
  if (home->bookContainer) home->bookContainer->unload();
  // One frame runs after the unload while the shared objects still exist; they are released only
  // after it.
  app.frame(10);
  Main::homeContainer.reset();
  Main::topBar.reset();
  Main::onTopSprite.reset();
  home.reset();
  app.stage().removeChildren(0, -1, true);
}

BookContainer& ScreenWorld::openBook() {
  home->bookNo = 1;
  home->bookContainer = BookContainer::create(1);
  home->addChild(home->bookContainer);
  waitFor([this] { return home->bookContainer->isBuilt(); });
  return *home->bookContainer;
}

bool ScreenWorld::waitFor(const std::function<bool()>& condition, double limitMs) {
  // The condition is tested before each frame, so one that already holds takes no time. The
  // default limit allows 501 frames, with a last test after them.
  for (double t = 0; t <= limitMs; t += 10) {
    if (condition()) return true;
    app.frame(10);
  }
  return condition();
}

SectionContainer* ScreenWorld::section() const { return book() ? book()->sectionContainer.get() : nullptr; }
UnitContainer* ScreenWorld::unit() const { return section() ? section()->unitContainer.get() : nullptr; }
PartContainer* ScreenWorld::part() const { return unit() ? unit()->partContainer.get() : nullptr; }
UnitTypeBase* ScreenWorld::page() const { return part() ? part()->exerciseContainer.get() : nullptr; }

void ScreenWorld::tapContent(double x, double y) { app.tap(x, y + 70); }

void ScreenWorld::back() {
  // The state moves on even when the screen is null.
  auto step = [this](auto* screen, ScreenState state) {
    if (screen) screen->unload();
    home->state = state;
  };
  switch (home->state) {
    case Constants::SECTION:
      step(section(), Constants::BOOK);
      break;
    case Constants::UNIT:
      // The unit goes before the section, because unit() is reached through it.
      step(unit(), Constants::SECTION);
      step(section(), Constants::BOOK);
      break;
    case Constants::PARTS:
      step(part(), Constants::UNIT);
      if (home->partsNo == 1) step(unit(), Constants::SECTION);
      break;
    default:
      // States from OBJECT to WORDLIST all count as an open page. A fixed type goes on from PARTS
      // through UNIT to SECTION.
      if (home->state < Constants::OBJECT || home->state > Constants::WORDLIST) break;
      home->state = Constants::OBJECT;
      step(page(), Constants::PARTS);
      if (home->unitType.isFixed()) {
        step(part(), Constants::UNIT);
        step(unit(), Constants::SECTION);
      }
  }
  if (home->naviBar) home->naviBar->handleNaviBar();
}

}  // namespace screen_tests
