#pragma once
// What the short page families (songs, grammar videos, games, posters, reviews,
// celebrations, hello, writing) write the same way: their tables' traces, placements
// as the pages give them, static text records and the page that plays a video by itself.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "unitTypes/records/PageRecord.hpp"
#include "unitTypes/records/TableHelpers.hpp"

namespace ebook::tables {

// An empty table: its traces ("{unit}"... filled in), a switch on the object alone
// unless `switchOnPart`.
PageTable shortTable(const std::string& stem, int number, const std::string& unitType, const std::string& loadingTrace,
                     const std::string& objectDefaultTrace, bool switchOnPart = false);

// A picture placed by its top-left corner and scale, {"exists": true, ...}; none; and
// "x": 0, "y": 0 and the two pictures, as the exercise records start.
using layout::notPlaced;
using layout::placed;
using layout::placement;
// A write or click-show exercise's own picture record: {x, y, scale} (with "exists"
// for the click-show kind).
json pictureAt(double x, double y, double scale = 1);

// One static text: {text, x, y, width, height, font, size, color, bold, hAlign, vAlign}.
struct TextStyle {
  std::string font = "VAG Rounded Std Light";
  double size = 20;
  std::uint32_t color = 0x000000;
  bool bold = false;
  std::string hAlign = "left";
  std::string vAlign = "center";
};
json staticText(const std::string& text, double x, double y, double width, double height, const TextStyle& style = {});

// A line of static text put together piece by piece, for pages whose gaps, input boxes
// and choice marks stand over the words a line prints for them: a piece that must begin
// at a given x is preceded by the count of no-break spaces that brings it nearest there.
// Every place is measured in the line's face and weight at its width fit, so it holds
// while the line fits the room its record gives (a wider line is condensed further).
class TextLine {
 public:
  TextLine(double x, double y, TextStyle style = {});
  // Appends a piece; gives where it begins.
  double add(const std::string& html);
  // Appends a piece that begins at x, or as near as whole no-break spaces bring it (and
  // never before the text already there); gives where it begins, as drawn.
  double addAt(double x, const std::string& html);
  // Where the text ends.
  double end() const;
  double x() const { return _x; }
  double y() const { return _y; }
  const std::string& html() const { return _html; }
  json record(double width, double height = 29.4) const;

 private:
  double _x, _y;
  TextStyle _style;
  std::string _html;
};
// A run of n underscores, the way a line prints a blank.
std::string underscores(int n);
// How wide the run of n underscores is in the style.
double underscoresWidth(int n, const TextStyle& style = {});
// The fewest underscores whose run, as drawn in the style, spans a box of the width
// standing centred over it (a point short at either end is still under it).
int underscoresCovering(double boxWidth, const TextStyle& style = {});

// A case that plays the object's video over the page as soon as it has arrived: the
// video hook and one video exercise; the demo book gives the folder a captioned clip.
ObjectRecord videoObject(int part, int obj, const nlohmann::json& captions);

}  // namespace ebook::tables
