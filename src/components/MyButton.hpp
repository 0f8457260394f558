#pragma once
// Stand-in for the word search window's button: a display container that is not a
// sprite. The word search brings the real one; `Dispose.myButton` releases it and
// leaves its textures alone.
#include "engine/display/DisplayObject.hpp"

namespace ebook {

class MyButton : public engine::DisplayObjectContainer {
 public:
  std::string className() const override { return "MyButton"; }
};

}  // namespace ebook
