/*
 * Describes activity book unit 6 and loads it once the base staging has run.
 */
#include "screens/parameters/sections/Section17.hpp"

namespace ebook {

SectionRow Section17::row() { return {"work", 6, {}, {"work_6"}}; }

void Section17::addToStage() {
  SectionContainer::addToStage();
  loadUnit("work", 6);
}

}  // namespace ebook
