#pragma once
// The layout file of a puzzle object folder ("puzzle_params.xml"), read once:
//   <params>
//     <Exercise x=".." y=".." selectedColor="0x0000FF" gridAlpha="0.3"/>
//     <Background textureName=".." x=".." y=".." scale=".."/>   (optional)
//     <Rubrik textureName=".." x=".." y=".."/>                   (optional)
//     <AudioOnOffButton x=".." y=".."/>
//     <Pieces><Piece id="1" textureName=".." name=".." x=".." y=".."/>...</Pieces>
//     <Grid><GridRectangle id="1" x=".." y=".." width=".." height=".."/>...</Grid>
//     <RandomPositions><GridRectangle x=".." y=".."/>...</RandomPositions>
//   </params>
// The root's children are taken by name in any order; only the order of the pieces, the
// cells and the start slots counts. Coordinates are relative to the game's position.
#include <cstdint>
#include <optional>
#include <vector>

#include <pugixml.hpp>

#include "games/puzzle/Grid.hpp"
#include "games/puzzle/PuzzlePieceParams.hpp"
#include "params/DisplayObjectParams.hpp"
#include "params/ImageParams.hpp"

namespace ebook {

class PuzzleParams {
 public:
  explicit PuzzleParams(const pugi::xml_document& document);

  // The game's position; none when the Exercise element does not give it.
  std::optional<double> x() const { return _x; }
  std::optional<double> y() const { return _y; }
  std::uint32_t selectedColor() const { return _selectedColor; }
  double gridAlpha() const { return _gridAlpha; }
  // None when the layout has no such element.
  const std::optional<ImageParams>& background() const { return _background; }
  const std::optional<ImageParams>& rubrik() const { return _rubrik; }
  const DisplayObjectParams& audioOnOffButton() const { return _audioOnOffButton; }
  const std::vector<PuzzlePieceParams>& pieces() const { return _pieces; }
  const Grid& grid() const { return _grid; }
  Grid& grid() { return _grid; }
  const Grid& randomPositions() const { return _randomPositions; }

 private:
  std::optional<double> _x, _y;
  std::uint32_t _selectedColor = 0;
  double _gridAlpha = 0;
  std::optional<ImageParams> _background, _rubrik;
  DisplayObjectParams _audioOnOffButton;
  std::vector<PuzzlePieceParams> _pieces;
  Grid _grid;
  Grid _randomPositions;
};

}  // namespace ebook
