/*
 * Gives five revisions a position and a name each, three at y 185 and two at y 454, and sets up
 * their buttons.
 */
#include "screens/parameters/sections/Section23.hpp"

namespace ebook {

SectionRow Section23::row() {
  return {"revision",
          0,
          {{200, 185}, {512, 185}, {815, 185}, {270, 454}, {735, 454}},
          {"revision_1", "revision_2", "revision_3", "revision_4", "revision_5"}};
}

void Section23::addToStage() {
  SectionContainer::addToStage();
  initUnitButtons();
}

}  // namespace ebook
