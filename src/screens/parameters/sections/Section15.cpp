/*
 * Describes activity book unit 4 and loads it once the base staging has run.
 */
#include "screens/parameters/sections/Section15.hpp"

namespace ebook {

SectionRow Section15::row() { return {"work", 4, {}, {"work_4"}}; }

void Section15::addToStage() {
  SectionContainer::addToStage();
  loadUnit("work", 4);
}

}  // namespace ebook
