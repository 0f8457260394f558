/*
 * Describes coursebook unit 6 and loads it once the base staging has run.
 */
#include "screens/parameters/sections/Section7.hpp"

namespace ebook {

SectionRow Section7::row() { return {"unit", 6, {}, {"unit_6"}}; }

void Section7::addToStage() {
  SectionContainer::addToStage();
  loadUnit("unit", 6);
}

}  // namespace ebook
