#pragma once
// What every picture dictionary page shares: one object, one click-to-show exercise
// over the page's picture, a hidden label per tap area and a few words always shown.
// A page is written as its picture's place, its label font and its words; the tap
// areas and labels are laid out in a grid over the picture unless the page places them.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.hpp"
#include "unitTypes/records/PageRecord.hpp"

namespace ebook::tables {

struct DictionaryText {
  std::string text;
  double x, y, width = 110;
};

struct DictionaryPage {
  int number;
  std::string topic;        // the demo picture's words
  double x;                 // the picture's left edge
  bool fullWidth;           // a picture across the page (else one in the middle)
  std::string font;         // of every label
  bool bold;
  std::vector<std::string> words;     // the labels, in item order
  std::vector<int> ids = {};          // the items' numbers; none: 1 to k
  std::vector<DictionaryText> always = {};  // shown from the start, no tap area
  bool alwaysBold = true;
  double y = 0;             // the picture's top
  // Tap areas placed by the page, in item order; none: a grid over the picture.
  std::vector<engine::Rect> areas = {};
  // Labels aligned left in a box of their own width: (id, width).
  std::vector<std::pair<int, double>> leftLabels = {};
};

// The picture's rectangle on the page.
engine::Rect pictureOf(const DictionaryPage& page);
// n tap areas in a grid over a rectangle, each leaving room for its label below it.
std::vector<engine::Rect> dictionaryGrid(int n, const engine::Rect& area, int columns);
PageTable dictionaryTable(const DictionaryPage& page);

}  // namespace ebook::tables
