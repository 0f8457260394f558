/*
 * Describes activity book unit 8 and loads it once the base staging has run.
 */
#include "screens/parameters/sections/Section19.hpp"

namespace ebook {

SectionRow Section19::row() { return {"work", 8, {}, {"work_8"}}; }

void Section19::addToStage() {
  SectionContainer::addToStage();
  loadUnit("work", 8);
}

}  // namespace ebook
