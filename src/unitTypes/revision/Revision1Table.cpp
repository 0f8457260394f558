// Review 1: units 1 and 2, the friends and the classroom.
#include "unitTypes/records/PageTables.hpp"
#include "unitTypes/revision/RevisionTableForm.hpp"

namespace ebook {

const PageTable& revision1Table() {
  using namespace tables;
  static const PageTable table = [] {
    PageTable t = revisionTable(1);
    // Two pictures side by side, a difference in each column of each row: the first
    // eight areas are not differences, the last eight are.
    const std::vector<Area> areas{
        {360, 138, 33, 40}, {352, 236, 36, 44}, {365, 331, 34, 48}, {356, 428, 40, 50},
        {679, 130, 38, 52}, {672, 232, 35, 46}, {682, 330, 37, 42}, {668, 426, 33, 55},
        {402, 136, 45, 45}, {398, 228, 50, 50}, {404, 326, 48, 48}, {396, 424, 52, 52},
        {618, 128, 50, 50}, {622, 226, 46, 46}, {615, 324, 55, 55}, {615, 421, 54, 54},
    };
    t.objects = {
        reviewObject(1, reviewPoint("character", {"Max", "Lily", "Sam", "Zoe", "teacher"}), 1),
        reviewObject(2, reviewCards({6, 7, 8, 9, 10, 39, 40, 41, 42, 43}), 1),
        reviewObject(3, reviewCircle(areas), 1),
        reviewObject(4, alphabetSong(), 1),
    };
    return t;
  }();
  return table;
}

}  // namespace ebook
