#pragma once
// A sound button of the flash card exercise: a picture button whose name is the name of
// the sound it plays. Listeners added to it go to the inner button.
#include <memory>
#include <string>

#include "engine/display/Button.hpp"
#include "engine/events/EventDispatcher.hpp"

namespace ebook {

class AudioTagButton : public engine::Sprite {
 public:
  explicit AudioTagButton(engine::TexturePtr texture, std::string soundName = "");

  // The sound name (the inner button's name).
  const std::string& buttonName() const { return _button->name(); }
  void setButtonName(std::string name) { _button->setName(std::move(name)); }
  void setText(std::string soundName) { setButtonName(std::move(soundName)); }

  // On the inner button, for its "triggered" event.
  void addTriggeredListener(const std::string& key, engine::Listener listener);
  void removeTriggeredListener(const std::string& key);

  void setGlow(std::uint32_t color, double alpha, double blur);
  bool hasGlow() const { return _button->filter() != nullptr; }
  // Removes the inner button's glow.
  void disposeButtonFilter();
  const std::shared_ptr<engine::Button>& button() const { return _button; }

  std::string className() const override { return "AudioTagButton"; }

 private:
  std::shared_ptr<engine::Button> _button;
};

using AudioTagButtonPtr = std::shared_ptr<AudioTagButton>;

}  // namespace ebook
