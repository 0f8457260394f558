/*
 * Describes coursebook unit 1 and loads it once the base staging has run.
 */
#include "screens/parameters/sections/Section2.hpp"

namespace ebook {

SectionRow Section2::row() { return {"unit", 1, {}, {"unit_1"}}; }

void Section2::addToStage() {
  SectionContainer::addToStage();
  loadUnit("unit", 1);
}

}  // namespace ebook
