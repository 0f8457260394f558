#pragma once
// Stand-in for the grammar panel: a white cover of the content area with the object's
// "grammar" picture on it (scaled to 1000 points when wider than the pane).
#include <memory>

#include "engine/assets/Texture.hpp"
#include "engine/display/DisplayObject.hpp"

namespace ebook {

class GrammarReference : public engine::Sprite {
 public:
  explicit GrammarReference(engine::TexturePtr picture);
  void unload();
  std::string className() const override { return "GrammarReference"; }
};

}  // namespace ebook
