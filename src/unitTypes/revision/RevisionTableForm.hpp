#pragma once
// What the review pages share: their traces, the one object each kind builds (the
// listen-and-point scene, the grid of ten cards, the sixteen circle areas, the picture)
// and the top bar's "Review n".
#include <string>
#include <utility>
#include <vector>

#include "unitTypes/records/PageRecord.hpp"
#include "unitTypes/records/ShortPageForm.hpp"

namespace ebook::tables {

// An empty table of the page class RevisionN.
PageTable revisionTable(int number);

// The listen-and-point object, its instruction ending with the noun; the demo book's
// scene shows the words, one object each.
ItemRecord reviewPoint(const std::string& noun, const std::vector<std::string>& demoWords);
// Ten cards in two rows of five, in the given id order, card k with the sound "k".
ItemRecord reviewCards(const std::vector<int>& ids);
// One circle area: its top-left corner and size.
struct Area {
  double x, y, width, height;
};
// Sixteen areas: the first eight not to circle, the other eight to circle.
ItemRecord reviewCircle(const std::vector<Area>& areas);
// The alphabet song, the same in every review: eight lines lit with the page audio.
ItemRecord alphabetSong();
// A picture with its instruction strip.
ItemRecord reviewPicture(double rubrikX, double rubrikY, double backgroundX, double backgroundY);

// A case with the upper info line "Review n" (the lower one empty), or none.
ObjectRecord reviewObject(int obj, ItemRecord item, int infoNumber);

}  // namespace ebook::tables
