#pragma once
// A source of the picture drag-and-drop exercise: its picture, faint, under the copies
// that lie on it, so it shows where no copy covers it.
#include <memory>

#include "engine/display/Image.hpp"

namespace ebook {

class DragBasePictureObject : public engine::Image {
 public:
  static constexpr double ALPHA = 0.4;
  // i counts from 1; the picture's natural size times scale.
  DragBasePictureObject(const engine::TexturePtr& picture, int i, int times, double x, double y, double scale);

  int i;
  int times;
  std::string className() const override { return "DragBasePictureObject"; }
};

using DragBasePictureObjectPtr = std::shared_ptr<DragBasePictureObject>;

}  // namespace ebook
