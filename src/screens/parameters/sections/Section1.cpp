/*
 * Describes the single hello unit and loads it once the base staging has run.
 */
#include "screens/parameters/sections/Section1.hpp"

namespace ebook {

SectionRow Section1::row() { return {"hello", 1, {}, {"hello_1"}}; }

void Section1::addToStage() {
  SectionContainer::addToStage();
  loadUnit("hello", 1);
}

}  // namespace ebook
