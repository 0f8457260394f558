#include "unitTypes/unit/LaterUnitKinds.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace ebook::tables::later {

ItemRecord cards(const std::vector<int>& ids, const CardWords& words) {
  std::vector<std::string> named;
  for (int id : ids) {
    auto it = words.find(id);
    if (it == words.end()) throw std::invalid_argument("no word for flash card " + std::to_string(id));
    named.push_back(it->second);
  }
  return flashcards(ids, named);
}

std::vector<int> countDown(int first, int last) {
  std::vector<int> out;
  for (int id = first; id >= last; --id) out.push_back(id);
  return out;
}

std::vector<int> countUp(int first, int last) {
  std::vector<int> out;
  for (int id = first; id <= last; ++id) out.push_back(id);
  return out;
}

std::vector<std::uint32_t> orangeColours() {
  return {0xFFE500, 0x21BBEF, 0x33A700, 0xE30613, 0x804D03, 0xE88C96, 0xFF6600, 0x007ABA};
}

ItemRecord colouring(const std::vector<std::vector<int>>& answers, bool free, const std::vector<std::uint32_t>& colours) {
  ItemRecord r = tables::colouring(answers, free);
  const int n = static_cast<int>(answers.size());
  const int columns = n <= 8 ? std::min(n, 4) : 5;
  const int rows = (n + columns - 1) / columns;
  // Over the page picture, left of the palette; the region pictures are 160 by 120.
  const engine::Rect area{112, 96, 800, 420};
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
  xy.push_back({-20, -20});
  sizes.push_back({2, 2});
  const int onPath = areas - 1;
  for (int i = 0; i < onPath; ++i) {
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

ItemRecord karaokeImage2() { return item("KaraokeImageExercise2", hinted(audioPlayerHint())); }
ItemRecord puzzle() { return item("Puzzle"); }
ItemRecord choosingGame() { return item("ChoosingGame"); }

}  // namespace ebook::tables::later
