/*
 * Wraps one engine button in a sprite, keeps the sound name as that button's name, and forwards
 * triggered listeners and the glow filter to it.
 */
#include "exercises/AudioTagButton.hpp"

#include "engine/display/Filter.hpp"
#include "engine/events/Event.hpp"

namespace ebook {

AudioTagButton::AudioTagButton(engine::TexturePtr texture, std::string soundName) {
  _button = engine::Button::create(std::move(texture));
  _button->setName(std::move(soundName));
  _button->setUseHandCursor(true);
  addChild(_button);
  setName("audioTagButton");
}

void AudioTagButton::addTriggeredListener(const std::string& key, engine::Listener listener) {
  _button->addEventListener(engine::Event::TRIGGERED, key, std::move(listener));
}

void AudioTagButton::removeTriggeredListener(const std::string& key) {
  _button->removeEventListener(engine::Event::TRIGGERED, key);
}

void AudioTagButton::setGlow(std::uint32_t color, double alpha, double blur) {
  // Any filter already on the button is disposed while it can still be reached, so repeated calls
  // leave a single glow.
  disposeButtonFilter();
  _button->setFilter(std::make_shared<engine::GlowFilter>(color, alpha, blur));
}

void AudioTagButton::disposeButtonFilter() {
  if (auto f = _button->filter()) {
    f->dispose();
    _button->setFilter(nullptr);
  }
}

}  // namespace ebook
