// The Writing pages that are built from tables: one line per page class.
#include "unitTypes/records/PageTables.hpp"

namespace ebook {

const PageTable& writing1Table();
const PageTable& writing2Table();

const std::vector<const PageTable*>& writingTables() {
  static const std::vector<const PageTable*> list{&writing1Table(), &writing2Table()};
  return list;
}

}  // namespace ebook
