#pragma once
// The touch rule of the menu buttons: while a touch of any phase, or a hovering pointer,
// lies on the button it is drawn at grow times its rest scale, otherwise at its rest
// scale; a touch that ends with a tap count below 2 makes it act, so the second tap of
// a double tap does nothing.
#include <functional>

#include "engine/display/DisplayObject.hpp"

namespace ebook {

struct MenuButtonTouch {
  static constexpr double GROW = 1.05;
  // The action gets the button; failures inside it are swallowed. restScale gives the
  // button's scale at rest (1 for the menu buttons, the table scale on a unit screen).
  static void activate(const engine::DisplayObjectPtr& button, std::function<void(engine::DisplayObject&)> action,
                       std::function<double()> restScale = nullptr, double grow = GROW);
  static void deactivate(engine::DisplayObject& button);
};

}  // namespace ebook
