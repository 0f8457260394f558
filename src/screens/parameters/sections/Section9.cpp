/*
 * Describes coursebook unit 8 and loads it once the base staging has run.
 */
#include "screens/parameters/sections/Section9.hpp"

namespace ebook {

SectionRow Section9::row() { return {"unit", 8, {}, {"unit_8"}}; }

void Section9::addToStage() {
  SectionContainer::addToStage();
  loadUnit("unit", 8);
}

}  // namespace ebook
