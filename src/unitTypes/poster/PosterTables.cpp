// The Poster pages that are built from tables: one line per page class.
#include "unitTypes/records/PageTables.hpp"

namespace ebook {

const PageTable& poster1Table();

const std::vector<const PageTable*>& posterTables() {
  static const std::vector<const PageTable*> list{&poster1Table()};
  return list;
}

}  // namespace ebook
