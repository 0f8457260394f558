/*
 * Describes coursebook unit 10 and loads it once the base staging has run.
 */
#include "screens/parameters/sections/Section11.hpp"

namespace ebook {

SectionRow Section11::row() { return {"unit", 10, {}, {"unit_10"}}; }

void Section11::addToStage() {
  SectionContainer::addToStage();
  loadUnit("unit", 10);
}

}  // namespace ebook
