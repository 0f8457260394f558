// Review 4: units 7 and 8, clothes, the face and the body.
#include "unitTypes/records/PageTables.hpp"
#include "unitTypes/revision/RevisionTableForm.hpp"

namespace ebook {

const PageTable& revision4Table() {
  using namespace tables;
  static const PageTable table = [] {
    PageTable t = revisionTable(4);
    t.objects = {
        reviewObject(1,
                     reviewPoint("character", {"Max", "Lily", "Sam", "Zoe", "mum", "dad", "sister", "brother", "grandma",
                                               "grandpa"}),
                     4),
        // Not in id order: the grid shows them as listed.
        reviewObject(2, reviewCards({66, 67, 68, 65, 63, 69, 70, 64, 71, 72}), 4),
        reviewObject(3, reviewPicture(412, 18, 284, 110), 4),
        reviewObject(4, alphabetSong(), 4),
    };
    return t;
  }();
  return table;
}

}  // namespace ebook
