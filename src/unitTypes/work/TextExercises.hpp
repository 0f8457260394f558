#pragma once
// The text exercises of the activity book's last units and of its revision pages, made
// from the places a Sheet of printed lines left: writing boxes over the gaps, word
// banks and gaps, choice marks round printed words, matching points beside lines, and
// the demo book's pictures for them (a page picture that prints the sentences).
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.hpp"
#include "unitTypes/records/PageRecord.hpp"
#include "unitTypes/work/TextLines.hpp"

namespace ebook::tables::text {

// A picture's place: {x, y, scale}.
struct Picture {
  double x, y, scale = 1;
};

// What the demo folder's strip and page picture show.
struct DemoPictures {
  std::string instruction;
  std::string picture;  // the page picture's name; "" without one
  // The picture's size (none: what fits from its corner), its look.
  double width = 0, height = 0;
  std::string look = {};
  json texts = json::array();  // printed words in picture points (Sheet::printedOn)
};
// {"pictures": {...}} for an exercise of the prefix whose strip stands at stripX and
// whose page picture, if any, at `picture`.
json demoOf(const std::string& prefix, double stripX, const std::optional<Picture>& picture, const DemoPictures& d);

// The flat placement of the drag-and-drop, matching, multiple-choice and colouring
// kinds: shown at percent `scale`, or no picture (flag false, 0, 0, 0).
json flatPlacement(const std::optional<Picture>& rubrik, const std::optional<Picture>& background);

// Answer boxes.
struct BoxStyle {
  std::string font = kBold;
  std::uint32_t color = 0xDD042B;
  bool bold = true;
  std::string align = "center";
  double height = 29;
  int maxChars = 15;
};

// Where a sentence's check button goes, given its first gap.
using ButtonAt = std::function<engine::Point(const Place& first)>;
// Left of the line (40 points wide, 46 before the line's start), level with it.
ButtonAt beforeLine();
// In the room the sheet left before the gap.
ButtonAt beforeGap();

struct Writing {
  const Sheet* sheet;
  BoxStyle box = {};
  ButtonAt button = beforeLine();
  Picture rubrik = {460, 18, 1};
  std::optional<Picture> background = {};
  // The sheet's sentences in the exercise's order (none: reading order).
  std::vector<int> order = {};
  // Per gap, a change of its box (another width, alignment or length).
  std::function<void(json& box, const Place& gap, int index)> tweak = {};
};
// A WriteExercise of one sentence per sentence group of the sheet.
ItemRecord writing(const Writing& w, const DemoPictures& demo);

// Word drag-and-drop over the sheet's gaps.
struct WordBank {
  const Sheet* sheet;
  std::vector<std::string> words;
  std::vector<int> copies;            // per slot
  std::vector<int> answers;           // per gap, its slot (from 1)
  std::vector<std::string> finals;    // per gap; none: its slot's word
  std::vector<engine::Point> slotsAt; // slots' top-left corners
  engine::Point size;                 // of every slot and gap
  double buttonScale = 0.9;
  ButtonAt button = beforeLine();
  bool centred = true;                // a gap centred on its line; false: at its left end
  std::string font = kBold;
  bool bold = true;
  std::uint32_t colours[5] = {0xDD042B, 0x20EE00, 0xDC4C3C, 0x666666, 0xDD042B};
  std::optional<Picture> rubrik = Picture{460, 18, 1};
  std::optional<Picture> background = {};
};
ItemRecord wordBank(const WordBank& b, const DemoPictures& demo);
// Gaps that each take any word of their category.
struct CategoryBank {
  WordBank bank;                             // answers unused
  std::vector<std::vector<int>> categories;  // per gap, the slots it takes
};
ItemRecord categoryBank(const CategoryBank& b, const DemoPictures& demo);

// Slots in rows of `perRow`, `step` apart, the first row's first slot at (x, y).
std::vector<engine::Point> slotRows(int n, int perRow, double x, double y, double stepX, double stepY);
// One row centred on the page at y, `gap` between slots of the width.
std::vector<engine::Point> slotRow(int n, double width, double y, double gap = 14);

// Multiple choice: one mark round each choice word of the sheet, a sentence per line.
struct Choosing {
  const Sheet* sheet;
  std::vector<int> correct;  // per sentence, its choice (from 1)
  double markHeight = 32;
  double minMark = 0;        // the narrowest mark
  double padding = 12;       // a mark's width over its word's
  ButtonAt button = beforeLine();
  Picture rubrik = {460, 18, 1};
  Picture background = {0, 60, 1};
};
ItemRecord choosing(const Choosing& c, const DemoPictures& demo);

// Matching: starts and ends where the page puts them.
struct Joining {
  std::vector<engine::Point> starts, ends, buttons;
  std::vector<int> answers;  // per end, its start
  json customTexts = json::array();
  double buttonScale = 0.9;
  Picture rubrik = {460, 18, 1};
  Picture background = {0, 60, 1};
};
ItemRecord joining(const Joining& j, const DemoPictures& demo);

// The score over every exercise of the object made before it.
ItemRecord scoreBox();

}  // namespace ebook::tables::text
