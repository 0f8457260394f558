/*
 * Drives the real screens from the book menu down to one page, without touches. positionOf() turns
 * a class name into a position, and open() follows it through section, unit and part, running
 * frames through the caller's advance function until each screen is built. sectionFor() and
 * hasOnePart() supply the choices a user would make by tapping. The home container must exist with
 * its book menu open before open() is called.
 */
#include "screens/PageOpener.hpp"

#include <algorithm>

#include "Constants.hpp"
#include "Main.hpp"
#include "controls/naviBar/NaviBar.hpp"
#include "engine/core/Trace.hpp"
#include "screens/BookContainer.hpp"
#include "screens/HomeContainer.hpp"
#include "screens/PartContainer.hpp"
#include "screens/SectionContainer.hpp"
#include "screens/SectionLoader.hpp"
#include "screens/UnitContainer.hpp"
#include "screens/parameters/PartContainerParams.hpp"
#include "unitTypes/PageRegistry.hpp"
#include "unitTypes/records/PageTables.hpp"

namespace ebook {
namespace {

// Runs frames until the condition holds, at most `ms` of the program's time.
bool waitFor(const PageOpener::Advance& advance, const std::function<bool()>& ready, double ms = 20000) {
  // The condition is tested before the first step, so a screen that is already built costs no
  // frames. A last test follows the final step.
  for (double t = 0; t <= ms; t += 50) {
    if (ready()) return true;
    advance(50);
  }
  return ready();
}

bool fail(std::string* error, const std::string& why) {
  if (error) *error = why;
  return false;
}

}  // namespace

// Finds the family by building each possible full name and comparing, so "UnitTypes.Unit.Unit7"
// yields number 7. The object number is taken over unchecked, and objsNo is left for open() to
// fill.
std::optional<PagePosition> PageOpener::positionOf(const std::string& className, int partNo, int objNo) {
  for (const auto& family : PageRegistry::families())
    for (int n = 1; n <= family.count; ++n) {
      if (PageRegistry::fullName(family.stem, n) != className) continue;
      PagePosition p;
      p.className = className;
      p.unitType = family.key;
      p.unitNo = n;
      p.partNo = hasOnePart(p.unitType, n) ? 1 : partNo;
      p.objNo = objNo;
      return p;
    }
  return std::nullopt;
}

int PageOpener::sectionFor(const UnitType& unitType, int unitNo) {
  const std::string link = unitType.text() + "_" + std::to_string(unitNo);
  // Ordinary units need the whole link to match, so "unit_1" does not find a section offering
  // "unit_10". The first matching section wins, and 0 means that none links the unit.
  for (const auto& entry : SectionLoader::registry()) {
    for (const auto& l : entry.row().unitButtonsLinks) {
      // The item sections offer every item of their type.
      if (unitType.isFixed() ? l.rfind(unitType.text() + "_", 0) == 0 : l == link) return entry.number;
    }
  }
  return 0;
}

bool PageOpener::hasOnePart(const UnitType& unitType, int unitNo) {
  if (unitType.isFixed()) return true;
  const PageTable* table = nullptr;
  for (const auto& family : PageRegistry::families())
    if (unitType == UnitType(family.key)) table = PageTables::find(family.stem, unitNo);
  // A page table decides when there is one. Otherwise a unit has one part if part 2 has no
  // objects, except for the UNIT and WORK types, which then count as having several.
  if (table) return !table->switchOnPart;
  return PartContainerParams::getParameters(unitType, unitNo, 2).objsNo() == 0 &&
         unitType != UnitKind::UNIT && unitType != UnitKind::WORK;
}

// Returns the open page, or null with the reason in error when that pointer is given. The comma
// after fail() discards its false and returns the null. On success p.objsNo holds the number of
// objects.
UnitTypeBasePtr PageOpener::open(PagePosition& p, const Advance& advance, std::string* error) {
  HomeContainer* home = Main::homeContainer.get();
  if (!home || !home->bookContainer) return fail(error, "the book menu is not open"), nullptr;
  auto book = home->bookContainer;
  if (!waitFor(advance, [&] { return book->isBuilt(); })) return fail(error, "the book menu did not build"), nullptr;

  // The section screen that leads there; a family no menu links is opened over the
  // first unit section, as if one led there.
  int section = sectionFor(p.unitType, p.unitNo);
  if (section == 0) section = sectionFor("unit", 1);
  book->loadSection(section);
  auto sectionScreen = book->sectionContainer;
  if (!sectionScreen || !waitFor(advance, [&] { return sectionScreen->isBuilt(); }))
    return fail(error, "section " + std::to_string(section) + " did not build"), nullptr;

  // A section of one unit opens it by itself; the others open it as their button would.
  const int unitArg = p.unitType.isFixed() ? p.objNo : p.unitNo;
  // A fixed type is open as unit 1 whatever its item, so a match does not tell which item is
  // showing. That is why the line below loads a fixed type again even when it matches.
  auto matches = [&] {
    auto u = sectionScreen->unitContainer;
    return u && u->unitType() == p.unitType && u->unitNo() == (p.unitType.isFixed() ? 1 : p.unitNo);
  };
  // Gives a section of one unit a step to open it before the check.
  advance(50);
  if (!matches() || p.unitType.isFixed()) sectionScreen->loadUnit(p.unitType, unitArg);
  auto unit = sectionScreen->unitContainer;
  if (!unit || !waitFor(advance, [&] { return unit->isBuilt(); }))
    return fail(error, "the unit screen did not build"), nullptr;

  if (p.unitType.isFixed()) {
    // The part screen opens the page of the chosen item at once.
    if (!waitFor(advance, [&] { return unit->partContainer && unit->partContainer->exerciseContainer; }))
      return fail(error, "the item page did not open"), nullptr;
    // Here the part screen has opened the page itself, so the count is read from the home
    // container.
    p.objsNo = home->objsNo;
    return unit->partContainer->exerciseContainer;
  }

  // A part that is already open with the right number is kept; otherwise it is loaded.
  if (!unit->partContainer || home->partNo != p.partNo) unit->loadPart(p.partNo);
  auto part = unit->partContainer;
  if (!part || !waitFor(advance, [&] { return part->isBuilt(); }))
    return fail(error, "the part screen did not build"), nullptr;
  // Whatever part was open before, a family of one part reads part 1.
  home->partNo = p.partNo;

  int objs = static_cast<int>(part->exButtons().size());
  // With no buttons on the part screen, the count comes from the unit's page table; if there is no
  // table either, it stays 0.
  if (objs == 0) {
    for (const auto& family : PageRegistry::families())
      if (p.unitType == UnitType(family.key))
        if (const PageTable* t = PageTables::find(family.stem, p.unitNo)) objs = t->objectCount(p.partNo);
  }
  p.objsNo = objs;
  part->openObject(p.objNo, objs);
  // Tested right after openObject() with no frames in between, so the page has to be set during
  // that call.
  if (!part->exerciseContainer) return fail(error, "no page class " + p.className), nullptr;
  return part->exerciseContainer;
}

void PageOpener::close(const Advance& advance) {
  HomeContainer* home = Main::homeContainer.get();
  if (!home || !home->naviBar) return;
  // Leaves through the navigation bar's home handler, then runs 100 ms of frames so that what it
  // started can proceed.
  home->naviBar->homeTouched();
  advance(100);
}

}  // namespace ebook
