/*
 * Describes activity book unit 1 and loads it once the base staging has run.
 */
#include "screens/parameters/sections/Section12.hpp"

namespace ebook {

SectionRow Section12::row() { return {"work", 1, {}, {"work_1"}}; }

void Section12::addToStage() {
  SectionContainer::addToStage();
  loadUnit("work", 1);
}

}  // namespace ebook
