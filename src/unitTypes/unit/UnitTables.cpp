// The Unit pages that are built from tables: one line per page class.
#include "unitTypes/records/PageTables.hpp"

namespace ebook {

const PageTable& unit1Table();

const std::vector<const PageTable*>& unitTables() {
  static const std::vector<const PageTable*> list{&unit1Table()};
  return list;
}

}  // namespace ebook
