#pragma once
// The unit pages' kinds as units 2 to 6 write them, beside the shared helpers: flash
// cards named by their book-wide words, picture karaokes and games whose demo folders
// show the unit's words, colouring pages with their own palette, matchings, follow-the-
// order pictures whose start point lies on the first dot, karaoke texts heard in a given
// order, stories of two or three screens, and audio buttons over drop targets.
#include <cstdint>
#include <string>
#include <vector>

#include "unitTypes/records/TableHelpers.hpp"

namespace ebook::tables {

// Cards with the given ids, sounds "1", "2", ... in order, each picture named by its
// book-wide word; sets of more than twelve in rows of six.
ItemRecord cards(const std::vector<int>& ids);
// A picture karaoke whose demo scene shows the words.
ItemRecord scene(const std::vector<std::string>& words);
// The picture puzzle and the team quiz, their demo folders about the words.
ItemRecord puzzle(const std::vector<std::string>& words);
ItemRecord teamQuiz(const std::vector<std::string>& words);
// Regions by their accepted swatch numbers on a palette of these colours, in order,
// four to a row over the page picture, smaller from the third row on.
ItemRecord colouringOf(const std::vector<std::vector<int>>& answers, const std::vector<std::uint32_t>& colours,
                       const json& hint = nullptr);
// The eight colours of most colouring pages: 0xFFE500, 0x21BBEF, 0x33A700, 0xE30613,
// 0x804D03, 0xE88C96, 0x8D4A97, 0x007ABA.
std::vector<std::uint32_t> standardColours();
// A matching picture whose starts stand level with the middle of their share of the ends.
ItemRecord matchingOf(int starts, const std::vector<std::vector<int>>& answers);
// `regions` regions that each take every swatch.
std::vector<std::vector<int>> everySwatch(int regions);
// A follow-the-order picture of `areas` areas in order 1 to `areas`: area 1 a 2 by 2
// start point on the place of area 2, which counts as touched from the start; areas 2
// on stand as dots along a path (one row up to six, else rows of five turning at each
// end); arrow k shows when area k + 1 is reached, the first pointing into area 2.
ItemRecord followDots(int areas, const json& hint = audioPlayerHint());

// The karaoke texts of the unit pages: "CCW Precursive 4" at 23, black, not bold, lit in
// 0x0000FF, highlight aligned left; rubric and background. The lines stand left-aligned
// in one column over the page picture, or two side by side past eight; the page audio
// reads them in the order given by `heard` (line numbers from 1, a line heard again
// listed again), one window of the page sound each time.
ItemRecord unitKaraoke(const std::vector<std::string>& lines, const std::vector<int>& heard);
// Each line once, in order.
std::vector<int> inOrder(int lines);
// Windows for lines heard in that order: per line its list of [from, to].
json heardWindows(int lines, const std::vector<int>& heard);

// A line of a story and its alignment.
struct StoryLine {
  std::string text;
  std::string align = "left";
};
// The unit's story in its pane, in the same font: `screens` gives, per scroll position
// from the top, how many lines (in order) are read there, one window each; the top
// position also holds a closing window after the last line, where the pane returns.
std::vector<ItemRecord> unitStory(const std::vector<StoryLine>& lines, const std::vector<int>& screens,
                                  const std::string& highlightAlign);
// Audio buttons, one above each target of a picture drag-and-drop.
ItemRecord audioButtonsOver(const ItemRecord& pictureDragAndDrop);

}  // namespace ebook::tables
