/*
 * Gives three celebrations a position and a name each, and sets up buttons instead of loading a
 * unit.
 */
#include "screens/parameters/sections/Section22.hpp"

namespace ebook {

SectionRow Section22::row() {
  return {"celebration", 0, {{305, 185}, {727, 185}, {514, 454}}, {"celebration_1", "celebration_2", "celebration_3"}};
}

void Section22::addToStage() {
  SectionContainer::addToStage();
  initUnitButtons();
}

}  // namespace ebook
