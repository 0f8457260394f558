/*
 * Gives ten games a position and a name each and sets up their buttons after the base staging.
 */
#include "screens/parameters/sections/Section26.hpp"

namespace ebook {

// The positions are a separate copy of the numbers in Section24, so moving a song button leaves
// the games where they are.
SectionRow Section26::row() {
  return {"game",
          0,
          {{150, 200},
           {394, 204},
           {638, 200},
           {882, 193},
           {262, 340},
           {516, 342},
           {770, 346},
           {192, 480},
           {516, 482},
           {840, 482}},
          {"game_1", "game_2", "game_3", "game_4", "game_5", "game_6", "game_7", "game_8", "game_9", "game_10"}};
}

void Section26::addToStage() {
  SectionContainer::addToStage();
  initUnitButtons();
}

}  // namespace ebook
