// The Game pages that are built from tables: one line per page class.
#include "unitTypes/records/PageTables.hpp"

namespace ebook {

const PageTable& game1Table();

const std::vector<const PageTable*>& gameTables() {
  static const std::vector<const PageTable*> list{&game1Table()};
  return list;
}

}  // namespace ebook
