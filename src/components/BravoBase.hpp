#pragma once
// Stand-in for a page's celebration until the reference tools land: 2000 ms after
// showBravo a banner covers the content area; it goes when tapped or after a short
// while (the real one waits for its sound), and the navigation bar reacts again.
#include <memory>

#include "engine/display/DisplayObject.hpp"

namespace ebook {

class BravoBase : public engine::Sprite {
 public:
  static constexpr double WAIT_SECONDS = 2.0;
  static constexpr double SHOW_SECONDS = 2.5;

  BravoBase();
  void showBravo();
  void unload();
  std::string className() const override { return "BravoBase"; }

 private:
  void present();
  void finish();
};

}  // namespace ebook
