#pragma once
// What every activity book page table shares: its traces (the first line begins "Work "
// or "Unit " by the page, the defaults mix "Starter ", "Unit " and "Work "), the switch
// on part then object (units 11 and 12 on the object alone), the top bar's "Activity
// Book" and "Lesson n" lines, and the kinds of object the pages build with the settings
// those kinds always carry here. A case states what its page gives (the strip's and the
// picture's places, counts, answers, the positions that are given) and leaves the rest
// of the layout to these helpers.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.hpp"
#include "unitTypes/records/PageRecord.hpp"
#include "unitTypes/records/TableHelpers.hpp"
#include "unitTypes/records/UnitPageKinds.hpp"

namespace ebook::tables::work {

// An empty table of the page class WorkN.
PageTable workTable(int number);

// Where an object's instruction strip stands (its left edge, at y 18, scale 1) and its
// page picture (its top-left corner, scale 1).
struct Place {
  double rubrikX;
  double bgX, bgY;
};

// "Activity Book" and "Lesson <part>" on the top bar.
ObjectRecord lessonObject(int part, int obj, std::vector<ItemRecord> items);
// A case that sets the top bar's lines and builds nothing.
ObjectRecord infoTextsOnly(int part, int obj);

// The placement of an exercise: shown, or, for a second exercise of an object, neither
// strip nor picture (flags false, scales 0, the positions kept as written).
nlohmann::json placement(const Place& p, bool shown = true);

// What the demo book's folder shows for an exercise: its instruction strip's words and
// width (a strip centred on the page), its page picture's words and the size that fits
// from its corner (left of the palette on a colouring page).
struct Demo {
  std::string instruction;
  std::string picture;
  // Words printed on the picture where its things are, in page points (the pieces of a
  // drawing whose regions only show once coloured).
  std::vector<std::pair<std::string, engine::Rect>> printed = {};
};

using Points = std::vector<engine::Point>;
using Rects = std::vector<engine::Rect>;

// A page to look at.
ItemRecord display(const Place& p, const Demo& demo);

struct Colouring {
  std::vector<std::vector<int>> answers;  // per region, in id order
  bool free = false;
  Points at = {};             // regions' top-left corners; none: laid out over the picture
  bool forceBravo = false;
  std::optional<double> initialObjAlpha = {};
  std::vector<std::vector<int>> groups = {};
  Palette palette = Palette::standard;
  bool shown = true;          // false: a second exercise, no strip, no picture
  // The demo picture prints each region's number where it lies (regions that only show
  // once coloured).
  bool markRegions = false;
};
ItemRecord colouring(const Place& p, const Colouring& c, const Demo& demo);

struct Circling {
  int areas;
  std::vector<int> toFind;  // ids
  Rects at = {};            // none: laid out over the picture
  bool forceBravo = false;
  bool shown = true;
  // Name labels under the pictures: (text, top-left corner).
  std::vector<std::pair<std::string, engine::Point>> labels = {};
};
ItemRecord circling(const Place& p, const Circling& c, const Demo& demo);

struct ShowAnswers {
  int items;
  Points buttons = {};   // none: laid out over the picture
  Points pictures = {};
  int labels = 0;        // answer labels; 0: one per item
  double labelStep = 40;
  bool shown = true;
};
ItemRecord showAnswers(const Place& p, const ShowAnswers& s, const Demo& demo);

struct Matching {
  int starts;
  std::vector<int> answers;  // per end, its one start
  bool clickCatcher = true;
  Points startsAt = {}, endsAt = {}, buttonsAt = {};
  bool shown = true;
};
ItemRecord matching(const Place& p, const Matching& m, const Demo& demo);

// Number tiles dragged into gaps.
struct NumberTiles {
  std::vector<std::string> tiles;
  std::vector<int> answers;  // per gap, the tile (from 1)
  int times = 1;             // copies of every tile
  Points tilesAt = {}, gapsAt = {}, buttonsAt = {};
};
ItemRecord numberTiles(const Place& p, const NumberTiles& n, const Demo& demo);

struct PictureTiles {
  std::vector<int> answers;  // per target, its piece
  Points piecesAt = {}, targetsAt = {}, buttonsAt = {};
};
ItemRecord pictureTiles(const Place& p, const PictureTiles& t, const Demo& demo);

// Buttons that each play a sound of the folder, for a second exercise of an object
// (neither strip nor picture).
ItemRecord audioButtons(const Place& p, const Points& at);

}  // namespace ebook::tables::work
