/*
 * Gives ten songs a position and a name each and sets up their buttons after the base staging.
 */
#include "screens/parameters/sections/Section24.hpp"

namespace ebook {

// The positions run in lines of four, three and three, with y near 200, 340 and 480.
SectionRow Section24::row() {
  return {"song",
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
          {"song_1", "song_2", "song_3", "song_4", "song_5", "song_6", "song_7", "song_8", "song_9", "song_10"}};
}

void Section24::addToStage() {
  SectionContainer::addToStage();
  initUnitButtons();
}

}  // namespace ebook
