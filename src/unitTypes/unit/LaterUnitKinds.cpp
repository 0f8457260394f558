/*
 * Builds exercise records by taking a shared helper's record, or a bare item, and filling in
 * computed positions, times and colours. Counts become page coordinates, and orders of hearing
 * become [from, to] windows, one list per line. The story builder joins both: where the lines
 * stand decides how far the pane scrolls, and their windows decide when it rests at each stop.
 * Where a setting is replaced, the helper has to run first. No state is kept between calls.
 */
#include "unitTypes/unit/LaterUnitKinds.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace ebook::tables::later {

std::vector<std::uint32_t> orangeColours() {
  return {0xFFE500, 0x21BBEF, 0x33A700, 0xE30613, 0x804D03, 0xE88C96, 0xFF6600, 0x007ABA};
}

ItemRecord colouring(const std::vector<std::vector<int>>& answers, bool free, const std::vector<std::uint32_t>& colours) {
  // The qualifier is needed: inside this namespace the plain name finds the three-argument
  // function, which hides the shared one.
  ItemRecord r = tables::colouring(answers, free);
  const int n = static_cast<int>(answers.size());
  // Up to four regions share one row, five to eight go in rows of four, and more go in rows of
  // five: nine regions stand as 5 + 4. At least one region is needed, as columns is a divisor
  // below.
  const int columns = n <= 8 ? std::min(n, 4) : 5;
  const int rows = (n + columns - 1) / columns;
  // Over the page picture, left of the palette; the region pictures are 160 by 120.
  const engine::Rect area{112, 96, 800, 420};
  // A cell of 170 by 130 leaves 10 points around a region picture. Rounding down to hundredths
  // keeps the pictures inside their cells: ten regions in two rows of five give 160 / 170, so
  // 0.94, while eight in rows of four stay at 1.
  const double scale = std::min({1.0, std::floor(area.width / columns / 170 * 100) / 100,
                                 std::floor(area.height / rows / 130 * 100) / 100});
  auto centres = layout::grid(n, columns, area);
  json regions = json::array();
  for (int i = 0; i < n; ++i) {
    const auto& c = centres[static_cast<std::size_t>(i)];
    regions.push_back({{"id", i + 1},
                       {"x", std::round(c.x - 80 * scale)},
                       {"y", std::round(c.y - 60 * scale)},
                       {"scale", scale},
                       {"answer", answers[static_cast<std::size_t>(i)]}});
  }
  r.settings["addColorItem"] = regions;
  r.settings["setColorPalette"] = paletteOf(colours);
  return r;
}

ItemRecord followFromStart(int areas) {
  // The path winds across the picture in two rows; every area is a 110-point square.
  json xy = json::array(), sizes = json::array(), arrowXY = json::array();
  // The start point goes in first so that positions and sizes share area numbers; it gets no
  // arrow, which is why the arrow lists are one entry shorter.
  xy.push_back({-20, -20});
  sizes.push_back({2, 2});
  const int onPath = areas - 1;
  for (int i = 0; i < onPath; ++i) {
    // Five areas on the path stand at x = 180, 345, 510, 675 and 840, alternating between the two
    // rows. A single one is centred, since the formula would divide 0 by 0.
    const double x = onPath == 1 ? 512 : 180 + 660.0 * i / (onPath - 1);
    const double y = i % 2 == 0 ? 200 : 400;
    xy.push_back({x - 55, y - 55});
    sizes.push_back({110, 110});
    // The arrow into this area lies just above it.
    arrowXY.push_back({x - 40, y - 100});
  }
  json s = layout::placement();
  s["firstClicked"] = true;
  s["setClickMCsXY"] = xy;
  s["setClickMCsDimensions"] = sizes;
  s["setArrowMCsXY"] = arrowXY;
  s["setArrowMCsPercent"] = layout::repeat(onPath, 1);
  s["setCorrectOrder"] = layout::sequence(areas);
  s["helpOn"] = false;
  return item("FollowExercise", hinted(audioPlayerHint()), s);
}

json heardInOrder(int lines, const std::vector<int>& order, double start, double length, double gap) {
  json out = json::array();
  for (int i = 0; i < lines; ++i) out.push_back(json::array());
  double t = start;
  for (int line : order) {
    if (line >= 0) out.at(static_cast<std::size_t>(line)).push_back({t, t + length});
    t += length + gap;
  }
  return out;
}

std::vector<int> inTurn(int n) {
  std::vector<int> out;
  for (int i = 0; i < n; ++i) out.push_back(i);
  return out;
}

