#pragma once
// Stand-in for the word search window of the book menu until the reference tools bring
// it: a white panel with a title and an exit picture; leaving it unloads the window and
// puts the screen state back to the book menu.
#include <memory>

#include "engine/display/Quad.hpp"
#include "engine/display/Sprite.hpp"

namespace ebook {

class WordSearchWindow : public engine::Sprite {
 public:
  static std::shared_ptr<WordSearchWindow> create();
  WordSearchWindow();
  // Removes the window and sets the book menu's wordSearch to none.
  void unload();
  const std::shared_ptr<engine::Quad>& exitButton() const { return _exit; }
  std::string className() const override { return "WordSearchWindow"; }

 private:
  void build();
  std::shared_ptr<engine::Quad> _exit;
  bool _unloaded = false;
};

}  // namespace ebook
