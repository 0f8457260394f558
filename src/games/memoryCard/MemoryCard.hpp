#pragma once
// One card of the memory game: a back and a face picture of the game's atlas, the face
// beneath the back until the card is turned over. Its kind is the face's name without
// its last "_" part, so a word's "_picture" and "_word" cards are of one kind. The card
// turns about a vertical line 72 points from its left edge, which is its x.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/anim/Timer.hpp"
#include "engine/anim/Tween.hpp"
#include "engine/audio/Sound.hpp"
#include "engine/display/DisplayObject.hpp"
#include "engine/display/Image.hpp"
#include "engine/events/TouchEvent.hpp"

namespace ebook {

class MemoryCard : public engine::Sprite {
 public:
  static constexpr double PIVOT_X = 72;
  static constexpr double TURN_SECONDS = 0.3;  // each half of a turn
  static constexpr double FADE_SECONDS = 0.2;
  static constexpr double BLINK_MS = 250;
  static constexpr int BLINKS = 3;
  static constexpr double GLOW_BLUR = 16;

  // Names of the back and face regions of the game's atlas, and the word's sound.
  MemoryCard(const std::string& backImage, const std::string& faceImage, engine::SoundPtr sound);
  static std::shared_ptr<MemoryCard> create(const std::string& backImage, const std::string& faceImage,
                                            engine::SoundPtr sound);

  const std::string& kind() const { return _kind; }
  const std::string& faceName() const { return _faceName; }
  bool faceUp() const;
  bool reacting() const { return _reacting; }
  // Found: the card stops reacting and its hand cursor goes.
  void stopReacting();
  const engine::ImagePtr& imgBack() const { return _imgBack; }
  const engine::ImagePtr& imgFace() const { return _imgFace; }
  const engine::SoundPtr& sound() const { return _sound; }
  const engine::SoundChannelPtr& soundChannel() const { return _soundChannel; }

  void onTouch(engine::TouchEvent& event);
  // The turn over (flip sound, narrowing, face on top, widening); done runs when it ends.
  void turnOver(std::function<void()> done);
  // Face down at once, without animation.
  void turnFaceDown();
  void setGlow(std::uint32_t colour);
  // Plays on the card's channel; done runs when the sound ends by itself (at once on
  // the next frame without a sound).
  void play(const engine::SoundPtr& sound, std::function<void()> done);
  // Blinks this card and its partner three times, 250 ms apart; released runs when the
  // last fade-out has ended.
  void blink(const std::shared_ptr<MemoryCard>& partner, std::function<void()> released);
  // Fades to the opacity in 0.2 s, taking over from a fade still running.
  void fadeTo(double alpha, std::function<void()> done = {});

  // Stops its blink, tweens and sounds, drops its sound-end steps and releases it.
  void unload();
  std::string className() const override { return "MemoryCard"; }

 private:
  void faceOnTop(bool on);

  std::string _faceName;
  std::string _kind;
  engine::ImagePtr _imgBack;
  engine::ImagePtr _imgFace;
  engine::SoundPtr _sound;
  engine::SoundChannelPtr _soundChannel;
  engine::SoundChannelPtr _cardFlipSoundChannel;
  std::shared_ptr<engine::Timer> _t;
  engine::TweenPtr _turnTween;
  engine::TweenPtr _fadeTween;
  bool _reacting = true;
  bool _unloaded = false;
};

using MemoryCardPtr = std::shared_ptr<MemoryCard>;

}  // namespace ebook
