#pragma once
// One Piece element of a puzzle layout: the placement record of its picture and the id
// of the cell that accepts it.
#include <pugixml.hpp>

#include "params/ImageParams.hpp"

namespace ebook {

class PuzzlePieceParams : public ImageParams {
 public:
  PuzzlePieceParams() = default;
  PuzzlePieceParams(ImageParams image, int id) : ImageParams(std::move(image)), _id(id) {}
  // Names as text (empty when absent), id as a decimal integer (0 when absent), the
  // numbers as reals (not given when absent; an absent rotation is 0).
  static PuzzlePieceParams fromXML(const pugi::xml_node& element);
  int id() const { return _id; }

 private:
  int _id = 0;
};

}  // namespace ebook
