/*
 * Describes coursebook unit 7 and loads it once the base staging has run.
 */
#include "screens/parameters/sections/Section8.hpp"

namespace ebook {

SectionRow Section8::row() { return {"unit", 7, {}, {"unit_7"}}; }

void Section8::addToStage() {
  SectionContainer::addToStage();
  loadUnit("unit", 7);
}

}  // namespace ebook
