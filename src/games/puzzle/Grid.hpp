#pragma once
// The cells of a puzzle (or its start slots), read from the GridRectangle children of
// an element, in file order, with the default colour table the cells are drawn in.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include <pugixml.hpp>

#include "engine/display/DisplayObject.hpp"
#include "games/puzzle/GridRectangle.hpp"

namespace ebook {

class Grid {
 public:
  // Four groups of six (red, green, blue, yellow, magenta, cyan) at the levels 0xFF,
  // 0x77, 0xBB and 0x33, with black between the third and the fourth group.
  static const std::array<std::uint32_t, 25>& defaultColours();

  Grid() = default;
  // The GridRectangle children of the element (none without one): names as text, id as
  // a decimal integer (0 when absent), the rest as reals (0 when absent).
  explicit Grid(const pugi::xml_node& element);

  std::vector<GridRectangle> grid;
  int numRectangles() const { return static_cast<int>(grid.size()); }

  // One quad per cell into the container, in order. A colour list as long as the grid
  // is used as it is, a longer one cut, a shorter one lengthened by repeating itself
  // from its start (the given list grows); without one, the default table, and black for
  // cells past its end.
  void addQuads(engine::DisplayObjectContainer& container, std::vector<std::uint32_t>* colours = nullptr, double alpha = 0,
                const engine::Listener& touchHandler = nullptr);
  void unload();
};

}  // namespace ebook
