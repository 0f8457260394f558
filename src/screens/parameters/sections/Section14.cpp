/*
 * Describes activity book unit 3 and loads it once the base staging has run.
 */
#include "screens/parameters/sections/Section14.hpp"

namespace ebook {

SectionRow Section14::row() { return {"work", 3, {}, {"work_3"}}; }

void Section14::addToStage() {
  SectionContainer::addToStage();
  loadUnit("work", 3);
}

}  // namespace ebook
