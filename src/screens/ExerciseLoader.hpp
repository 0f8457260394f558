#pragma once
// Picks the page class for the object chosen on a part screen: it puts the system in
// the page state, refreshes the navigation bar and finds the class by its full name.
#include <functional>
#include <string>

#include "UnitType.hpp"
#include "unitTypes/UnitTypeBase.hpp"

namespace ebook {

// A page class found by name: create() builds the page with no arguments. Empty when
// no class has the name.
struct PageClass {
  std::string fullName;
  std::function<UnitTypeBasePtr()> create;
  explicit operator bool() const { return static_cast<bool>(create); }
};

class ExerciseLoader {
 public:
  // Reads unitType and unitNo of the home container; posters, songs, grammar videos and
  // games have one class each whatever the unit number.
  static PageClass getClass();
  // The full name for a unit type and number ("unit", 7 gives "UnitTypes.Unit.Unit7").
  static std::string fullNameFor(const UnitType& unitType, int unitNo);
  // The class returned last.
  static const std::string& lastClass() { return _last; }

 private:
  static std::string _last;
};

}  // namespace ebook
