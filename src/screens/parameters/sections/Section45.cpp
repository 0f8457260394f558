/*
 * Gives two writing tasks a position and a name each and sets up their buttons.
 */
#include "screens/parameters/sections/Section45.hpp"

namespace ebook {

SectionRow Section45::row() { return {"Writing", 0, {{337, 298}, {688, 298}}, {"Writing_1", "Writing_2"}}; }

void Section45::addToStage() {
  SectionContainer::addToStage();
  initUnitButtons();
}

}  // namespace ebook
