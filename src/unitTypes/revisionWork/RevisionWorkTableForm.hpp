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

}  // namespace ebook::tables::revision
