#pragma once
// Stand-in for a page's word list until the reference tools land: an empty, hidden
// layer at y -85 with the word list's release.
#include <memory>

#include "engine/display/DisplayObject.hpp"

namespace ebook {

class Wordlist : public engine::Sprite {
 public:
  Wordlist();
  void unload();
  std::string className() const override { return "Wordlist"; }
};

}  // namespace ebook
