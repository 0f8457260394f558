#pragma once
// Stand-in for the flash-card window of the book menu until the reference tools bring
// it: it fills the content area with a white panel, a title and an exit button, and
// its unload clears the book menu's `flashCards`.
#include <memory>

#include "engine/display/Sprite.hpp"
#include "engine/display/Quad.hpp"

namespace ebook {

class FlashCardsWindow : public engine::Sprite {
 public:
  static std::shared_ptr<FlashCardsWindow> create();
  FlashCardsWindow();
  // Removes the window and sets the book menu's flashCards to none.
  void unload();
  const std::shared_ptr<engine::Quad>& exitButton() const { return _exit; }
  std::string className() const override { return "FlashCardsWindow"; }

 private:
  void build();
  std::shared_ptr<engine::Quad> _exit;
  bool _unloaded = false;
};

}  // namespace ebook
