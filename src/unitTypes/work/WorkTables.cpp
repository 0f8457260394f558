// The Work pages that are built from tables: one line per page class.
#include "unitTypes/records/PageTables.hpp"

namespace ebook {

// These declarations must match the definitions in name and namespace, or the program does not
// link.
const PageTable& work1Table();
const PageTable& work2Table();
const PageTable& work3Table();
const PageTable& work4Table();
const PageTable& work5Table();
const PageTable& work6Table();
const PageTable& work7Table();
const PageTable& work8Table();
const PageTable& work9Table();
const PageTable& work10Table();
const PageTable& work11Table();
const PageTable& work12Table();

// The first call takes the twelve addresses and later calls return the same vector. It holds
// pointers, not copies, so the tables must live as long as the list is used.
const std::vector<const PageTable*>& workTables() {
  static const std::vector<const PageTable*> list{&work1Table(), &work2Table(), &work3Table(), &work4Table(),
                                                  &work5Table(), &work6Table(), &work7Table(), &work8Table(),
                                                  &work9Table(), &work10Table(), &work11Table(), &work12Table()};
  return list;
}

}  // namespace ebook
