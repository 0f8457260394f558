#pragma once
// What the two tooltips share: a background picture with one text over it, hidden and
// transparent until the pointer rests on its button. The first touch event over the
// button arms a one-second wait; then the tip fades in over 0.4 s, stays 1.2 s and fades
// out over 0.4 s. It does not come again until the pointer has left the button: a touch
// event on the button with no touch over it (the pointer gone, a finger moved off)
// cancels the wait, hides the tip at once and arms it for the next rest.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/anim/Juggler.hpp"
#include "engine/assets/Texture.hpp"
#include "engine/display/DisplayObject.hpp"
#include "engine/display/Image.hpp"
#include "engine/text/TextField.hpp"

namespace ebook {

class TimedToolTip : public engine::Sprite {
 public:
  static constexpr double DELAY_SECONDS = 1.0;
  static constexpr double FADE_SECONDS = 0.4;
  static constexpr double STAY_SECONDS = 1.2;

  ~TimedToolTip() override;

  // Replaces the text.
  void setToolTip(const std::string& text);
  const std::string& toolTip() const { return _text; }
  const std::string& text() const { return _text; }

  // Whether it is waiting to show, showing or fading.
  bool waiting() const { return static_cast<bool>(_delay); }
  bool showing() const { return visible(); }

  const engine::ImagePtr& background() const { return _background; }
  const engine::TextFieldPtr& textField() const { return _field; }
  void dispose() override;

 protected:
  TimedToolTip(const std::string& name, engine::TexturePtr texture, const std::string& text, double scaleX, double scaleY,
               const engine::TextFormat& format);
  // The text field's box in the tip's own space, once the background's size is known.
  void placeText(double x, double y, double width, double height);
  // Starts following the touches of the button (the owner calls it once it is placed).
  // attach adds a touch listener under a key to the button.
  void follow(const std::function<void(const std::string& key, engine::Listener fn)>& attach);
  // Whether the button lets its tip show now.
  virtual bool buttonAllows() const { return true; }
  // The object whose touches count as touches over the button.
  virtual const engine::DisplayObject* touchTarget() const = 0;

  double backgroundWidth() const { return _background ? _background->width() : 0; }
  double backgroundHeight() const { return _background ? _background->height() : 0; }

 private:
  void onArm(engine::Event& e);
  void onLeave(engine::Event& e);
  void show();
  void hideNow();

  std::string _text;
  engine::ImagePtr _background;
  engine::TextFieldPtr _field;
  bool _armed = true;
  engine::DelayedCallPtr _delay;
  std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace ebook
