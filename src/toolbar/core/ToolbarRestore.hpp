#pragma once
// The small button in the middle of the stage's bottom edge that brings a lowered bar
// back.
#include <memory>

#include "engine/assets/TextureAtlas.hpp"
#include "engine/display/Button.hpp"

namespace ebook::toolbar {

class ToolbarRestore : public engine::Sprite {
 public:
  ToolbarRestore(int appWidth, int appHeight);
  const std::shared_ptr<engine::Button>& restoreToolbar() const { return _button; }
  void dispose() override;
  std::string className() const override { return "ToolbarRestore"; }

 private:
  engine::TextureAtlasPtr _atlas;
  std::shared_ptr<engine::Button> _button;
  int _appWidth, _appHeight;
};

}  // namespace ebook::toolbar
