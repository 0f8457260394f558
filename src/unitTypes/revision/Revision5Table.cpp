// Review 5: units 9 and 10, food and the park.
#include "unitTypes/records/PageTables.hpp"
#include "unitTypes/revision/RevisionTableForm.hpp"

namespace ebook {

const PageTable& revision5Table() {
  using namespace tables;
  // Filled on first use and shared by later callers through the reference.
  static const PageTable table = [] {
    PageTable t = revisionTable(5);
    // The card grid follows the listed order, so sorting these ids would move the cards. Objects 1
    // and 3 are both pictures.
    t.objects = {
        reviewObject(1, reviewPicture(386, 18, 225, 54), 5),
        reviewObject(2, reviewCards({92, 88, 91, 87, 90, 89, 86, 83, 84, 85}), 5),
        reviewObject(3, reviewPicture(412, 18, 284, 190), 5),
        reviewObject(4, alphabetSong(), 5),
    };
    return t;
  }();
  return table;
}

}  // namespace ebook
