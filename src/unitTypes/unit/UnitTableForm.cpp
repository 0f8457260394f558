/*
 * Starts a unit page's table with its identity and trace texts, leaving objects and spare cases to
 * the caller, and writes the lesson labels.
 */
#include "unitTypes/unit/UnitTableForm.hpp"

namespace ebook::tables {

PageTable unitTable(int number, bool switchOnPart) {
  PageTable t;
  t.stem = "Unit";
  t.number = number;
  t.unitType = "unit";
  t.switchOnPart = switchOnPart;
  t.loadingTrace = "Unit {unit}, loading exercise : {obj}/{objs}";
  t.objectDefaultTrace = "Unit {unit} Exercise Load Error !!!";
  // Stays empty when the page does not switch on the part.
  t.partDefaultTrace = switchOnPart ? "Unit {unit} Exercise Load Error !!!" : "";
  return t;
}

std::string lesson(int part) { return "Lesson " + std::to_string(part); }

}  // namespace ebook::tables
