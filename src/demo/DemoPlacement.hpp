#pragma once
// Where the items of an object stand on the page, in page points, read from their table
// entries, so the demo book can draw each page picture large enough to hold whole every
// item that lies on it, and put a picture's size label where nothing of the page covers
// it.
#include <cstddef>
#include <string>
#include <vector>

#include "declarations/AssetDeclarations.hpp"
#include "unitTypes/records/PageRecord.hpp"

namespace ebook {

struct PlacedBox {
  std::string what;  // "source 2", "end 5", "line 3" ... for messages
  double x = 0, y = 0, width = 0, height = 0;
};

// The boxes an item places on the page (its nested content included): drag sources,
// targets and their check buttons, matching starts and ends, sentence buttons and boxes,
// show-answer buttons, printed lines, circled areas. Kinds placed otherwise give none.
std::vector<PlacedBox> placedBoxes(const ItemRecord& item);

// Page points covered by a page picture as the page places it, its reach included.
PlacedBox pictureBox(const DeclaredPicture& picture);

// The page pictures ("...BG", drawn as backgrounds) of the folder declared from `first` on.
std::vector<DeclaredPicture*> pagePictures(AssetDeclarations& out, std::size_t first, const std::string& folder);

// Grows each page picture of the folder declared from `first` on, until every box that
// overlaps it lies inside it (never past the screen's edges): to the right and down, and
// to the left and up by art that reaches past the corner the page puts it at (its
// reach). Then puts its size label in the first band along its bottom or top edge that
// no box covers, or leaves it out.
void fitPagePictures(const std::vector<PlacedBox>& boxes, std::size_t first, const std::string& folder,
                     AssetDeclarations& out);

// The size label's text as fitPagePictures prints it: "name  W x H".
std::string sizeLabelOf(const DeclaredPicture& picture);

}  // namespace ebook
