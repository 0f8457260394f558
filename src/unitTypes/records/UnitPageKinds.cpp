/*
 * Builds the page kinds of the units on top of the general table helpers: it takes a basic record
 * and replaces some positions, or works out a whole layout and passes it on. Positions are
 * computed first, as corners or centres in page points, and then written into settings lists that
 * are matched by index. The two stories also derive scroll positions and scroll times from the
 * same line order as the karaoke windows, so a change to the reading times has to reach both.
 */
#include "unitTypes/records/UnitPageKinds.hpp"

#include <algorithm>
#include <cmath>

#include "unitTypes/records/CardWords.hpp"

namespace ebook::tables {

namespace {
// An empty list leaves the demo part as it was; otherwise the whole demo value is replaced, not
// merged.
ItemRecord withWords(ItemRecord r, const std::vector<std::string>& words) {
  if (!words.empty()) r.demo = {{"words", words}};
  return r;
}
}  // namespace

// Both ends are included and the range may run down: 5 to 3 gives 5, 4, 3. Equal ends give one id,
// so the result is never empty. The test comes before the step, so the counter does not go past
// the last id.
std::vector<int> idRange(int from, int to) {
  std::vector<int> out;
  const int step = from <= to ? 1 : -1;
  for (int i = from;; i += step) {
    out.push_back(i);
    if (i == to) break;
  }
  return out;
}

std::vector<int> joined(std::initializer_list<std::vector<int>> lists) {
  std::vector<int> out;
  for (const auto& l : lists) out.insert(out.end(), l.begin(), l.end());
  return out;
}

// Up to twelve cards keep the layout of flashcards. Beyond that only position and scale are
// overwritten; ids, sounds and words stay as they were built.
ItemRecord cards(const std::vector<int>& ids) {
  ItemRecord r = flashcards(ids);
  const int n = static_cast<int>(ids.size());
  if (n <= 12) return r;
  // Six to a row at 0.3 (132 by 99 points), rows 115 points apart from the top.
  constexpr int kColumns = 6;
  nlohmann::json& placed = r.settings["addFlashcard"];
  for (int i = 0; i < n; ++i) {
    const int row = i / kColumns, column = i % kColumns;
    const int inRow = std::min(kColumns, n - row * kColumns);
    // Centres are 146 points apart and each row is centred by itself. Only x is read from the
    // result, so the height of 0 does not matter. With 15 cards the third row has three, at x 366,
    // 512 and 658 and y 370.
    auto xs = layout::row(inRow, 0, 512 - (inRow - 1) * 73.0, 512 + (inRow - 1) * 73.0);
    placed[static_cast<std::size_t>(i)]["x"] = xs[static_cast<std::size_t>(column)].x;
    placed[static_cast<std::size_t>(i)]["y"] = 140 + 115 * row;
    placed[static_cast<std::size_t>(i)]["scale"] = 0.3;
  }
  return r;
}

ItemRecord scene(const std::vector<std::string>& words) { return withWords(karaokeImage(), words); }
// Unlike the kinds that use withWords, this writes the demo part even when there are no words.
ItemRecord circleOf(const std::vector<bool>& answers, const std::vector<std::string>& words, const std::string& task,
                    const json& hint) {
  ItemRecord r = circle(answers, hint);
  r.demo = {{"words", words}, {"rubric", task}};
  return r;
}
ItemRecord karaokeImage2() { return item("KaraokeImageExercise2", hinted(audioPlayerHint())); }
ItemRecord puzzle(const std::vector<std::string>& words) { return withWords(item("Puzzle"), words); }
ItemRecord teamQuiz(const std::vector<std::string>& words) { return withWords(item("ChoosingGame"), words); }

// The place in the list is the swatch number, so the variants replace colours in place: both
// others change the seventh, and only orangeAndBlack changes the eighth too.
std::vector<std::uint32_t> colours(Palette palette) {
  std::vector<std::uint32_t> out{0xFFE500, 0x21BBEF, 0x33A700, 0xE30613, 0x804D03, 0xE88C96, 0x8D4A97, 0x007ABA};
  if (palette != Palette::standard) out[6] = 0xFF6600;
  if (palette == Palette::orangeAndBlack) out[7] = 0x000000;
  return out;
}

json palette(Palette palette) { return paletteOf(colours(palette)); }

// Each region accepts all eight swatches, so any colour is right everywhere.
std::vector<std::vector<int>> everySwatch(int regions) {
  return std::vector<std::vector<int>>(static_cast<std::size_t>(regions), anyColour());
}

ItemRecord colouring(const Colouring& c) {
  const int n = static_cast<int>(c.answers.size());
  std::vector<engine::Point> corners = c.at;
  // A region at full size is written with the whole number 1 as its scale.
  json scale = 1;
  // Corners that are given are used unchanged at scale 1, and there must be at least one per
  // answer, since they are read by the answer's index. The grid is worked out only when none are
  // given.
  if (corners.empty()) {
    engine::Rect area{80, 120, 820, 420};
    int columns = std::min(n, 4);
    bool rounded = false;
    if (c.regions == Regions::shrunk) {
      area = {layout::kPictureX, layout::kPictureY + 10, layout::kPictureWidth, layout::kPictureHeight - 20};
      // (n + 3) / 4 is the number of rows of four, rounded up, so nine regions make three rows and
      // shrink to 0.8. The full size here is the decimal 1.0, which the dump writes differently
      // from the whole number 1 above.
      scale = (n + 3) / 4 > 2 ? 0.8 : 1.0;
    } else if (c.regions == Regions::fitted) {
      area = {112, 96, 800, 420};
      columns = n <= 8 ? std::min(n, 4) : 5;
      const int rows = (n + columns - 1) / columns;
      // A full-size region is 160 by 120, and 170 by 130 leaves ten points between neighbours. Ten
      // regions make five columns and two rows: the width allows 160 / 170, cut down to 0.94, the
      // height allows 1.61, so the scale is 0.94.
      scale = std::min({1.0, std::floor(area.width / columns / 170 * 100) / 100,
                        std::floor(area.height / rows / 130 * 100) / 100});
      rounded = true;
    }
    const double s = scale.get<double>();
    for (const auto& centre : layout::grid(n, columns, area)) {
      // Half of 160 by 120, scaled, leads from the centre to the top-left corner.
      engine::Point corner{centre.x - 80 * s, centre.y - 60 * s};
      if (rounded) corner = {std::round(corner.x), std::round(corner.y)};
      corners.push_back(corner);
    }
  }
  json regions = json::array();
  for (int i = 0; i < n; ++i) {
    const auto k = static_cast<std::size_t>(i);
    regions.push_back({{"id", i + 1}, {"x", corners[k].x}, {"y", corners[k].y}, {"scale", scale}, {"answer", c.answers[k]}});
  }
  // A placement given by the caller replaces the default one entirely.
  json s = c.placement.is_null() ? layout::placement() : c.placement;
  // These keys are written only when asked for, so other pages carry no such key. For the alpha it
  // is presence that counts, not value: an alpha of 0 is still written.
  if (c.free) s["free"] = true;
  if (c.forceBravo) s["forceBravo"] = true;
  if (c.initialObjAlpha) s["initialObjAlpha"] = *c.initialObjAlpha;
  if (!c.groups.empty()) s["colorGroups"] = c.groups;
  s["addColorItem"] = regions;
  s["setColorPalette"] = palette(c.palette);
  return item("ColorClickExercise", hinted(c.hint), s);
}

ItemRecord matchingOf(int starts, const std::vector<std::vector<int>>& answers) {
  ItemRecord r = matching(starts, answers);
  // The starts stand level with the middle of their share of the ends' column.
  json xy = json::array();
  // Two starts stand at y 222.5 and 407.5, and a single one in the middle at 315. Only the
  // positions from matching are replaced; the number of starts is the same, so its list of scales
  // still fits.
  const double top = 130, span = 370;
  for (int i = 0; i < starts; ++i) xy.push_back({330, top + span * (i + 0.5) / starts});
  r.settings["setStartsXY"] = xy;
  return r;
}

namespace {

// Entry i of xy and of sizes describes the same area; arrows is a list of its own length.
struct FollowLayout {
  json xy = json::array(), sizes = json::array(), arrows = json::array();
};

// Areas alternate between an upper and a lower row from x 160 to 860. A single area is handled
// apart, as the spacing would divide by zero. An area that counts as clicked from the start is
// only 20 points square.
FollowLayout zigzag(int areas, int arrows, bool firstClicked) {
  FollowLayout out;
  std::vector<engine::Point> centres;
  for (int i = 0; i < areas; ++i) {
    double x = areas == 1 ? 512 : 160 + 700.0 * i / (areas - 1);
    double y = i % 2 == 0 ? 220 : 400;
    centres.push_back({x, y});
    double w = (i == 0 && firstClicked) ? 20 : 120;
    out.xy.push_back({x - w / 2, y - w / 2});
    out.sizes.push_back({w, w});
  }
  for (int a = 0; a < arrows; ++a) {
    // The indices stop at the last area, so surplus arrows land on it instead of reading past the
    // end. An arrow is 80 by 40 and centred between its two areas: with three areas the first lies
    // midway between (160, 220) and (510, 400), at corner (295, 290).
    const auto& p = centres[static_cast<std::size_t>(std::min(a, areas - 1))];
    const auto& q = centres[static_cast<std::size_t>(std::min(a + 1, areas - 1))];
    out.arrows.push_back({std::round((p.x + q.x) / 2 - 40), std::round((p.y + q.y) / 2 - 20)});
  }
  return out;
}

// The first area is a tiny start square and the others are the dots, so at least two areas are
// needed: with one there would be no first dot to read.
FollowLayout dots(int areas) {
  FollowLayout out;
  const int count = areas - 1;
  constexpr double kArea = 100;
  // The dots' centres, in order.
  std::vector<engine::Point> centres;
  if (count <= 6) {
    centres = layout::row(count, 300, 192, 832);
  } else {
    constexpr int kPerRow = 5;
    for (int i = 0; i < count; ++i) {
      // Odd rows run from right to left, so the path never jumps back across the page: the fifth
      // dot is at (832, 200) and the sixth right below it at (832, 400).
      const int row = i / kPerRow, k = i % kPerRow;
      const int column = row % 2 == 0 ? k : kPerRow - 1 - k;
      centres.push_back({192 + 160.0 * column, 200 + 200.0 * row});
    }
  }
  // The start square is 2 by 2 and lies on the centre of the first dot, inside that dot's own
  // area.
  const engine::Point& first = centres.front();
  out.xy.push_back({first.x - 1, first.y - 1});
  out.sizes.push_back({2, 2});
  for (const auto& c : centres) {
    out.xy.push_back({c.x - kArea / 2, c.y - kArea / 2});
    out.sizes.push_back({kArea, kArea});
  }
  // Arrow pictures are 80 by 40: the first stands left of the first dot, each other
  // one half-way from its dot's neighbour before it.
  out.arrows.push_back({first.x - kArea / 2 - 85, first.y - 20});
  for (std::size_t k = 1; k < centres.size(); ++k)
    out.arrows.push_back({std::round((centres[k - 1].x + centres[k].x) / 2 - 40),
                          std::round((centres[k - 1].y + centres[k].y) / 2 - 20)});
  return out;
}

FollowLayout fromOffPage(int areas) {
  FollowLayout out;
  // The path winds across the picture in two rows; every area is a 110-point square.
  out.xy.push_back({-20, -20});
  out.sizes.push_back({2, 2});
  const int onPath = areas - 1;
  for (int i = 0; i < onPath; ++i) {
    const double x = onPath == 1 ? 512 : 180 + 660.0 * i / (onPath - 1);
    const double y = i % 2 == 0 ? 200 : 400;
    out.xy.push_back({x - 55, y - 55});
    out.sizes.push_back({110, 110});
    // The arrow into this area lies just above it.
    out.arrows.push_back({x - 40, y - 100});
  }
  return out;
}

}  // namespace

// A negative arrow count stands for one fewer than the areas. Only zigzag uses the count and
// firstClicked for its layout; the other two paths always place areas - 1 arrows, so with them the
// count must be negative or exactly that, or the arrow positions and percents differ in length.
ItemRecord follow(const Follow& f) {
  const int arrows = f.arrows < 0 ? f.areas - 1 : f.arrows;
  const FollowLayout placed = f.path == FollowPath::dots          ? dots(f.areas)
                              : f.path == FollowPath::fromOffPage ? fromOffPage(f.areas)
                                                                  : zigzag(f.areas, arrows, f.firstClicked);
  json s = layout::placement();
  s["firstClicked"] = f.firstClicked;
  s["setClickMCsXY"] = placed.xy;
  s["setClickMCsDimensions"] = placed.sizes;
  s["setArrowMCsXY"] = placed.arrows;
  s["setArrowMCsPercent"] = layout::repeat(arrows, 1);
  s["setCorrectOrder"] = f.order.empty() ? layout::sequence(f.areas) : f.order;
  s["helpOn"] = false;
  return item("FollowExercise", hinted(f.hint), s);
}

namespace {
constexpr const char* kKaraokeFont = "CCW Precursive 4";
constexpr double kKaraokeSize = 23;
// A line of the page audio of units 2 to 6: two seconds, a third of a second apart.
constexpr Reading kUnitReading{600, 2000, 300};

double readFrom(std::size_t k) {
  return kUnitReading.start + static_cast<double>(k) * (kUnitReading.length + kUnitReading.gap);
}
}  // namespace

ItemRecord unitKaraoke(const std::vector<std::string>& lines, const std::vector<int>& heard) {
  const int n = static_cast<int>(lines.size());
  // One column over the page picture, or two side by side; rows at most 52 points apart,
  // the last clear of the picture's foot.
  const int columns = n > 8 ? 2 : 1;
  const int rows = (n + columns - 1) / columns;
  // Eight lines make one column with a step of 320 / 7, about 45.7, so the last starts at y 420.
  // The max avoids a division by zero for a single row.
  const double step = std::min(52.0, 320.0 / std::max(1, rows - 1)), width = columns == 1 ? 700 : 380;
  std::vector<KaraokeLine> placed;
  // The first column is filled before the second, so the line numbers in heard run down the left
  // column and then down the right one. Nine lines split into five and four.
  for (int c = 0; c < columns; ++c) {
    const auto first = lines.begin() + c * rows, last = lines.begin() + std::min(n, (c + 1) * rows);
    auto column = karaokeColumn({first, last}, columns == 1 ? 162 : 132 + 400.0 * c, 100, width, 40, step);
    placed.insert(placed.end(), column.begin(), column.end());
  }
  return karaokeText(kKaraokeFont, kKaraokeSize, placed, heardWindows(n, heard, kUnitReading));
}

// screens holds the number of lines on each screen, taken from lines in order. There must be at
// least one screen, and each must receive a line, because its scroll window ends with the line
// read last. Lines beyond the sum of the counts are left out.
std::vector<ItemRecord> unitStory(const std::vector<StoryLine>& lines, const std::vector<int>& screens,
                                  const std::string& highlightAlign) {
  // Each screen of the story 520 points below the one before, its lines down the tall
  // story picture, 64 points apart.
  constexpr double kScreen = 520, kStep = 64;
  std::vector<KaraokeLine> placed;
  json scrollTimes = json::array();
  std::vector<double> ys;
  std::size_t line = 0;
  for (std::size_t screen = 0; screen < screens.size(); ++screen) {
    const double top = kScreen * static_cast<double>(screen);
    const std::size_t first = line;
    for (int k = 0; k < screens[screen] && line < lines.size(); ++k, ++line)
      placed.push_back({lines[line].text, 150, top + 110 + kStep * k, 700, 44, lines[line].align});
    ys.push_back(top);
    // The top position from the start of the page audio; the others from their first line.
    const double from = screen == 0 ? 0.0 : readFrom(first);
    scrollTimes.push_back(json::array({json::array({from, readFrom(line - 1) + kUnitReading.length})}));
  }
  // The closing window: back at the top once the last line has been read.
  scrollTimes[0].push_back(json::array({readFrom(line), readFrom(line) + kUnitReading.length}));
  // Counts the lines actually placed, so that windows and text boxes stay equal in number.
  const int read = static_cast<int>(placed.size());
  const json windows = heardWindows(read, layout::sequence(read), kUnitReading);
  const double pictureHeight = kScreen * static_cast<double>(screens.size() - 1) + 480;
  return story(kKaraokeFont, kKaraokeSize, placed, windows, scrollTimes, ys, pictureHeight, highlightAlign);
}

// stops holds ranges of text indices from 0, both ends included, for each rest position of the
// pane. The first entry must exist, and each later one needs at least one range. Every text should
// fall in some range, since one that does not keeps y 0.
std::vector<ItemRecord> storyInTurn(const std::string& font, double size, const std::vector<std::string>& texts,
                                    const std::vector<std::vector<std::pair<int, int>>>& stops, const std::string& align,
                                    bool rubrik, double step) {
  constexpr double kTop = 110, kLineH = 44, kLineX = 150, kLineW = 724;
  // The lines each stop shows, one screen of the pane each: the rest position's opening
  // lines at the top and its closing lines at the foot of that first screen; the other
  // stops' lines below it, each stop's from the top of the screen the pane scrolls to.
  const int n = static_cast<int>(texts.size());
  // Lines of the first stop from this index on are read after the pane has moved and come back, so
  // they go to the foot of the first screen.
  const int firstMoving = stops.size() > 1 ? stops[1].front().first : n;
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
  // Counted up from the foot: with a step of 64 two closing lines stand at 406 and 470.
  for (std::size_t c = 0; c < closing.size(); ++c)
    ys[static_cast<std::size_t>(closing[c])] = 470 - step * static_cast<double>(closing.size() - 1 - c);
  std::vector<double> stopYs{0};
  double region = layout::kHeight + 18;
  for (std::size_t k = 1; k < stops.size(); ++k) {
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
  // This runs after all lines are placed, because the limit depends on the lowest of them.
  for (double& stop : stopYs) stop = std::min(stop, furthest);

  // One pass gives each text exactly one window, starting at 600 + 2600 * i, which is why index 0
  // is read below. A range from 2 to 4 holds the pane from 5800 to 13200, and a stop with two
  // ranges gets two windows.
  const json windows = karaokeWindows(n, 1, 600, 2200, 400);
  json times = json::array();
  for (const auto& stop : stops) {
    json held = json::array();
    for (auto [first, last] : stop)
      held.push_back({windows.at(static_cast<std::size_t>(first))[0][0], windows.at(static_cast<std::size_t>(last))[0][1]});
    times.push_back(held);
  }
  return story(font, size, lines, windows, times, stopYs, bottom - layout::kPictureY, align, rubrik);
}

// Expects a record with "setHitMCsXY", such as pictureDragAndDrop makes; at() throws without it.
// Buttons come out in the order of the targets.
ItemRecord audioButtonsBy(const ItemRecord& dnd, ButtonsBy where) {
  // Targets are 120 points square, placed by their top-left corner; buttons 48 square.
  json xy = json::array();
  for (const auto& t : dnd.settings.at("setHitMCsXY")) {
    const double x = t[0].get<double>(), y = t[1].get<double>();
    // Over a target the button is centred, (120 - 48) / 2 = 36, with 8 points between them;
    // otherwise it starts at the target's left edge, 6 points below it. A target at (140, 160)
    // gives (176, 104) or (140, 286).
    xy.push_back(where == ButtonsBy::overTargets ? json::array({x + 36, y - 56}) : json::array({x, y + 126}));
  }
  json s = layout::placement(false, false);
  s["setAudioButtonsXY"] = xy;
  s["setAudioButtonsPercent"] = layout::repeat(static_cast<int>(xy.size()), 1);
  return item("AudioButtonExercise", nullptr, s);
}

}  // namespace ebook::tables
