/*
 * Describes activity book unit 5 and loads it once the base staging has run.
 */
#include "screens/parameters/sections/Section16.hpp"

namespace ebook {

SectionRow Section16::row() { return {"work", 5, {}, {"work_5"}}; }

void Section16::addToStage() {
  SectionContainer::addToStage();
  loadUnit("work", 5);
}

}  // namespace ebook
