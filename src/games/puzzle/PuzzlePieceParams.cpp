/*
 * Builds a piece record from its element; the id is read as a real and truncated, so 3.7 gives 3.
 */
#include "games/puzzle/PuzzlePieceParams.hpp"

#include "params/ParamConversions.hpp"

namespace ebook {

PuzzlePieceParams PuzzlePieceParams::fromXML(const pugi::xml_node& element) {
  auto id = ParamConversions::parseReal(element.attribute("id"));
  return PuzzlePieceParams(ImageParams::fromXML(element), id ? static_cast<int>(*id) : 0);
}

}  // namespace ebook
