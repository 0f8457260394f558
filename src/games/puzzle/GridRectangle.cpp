/*
 * Builds the quad that stands for one cell on the stage and removes it when the cell is unloaded.
 */
#include "games/puzzle/GridRectangle.hpp"

#include "engine/events/TouchEvent.hpp"

namespace ebook {

GridRectangle::GridRectangle(std::string name, int id, double x, double y, double width, double height)
    : engine::Rect(x, y, width, height), _id(id), _name(std::move(name)) {}

std::shared_ptr<engine::Quad> GridRectangle::toQuad(std::uint32_t colour, double alpha, const engine::Listener& touchHandler) {
  _quad = engine::Quad::create(width, height, colour);
  _quad->setPosition(x, y);
  _quad->setAlpha(alpha);
  // Puzzle compares this name with the selected piece's id as text, so both sides must format the
  // number alike.
  _quad->setName(std::to_string(_id));
  if (touchHandler) {
    _quad->addEventListener(engine::TouchEvent::TOUCH, touchHandler);
    _quad->setUseHandCursor(true);
  }
  return _quad;
}

void GridRectangle::unload() {
  // Covers a cell never drawn and a repeated call.
  if (!_quad) return;
  _quad->removeFromParent(true);
  _quad.reset();
}

}  // namespace ebook
