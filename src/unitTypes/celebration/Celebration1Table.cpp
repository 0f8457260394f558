// Science project 1: plants.
#include "unitTypes/celebration/CelebrationTableForm.hpp"
#include "unitTypes/records/PageTables.hpp"

namespace ebook {

const PageTable& celebration1Table() {
  using namespace tables;
  // Built by the lambda on the first call and kept until the program ends, so later calls return
  // the same table.
  static const PageTable table = [] {
    PageTable t = celebrationTable(1);
    t.objects = {projectPage("Science project 1: How does a bean plant grow?")};
    return t;
  }();
  return table;
}

}  // namespace ebook
