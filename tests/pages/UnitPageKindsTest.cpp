// The unit-page kinds' own rules where a table relies on them: audio buttons follow the
// targets of the drag-and-drop they are given, heard windows follow the reading order
// with its pauses, and each palette variant differs from the standard one only where
// it says.
#include <gtest/gtest.h>

#include "unitTypes/records/UnitPageKinds.hpp"

using namespace ebook;
using namespace ebook::tables;

TEST(UnitPageKinds, AudioButtonsStandByTheTargetsTheyAreGiven) {
  ItemRecord dnd = pictureDragAndDrop({1, 1}, {1, 2, 1});
  // Wherever a page puts its targets, the buttons go with them.
  dnd.settings["setHitMCsXY"] = json::array({json::array({100, 50}), json::array({400.5, 260}), json::array({700, 90})});
  struct Case {
    ButtonsBy where;
    double dx, dy;
  };
  for (const Case& c : {Case{ButtonsBy::overTargets, 36, -56}, Case{ButtonsBy::underTargets, 0, 126}}) {
    const ItemRecord buttons = audioButtonsBy(dnd, c.where);
    EXPECT_EQ(buttons.kind, "AudioButtonExercise");
    const json& xy = buttons.settings.at("setAudioButtonsXY");
    ASSERT_EQ(xy.size(), 3u);
    EXPECT_EQ(buttons.settings.at("setAudioButtonsPercent").size(), 3u);
    for (std::size_t i = 0; i < xy.size(); ++i) {
      const json& target = dnd.settings["setHitMCsXY"][i];
      EXPECT_DOUBLE_EQ(xy[i][0].get<double>(), target[0].get<double>() + c.dx) << i;
      EXPECT_DOUBLE_EQ(xy[i][1].get<double>(), target[1].get<double>() + c.dy) << i;
    }
  }
}

TEST(UnitPageKinds, HeardWindowsFollowTheReadingOrder) {
  struct Case {
    const char* what;
    int lines;
    std::vector<int> heard;
    Reading reading;
    json windows;
  };
  const Case cases[] = {
      {"in order", 2, {1, 2}, {}, json::parse("[[[600, 2400]], [[2700, 4500]]]")},
      {"a line again", 2, {1, 2, 1}, {}, json::parse("[[[600, 2400], [4800, 6600]], [[2700, 4500]]]")},
      {"a pause as long as a line", 2, {1, 0, 2}, {100, 1000, 0}, json::parse("[[[100, 1100]], [[2100, 3100]]]")},
      {"a line never heard", 3, {3}, {}, json::parse("[[], [], [[600, 2400]]]")},
  };
  for (const Case& c : cases) EXPECT_EQ(heardWindows(c.lines, c.heard, c.reading), c.windows) << c.what;
  // A line the karaoke does not have is a mistake in the table, not a silent extra line.
  EXPECT_THROW(heardWindows(2, {3}), json::out_of_range);
  // Lines read in turn, twice over.
  EXPECT_EQ(karaokeWindows(2, 2, 0, 10, 5), heardWindows(2, {1, 2, 1, 2}, {0, 10, 5}));
}

TEST(UnitPageKinds, EachPaletteChangesOnlyItsOwnSwatches) {
  const std::vector<std::uint32_t> standard = colours(Palette::standard);
  ASSERT_EQ(standard.size(), 8u);
  EXPECT_EQ(standard[6], 0x8D4A97u);
  EXPECT_EQ(standard[7], 0x007ABAu);
  struct Case {
    Palette palette;
    std::uint32_t seventh, eighth;
  };
  for (const Case& c : {Case{Palette::orange, 0xFF6600, 0x007ABA}, Case{Palette::orangeAndBlack, 0xFF6600, 0x000000}}) {
    std::vector<std::uint32_t> want = standard;
    want[6] = c.seventh;
    want[7] = c.eighth;
    EXPECT_EQ(colours(c.palette), want);
    // The palette record carries the same colours, in swatch order.
    const json swatches = palette(c.palette)[1];
    ASSERT_EQ(swatches.size(), 8u);
    for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(swatches[i]["code"].get<std::uint32_t>(), want[i]) << i;
  }
}
