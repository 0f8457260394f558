#pragma once
// The kinds of the unit pages, one helper each: flash cards, colouring, follow-the-order,
// karaoke lines heard in an order, stories, audio buttons over a drag-and-drop's targets
// and the games. A helper takes what its pages really differ in; where two pages lay the
// same kind out differently, the table names the variant its page uses (Palette::orange,
// Regions::fitted, FollowPath::dots, ButtonsBy::underTargets).
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "unitTypes/records/TableHelpers.hpp"

namespace ebook::tables {

// Card ids: from, from + 1, ..., to (or down to it); and lists one after the other.
std::vector<int> idRange(int from, int to);
std::vector<int> joined(std::initializer_list<std::vector<int>> lists);

// Cards with the given ids, sounds "1", "2", ... in order, each picture named by its
// book-wide word; sets of more than twelve in rows of six.
ItemRecord cards(const std::vector<int>& ids);

// A picture karaoke whose demo scene shows the words; the linked picture karaoke.
ItemRecord scene(const std::vector<std::string>& words);
// Objects to circle, with the word each stands for and the task the demo book's strip
// says.
ItemRecord circleOf(const std::vector<bool>& answers, const std::vector<std::string>& words, const std::string& task,
                    const json& hint = nullptr);
ItemRecord karaokeImage2();
// The picture puzzle and the team quiz; words, if any, are what their demo folders show.
ItemRecord puzzle(const std::vector<std::string>& words = {});
ItemRecord teamQuiz(const std::vector<std::string>& words = {});

// The colouring palettes: eight swatches of yellow, light blue, green, red, brown and
// pink, then
enum class Palette {
  standard,        // purple and blue
  orange,          // orange and blue
  orangeAndBlack,  // orange and black
};
std::vector<std::uint32_t> colours(Palette palette);
// The palette's panel and swatch records (paletteOf).
json palette(Palette palette);

// How a colouring page lays out its regions (pictures of 160 by 120) over the page
// picture, left of the palette.
enum class Regions {
  fourToARow,  // four to a row, full size
  shrunk,      // four to a row, at four fifths from the third row on
  fitted,      // four to a row up to eight regions, else five; scaled down to fit
};
struct Colouring {
  std::vector<std::vector<int>> answers;  // per region, its accepted swatch numbers
  bool free = false;
  json hint = nullptr;
  Palette palette = Palette::standard;
  Regions regions = Regions::fourToARow;
  // Regions' top-left corners as the page gives them (full size); none: laid out as
  // `regions` says.
  std::vector<engine::Point> at = {};
  json placement = nullptr;  // none: layout::placement()
  bool forceBravo = false;
  std::optional<double> initialObjAlpha = {};
  std::vector<std::vector<int>> groups = {};
};
ItemRecord colouring(const Colouring& c);
// `regions` regions that each take every swatch.
std::vector<std::vector<int>> everySwatch(int regions);

// A matching picture whose starts stand level with the middle of their share of the ends.
ItemRecord matchingOf(int starts, const std::vector<std::vector<int>>& answers);

// Where a follow-the-order picture's areas stand.
enum class FollowPath {
  // Along a gentle zigzag across the picture, arrows half-way between areas; a first
  // area that counts as touched is a small starting point.
  zigzag,
  // Area 1 a 2 by 2 start point on the place of area 2; areas 2 on as dots along a path
  // (one row up to six, else rows of five turning at each end); arrow k half-way into
  // area k + 1, the first left of area 2.
  dots,
  // Area 1 a 2 by 2 start point off the page; areas 2 on along a winding path in two
  // rows, arrow k just above area k + 1.
  fromOffPage,
};
struct Follow {
  int areas;
  FollowPath path = FollowPath::zigzag;
  int arrows = -1;              // -1: one into each area after the first
  std::vector<int> order = {};  // none: 1 to `areas`
  bool firstClicked = true;     // area 1 counts as touched from the start
  json hint = audioPlayerHint();
};
ItemRecord follow(const Follow& f);

// The karaoke texts of units 2 to 6: "CCW Precursive 4" at 23, black, not bold, lit in
// 0x0000FF, highlight aligned left; rubric and background. The lines stand left-aligned
// in one column over the page picture, or two side by side past eight; the page audio
// reads them in the order given by `heard`, two seconds each.
ItemRecord unitKaraoke(const std::vector<std::string>& lines, const std::vector<int>& heard);

// A line of a story and its alignment.
struct StoryLine {
  std::string text;
  std::string align = "left";
};
// A story of units 2 to 6 in its pane, in the karaoke font: `screens` gives, per scroll
// position from the top, how many lines (in order) are read there, one window each; the
// top position also holds a closing window after the last line, where the pane returns.
std::vector<ItemRecord> unitStory(const std::vector<StoryLine>& lines, const std::vector<int>& screens,
                                  const std::string& highlightAlign);
// A story of units 7 to 12, told in turn, one window each, in a column that runs down
// the pane; per scroll stop the ranges of lines [first, last] (from 0) whose windows it
// holds, stop 0 the rest position at the top.
std::vector<ItemRecord> storyInTurn(const std::string& font, double size, const std::vector<std::string>& texts,
                                    const std::vector<std::vector<std::pair<int, int>>>& stops,
                                    const std::string& align, bool rubrik = true, double step = 70);

// Where audio buttons stand by the targets (120 points square) of a picture
// drag-and-drop: over each target, or under it at its left (its check button stands
// at its right).
enum class ButtonsBy { overTargets, underTargets };
ItemRecord audioButtonsBy(const ItemRecord& pictureDragAndDrop, ButtonsBy where);

}  // namespace ebook::tables
