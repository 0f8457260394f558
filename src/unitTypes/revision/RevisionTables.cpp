// The Revision pages that are built from tables: one line per page class.
#include "unitTypes/records/PageTables.hpp"

namespace ebook {

const PageTable& revision1Table();
const PageTable& revision2Table();
const PageTable& revision3Table();
const PageTable& revision4Table();
const PageTable& revision5Table();
const PageTable& revision6Table();

const std::vector<const PageTable*>& revisionTables() {
  static const std::vector<const PageTable*> list{&revision1Table(), &revision2Table(), &revision3Table(),
                                                  &revision4Table(), &revision5Table(), &revision6Table()};
  return list;
}

}  // namespace ebook
