// Science project 2: water.
#include "unitTypes/celebration/CelebrationTableForm.hpp"
#include "unitTypes/records/PageTables.hpp"

namespace ebook {

const PageTable& celebration2Table() {
  using namespace tables;
  static const PageTable table = [] {
    PageTable t = celebrationTable(2);
    // Replaces the table's whole object list, so the project page is its one object; the title
    // becomes the demo picture's label.
    t.objects = {projectPage("Science project 2: What floats and what sinks?")};
    return t;
  }();
  return table;
}

}  // namespace ebook
