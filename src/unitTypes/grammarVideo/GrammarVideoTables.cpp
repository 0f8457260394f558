// The GrammarVideo pages that are built from tables: one line per page class.
#include "unitTypes/records/PageTables.hpp"

namespace ebook {

const PageTable& grammarVideo1Table();

const std::vector<const PageTable*>& grammarVideoTables() {
  static const std::vector<const PageTable*> list{&grammarVideo1Table()};
  return list;
}

}  // namespace ebook
