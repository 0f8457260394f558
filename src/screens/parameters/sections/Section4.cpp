/*
 * Describes coursebook unit 3 and loads it once the base staging has run.
 */
#include "screens/parameters/sections/Section4.hpp"

namespace ebook {

SectionRow Section4::row() { return {"unit", 3, {}, {"unit_3"}}; }

void Section4::addToStage() {
  SectionContainer::addToStage();
  loadUnit("unit", 3);
}

}  // namespace ebook
