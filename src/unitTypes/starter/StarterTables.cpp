// The Starter pages, all built from tables: one line per page class.
#include "unitTypes/records/PageTables.hpp"

namespace ebook {

// The list below calls each of these, so a declaration whose name or namespace does not match its
// definition still compiles and is only reported when the program is linked.
const PageTable& starter1Table();
const PageTable& starter2Table();
const PageTable& starter3Table();
const PageTable& starter4Table();
const PageTable& starter5Table();
const PageTable& starter6Table();
const PageTable& starter7Table();
const PageTable& starter8Table();
const PageTable& starter9Table();
const PageTable& starter10Table();
const PageTable& starter11Table();
const PageTable& starter12Table();
const PageTable& starter13Table();
const PageTable& starter14Table();
const PageTable& starter15Table();
const PageTable& starter16Table();
const PageTable& starter17Table();
const PageTable& starter18Table();
const PageTable& starter19Table();
const PageTable& starter20Table();
const PageTable& starter21Table();
const PageTable& starter22Table();
const PageTable& starter23Table();
const PageTable& starter24Table();
const PageTable& starter25Table();
const PageTable& starter26Table();
const PageTable& starter27Table();
const PageTable& starter28Table();
const PageTable& starter29Table();

// Builds the list on the first call and returns the same vector from then on. It keeps the
// addresses of the tables, so each function has to return a reference to an object that lives as
// long as the program; a temporary would leave a dangling pointer.
const std::vector<const PageTable*>& starterTables() {
  // The order is the unit order: starter1Table() sits at index 0, starter29Table() at index 28. A
  // new page needs both its declaration above and an entry here.
  static const std::vector<const PageTable*> list{&starter1Table(), &starter2Table(), &starter3Table(), &starter4Table(), &starter5Table(), &starter6Table(), &starter7Table(), &starter8Table(), &starter9Table(), &starter10Table(), &starter11Table(), &starter12Table(), &starter13Table(), &starter14Table(), &starter15Table(), &starter16Table(), &starter17Table(), &starter18Table(), &starter19Table(), &starter20Table(), &starter21Table(), &starter22Table(), &starter23Table(), &starter24Table(), &starter25Table(), &starter26Table(), &starter27Table(), &starter28Table(), &starter29Table()};
  return list;
}

}  // namespace ebook
