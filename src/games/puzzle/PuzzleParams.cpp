/*
 * Copies a parsed layout document into fields in one pass, so that an absent element or a
 * non-numeric attribute leaves the default or no value.
 */
#include "games/puzzle/PuzzleParams.hpp"

#include "params/ParamConversions.hpp"
#include "utilities/XMLTools.hpp"

namespace ebook {

namespace {
std::optional<double> numberOf(const nlohmann::json& record, const char* key) {
  auto it = record.find(key);
  if (it == record.end() || !it->is_number()) return std::nullopt;
  return ParamConversions::inRange(it->get<double>(), key);
}
}  // namespace

PuzzleParams::PuzzleParams(const pugi::xml_document& document) {
  pugi::xml_node root = document.document_element();
  if (pugi::xml_node exercise = root.child("Exercise")) {
    nlohmann::json record = XMLTools::objectFromXMLAttributes(std::vector<pugi::xml_node>{exercise});
    _x = numberOf(record, "x");
    _y = numberOf(record, "y");
    // Goes through a signed 64-bit integer because a negative double cast straight to unsigned is
    // undefined; 255.0 gives 0x0000FF, and -1 wraps to 0xFFFFFFFF.
    if (auto c = numberOf(record, "selectedColor")) _selectedColor = static_cast<std::uint32_t>(static_cast<std::int64_t>(*c));
    _gridAlpha = numberOf(record, "gridAlpha").value_or(0);
  }
  if (pugi::xml_node bg = root.child("Background"))
    _background = ImageParams::fromXMLAttributes(std::vector<pugi::xml_node>{bg});
  if (pugi::xml_node rubrik = root.child("Rubrik"))
    _rubrik = ImageParams::fromXMLAttributes(std::vector<pugi::xml_node>{rubrik});
  if (pugi::xml_node button = root.child("AudioOnOffButton"))
    _audioOnOffButton = DisplayObjectParams::fromObject(XMLTools::objectFromXMLAttributes(std::vector<pugi::xml_node>{button}));
  // Without a Pieces element child() gives a null node with no children, so the loop adds nothing;
  // document order becomes the order of the list.
  for (const auto& piece : root.child("Pieces").children("Piece")) _pieces.push_back(PuzzlePieceParams::fromXML(piece));
  _grid = Grid(root.child("Grid"));
  _randomPositions = Grid(root.child("RandomPositions"));
}

}  // namespace ebook
