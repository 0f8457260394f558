/*
 * Describes coursebook unit 4 and loads it once the base staging has run.
 */
#include "screens/parameters/sections/Section5.hpp"

namespace ebook {

SectionRow Section5::row() { return {"unit", 4, {}, {"unit_4"}}; }

void Section5::addToStage() {
  SectionContainer::addToStage();
  loadUnit("unit", 4);
}

}  // namespace ebook
