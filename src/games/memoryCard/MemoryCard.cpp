/*
 * Shows a two-sided card that turns over, plays sounds, fades and blinks. A tap reaches onTouch,
 * which enters the card as first or second choice in the state all cards share in MemoryCards,
 * then starts turnOver; its end either reopens clicking or hands the two cards to testPair.
 * Animations and sounds finish through callbacks that hold weak pointers and check _unloaded, so a
 * card may go away in the middle of one. Cards must be owned by a shared_ptr, since these methods
 * call shared_from_this.
 */
#include "games/memoryCard/MemoryCard.hpp"

#include "base/Guard.hpp"
#include "engine/anim/Transitions.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/Trace.hpp"
#include "engine/display/Filter.hpp"
#include "engine/events/Event.hpp"
#include "games/memoryCard/MemoryCards.hpp"

namespace ebook {

namespace {
constexpr const char* kTouchKey = "memoryCard";
}

MemoryCard::MemoryCard(const std::string& backImage, const std::string& faceImage, engine::SoundPtr sound)
    : _faceName(faceImage), _sound(std::move(sound)) {
  auto cut = _faceName.rfind('_');
  // The kind is the face name up to its last underscore: "cat_1" and "cat_2" are both "cat", and
  // "red_cat_1" is "red_cat". A name without one is its own kind.
  _kind = cut == std::string::npos ? _faceName : _faceName.substr(0, cut);
  setName(_faceName);
  auto& atlas = MemoryCards::atlas;
  _imgFace = engine::Image::create(atlas ? atlas->getTexture(faceImage) : nullptr);
  _imgBack = engine::Image::create(atlas ? atlas->getTexture(backImage) : nullptr);
  _imgFace->setName(faceImage);
  _imgBack->setName(backImage);
  addChild(_imgFace);
  // Added after the face, so the card starts with its back on top.
  addChild(_imgBack);
  setPivotX(PIVOT_X);
}

// Attaches the touch listener, which the constructor leaves out. The listener holds a raw pointer
// because a shared one would make the card keep itself alive.
std::shared_ptr<MemoryCard> MemoryCard::create(const std::string& backImage, const std::string& faceImage,
                                               engine::SoundPtr sound) {
  auto card = std::make_shared<MemoryCard>(backImage, faceImage, std::move(sound));
  MemoryCard* raw = card.get();
  card->addEventListener(engine::TouchEvent::TOUCH, kTouchKey,
                         [raw](engine::Event& e) { raw->onTouch(static_cast<engine::TouchEvent&>(e)); });
  card->setUseHandCursor(true);
  card->_imgBack->setUseHandCursor(true);
  card->_imgFace->setUseHandCursor(true);
  return card;
}

// The child order is the only record of which side is up, so in the first half of a turn the old
// side still counts.
bool MemoryCard::faceUp() const { return getChildIndex(_imgFace.get()) > getChildIndex(_imgBack.get()); }

void MemoryCard::faceOnTop(bool on) { setChildIndex(on ? _imgFace.get() : _imgBack.get(), numChildren() - 1); }

void MemoryCard::stopReacting() {
  _reacting = false;
  removeEventListener(engine::TouchEvent::TOUCH, kTouchKey);
  setUseHandCursor(false);
  _imgBack->setUseHandCursor(false);
  _imgFace->setUseHandCursor(false);
}

void MemoryCard::onTouch(engine::TouchEvent& event) {
  if (_unloaded || !MemoryCards::processTouch(event, this)) return;
  if (!MemoryCards::acceptClick || !_reacting) return;
  // Clicking is closed for all cards until this turn has ended. The paths that start no turn must
  // open it again before they return.
  MemoryCards::acceptClick = false;
  auto me = std::static_pointer_cast<MemoryCard>(shared_from_this());
  if (!MemoryCards::first_card) {
    MemoryCards::first_card = me;
  } else if (!MemoryCards::second_card) {
    // A second tap on the first card does not pair it with itself.
    if (MemoryCards::first_card == me) {
      MemoryCards::acceptClick = true;
      return;
    }
    MemoryCards::second_card = me;
  } else {
    // A found pair is still blinking.
    MemoryCards::acceptClick = true;
    return;
  }
  std::weak_ptr<MemoryCard> weak = me;
  turnOver([weak] {
    auto card = weak.lock();
    if (!card || card->_unloaded) return;
    // After the first card the player may choose again; after the second, clicking stays closed
    // and testPair takes over.
    if (!MemoryCards::second_card)
      MemoryCards::acceptClick = true;
    else
      MemoryCards::testPair();
  });
}

// Narrows the card to nothing, brings the face to the top while it has no width, and widens it
// again; done runs after the second half. Without a Runtime there is no animation, and the face
// and done follow at once.
void MemoryCard::turnOver(std::function<void()> done) {
  engine::Runtime* rt = engine::Runtime::current();
  if (MemoryCards::cardFlipSound) _cardFlipSoundChannel = MemoryCards::cardFlipSound->play();
  if (!rt) {
    faceOnTop(true);
    if (done) done();
    return;
  }
  std::weak_ptr<MemoryCard> weak = std::static_pointer_cast<MemoryCard>(shared_from_this());
  _turnTween = rt->juggler().tween(self(), TURN_SECONDS, {{engine::Tween::Prop::ScaleX, 0}}, engine::Transitions::EASE_OUT, 0,
                                   [weak, done = std::move(done)]() mutable {
                                     auto card = weak.lock();
                                     engine::Runtime* r = engine::Runtime::current();
                                     if (!card || card->_unloaded || !r) return;
                                     card->faceOnTop(true);
                                     card->_turnTween = r->juggler().tween(card, TURN_SECONDS, {{engine::Tween::Prop::ScaleX, 1}},
                                                                           engine::Transitions::EASE_OUT, 0, std::move(done));
                                   });
}

// Swaps the sides at once, without tween or sound.
void MemoryCard::turnFaceDown() { faceOnTop(false); }

void MemoryCard::setGlow(std::uint32_t colour) {
  if (filter()) filter()->dispose();
  setFilter(std::make_shared<engine::GlowFilter>(colour, 1.0, GLOW_BLUR));
}

void MemoryCard::play(const engine::SoundPtr& sound, std::function<void()> done) {
  if (_soundChannel) {
    // Without its listeners the old playback cannot run its done once the new sound has replaced
    // it.
    _soundChannel->removeEventListeners();
    _soundChannel->stop();
  }
  _soundChannel = sound ? sound->play() : nullptr;
  std::weak_ptr<MemoryCard> weak = std::static_pointer_cast<MemoryCard>(shared_from_this());
  auto guarded = [weak, done = std::move(done)] {
    auto card = weak.lock();
    if (card && !card->_unloaded && done) done();
  };
  if (_soundChannel) {
    _soundChannel->addEventListener(engine::Event::SOUND_COMPLETE, [guarded](engine::Event&) { guarded(); });
  } else if (engine::Runtime* rt = engine::Runtime::current()) {
    // With no sound to wait for, done still runs later through the juggler and not inside this
    // call.
    rt->juggler().delayedCall(guarded, 0, self());
  }
}

void MemoryCard::fadeTo(double alpha, std::function<void()> done) {
  engine::Runtime* rt = engine::Runtime::current();
  // Two fades running together would pull alpha towards different values.
  if (_fadeTween) _fadeTween->cancel();
  if (!rt) {
    setAlpha(alpha);
    if (done) done();
    return;
  }
  _fadeTween = rt->juggler().tween(self(), FADE_SECONDS, {{engine::Tween::Prop::Alpha, alpha}}, engine::Transitions::EASE_OUT,
                                   0, std::move(done));
}

// On each timer tick both cards fade out and then in again. released runs once, in the last blink,
// while the cards are faded out.
void MemoryCard::blink(const std::shared_ptr<MemoryCard>& partner, std::function<void()> released) {
  _t = engine::Timer::create(BLINK_MS, BLINKS);
  std::weak_ptr<MemoryCard> weakMe = std::static_pointer_cast<MemoryCard>(shared_from_this());
  std::weak_ptr<MemoryCard> weakPartner = partner;
  _t->addEventListener(engine::Event::TIMER, [weakMe, weakPartner, released](engine::Event&) {
    auto me = weakMe.lock();
    auto other = weakPartner.lock();
    if (!me || me->_unloaded || !other) return;
    // Counted when the tick fires: if BLINKS were 3, the first two ticks give false and the third
    // true.
    bool last = me->_t && me->_t->currentCount() >= BLINKS;
    // Both fade out; the partner's fade (the first card's) decides what follows.
    me->fadeTo(0);
    other->fadeTo(0, [weakMe, weakPartner, last, released] {
      auto a = weakMe.lock();
      auto b = weakPartner.lock();
      if (!a || a->_unloaded || !b) return;
      if (last && released) released();
      a->fadeTo(1);
      b->fadeTo(1);
    });
  });
  _t->start();
}

void MemoryCard::unload() {
  if (_unloaded) return;
  // Set before the clean-up, so callbacks set off by it find the card unloaded and return.
  _unloaded = true;
  guarded("MemoryCard unload", [&] {
    if (_t) {
      _t->stop();
      _t->removeEventListeners();
      _t.reset();
    }
    if (_turnTween) _turnTween->cancel();
    if (_fadeTween) _fadeTween->cancel();
    if (engine::Runtime* rt = engine::Runtime::current()) rt->juggler().removeTweens(this);
    for (auto* channel : {&_soundChannel, &_cardFlipSoundChannel})
      if (*channel) {
        (*channel)->removeEventListeners();
        (*channel)->stop();
        channel->reset();
      }
    removeFromParent(true);
  }, [&] {
    engine::trace("Memory Card, Unload error.");
  });
}

}  // namespace ebook
