#pragma once
// A copy of a source's picture, which the learner puts on a target.
#include <cstdint>
#include <memory>

#include "engine/display/Image.hpp"

namespace ebook {

class DragPictureObject : public engine::Image {
 public:
  // i: the source (from 1); j: the copy among the source's copies (from 1; 0 for an
  // answer copy). The picture's natural size times scale.
  DragPictureObject(const engine::TexturePtr& picture, int i, int j, double scale);

  int i;
  int j;
  bool placed = false;

  // A glow of the colour (replacing any), made at half resolution.
  void addFilter(std::uint32_t color, double alpha = 1, double blur = 15);
  void removeFilter();
  // The colour of the glow it has, if any.
  std::optional<std::uint32_t> glowColor() const;

  std::string className() const override { return "DragPictureObject"; }
};

using DragPictureObjectPtr = std::shared_ptr<DragPictureObject>;

}  // namespace ebook
