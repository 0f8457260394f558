// Review 2: units 3 and 4, colours, shapes and toys. This review names no object in
// the top bar.
#include "unitTypes/records/PageTables.hpp"
#include "unitTypes/revision/RevisionTableForm.hpp"

namespace ebook {

const PageTable& revision2Table() {
  using namespace tables;
  // Built once, on the first call; later calls return a reference to the same table.
  static const PageTable table = [] {
    PageTable t = revisionTable(2);
    // Each half of eight runs down the four rows at the left (x 348 to 408), then down the four at
    // the right (x 615 to 680). Entries carry no flag, so keep this order.
    const std::vector<Area> areas{
        {362, 125, 35, 57}, {402, 222, 34, 50}, {356, 322, 38, 44}, {408, 420, 33, 40},
        {615, 132, 36, 48}, {676, 226, 40, 52}, {620, 328, 34, 46}, {680, 424, 37, 50},
        {405, 128, 50, 50}, {348, 224, 52, 52}, {404, 318, 46, 46}, {351, 415, 55, 55},
        {660, 130, 48, 48}, {616, 222, 54, 54}, {670, 322, 50, 50}, {622, 418, 45, 45},
    };
    // The closing 0 on each object is what leaves the top bar without a name.
    t.objects = {
        reviewObject(1, reviewPoint("object", {"ball", "doll", "car", "kite", "teddy", "train", "robot", "plane", "boat"}),
                     0),
        reviewObject(2, reviewCards({18, 19, 20, 21, 22, 44, 45, 46, 47, 48}), 0),
        reviewObject(3, reviewCircle(areas), 0),
        reviewObject(4, alphabetSong(), 0),
    };
    return t;
  }();
  return table;
}

}  // namespace ebook
