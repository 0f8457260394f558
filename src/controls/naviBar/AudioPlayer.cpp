/*
 * Plays one sound under a seek bar and four picture buttons, with _state deciding what a touch or
 * a frame does. The pictures load first: until onLoaded has set _built, enableAudio only stores
 * its arguments, and play, pause and seeking return at once. play starts a channel and the frame
 * stepper, whose onFrame copies the channel's position into _audioPosition and the handle. pause
 * keeps that position for the next play, while after stop or the end of the sound play starts from
 * 0. Seeking sets the position and goes through play again.
 */
#include "controls/naviBar/AudioPlayer.hpp"

#include <algorithm>

#include "base/Guard.hpp"
#include "engine/core/Trace.hpp"
#include "engine/display/ClipAnimationFrames.hpp"
#include "engine/events/TouchEvent.hpp"
#include "utilities/Tools.hpp"

namespace ebook {

AudioPlayer::AudioPlayer(double scaleFactor, bool useMipMaps) {
  setName("audioPlayer");
  _assets = engine::AssetManager::create(scaleFactor, useMipMaps);
  _assets->enqueueFolder(Tools::append2AppURL(FOLDER));
  if (engine::Runtime::current()) {
    // The manager is ours and cancels its callbacks when it is released.
    _assets->loadQueue([this](double ratio) {
      if (ratio >= 1) onLoaded();
    });
  }
}

AudioPlayer::~AudioPlayer() {
  if (_assets) _assets->dispose();
  // The frame stepper holds us weakly and drops itself.
  if (_channel) {
    if (_completeListener) _channel->removeEventListener(_completeListener);
    _channel->stop();
  }
}

std::shared_ptr<engine::FrameClip> AudioPlayer::makeButton(const std::string& prefix, const std::string& name) {
  std::vector<engine::TexturePtr> frames;
  for (const auto& f : engine::indexedFrameNames(_assets->getTextureNames(prefix), prefix))
    if (auto t = _assets->getTexture(f.name)) frames.push_back(std::move(t));
  // A prefix without textures is traced and still gives a clip, so onLoaded can place and wire all
  // four buttons.
  if (frames.empty()) engine::trace("AudioPlayer, no frames for ", prefix);
  auto clip = engine::FrameClip::create(std::move(frames));
  clip->setName(name);
  clip->setLoop(false);
  clip->pause();
  return clip;
}

void AudioPlayer::onLoaded() {
  if (_built || isDisposed()) return;
  auto barTexture = _assets->getTexture(SEEK_BAR);
  auto handleTexture = _assets->getTexture(SEEK_HANDLE);
  _bar = engine::Image::create(barTexture);
  _bar->setName("seekBar");
  _handle = engine::Image::create(handleTexture);
  _handle->setName("seekHandle");
  _handle->setTouchable(false);
  _play = makeButton(PLAY_PREFIX, "play");
  _pause = makeButton(PAUSE_PREFIX, "pause");
  _stop = makeButton(STOP_PREFIX, "stop");
  _tapescript = makeButton(TAPESCRIPT_PREFIX, "tapescript");

  // Bar and handle stand on the same line, their bottom edges at y = 4 whatever their heights; the
  // buttons start at 7.
  _bar->setPosition(0, 4 - _bar->height());
  _handle->setPosition(0, 4 - _handle->height());
  _play->setPosition(0, 7);
  _pause->setPosition(47, 7);
  _stop->setPosition(91, 7);
  _tapescript->setPosition(barWidth() - _tapescript->width(), 7);

  addChild(_bar);
  addChild(_handle);
  addChild(_play);
  addChild(_pause);
  addChild(_stop);
  addChild(_tapescript);

  // Play waits for a sound; the others are inactive.
  setButton(_play, ACTIVE, false);
  setButton(_pause, INACTIVE, false);
  setButton(_stop, INACTIVE, false);
  setButton(_tapescript, INACTIVE, false);
  _bar->setUseHandCursor(true);

  listenTouchEnd(_play, &AudioPlayer::playTouched);
  listenTouchEnd(_pause, &AudioPlayer::pauseTouched);
  listenTouchEnd(_stop, &AudioPlayer::stopTouched);
  listenTouchEnd(_tapescript, &AudioPlayer::tapescriptTouched);
  std::weak_ptr<engine::DisplayObject> weak = weak_from_this();
  _bar->addEventListener(engine::TouchEvent::TOUCH, [weak](engine::Event& e) {
    auto me = std::static_pointer_cast<AudioPlayer>(weak.lock());
    if (!me || !me->_bar) return;
    const auto* t = static_cast<engine::TouchEvent&>(e).getTouch(me->_bar.get(), engine::TouchPhase::Ended);
    if (!t) return;
    me->seekTo(t->getLocation(me.get()).x);
  });

  _state = IS_STOPPED;
  _built = true;
  // enableAudio may have come before the pictures; it is repeated now that _built is true, with
  // the latest sound and tapescript.
  if (_pendingEnable) {
    _pendingEnable = false;
    enableAudio(_sound, std::move(_pendingTapescript));
  }
}

void AudioPlayer::listenTouchEnd(const engine::DisplayObjectPtr& target, void (AudioPlayer::*action)()) {
  std::weak_ptr<engine::DisplayObject> weak = weak_from_this();
  // A raw pointer will do, since the listener lives in the target itself; a shared one would make
  // the button own itself.
  engine::DisplayObject* raw = target.get();
  target->addEventListener(engine::TouchEvent::TOUCH, [weak, raw, action](engine::Event& e) {
    auto me = std::static_pointer_cast<AudioPlayer>(weak.lock());
    if (!me) return;
    if (!static_cast<engine::TouchEvent&>(e).getTouch(raw, engine::TouchPhase::Ended)) return;
    ((*me).*action)();
  });
}

void AudioPlayer::setButton(const std::shared_ptr<engine::FrameClip>& clip, int frame, bool active) {
  if (!clip) return;
  // A frame the clip lacks leaves its picture as it was, but touch and cursor still change.
  if (frame >= 0 && frame < clip->numFrames()) clip->setCurrentFrame(frame);
  clip->setTouchable(active);
  clip->setUseHandCursor(active);
}

int AudioPlayer::frameOf(const std::shared_ptr<engine::FrameClip>& clip) { return clip ? clip->currentFrame() : 0; }

double AudioPlayer::barWidth() const { return _bar ? _bar->width() : 0; }
double AudioPlayer::barTop() const { return _bar ? _bar->y() : 0; }

void AudioPlayer::enableAudio(engine::SoundPtr sound, engine::TexturePtr tapescript) {
  setVisible(true);
  _sound = std::move(sound);
  if (!_built) {
    _pendingEnable = true;
    _pendingTapescript = std::move(tapescript);
    return;
  }
  if (_tapescriptImage) {
    // The player disposes the previous tapescript's texture itself, so a caller must not hand in a
    // texture it uses elsewhere.
    if (auto t = _tapescriptImage->texture()) t->dispose();
    _tapescriptImage->removeFromParent(true);
    _tapescriptImage.reset();
  }
  _play->setTouchable(true);
  _play->setUseHandCursor(_play->currentFrame() == ACTIVE);
  if (tapescript) {
    _tapescriptImage = engine::Image::create(std::move(tapescript));
    _tapescriptImage->setName("tapescriptPicture");
    _tapescriptImage->setSmoothing(true);
    // Right edges align, and the picture ends 10 above the bar: with the bar's top at -6, a
    // picture 100 high sits at y = -116.
    _tapescriptImage->setPosition(barWidth() - _tapescriptImage->width(), barTop() - 10 - _tapescriptImage->height());
    _tapescriptImage->setVisible(false);
    addChild(_tapescriptImage);
    setButton(_tapescript, ACTIVE, true);
  } else {
    setButton(_tapescript, INACTIVE, false);
  }
}

void AudioPlayer::disableAudio(bool) { setVisible(false); }

void AudioPlayer::stopAudio() {
  if (!_built) return;
  stop();
}

void AudioPlayer::playTouched() {
  guarded("AudioPlayer playTouched", [&] {
    play();
  }, silently);
}

void AudioPlayer::pauseTouched() {
  guarded("AudioPlayer pauseTouched", [&] {
    pause();
  }, silently);
}

void AudioPlayer::stopTouched() {
  guarded("AudioPlayer stopTouched", [&] {
    stop();
  }, silently);
}

void AudioPlayer::play() {
  if (!_built || !_sound) return;
  engine::SoundMixer::stopAll();
  // stopAll also silences the exercises' sounds, so their buttons are reset through this hook, if
  // one is set.
  if (resetExAudioButtons) {
    guarded("AudioPlayer play", [&] {
      resetExAudioButtons();
    }, silently);
  }
  setButton(_play, CURRENT, false);
  setButton(_pause, ACTIVE, true);
  setButton(_stop, ACTIVE, true);
  // Must run while _channel is still the old one, because the stored listener id belongs to that
  // channel.
  stopPlayback();
  // After the end of a sound _audioPosition still holds the last position, so the state, not the
  // number, decides on a start from 0.
  const double start = _state == IS_STOPPED ? 0 : _audioPosition;
  _channel = _sound->play(start);
  _length = _sound->length();
  _hasLength = true;
  ensureStepper();
  if (_channel) {
    std::weak_ptr<engine::DisplayObject> weak = weak_from_this();
    engine::SoundChannel* playing = _channel.get();
    _completeListener = _channel->addEventListener(engine::Event::SOUND_COMPLETE, [weak, playing](engine::Event&) {
      auto me = std::static_pointer_cast<AudioPlayer>(weak.lock());
      // A completion from a channel already replaced must not end the sound that plays now.
      if (me && me->_channel.get() == playing) me->endOfSound();
    });
  }
  _state = IS_PLAYING;
}

void AudioPlayer::pause() {
  if (!_built) return;
  setButton(_play, ACTIVE, true);
  setButton(_pause, CURRENT, false);
  setButton(_stop, ACTIVE, true);
  // The channel is not asked for its position: the next play resumes from the one onFrame stored
  // last.
  stopPlayback();
  _state = IS_PAUSED;
}

void AudioPlayer::stop() {
  setButton(_play, ACTIVE, true);
  setButton(_pause, INACTIVE, false);
  setButton(_stop, INACTIVE, false);
  stopPlayback();
  setAudioPosition(0);
  _state = IS_STOPPED;
}

void AudioPlayer::endOfSound() {
  stopPlayback();
  if (_handle) _handle->setX(0);
  setButton(_play, ACTIVE, true);
  setButton(_pause, INACTIVE, false);
  setButton(_stop, INACTIVE, false);
  _state = IS_STOPPED;
}

void AudioPlayer::stopPlayback() {
  if (!_channel) return;
  if (_completeListener) _channel->removeEventListener(_completeListener);
  _completeListener = 0;
  _channel->stop();
}

void AudioPlayer::seekTo(double localX) {
  // Seeking does nothing while stopped; while paused it also resumes, as play is called at the
  // end.
  if (!_built || (_state != IS_PLAYING && _state != IS_PAUSED)) return;
  const double w = barWidth();
  if (w <= 0) return;
  // Measured on the bar itself and held to it, so a touch just beside the bar, a large
  // stage or a zoomed view never gives a position outside the sound.
  const double x = std::clamp(localX - (_bar ? _bar->x() : 0), 0.0, w);
  // With a bar 200 wide and a sound of 60000 ms, x = 50 gives 15000; a touch at 230 is held to 200
  // and gives the end.
  double target = _length * x / w;
  target = std::clamp(target, 0.0, std::max(0.0, _length));
  stopPlayback();
  // Set before play, which starts from _audioPosition as long as the state is not IS_STOPPED.
  setAudioPosition(target);
  play();
}

void AudioPlayer::tapescriptTouched() {
  if (!_built || !_tapescript || !_tapescript->touchable()) return;
  // Toggles the picture. Unlike play and pause, this button stays touchable at CURRENT, since the
  // next touch must close it.
  if (_tapescript->currentFrame() == ACTIVE) {
    setButton(_tapescript, CURRENT, true);
    if (_tapescriptImage) _tapescriptImage->setVisible(true);
  } else {
    setButton(_tapescript, ACTIVE, true);
    if (_tapescriptImage) _tapescriptImage->setVisible(false);
  }
}

void AudioPlayer::disableButtons() {
  if (!_built) return;
  // Stopping first means play is saved as ACTIVE and pause and stop as INACTIVE, so enableButtons
  // does not bring back a playing look.
  stop();
  _savedFrames = {frameOf(_play), frameOf(_pause), frameOf(_stop), frameOf(_tapescript)};
  setButton(_play, INACTIVE, false);
  setButton(_pause, INACTIVE, false);
  setButton(_stop, INACTIVE, false);
  if (_tapescript->currentFrame() == CURRENT && _tapescriptImage) _tapescriptImage->setVisible(false);
  setButton(_tapescript, INACTIVE, false);
  _bar->setUseHandCursor(false);
  _deactivatedBtns = true;
}

void AudioPlayer::enableButtons() {
  if (!_built) return;
  setButton(_play, _savedFrames[0], _savedFrames[0] == ACTIVE);
  setButton(_pause, _savedFrames[1], _savedFrames[1] == ACTIVE);
  setButton(_stop, _savedFrames[2], _savedFrames[2] == ACTIVE);
  // An open tapescript comes back closed: a saved CURRENT returns as ACTIVE with the picture
  // hidden.
  if (_savedFrames[3] == ACTIVE || _savedFrames[3] == CURRENT) {
    setButton(_tapescript, ACTIVE, true);
    if (_tapescriptImage) _tapescriptImage->setVisible(false);
  } else {
    setButton(_tapescript, _savedFrames[3], false);
  }
  _bar->setUseHandCursor(true);
  _deactivatedBtns = false;
}

void AudioPlayer::setAudioPosition(double ms) {
  _audioPosition = ms;
  moveHandle(ms);
}

void AudioPlayer::moveHandle(double ms) {
  if (!_handle) return;
  // Before the first play no length is known, and a zero length would be divided by below.
  if (!_hasLength || _length <= 0) {
    _handle->setX(0);
    return;
  }
  _handle->setX(std::clamp(barWidth() * ms / _length, 0.0, barWidth()));
}

void AudioPlayer::setHideSeekBar(bool hide) {
  if (_bar) _bar->setVisible(!hide);
  if (_handle) _handle->setVisible(!hide);
}

void AudioPlayer::ensureStepper() {
  engine::Runtime* rt = engine::Runtime::current();
  // Later plays reuse the stepper; another is added only when the current runtime is not the one
  // it was registered with.
  if (!rt || (_stepper && _stepperRuntime == rt)) return;
  std::weak_ptr<engine::DisplayObject> weak = weak_from_this();
  _stepperRuntime = rt;
  _stepper = rt->addStepper(
      [weak](double) {
        if (auto me = std::static_pointer_cast<AudioPlayer>(weak.lock())) me->onFrame();
      },
      weak_from_this());
}

void AudioPlayer::onFrame() {
  // The stepper goes on running after pause or stop, and _channel stays set; without the state
  // check the old channel's position would overwrite the one just stored.
  if (_state != IS_PLAYING || !_channel) return;
  // Its handle and the karaoke words follow the sound: every refresh, on time.
  if (engine::Runtime* rt = engine::Runtime::current()) rt->keepPace();
  setAudioPosition(_channel->position());
  if (_traceable) engine::trace("audioPlayer, position = ", _audioPosition);
}

std::string AudioPlayer::describe() const {
  return "state=" + (_state.empty() ? std::string("none") : _state) +
         " position=" + std::to_string(static_cast<long long>(_audioPosition));
}

}  // namespace ebook
