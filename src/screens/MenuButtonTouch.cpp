/*
 * Gives a button its press effect and its action through one keyed touch listener. Each touch
 * event first rescales the button and then decides whether the action runs.
 */
#include "screens/MenuButtonTouch.hpp"

#include <exception>

#include "base/Guard.hpp"
#include "engine/core/Trace.hpp"
#include "engine/events/TouchEvent.hpp"

namespace ebook {
namespace {
// The shared key lets deactivate() remove this listener by name without having kept the function.
constexpr const char* kKey = "menuButtonTouch";
}

void MenuButtonTouch::activate(const engine::DisplayObjectPtr& button, std::function<void(engine::DisplayObject&)> action,
                               std::function<double()> restScale, double grow) {
  if (!button) return;
  // The button stores the listener, so a shared pointer captured in it would form a cycle and the
  // button would never be freed.
  std::weak_ptr<engine::DisplayObject> weak = button;
  button->addEventListener(engine::TouchEvent::TOUCH, kKey,
                           [weak, action = std::move(action), restScale = std::move(restScale), grow](engine::Event& ev) {
                             auto self = weak.lock();
                             auto* e = dynamic_cast<engine::TouchEvent*>(&ev);
                             if (!self || !e) return;
                             // Asked again at each event, so a changed rest scale takes effect; a
                             // rest of 0.8 with a grow of 1.05 draws the touched button at 0.84.
                             double rest = restScale ? restScale() : 1.0;
                             const engine::Touch* touch = e->pointerLeft() ? nullptr : e->getTouch(self.get());
                             bool on = touch && touch->isTouching(self.get());
                             self->setScale(on ? rest * grow : rest);
                             // Comes after the rescaling, so moves, hovers and second taps still
                             // update the size.
                             if (!touch || touch->phase != engine::TouchPhase::Ended || touch->tapCount >= 2) return;
                             guarded("MenuButtonTouch activate", [&] {
                               if (action) action(*self);
                             }, [&](const std::exception* e) {
                               if (e) engine::trace(self->name(), ", action error: ", e->what());
                               else engine::trace(self->name(), ", action error.");
                             });
                           });
  button->setUseHandCursor(true);
}

void MenuButtonTouch::deactivate(engine::DisplayObject& button) {
  button.removeEventListener(engine::TouchEvent::TOUCH, kKey);
  button.setUseHandCursor(false);
}

}  // namespace ebook
