/*
 * Stacks four pictures and shows one at a time to give a button its normal, hover, pressed and
 * disabled looks. setActive() adds or removes the keyed touch listener, and that listener picks
 * the frame for each touch phase and runs the action when a touch ends on the button.
 */
#include "components/VideoStepButton.hpp"

#include "engine/events/TouchEvent.hpp"
#include "utilities/Dispose.hpp"

namespace ebook {

namespace {
constexpr const char* TOUCH_KEY = "videoStep.touch";
}

VideoStepButton::VideoStepButton(std::vector<engine::TexturePtr> frames, std::function<void()> action)
    : _action(std::move(action)) {
  setName("VideoStepButton");
  // A shorter list is padded with null textures and a longer one is cut, so picture i is always
  // frame i + 1.
  frames.resize(4);
  for (auto& t : frames) {
    auto picture = engine::Image::create(t);
    if (t) {
      picture->setWidth(SIZE);
      picture->setHeight(SIZE);
    }
    picture->setVisible(false);
    addChild(picture);
    _pictures.push_back(picture);
  }
  // The whole square answers, whichever picture shows.
  hitTestHook = [](const engine::Point& p) { return p.x >= 0 && p.y >= 0 && p.x < SIZE && p.y < SIZE; };
  show(4);
}

void VideoStepButton::show(int frame) {
  _frame = frame;
  for (std::size_t i = 0; i < _pictures.size(); ++i) _pictures[i]->setVisible(static_cast<int>(i) + 1 == frame);
}

void VideoStepButton::setActive(bool on) {
  _active = on;
  setUseHandCursor(on);
  if (!on) {
    removeEventListener(engine::TouchEvent::TOUCH, TOUCH_KEY);
    setTouchable(false);
    show(4);
    return;
  }
  setTouchable(true);
  show(1);
  addEventListener(engine::TouchEvent::TOUCH, TOUCH_KEY, [this](engine::Event& ev) {
    auto& e = static_cast<engine::TouchEvent&>(ev);
    // Without this the hover or pressed look would remain after the pointer has gone.
    if (e.pointerLeft()) {
      show(1);
      return;
    }
    const engine::Touch* t = e.getTouch(this);
    if (!t) return;
    switch (t->phase) {
      case engine::TouchPhase::Hover: show(2); break;
      case engine::TouchPhase::Began: show(3); break;
      case engine::TouchPhase::Ended:
        show(1);
        if (t->isTouching(this) && _action) {
          // The action runs from a copy because it may call release() on this button, which clears
          // _action; the running function must outlive that.
          auto action = _action;
          action();
        }
        break;
      default: break;
    }
  });
}

// The listener is removed before the action and the pictures it uses.
void VideoStepButton::release() {
  removeEventListener(engine::TouchEvent::TOUCH, TOUCH_KEY);
  _action = nullptr;
  for (auto& p : _pictures) Dispose::image(p);
  _pictures.clear();
}

}  // namespace ebook
