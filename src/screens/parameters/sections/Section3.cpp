/*
 * Describes coursebook unit 2 and loads it once the base staging has run.
 */
#include "screens/parameters/sections/Section3.hpp"

namespace ebook {

SectionRow Section3::row() { return {"unit", 2, {}, {"unit_2"}}; }

void Section3::addToStage() {
  SectionContainer::addToStage();
  loadUnit("unit", 2);
}

}  // namespace ebook
