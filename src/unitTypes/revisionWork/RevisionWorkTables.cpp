// The RevisionWork pages that are built from tables: one line per page class.
#include "unitTypes/records/PageTables.hpp"

namespace ebook {

const PageTable& revisionWork1Table();
const PageTable& revisionWork2Table();
const PageTable& revisionWork3Table();
const PageTable& revisionWork4Table();
const PageTable& revisionWork5Table();
const PageTable& revisionWork6Table();

const std::vector<const PageTable*>& revisionWorkTables() {
  static const std::vector<const PageTable*> list{&revisionWork1Table(), &revisionWork2Table(), &revisionWork3Table(),
                                                  &revisionWork4Table(), &revisionWork5Table(), &revisionWork6Table()};
  return list;
}

}  // namespace ebook
