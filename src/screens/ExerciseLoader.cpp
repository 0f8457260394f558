/*
 * Turns the home container's current unit type and number into a page class. getClass() sets the
 * page state and refreshes the navigation bar, then builds the full name and looks it up in the
 * page registry.
 */
#include "screens/ExerciseLoader.hpp"

#include "Constants.hpp"
#include "Main.hpp"
#include "controls/naviBar/NaviBar.hpp"
#include "engine/core/Trace.hpp"
#include "screens/BookContainer.hpp"
#include "screens/HomeContainer.hpp"
#include "screens/PartContainer.hpp"
#include "screens/SectionContainer.hpp"
#include "screens/UnitContainer.hpp"
#include "unitTypes/PageRegistry.hpp"
#include "utilities/Tools.hpp"

namespace ebook {

std::string ExerciseLoader::_last;

namespace {
// Walks down the chain of open screens and gives null as soon as one link is absent.
PartContainer* openPartScreen() {
  auto home = Main::homeContainer;
  auto book = home ? home->bookContainer : nullptr;
  auto section = book ? book->sectionContainer : nullptr;
  auto unit = section ? section->unitContainer : nullptr;
  return unit ? unit->partContainer.get() : nullptr;
}
}  // namespace

std::string ExerciseLoader::fullNameFor(const UnitType& unitType, int unitNo) {
  const std::string stem = Tools::capitalizeFirstLetter(unitType.text());
  // A fixed type maps to number 1 whatever unitNo is; any other type keeps its own number.
  return PageRegistry::fullName(stem, unitType.isFixed() ? 1 : unitNo);
}

PageClass ExerciseLoader::getClass() {
  auto home = Main::homeContainer;
  if (!home) return {};
  home->state = Constants::OBJECT;
  if (home->naviBar) home->naviBar->handleNaviBar();
  if (home->unitType == UnitKind::GAME) engine::trace("GAME");
  if (home->unitType.isFixed())
    if (auto* part = openPartScreen()) part->setVisible(true);
  PageClass c;
  c.fullName = fullNameFor(home->unitType, home->unitNo);
  c.create = PageRegistry::find(c.fullName);
  // An unknown name returns a PageClass with its name but no create function, and _last keeps the
  // previous successful name. The state and bar changes above stay in force.
  if (!c) {
    engine::trace("ExerciseLoader, getClass error: no page class ", c.fullName);
    return c;
  }
  _last = c.fullName;
  return c;
}

}  // namespace ebook
