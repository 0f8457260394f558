// The Unit pages that are built from tables: one line per page class.
#include "unitTypes/records/PageTables.hpp"

namespace ebook {

const PageTable& unit1Table();
const PageTable& unit2Table();
const PageTable& unit3Table();
const PageTable& unit4Table();
const PageTable& unit5Table();
const PageTable& unit6Table();

const std::vector<const PageTable*>& unitTables() {
  static const std::vector<const PageTable*> list{
      &unit1Table(),
      &unit2Table(), &unit3Table(), &unit4Table(), &unit5Table(), &unit6Table(),
  };
  return list;
}

}  // namespace ebook
