/*
 * Answers a touch with two handlers: onButtonTouch handles the look of the press, onToggleTouch
 * switches the song and sets the final look. Buttons come from create, since the constructor
 * attaches no handlers. _isAudioPlaying decides which way a toggle goes, _pressed only records the
 * latched look, and _isDown marks a held touch that has not been cancelled.
 */
#include "games/AudioButtonOnOff.hpp"

#include <exception>

#include "base/Guard.hpp"
#include "engine/core/Trace.hpp"
#include "engine/events/Event.hpp"
#include "utilities/Dispose.hpp"

namespace ebook {

std::shared_ptr<AudioButtonOnOff> AudioButtonOnOff::create(GameSongPtr song, engine::TexturePtr offPicture,
                                                           const std::string& label, engine::TexturePtr onPicture,
                                                           bool isAudioPlaying) {
  if (!onPicture) {
    engine::trace("AudioButtonOnOff, Texture cannot be null");
    return nullptr;
  }
  auto button = std::make_shared<AudioButtonOnOff>(std::move(song), std::move(offPicture), label, std::move(onPicture),
                                                   isAudioPlaying);
  button->attachHandlers();
  return button;
}

// _upState is declared before _downState and so is filled first; without an off picture both then
// share the on picture.
AudioButtonOnOff::AudioButtonOnOff(GameSongPtr song, engine::TexturePtr offPicture, const std::string& label,
                                   engine::TexturePtr onPicture, bool isAudioPlaying)
    : _song(std::move(song)),
      _upState(std::move(onPicture)),
      _downState(offPicture ? std::move(offPicture) : _upState),
      _label(label),
      _isAudioPlaying(isAudioPlaying) {
  setName("games.AudioButtonOnOff");
  // Without a picture of its own for the press, a held button shrinks a little.
  _scaleWhenDown = _downState == _upState ? 0.9 : 1.0;
  _contents = std::make_shared<engine::Sprite>();
  _background = engine::Image::create(_upState);
  _background->setUseHandCursor(true);
  _contents->addChild(_background);
  addChild(_contents);
  if (!_label.empty()) {
    engine::TextFormat format;
    format.hAlign = engine::HAlign::Center;
    format.vAlign = engine::VAlign::Center;
    _textField = engine::TextField::create(_background->width(), _background->height(), _label, format);
    _textField->setAutoScale(true);
    _textField->setTouchable(false);
    _contents->addChild(_textField);
  }
  // A song that is off from the start shows the latched look.
  if (!_isAudioPlaying) setPressed(true);
}

// onButtonTouch latches the off picture at release, and toggle then swaps it for the on picture if
// the song starts. In the reverse order a song just started would show as off.
void AudioButtonOnOff::attachHandlers() {
  // The button's own press handling first, then the toggle.
  addEventListener(engine::TouchEvent::TOUCH, "myButton",
                   [this](engine::Event& e) { onButtonTouch(static_cast<engine::TouchEvent&>(e)); });
  addEventListener(engine::TouchEvent::TOUCH, "audioButtonOnOff",
                   [this](engine::Event& e) { onToggleTouch(static_cast<engine::TouchEvent&>(e)); });
}

const engine::TexturePtr& AudioButtonOnOff::currentPicture() const { return _background->texture(); }

void AudioButtonOnOff::setPressed(bool on) {
  _pressed = on;
  _isDown = false;
  _background->setTexture(on ? _downState : _upState);
  _contents->setScale(1);
  _contents->setPosition(0, 0);
}

// The shift keeps the shrunken picture centred: at scale 0.9 a picture 100 wide moves right by (1
// - 0.9) / 2 * 100 = 5, leaving 5 free on each side. At scale 1 the shift is 0.
void AudioButtonOnOff::showHeld() {
  _background->setTexture(_downState);
  _contents->setScale(_scaleWhenDown);
  _contents->setPosition((1 - _scaleWhenDown) / 2 * _background->width(), (1 - _scaleWhenDown) / 2 * _background->height());
  _isDown = true;
}

void AudioButtonOnOff::onButtonTouch(engine::TouchEvent& event) {
  const engine::Touch* touch = event.getTouch(this);
  if (!touch) return;
  if (touch->phase == engine::TouchPhase::Began && !_isDown) {
    showHeld();
  } else if (touch->phase == engine::TouchPhase::Moved && _isDown) {
    // With bounds from x = 970 to 1010 the finger may be anywhere from 920 to 1060. Beyond that
    // setPressed clears _isDown, so the release sends no TRIGGERED, though onToggleTouch still
    // toggles.
    engine::Rect b = getBounds(nullptr);  // in the stage's space
    double x = touch->globalX, y = touch->globalY;
    if (x < b.x - MAX_DRAG_DIST || y < b.y - MAX_DRAG_DIST || x > b.x + b.width + MAX_DRAG_DIST ||
        y > b.y + b.height + MAX_DRAG_DIST)
      setPressed(true);
  } else if (touch->phase == engine::TouchPhase::Ended && _isDown) {
    setPressed(true);
    dispatchEventWith(engine::Event::TRIGGERED, true);
  }
}

void AudioButtonOnOff::onToggleTouch(engine::TouchEvent& event) {
  if (!event.getTouch(this, engine::TouchPhase::Ended)) return;
  guarded("AudioButtonOnOff onToggleTouch", [&] {
    toggle();
  }, [&](const std::exception* e) {
    if (e) engine::trace("AudioButtonOnOff, toggle error. ", e->what());
    else engine::trace("AudioButtonOnOff, toggle error.");
  });
}

// Goes by the button's own flag, not by GameSong::isPlaying. With no sound to play, the first
// toggle turns the button off and later ones leave it off, because play returns false.
void AudioButtonOnOff::toggle() {
  if (_isAudioPlaying) {
    if (_song) _song->stop();
    setPressed(true);
    _isAudioPlaying = false;
    return;
  }
  // Off: only a song that starts turns the button on.
  if (!_song || !_song->play()) {
    setPressed(true);
    return;
  }
  setPressed(false);
  _isAudioPlaying = true;
}

void AudioButtonOnOff::unload() {
  if (_unloaded) return;
  // Set before the teardown so that a call made during it returns at once.
  _unloaded = true;
  guarded("AudioButtonOnOff unload", [&] {
    if (_song && _song->bgSoundChannel) _song->bgSoundChannel->stop();
    // shared_from_this throws unless a shared pointer owns the button, which create ensures.
    auto me = std::static_pointer_cast<MyButton>(shared_from_this());
    Dispose::myButton(me);
  }, [&] {
    engine::trace("Audio Button unload error!");
  });
}

}  // namespace ebook
