/*
 * Builds a page from one display exercise placed by the Layout constants, with a bold caption
 * naming the page and its position in the book.
 */
#include "unitTypes/PlaceholderPage.hpp"

#include "Main.hpp"
#include "exercises/DisplayExercise.hpp"
#include "screens/HomeContainer.hpp"
#include "utilities/Tools.hpp"

namespace ebook {

std::string PlaceholderPage::caption(const std::string& fullName, int partNo, int objNo) {
  return fullName + ", part " + std::to_string(partNo) + ", object " + std::to_string(objNo);
}

PlaceholderPage::PlaceholderPage(const std::string& fullName) : UnitTypeBase(fullName) {
  // Without a home container both numbers fall back to 0, and the caption ends in "part 0, object
  // 0".
  int partNo = Main::homeContainer ? Main::homeContainer->partNo : 0;
  int objNo = Main::homeContainer ? Main::homeContainer->objNo : 0;
  auto exercise = DisplayExercise::create();
  exercise->setRubrikExists(true);
  exercise->setRubrikX(Layout::RUBRIK_X);
  exercise->setRubrikY(Layout::RUBRIK_Y);
  exercise->setRubrikPercent(1);
  exercise->setBackgroundExists(true);
  exercise->setBackgroundX(Layout::BG_X);
  exercise->setBackgroundY(Layout::BG_Y);
  exercise->setBackgroundPercent(1);
  Tools::addCustomText(*exercise, "<b>" + caption(fullName, partNo, objNo) + "</b>", Layout::TEXT_X, Layout::TEXT_Y,
                       Layout::TEXT_W, Layout::TEXT_H, "Arial", 22, 0x444444);
  // Has to come before initUnitTypeBase, which counts the registered exercises and takes the last
  // one; an exercise added later would be missed by both.
  addChild(exercise);
  // Asks for no word list, but for the celebration.
  initUnitTypeBase(false, true);
}

UnitTypeBasePtr PlaceholderPage::create(const std::string& fullName) { return std::make_shared<PlaceholderPage>(fullName); }

}  // namespace ebook
