#pragma once
// The background catcher: a quad over the whole content area, transparent by default,
// that still takes touches, so a tap that misses every item can cancel a selection.
#include <cstdint>
#include <memory>

#include "engine/display/Quad.hpp"

namespace ebook {

class ClickBG : public engine::Quad {
 public:
  explicit ClickBG(double alpha = 0, std::uint32_t color = 0xFFFFFF, double x = 0, double y = 0, double width = 1024,
                   double height = 582);
  static std::shared_ptr<ClickBG> create() { return std::make_shared<ClickBG>(); }
  // Releases the quad; safe to call again.
  void unload();
  std::string className() const override { return "ClickBG"; }
};

using ClickBGPtr = std::shared_ptr<ClickBG>;

}  // namespace ebook
