// The Dictionary pages that are built from tables: one line per page class.
#include "unitTypes/records/PageTables.hpp"

namespace ebook {

// These are declared by hand, so each name, namespace and return type must match its definition. A
// wrong name still compiles and shows up only at link time, because the list below calls every one
// of them.
const PageTable& dictionary1Table();
const PageTable& dictionary2Table();
const PageTable& dictionary3Table();
const PageTable& dictionary4Table();
const PageTable& dictionary5Table();
const PageTable& dictionary6Table();
const PageTable& dictionary7Table();
const PageTable& dictionary8Table();
const PageTable& dictionary9Table();
const PageTable& dictionary10Table();
const PageTable& dictionary11Table();
const PageTable& dictionary12Table();
const PageTable& dictionary13Table();
const PageTable& dictionary14Table();
const PageTable& dictionary15Table();
const PageTable& dictionary16Table();
const PageTable& dictionary17Table();
const PageTable& dictionary18Table();
const PageTable& dictionary19Table();
const PageTable& dictionary20Table();
const PageTable& dictionary21Table();
const PageTable& dictionary22Table();
const PageTable& dictionary23Table();
const PageTable& dictionary24Table();
const PageTable& dictionary25Table();
const PageTable& dictionary26Table();
const PageTable& dictionary27Table();
const PageTable& dictionary28Table();
const PageTable& dictionary29Table();
const PageTable& dictionary30Table();
const PageTable& dictionary31Table();
const PageTable& dictionary32Table();
const PageTable& dictionary33Table();
const PageTable& dictionary34Table();
const PageTable& dictionary35Table();
const PageTable& dictionary36Table();
const PageTable& dictionary37Table();

// Callers share one list of pointers, so no table is copied. The page functions must return
// references to objects that outlive the call: the list keeps their addresses, and the address of
// a value returned by copy could not be taken here.
const std::vector<const PageTable*>& dictionaryTables() {
  // Filled on the first call, which runs all 37 page functions in order; later calls run none.
  // Page n sits at index n - 1, so dictionary12Table() is at index 11. A new page needs both a
  // declaration above and an entry here.
  static const std::vector<const PageTable*> list{
      &dictionary1Table(),  &dictionary2Table(),  &dictionary3Table(),  &dictionary4Table(),  &dictionary5Table(),
      &dictionary6Table(),  &dictionary7Table(),  &dictionary8Table(),  &dictionary9Table(),  &dictionary10Table(),
      &dictionary11Table(), &dictionary12Table(), &dictionary13Table(), &dictionary14Table(), &dictionary15Table(),
      &dictionary16Table(), &dictionary17Table(), &dictionary18Table(), &dictionary19Table(), &dictionary20Table(),
      &dictionary21Table(), &dictionary22Table(), &dictionary23Table(), &dictionary24Table(), &dictionary25Table(),
      &dictionary26Table(), &dictionary27Table(), &dictionary28Table(), &dictionary29Table(), &dictionary30Table(),
      &dictionary31Table(), &dictionary32Table(), &dictionary33Table(), &dictionary34Table(), &dictionary35Table(),
      &dictionary36Table(), &dictionary37Table()};
  return list;
}

}  // namespace ebook
