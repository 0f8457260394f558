/*
 * Describes coursebook unit 9 and loads it once the base staging has run.
 */
#include "screens/parameters/sections/Section10.hpp"

namespace ebook {

SectionRow Section10::row() { return {"unit", 9, {}, {"unit_9"}}; }

void Section10::addToStage() {
  SectionContainer::addToStage();
  loadUnit("unit", 9);
}

}  // namespace ebook
