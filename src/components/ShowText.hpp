#pragma once
// Stand-in for the show-text panel: a white cover of the content area with the object's
// "showText" picture on it, centred across (scaled down to the width when wider).
#include <memory>

#include "engine/assets/Texture.hpp"
#include "engine/display/DisplayObject.hpp"

namespace ebook {

class ShowText : public engine::Sprite {
 public:
  explicit ShowText(engine::TexturePtr picture);
  void unload();
  std::string className() const override { return "ShowText"; }
};

}  // namespace ebook