std::vector<ItemRecord> storyInTurn(const std::string& font, double size, const std::vector<std::string>& texts,
                                    const std::vector<std::vector<std::pair<int, int>>>& stops, const std::string& align,
                                    bool rubrik, double step) {
  constexpr double kTop = 110, kLineH = 44, kLineX = 150, kLineW = 724;
  // The lines each stop shows, one screen of the pane each: the rest position's opening
  // lines at the top and its closing lines at the foot of that first screen; the other
  // stops' lines below it, each stop's from the top of the screen the pane scrolls to.
  const int n = static_cast<int>(texts.size());
  // Splits stop 0: its lines before the first line of stop 1 open the story, the rest close it.
  // With a single stop all its lines are opening lines.
  const int firstMoving = stops.size() > 1 ? stops[1].front().first : n;
  // A line that no stop names would stay at y = 0, so the stops together have to cover all the
  // texts.
  std::vector<double> ys(static_cast<std::size_t>(n), 0);
  double y = kTop;
  std::vector<int> closing;
  for (auto [first, last] : stops.at(0))
    for (int i = first; i <= last; ++i) {
      if (i < firstMoving) {
        ys[static_cast<std::size_t>(i)] = y;
        y += step;
      } else {
        closing.push_back(i);
      }
    }
  // Closing lines are stacked upwards from 470, so the last one is always there; two of them at a
  // step of 70 stand at 400 and 470.
  for (std::size_t c = 0; c < closing.size(); ++c)
    ys[static_cast<std::size_t>(closing[c])] = 470 - step * static_cast<double>(closing.size() - 1 - c);
  std::vector<double> stopYs{0};
  double region = layout::kHeight + 18;
  for (std::size_t k = 1; k < stops.size(); ++k) {
    // Scrolling by region - kTop brings the stop's first line to the height where the story's
    // first line stands at rest.
    stopYs.push_back(region - kTop);
    double at = region;
    for (auto [first, last] : stops[k])
      for (int i = first; i <= last; ++i) {
        ys[static_cast<std::size_t>(i)] = at;
        at += step;
      }
    region = at + step;
  }
  double bottom = 0;
  std::vector<KaraokeLine> lines;
  for (int i = 0; i < n; ++i) {
    lines.push_back({texts[static_cast<std::size_t>(i)], kLineX, ys[static_cast<std::size_t>(i)], kLineW, kLineH, align});
    bottom = std::max(bottom, ys[static_cast<std::size_t>(i)] + kLineH);
  }
  bottom += 40;
  // The pane scrolls no further than the last line's foot.
  const double furthest = std::max(0.0, bottom - layout::kHeight);
  for (double& stop : stopYs) stop = std::min(stop, furthest);

  const json windows = karaokeWindows(n, 1, 600, 2200, 400);
  json times = json::array();
  for (const auto& stop : stops) {
    json held = json::array();
    // A range is held from the start of its first line's window to the end of its last line's. A
    // stop with two ranges gets two spans, which is how the pane returns to the top for closing
    // lines.
    for (auto [first, last] : stop)
      held.push_back({windows.at(static_cast<std::size_t>(first))[0][0], windows.at(static_cast<std::size_t>(last))[0][1]});
    times.push_back(held);
  }
  return story(font, size, lines, windows, times, stopYs, bottom - layout::kPictureY, align, rubrik);
}

ItemRecord numbersKaraoke() {
  const std::string font = "Myriad Pro";
  std::vector<KaraokeLine> lines;
  for (int row = 0; row < 2; ++row)
    for (int n = 0; n <= 10; ++n) lines.push_back({std::to_string(n), 150 + 68.0 * n, row == 0 ? 200.0 : 340.0, 60, 44, "center"});
  // Counting up along the first row; a breath; counting down along the second.
  std::vector<int> order = inTurn(11);
  // Two pauses of 1100 each: the first row ends at 12500 and the second starts at 14900. Its lines
  // are numbered 11 to 21, so counting down runs from 21 to 11.
  order.push_back(-1);
  order.push_back(-1);
  for (int n = 10; n >= 0; --n) order.push_back(11 + n);
  ItemRecord r = karaokeText(font, 23, lines, heardInOrder(22, order, 600, 900, 200), "center");
  for (std::size_t end : {std::size_t{0}, std::size_t{21}}) {
    json& entry = r.settings["setKaraokeTexts"][end];
    entry[5] = "MyriadProBold";
    entry[7] = 0xDB0600;
    entry[8] = true;
  }
  return r;
}

ItemRecord buttonsUnderTargets(int targets) {
  ItemRecord r = audioButtons(targets);
  // The targets' centres, as the picture drag-and-drop lays them out.
  json xy = json::array();
  // Offsets run from each target's centre: a centre at (300, 220) puts its button at (240, 286).
  // Change the row's numbers only together with the targets' own layout.
  for (const auto& p : layout::row(targets, 220, 200, 824)) xy.push_back({p.x - 60, p.y + 66});
  r.settings["setAudioButtonsXY"] = xy;
  return r;
}

ItemRecord karaokeImage2() { return item("KaraokeImageExercise2", hinted(audioPlayerHint())); }
ItemRecord puzzle() { return item("Puzzle"); }
ItemRecord choosingGame() { return item("ChoosingGame"); }

}  // namespace ebook::tables::later
