/*
 * Describes activity book unit 7 and loads it once the base staging has run.
 */
#include "screens/parameters/sections/Section18.hpp"

namespace ebook {

SectionRow Section18::row() { return {"work", 7, {}, {"work_7"}}; }

void Section18::addToStage() {
  SectionContainer::addToStage();
  loadUnit("work", 7);
}

}  // namespace ebook
