/*
 * Sets up a coloured quad as a touch catcher and takes it down again.
 */
#include "exercises/ClickBG.hpp"

#include "base/Guard.hpp"
#include "engine/core/Trace.hpp"

namespace ebook {

ClickBG::ClickBG(double alpha, std::uint32_t color, double x, double y, double width, double height)
    : engine::Quad(width, height, color) {
  setName("exercises.ClickBG");
  setAlpha(alpha);
  setPosition(x, y);
}

void ClickBG::unload() {
  if (isDisposed()) return;
  // Leaving the parent may drop the last shared reference; this one keeps the object alive through
  // dispose.
  auto keep = weak_from_this().lock();
  guarded("ClickBG unload", [&] {
    removeFromParent(false);
    dispose();
  }, [&] {
    engine::trace(name(), ", unload error.");
  });
}

}  // namespace ebook
