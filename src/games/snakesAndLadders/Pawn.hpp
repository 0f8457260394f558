#pragma once
// A pawn of the board race: a picture placed by its top-left corner, with the cell it
// stands on (-1 at the start), the cell before its last move, its start spot and its
// shift on a cell (so pawns sharing a cell do not cover each other exactly).
#include <memory>

#include "engine/display/Image.hpp"

namespace ebook {

class Pawn : public engine::Image {
 public:
  explicit Pawn(engine::TexturePtr texture) : engine::Image(std::move(texture)) {}

  int currentCell = -1;
  int previousCell = -1;
  double baseX = 0;
  double baseY = 0;
  double xOffset = 0;
  double yOffset = 0;

  // Stops its glides and releases it.
  void unload();
  std::string className() const override { return "Pawn"; }
};

using PawnPtr = std::shared_ptr<Pawn>;

}  // namespace ebook
