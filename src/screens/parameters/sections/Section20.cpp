/*
 * Describes activity book unit 9 and loads it once the base staging has run.
 */
#include "screens/parameters/sections/Section20.hpp"

namespace ebook {

SectionRow Section20::row() { return {"work", 9, {}, {"work_9"}}; }

void Section20::addToStage() {
  SectionContainer::addToStage();
  loadUnit("work", 9);
}

}  // namespace ebook
