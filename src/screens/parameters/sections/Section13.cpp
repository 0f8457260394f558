/*
 * Describes activity book unit 2 and loads it once the base staging has run.
 */
#include "screens/parameters/sections/Section13.hpp"

namespace ebook {

SectionRow Section13::row() { return {"work", 2, {}, {"work_2"}}; }

void Section13::addToStage() {
  SectionContainer::addToStage();
  loadUnit("work", 2);
}

}  // namespace ebook
