#pragma once
// Opens any page of the book the way its menus would: the section screen that leads to
// the unit (or, for a family no menu links, the first unit section as a host), the unit
// screen, the part screen, then the object as its button would. The page viewer and the
// walk use it for every case, menus or not.
#include <functional>
#include <optional>
#include <string>

#include "UnitType.hpp"
#include "unitTypes/UnitTypeBase.hpp"

namespace ebook {

struct PagePosition {
  std::string className;  // "UnitTypes.Unit.Unit7"
  UnitType unitType;      // "unit"
  int unitNo = 1;
  int partNo = 1;
  int objNo = 1;
  int objsNo = 0;  // filled by open(): the part screen's count, or the table's
};

class PageOpener {
 public:
  // Runs the program's frames for a number of milliseconds.
  using Advance = std::function<void(double ms)>;

  // The position of a class name of the page registry: its unit type and number come
  // from the registry; families of one part take part 1. None for an unknown name.
  static std::optional<PagePosition> positionOf(const std::string& className, int partNo, int objNo);
  // The section screen that leads to the unit, or 0 when no menu does.
  static int sectionFor(const UnitType& unitType, int unitNo);
  // Whether the family's pages have a single part (their folders are under part1).
  static bool hasOnePart(const UnitType& unitType, int unitNo);

  // Opens the position on the running book (its book menu must be shown). Gives the
  // page, or none with the reason.
  static UnitTypeBasePtr open(PagePosition& position, const Advance& advance, std::string* error = nullptr);
  // Leaves the open page and the screens above the book menu, as the bar's home button.
  static void close(const Advance& advance);
};

}  // namespace ebook
