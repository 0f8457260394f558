// The Song pages that are built from tables: one line per page class.
#include "unitTypes/records/PageTables.hpp"

namespace ebook {

const PageTable& song1Table();

const std::vector<const PageTable*>& songTables() {
  static const std::vector<const PageTable*> list{&song1Table()};
  return list;
}

}  // namespace ebook
