// The Hello pages that are built from tables: one line per page class.
#include "unitTypes/records/PageTables.hpp"

namespace ebook {

const PageTable& hello1Table();

const std::vector<const PageTable*>& helloTables() {
  static const std::vector<const PageTable*> list{&hello1Table()};
  return list;
}

}  // namespace ebook
