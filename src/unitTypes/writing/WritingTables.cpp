// The Writing pages that are built from tables: one line per page class.
#include "unitTypes/records/PageTables.hpp"

namespace ebook {

const std::vector<const PageTable*>& writingTables() {
  static const std::vector<const PageTable*> list{};
  return list;
}

}  // namespace ebook
