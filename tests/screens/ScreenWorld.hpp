#pragma once
// The shared objects the screens work with (home container, top bar, navigation bar,
// overlay layer) on a headless runtime, over the screen fixture folder, and helpers to
// walk the chain and wait for screens.
#include <functional>
#include <memory>

#include "Application.hpp"
#include "Constants.hpp"
#include "Main.hpp"
#include "controls/OnTopSprite.hpp"
#include "controls/TopBar.hpp"
#include "controls/naviBar/NaviBar.hpp"
#include "screens/BookContainer.hpp"
#include "screens/HomeContainer.hpp"
#include "screens/PartContainer.hpp"
#include "screens/SectionContainer.hpp"
#include "screens/UnitContainer.hpp"
#include "support/HeadlessApp.hpp"
#include "unitTypes/UnitTypeBase.hpp"

namespace screen_tests {

class ScreenWorld {
 public:
  ScreenWorld();
  ~ScreenWorld();

  testing_support::HeadlessApp app;
  std::shared_ptr<ebook::HomeContainer> home;

  // Opens book 1 the way the home container does and waits until its folder has loaded.
  ebook::BookContainer& openBook();
  // Advances in 10 ms frames until the condition holds (false after limitMs).
  bool waitFor(const std::function<bool()>& condition, double limitMs = 5000);

  ebook::BookContainer* book() const { return home->bookContainer.get(); }
  ebook::SectionContainer* section() const;
  ebook::UnitContainer* unit() const;
  ebook::PartContainer* part() const;
  ebook::UnitTypeBase* page() const;

  // Taps at a point of the content area (stage y is 70 lower).
  void tapContent(double x, double y);
  // Back, as the navigation bar unwinds it.
  void back();
};

}  // namespace screen_tests
