/*
 * Gives three posters a position and a name each, in one line at y 280, and sets up their buttons.
 */
#include "screens/parameters/sections/Section27.hpp"

namespace ebook {

SectionRow Section27::row() {
  return {"poster", 0, {{197, 280}, {512, 280}, {827, 280}}, {"poster_1", "poster_2", "poster_3"}};
}

void Section27::addToStage() {
  SectionContainer::addToStage();
  initUnitButtons();
}

}  // namespace ebook
