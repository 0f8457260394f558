/*
 * Describes coursebook unit 5 and loads it once the base staging has run.
 */
#include "screens/parameters/sections/Section6.hpp"

namespace ebook {

SectionRow Section6::row() { return {"unit", 5, {}, {"unit_5"}}; }

void Section6::addToStage() {
  SectionContainer::addToStage();
  loadUnit("unit", 5);
}

}  // namespace ebook
