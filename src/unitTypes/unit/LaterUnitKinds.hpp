#pragma once
// The kinds units 7 to 10 use beyond the shared table helpers: flash cards named from
// one word list per unit, colouring pages with the orange palette and many regions, the
// follow-the-order pictures whose first area is a hidden start point off the page, the
// linked picture karaoke and the two games that read their own files.
#include <cstdint>
#include <string>
#include <vector>

#include "unitTypes/records/TableHelpers.hpp"

namespace ebook::tables::later {


// The palette of the later units: the standard colours with orange (0xFF6600) in
// place of purple.
std::vector<std::uint32_t> orangeColours();
// Regions by their accepted swatch numbers over the page picture, in rows of up to
// five (scaled down past two rows), with a palette of the given colours.
ItemRecord colouring(const std::vector<std::vector<int>>& answers, bool free, const std::vector<std::uint32_t>& colours);

// A follow-the-order picture whose area 1 is a 2 by 2 start point off the page that
// counts as touched from the start; areas 2 to n along a winding path over the
// picture, arrow k pointing into area k + 1; the order 1 to n.
ItemRecord followFromStart(int areas);

// Windows of karaoke lines heard in the given order: line numbers from 0, one window each
// time a line is heard, -1 a pause as long as a line; per line its list of [from, to].
json heardInOrder(int lines, const std::vector<int>& order, double start = 600, double length = 1800, double gap = 300);
// 0, 1, ..., n - 1.
std::vector<int> inTurn(int n);

// A story of `texts` told in turn, one window each, in a column that runs down the pane;
// per scroll stop the ranges of lines [first, last] whose windows it holds, stop 0 the
// rest position at the top.
std::vector<ItemRecord> storyInTurn(const std::string& font, double size, const std::vector<std::string>& texts,
                                    const std::vector<std::vector<std::pair<int, int>>>& stops,
                                    const std::string& align, bool rubrik = true, double step = 70);

// The numbers 0 to 10 in two rows: the first row heard counting up, later the second
// counting down; the first row's 0 and the second row's 10 in bold red.
ItemRecord numbersKaraoke();

// Audio buttons after a picture drag-and-drop of as many targets: one under each
// target, at its left (its check button stands at its right).
ItemRecord buttonsUnderTargets(int targets);

ItemRecord karaokeImage2();
ItemRecord puzzle();
ItemRecord choosingGame();

}  // namespace ebook::tables::later
