/*
 * Reads puzzle cells from XML and turns them into coloured quads. The constructor fills the list,
 * addQuads chooses a colour for each cell and puts its quad into a container, and unload takes the
 * quads out again while the cells themselves stay in the list.
 */
#include "games/puzzle/Grid.hpp"

#include "params/ParamConversions.hpp"

namespace ebook {

const std::array<std::uint32_t, 25>& Grid::defaultColours() {
  static const std::array<std::uint32_t, 25> table = [] {
    std::array<std::uint32_t, 25> t{};
    // Which channels each of the six colours lights, as red, green, blue.
    const int lit[6][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 0}, {1, 0, 1}, {0, 1, 1}};
    const std::uint32_t levels[4] = {0xFF, 0x77, 0xBB, 0x33};
    const int firstEntry[4] = {0, 6, 12, 19};  // entry 19 (index 18) is black
    for (int g = 0; g < 4; ++g)
      for (int c = 0; c < 6; ++c) {
        std::uint32_t v = levels[g];
        // Each lit channel gets the group's level: group 1, colour 3 (red and green lit) at 0x77
        // gives 0x777700 at index 6 + 3 = 9.
        t[firstEntry[g] + c] = (lit[c][0] ? v << 16 : 0) | (lit[c][1] ? v << 8 : 0) | (lit[c][2] ? v : 0);
      }
    t[18] = 0x000000;
    return t;
  }();
  return table;
}

Grid::Grid(const pugi::xml_node& element) {
  using C = ParamConversions;
  for (const auto& r : element.children("GridRectangle")) {
    auto integer = C::parseReal(r.attribute("id"));
    // The id is parsed as a real and its fraction is cut off, so 3.7 would become 3.
    grid.emplace_back(r.attribute("name").value(), integer ? static_cast<int>(*integer) : 0,
                      C::parseReal(r.attribute("x")).value_or(0), C::parseReal(r.attribute("y")).value_or(0),
                      C::parseReal(r.attribute("width")).value_or(0), C::parseReal(r.attribute("height")).value_or(0));
  }
}

void Grid::addQuads(engine::DisplayObjectContainer& container, std::vector<std::uint32_t>* colours, double alpha,
                    const engine::Listener& touchHandler) {
  const std::size_t n = grid.size();
  if (colours && !colours->empty()) {
    if (colours->size() > n) colours->resize(n);
    // i walks the list while it grows, so colours A, B and five cells give A, B, A, B, A. An empty
    // list is not filled, and its cells take the default table.
    for (std::size_t i = 0; colours->size() < n; ++i) colours->push_back((*colours)[i]);
  }
  const auto& table = defaultColours();
  for (std::size_t i = 0; i < n; ++i) {
    std::uint32_t colour = 0x000000;
    if (colours && !colours->empty())
      colour = (*colours)[i];
    else if (i < table.size())
      colour = table[i];
    container.addChild(grid[i].toQuad(colour, alpha, touchHandler));
  }
}

void Grid::unload() {
  for (auto& r : grid) r.unload();
}

}  // namespace ebook
