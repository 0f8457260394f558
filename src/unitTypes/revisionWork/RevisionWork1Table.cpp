// Activity book revision 1: two pictures to colour, any colour on any part.
#include "unitTypes/records/PageTables.hpp"
#include "unitTypes/revisionWork/RevisionWorkTableForm.hpp"
#include "unitTypes/work/WorkTableForm.hpp"

namespace ebook {

const PageTable& revisionWork1Table() {
  using namespace tables::revision;
  using tables::work::colouring;
  static const PageTable table = [] {
    PageTable t = revisionWorkTable(1);
    const std::vector<int> any{1, 2, 3, 4, 5, 6, 7, 8};
    // A garden: its parts show only once coloured; the sun, the sky and the grass have a
    // colour of their own in the answer picture, the flowers any.
    t.objects = {
        revisionObject(1, {colouring({414, 40, 60},
                                     {.answers = {{1}, {2}, {3}, any, any, any, any, any, any, any, any, any, {5}, {3}, {4}, {6}},
                                      .free = true,
                                      .initialObjAlpha = 0,
                                      .markRegions = true},
                                     {"Colour the garden.", "A garden in the sun"})}),
        // A clown: the hat any colour, each other part a colour of its own.
        revisionObject(2, {colouring({414, 40, 60}, {.answers = {any, {4}, {1}, {2}, {3}, {7}, {6}, {8}, {5}}, .free = true},
                                     {"Colour the clown.", "A happy clown"})}),
    };
    return t;
  }();
  return table;
}

}  // namespace ebook
