#include "unitTypes/unit/UnitActivities.hpp"

#include <algorithm>
#include <cmath>

#include "unitTypes/unit/FlashcardWords.hpp"

namespace ebook::tables {

namespace {
ItemRecord withWords(ItemRecord r, const std::vector<std::string>& words) {
  r.demo = {{"words", words}};
  return r;
}
}  // namespace

ItemRecord cards(const std::vector<int>& ids) {
  ItemRecord r = flashcards(ids, flashcardWords(ids));
  const int n = static_cast<int>(ids.size());
  if (n <= 12) return r;
  // Six to a row at 0.3 (132 by 99 points), rows 115 points apart from the top.
  constexpr int kColumns = 6;
  nlohmann::json& placed = r.settings["addFlashcard"];
  for (int i = 0; i < n; ++i) {
    const int row = i / kColumns, column = i % kColumns;
    const int inRow = std::min(kColumns, n - row * kColumns);
    auto xs = layout::row(inRow, 0, 512 - (inRow - 1) * 73.0, 512 + (inRow - 1) * 73.0);
    placed[static_cast<std::size_t>(i)]["x"] = xs[static_cast<std::size_t>(column)].x;
    placed[static_cast<std::size_t>(i)]["y"] = 140 + 115 * row;
    placed[static_cast<std::size_t>(i)]["scale"] = 0.3;
  }
  return r;
}

ItemRecord scene(const std::vector<std::string>& words) { return withWords(karaokeImage(), words); }

ItemRecord puzzle(const std::vector<std::string>& words) { return withWords(item("Puzzle"), words); }

ItemRecord teamQuiz(const std::vector<std::string>& words) { return withWords(item("ChoosingGame"), words); }

ItemRecord colouringOf(const std::vector<std::vector<int>>& answers, const std::vector<std::uint32_t>& colours,
                       const json& hint) {
  ItemRecord r = colouring(answers, false, hint);
  r.settings["setColorPalette"] = paletteOf(colours);
  // Regions are 160 by 120 pictures, four to a row over the page picture; three rows
  // and more at four fifths.
  const int n = static_cast<int>(answers.size());
  const int rows = (n + 3) / 4;
  const double scale = rows > 2 ? 0.8 : 1;
  const auto centres = layout::grid(n, std::min(n, 4), {layout::kPictureX, layout::kPictureY + 10, layout::kPictureWidth,
                                                        layout::kPictureHeight - 20});
  for (int i = 0; i < n; ++i) {
    json& region = r.settings["addColorItem"][static_cast<std::size_t>(i)];
    region["x"] = centres[static_cast<std::size_t>(i)].x - 80 * scale;
    region["y"] = centres[static_cast<std::size_t>(i)].y - 60 * scale;
    region["scale"] = scale;
  }
  return r;
}

ItemRecord matchingOf(int starts, const std::vector<std::vector<int>>& answers) {
  ItemRecord r = matching(starts, answers);
  // The starts stand level with the middle of their share of the ends' column.
  json xy = json::array();
  const double top = 130, span = 370;
  for (int i = 0; i < starts; ++i) xy.push_back({330, top + span * (i + 0.5) / starts});
  r.settings["setStartsXY"] = xy;
  return r;
}

std::vector<std::uint32_t> standardColours() {
  return {0xFFE500, 0x21BBEF, 0x33A700, 0xE30613, 0x804D03, 0xE88C96, 0x8D4A97, 0x007ABA};
}

std::vector<std::vector<int>> everySwatch(int regions) {
  return std::vector<std::vector<int>>(static_cast<std::size_t>(regions), anyColour());
}

ItemRecord followDots(int areas, const json& hint) {
  const int dots = areas - 1;
  constexpr double kArea = 100;
  // The dots' centres, in order.
  std::vector<engine::Point> centres;
  if (dots <= 6) {
    centres = layout::row(dots, 300, 192, 832);
  } else {
    constexpr int kPerRow = 5;
    for (int i = 0; i < dots; ++i) {
      const int row = i / kPerRow, k = i % kPerRow;
      const int column = row % 2 == 0 ? k : kPerRow - 1 - k;
      centres.push_back({192 + 160.0 * column, 200 + 200.0 * row});
    }
  }
  json xy = json::array(), sizes = json::array(), arrows = json::array();
  const engine::Point& first = centres.front();
  xy.push_back({first.x - 1, first.y - 1});
  sizes.push_back({2, 2});
  for (const auto& c : centres) {
    xy.push_back({c.x - kArea / 2, c.y - kArea / 2});
    sizes.push_back({kArea, kArea});
  }
  // Arrow pictures are 80 by 40: the first stands left of the first dot, each other
  // one half-way from its dot's neighbour before it.
  arrows.push_back({first.x - kArea / 2 - 85, first.y - 20});
  for (std::size_t k = 1; k < centres.size(); ++k)
    arrows.push_back({std::round((centres[k - 1].x + centres[k].x) / 2 - 40),
                      std::round((centres[k - 1].y + centres[k].y) / 2 - 20)});
  json s = layout::placement();
  s["firstClicked"] = true;
  s["setClickMCsXY"] = xy;
  s["setClickMCsDimensions"] = sizes;
  s["setArrowMCsXY"] = arrows;
  s["setArrowMCsPercent"] = layout::repeat(dots, 1);
  s["setCorrectOrder"] = layout::sequence(areas);
  s["helpOn"] = false;
  return item("FollowExercise", hinted(hint), s);
}

namespace {
constexpr const char* kKaraokeFont = "CCW Precursive 4";
constexpr double kKaraokeSize = 23;
// A line of the page audio: two seconds, a third of a second apart.
constexpr double kLineMs = 2000, kLineGap = 300, kFirstLineMs = 600;

json windowAt(std::size_t k) {
  const double from = kFirstLineMs + static_cast<double>(k) * (kLineMs + kLineGap);
  return json::array({from, from + kLineMs});
}
}  // namespace

std::vector<int> inOrder(int lines) {
  std::vector<int> out;
  for (int i = 1; i <= lines; ++i) out.push_back(i);
  return out;
}

json heardWindows(int lines, const std::vector<int>& heard) {
  json times = json::array();
  for (int i = 0; i < lines; ++i) times.push_back(json::array());
  for (std::size_t k = 0; k < heard.size(); ++k) times[static_cast<std::size_t>(heard[k] - 1)].push_back(windowAt(k));
  return times;
}

ItemRecord unitKaraoke(const std::vector<std::string>& lines, const std::vector<int>& heard) {
  const int n = static_cast<int>(lines.size());
  // One column over the page picture, or two side by side; rows at most 52 points apart,
  // the last clear of the picture's foot.
  const int columns = n > 8 ? 2 : 1;
  const int rows = (n + columns - 1) / columns;
  const double step = std::min(52.0, 320.0 / std::max(1, rows - 1)), width = columns == 1 ? 700 : 380;
  std::vector<KaraokeLine> placed;
  for (int c = 0; c < columns; ++c) {
    const auto first = lines.begin() + c * rows, last = lines.begin() + std::min(n, (c + 1) * rows);
    auto column = karaokeColumn({first, last}, columns == 1 ? 162 : 132 + 400.0 * c, 100, width, 40, step);
    placed.insert(placed.end(), column.begin(), column.end());
  }
  return karaokeText(kKaraokeFont, kKaraokeSize, placed, heardWindows(n, heard));
}

std::vector<ItemRecord> unitStory(const std::vector<StoryLine>& lines, const std::vector<int>& screens,
                                  const std::string& highlightAlign) {
  // Each screen of the story 520 points below the one before, its lines down the tall
  // story picture, 64 points apart.
  constexpr double kScreen = 520, kStep = 64;
  std::vector<KaraokeLine> placed;
  json windows = json::array(), scrollTimes = json::array();
  std::vector<double> ys;
  std::size_t line = 0;
  for (std::size_t screen = 0; screen < screens.size(); ++screen) {
    const double top = kScreen * static_cast<double>(screen);
    const std::size_t first = line;
    for (int k = 0; k < screens[screen] && line < lines.size(); ++k, ++line) {
      placed.push_back({lines[line].text, 150, top + 110 + kStep * k, 700, 44, lines[line].align});
      windows.push_back(json::array({windowAt(line)}));
    }
    ys.push_back(top);
    // The top position from the start of the page audio; the others from their first line.
    const double from = screen == 0 ? 0.0 : windowAt(first)[0].get<double>();
    scrollTimes.push_back(json::array({json::array({from, windowAt(line - 1)[1].get<double>()})}));
  }
  // The closing window: back at the top once the last line has been read.
  scrollTimes[0].push_back(windowAt(line));
  const double pictureHeight = kScreen * static_cast<double>(screens.size() - 1) + 480;
  return story(kKaraokeFont, kKaraokeSize, placed, windows, scrollTimes, ys, pictureHeight, highlightAlign);
}

ItemRecord audioButtonsOver(const ItemRecord& dnd) {
  // Targets are 120 points square, placed by their top-left corner; buttons 48 square.
  json xy = json::array();
  for (const auto& t : dnd.settings.at("setHitMCsXY")) xy.push_back({t[0].get<double>() + 36, t[1].get<double>() - 56});
  json s = layout::placement(false, false);
  s["setAudioButtonsXY"] = xy;
  s["setAudioButtonsPercent"] = layout::repeat(static_cast<int>(xy.size()), 1);
  return item("AudioButtonExercise", nullptr, s);
}

}  // namespace ebook::tables
