#pragma once
// What every activity book revision page table shares: its traces, the switch on the
// object alone, no top-bar texts, and the looks of its static texts and answers, which
// differ between units 2 to 4 (Bold numbers and examples) and units 5 and 6 (the Light
// face throughout).
#include "unitTypes/records/PageRecord.hpp"
#include "unitTypes/records/TableHelpers.hpp"
#include "unitTypes/work/TextExercises.hpp"
#include "unitTypes/work/TextLines.hpp"

namespace ebook::tables::revision {

// An empty table of the page class RevisionWorkN.
PageTable revisionWorkTable(int number);
// A case of the page (the objects are those of part 1).
ObjectRecord revisionObject(int obj, std::vector<ItemRecord> items);

// The static texts of units 2 to 4: numbers and examples in Bold, bold.
text::Sheet::Style earlyStyle();
// Of units 5 and 6: Light throughout, numbers and examples bold.
text::Sheet::Style lateStyle();
// Writing boxes in the face, 0xDD042B, bold, centred, 29 high.
text::BoxStyle boxOf(const char* font, int maxChars);
// A word bank with the standard colours and catcher, in the face, over the sheet's gaps.
text::WordBank bankOf(const text::Sheet& sheet, const char* font, std::vector<std::string> words, std::vector<int> copies,
                      std::vector<int> answers, engine::Point size, std::vector<engine::Point> slotsAt);

// Word columns under white headers, one word-bank category a column: every line of a
// column takes one of its category's words, but the first line of the first column,
// which holds the example word.
struct SortingColumns {
  std::vector<std::string> headers;
  std::vector<std::vector<int>> categories;  // the word numbers each column takes
  std::string example;
  double x = 0, step = 0;          // the first column's left edge and the step to the next
  double headerY = 0, headerWidth = 0;
  double lineY = 0, lineIndent = 0;  // the first line's top, and the lines' indent in a column
  int lines = 0;                     // lines a column
};
struct SortedColumns {
  std::vector<std::vector<int>> lists;  // the categories of the answer lines, in line order
  json headerTexts = json::array();
};
// Writes the lines on the sheet.
SortedColumns sortingColumns(text::Sheet& sheet, const SortingColumns& c);
// The texts added after the exercise's own static texts.
void addCustomTexts(ItemRecord& r, const json& texts);

}  // namespace ebook::tables::revision
