// The Celebration pages that are built from tables: one line per page class.
#include "unitTypes/records/PageTables.hpp"

namespace ebook {

const PageTable& celebration1Table();
const PageTable& celebration2Table();
const PageTable& celebration3Table();
const PageTable& celebration4Table();

const std::vector<const PageTable*>& celebrationTables() {
  static const std::vector<const PageTable*> list{&celebration1Table(), &celebration2Table(), &celebration3Table(),
                                                  &celebration4Table()};
  return list;
}

}  // namespace ebook
