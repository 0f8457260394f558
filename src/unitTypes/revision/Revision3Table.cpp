// Review 3: units 5 and 6, the family and the animals.
#include "unitTypes/records/PageTables.hpp"
#include "unitTypes/revision/RevisionTableForm.hpp"

namespace ebook {

const PageTable& revision3Table() {
  using namespace tables;
  // The lambda runs on the first call only, and the table then lives until the program ends.
  static const PageTable table = [] {
    PageTable t = revisionTable(3);
    // Object 3 is a picture here, so this review needs no list of areas. The closing 3 is the same
    // on all four objects.
    t.objects = {
        reviewObject(1,
                     reviewPoint("character", {"mum", "dad", "sister", "brother", "grandma", "grandpa", "baby", "cat",
                                               "dog", "rabbit"}),
                     3),
        reviewObject(2, reviewCards({29, 30, 31, 32, 33, 34, 35, 36, 37, 38}), 3),
        reviewObject(3, reviewPicture(412, 18, 284, 110), 3),
        reviewObject(4, alphabetSong(), 3),
    };
    return t;
  }();
  return table;
}

}  // namespace ebook
