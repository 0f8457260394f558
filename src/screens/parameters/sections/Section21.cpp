/*
 * Describes activity book unit 10 and loads it once the base staging has run.
 */
#include "screens/parameters/sections/Section21.hpp"

namespace ebook {

SectionRow Section21::row() { return {"work", 10, {}, {"work_10"}}; }

void Section21::addToStage() {
  SectionContainer::addToStage();
  loadUnit("work", 10);
}

}  // namespace ebook
