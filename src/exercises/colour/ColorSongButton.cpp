/*
 * Keeps the playing flag and two stacked pictures in step with touches, and passes each new state
 * to the callback, which has to act on the sound itself.
 */
#include "exercises/colour/ColorSongButton.hpp"

#include "engine/core/Trace.hpp"
#include "engine/events/TouchEvent.hpp"
#include "utilities/Dispose.hpp"

namespace ebook {

ColorSongButton::ColorSongButton(const engine::TexturePtr& offPicture, const engine::TexturePtr& onPicture,
                                 std::function<void(bool)> onToggle, bool playing)
    : _onToggle(std::move(onToggle)), _playing(playing) {
  setName("color_song_button");
  _off = engine::Image::create(offPicture);
  _on = engine::Image::create(onPicture);
  addChild(_off);
  addChild(_on);
  showState(false);
  setUseHandCursor(true);
  addEventListener(engine::TouchEvent::TOUCH, "songButton", [this](engine::Event& e) {
    auto* touch = dynamic_cast<engine::TouchEvent*>(&e);
    if (!touch) return;
    if (touch->getTouch(this, engine::TouchPhase::Began)) showState(true);
    // A touch that has only begun stops here: the off picture shows while pressed, but the flag is
    // unchanged until the end.
    if (!touch->getTouch(this, engine::TouchPhase::Ended)) return;
    try {
      _playing = !_playing;
      // Flag and picture change before the callback runs, so they keep the new state even if it
      // throws.
      showState(false);
      if (_onToggle) _onToggle(_playing);
    } catch (...) {
      engine::trace("Audio Button toggle error!");
    }
  });
}

void ColorSongButton::showState(bool pressed) {
  // Exactly one picture shows: playing and pressed gives off, playing and released gives on, and
  // not playing gives off either way.
  bool on = _playing && !pressed;
  if (_on) _on->setVisible(on);
  if (_off) _off->setVisible(!on);
}

void ColorSongButton::unload() {
  try {
    removeEventListeners();
    _onToggle = nullptr;
    Dispose::image(_off, false);
    Dispose::image(_on, false);
    _off.reset();
    _on.reset();
    removeFromParent(false);
    dispose();
  } catch (...) {
    engine::trace("Audio Button unload error!");
  }
}

}  // namespace ebook
