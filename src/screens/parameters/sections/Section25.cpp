/*
 * Gives twelve grammar videos a position and a name each and sets up their buttons after the base
 * staging.
 */
#include "screens/parameters/sections/Section25.hpp"

namespace ebook {

// The positions run in lines of four, three, three and two, at y 190, 300, 410 and 520, so each
// line is 110 below the last.
SectionRow Section25::row() {
  return {
      "grammarVideo",
      0,
      {{150, 190},
       {394, 190},
       {638, 190},
       {882, 190},
       {262, 300},
       {516, 300},
       {770, 300},
       {192, 410},
       {516, 410},
       {840, 410},
       {282, 520},
       {750, 520}},
      {"grammarVideo_1", "grammarVideo_2", "grammarVideo_3", "grammarVideo_4", "grammarVideo_5", "grammarVideo_6",
       "grammarVideo_7", "grammarVideo_8", "grammarVideo_9", "grammarVideo_10", "grammarVideo_11", "grammarVideo_12"}};
}

void Section25::addToStage() {
  SectionContainer::addToStage();
  initUnitButtons();
}

}  // namespace ebook
