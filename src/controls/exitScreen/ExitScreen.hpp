#pragma once
// Stand-in for the exit screen until its animation lands: it stops every sound, covers
// the whole stage (nothing below takes touches) and asks whether to leave, with a yes
// button that ends the program and a no button that closes the screen.
#include <memory>

#include "engine/display/Quad.hpp"
#include "engine/display/Sprite.hpp"

namespace ebook {

class ExitScreen : public engine::Sprite {
 public:
  static std::shared_ptr<ExitScreen> create();
  ExitScreen();
  void unload();
  const std::shared_ptr<engine::Sprite>& yesButton() const { return _yes; }
  const std::shared_ptr<engine::Sprite>& noButton() const { return _no; }
  std::string className() const override { return "ExitScreen"; }

 private:
  void build();
  std::shared_ptr<engine::Sprite> _yes, _no;
  bool _unloaded = false;
};

}  // namespace ebook
