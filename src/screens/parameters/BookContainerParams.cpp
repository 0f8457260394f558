/*
 * Supplies the fixed layout of the book menu as a fresh record on each call, with data for book 1
 * alone.
 */
#include "screens/parameters/BookContainerParams.hpp"

#include "engine/core/Trace.hpp"

namespace ebook {

BookParameters BookContainerParams::getParameters(int num) {
  BookParameters p;
  p.delayTimer = 150;
  p.delayTween = 0.3;
  // Any other number is traced and returns with the timings set and empty lists, so the caller
  // gets a menu without buttons.
  if (num != 1) {
    engine::trace("Book Parameters Error !!!");
    return p;
  }
  p.loaderVisible = true;
  p.unitTitles = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
  p.unitDetails = {"Hello",   "In class",           "Colours and shapes", "Toys", "Family and friends",
                   "Animals", "Clothes",            "Face and body",      "Food", "At the park"};
  p.unitButtonsXY = {{292, 195}, {515, 195}, {738, 195}, {292, 265}, {515, 265}, {738, 265},
                     {292, 335}, {515, 335}, {738, 335}, {292, 405}, {515, 405}, {738, 405}};
  // Links pair with positions by index, so both lists must keep the same length: index 10, at
  // (515, 405), leads to section_23.
  p.unitButtonsLinks = {"section_2", "section_3",  "section_4",  "section_5",  "section_6",  "section_7",
                        "section_8", "section_9", "section_10", "section_11", "section_23", "section_22"};
  p.workButtonsXY = {{300, 505}, {512, 505}, {724, 505}, {100, 200}, {930, 200}};
  p.workButtonsLinks = {"section_24", "section_28", "section_25", "section_26", "section_27"};
  return p;
}

}  // namespace ebook
