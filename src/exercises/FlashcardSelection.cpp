/*
 * A card passes through a chain of tweens: presentFlashcard flies it in, cardArrived takes it into
 * this overlay and fades the backdrop, and showButtons ends the chain. close clears the overlay
 * and flies the card back to its layer. _card is set only between arrival and close, and _unloaded
 * turns away callbacks that come late.
 */
#include "exercises/FlashcardSelection.hpp"

#include <cmath>
#include <numbers>

#include "base/Guard.hpp"
#include "engine/anim/Juggler.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/Trace.hpp"
#include "engine/events/Event.hpp"

namespace ebook {

namespace {
constexpr const char* kSoundKey = "flashcardSound";
constexpr const char* kBackKey = "flashcardBack";
constexpr double kTwoTurns = 4 * std::numbers::pi;

// Null while no runtime is current, so callers test the result before animating.
engine::Juggler* juggler() {
  engine::Runtime* rt = engine::Runtime::current();
  return rt ? &rt->juggler() : nullptr;
}
}  // namespace

FlashcardSelection::FlashcardSelection(engine::TexturePtr soundTexture, std::function<void(AudioTagButton&)> soundHandler,
                                       std::shared_ptr<engine::DisplayObjectContainer> cardLayer,
                                       engine::TexturePtr backTexture, std::function<void()> closeFunction)
    : _soundTexture(std::move(soundTexture)),
      _soundHandler(std::move(soundHandler)),
      _cardLayer(cardLayer),
      _closeFunction(std::move(closeFunction)) {
  setName("flashcardSelection");
  _backdrop = engine::Quad::create(1024, 582, 0xFFFFFF);
  _backdrop->setName("backdrop");
  _backdrop->setAlpha(0);
  // Stays at index 0, which cardArrived relies on when it inserts the card at 1.
  addChild(_backdrop);
  if (backTexture) {
    _backButton = engine::Button::create(std::move(backTexture));
    _backButton->setName("back_button");
    _backButton->setPosition(BACK_X, BACK_Y);
    _backButton->setUseHandCursor(true);
    // The listener holds a bare this, so unload takes it off the button.
    _backButton->addEventListener(engine::Event::TRIGGERED, kBackKey, [this](engine::Event&) { close(); });
  }
}

// One or two sounds start at 300; from three on, the fifth or last regular row is at 440. With
// count 4, i = 0 gives kRows[3][0] = 230; with count 6, i = 4 gives 440 and i = 5 gives 490.
double FlashcardSelection::soundButtonY(std::size_t i, std::size_t count) {
  // Rows grow upwards in steps of 70 from a last button at 440; a sixth sound goes
  // below that one, at 490.
  if (count >= 6 && i == 5) return 490;
  std::size_t rows = std::min<std::size_t>(count, 5);
  static constexpr double kRows[][5] = {{300}, {300, 370}, {300, 370, 440}, {230, 300, 370, 440},
                                        {160, 230, 300, 370, 440}};
  // Also keeps rows - 1 from wrapping around when there are no sounds.
  if (rows == 0 || i >= rows) return 440;
  return kRows[rows - 1][i];
}

void FlashcardSelection::init() {
  // A fade left running would raise the alpha again after the reset.
  if (auto* j = juggler()) j->removeTweens(_backdrop.get());
  _backdrop->setAlpha(0);
  if (_backButton) _backButton->removeFromParent(false);
  for (auto& b : _soundButtons) b->removeFromParent(false);
}

// The card stays in its own layer during the flight. Without a card or a juggler, or after unload,
// nothing happens.
void FlashcardSelection::presentFlashcard(const FlashcardPtr& card) {
  if (!card || _unloaded) return;
  engine::Juggler* j = juggler();
  if (!j) return;
  j->removeTweens(card.get());
  // The tween runs on after this call, so it holds weak pointers: if the overlay or the card is
  // gone by then, the chain just ends.
  std::weak_ptr<engine::DisplayObject> weakMe = weak_from_this();
  std::weak_ptr<Flashcard> weakCard = card;
  j->tween(card, FLY_SECONDS,
           {{engine::Tween::Prop::ScaleX, 1},
            {engine::Tween::Prop::ScaleY, 1},
            {engine::Tween::Prop::X, CENTRE_X},
            {engine::Tween::Prop::Y, CENTRE_Y},
            {engine::Tween::Prop::Rotation, card->rotation() + kTwoTurns}},
           "linear", 0, [weakMe, weakCard] {
             auto me = std::static_pointer_cast<FlashcardSelection>(weakMe.lock());
             auto c = weakCard.lock();
             if (me && c && !me->_unloaded) me->cardArrived(c);
           });
}

void FlashcardSelection::cardArrived(const FlashcardPtr& card) {
  setVisible(true);
  _card = card;
  addChildAt(card, 1);  // above the backdrop
  engine::Juggler* j = juggler();
  if (!j) return;
  std::weak_ptr<engine::DisplayObject> weakMe = weak_from_this();
  j->tween(_backdrop, BACKDROP_SECONDS, {{engine::Tween::Prop::Alpha, BACKDROP_ALPHA}}, "linear", 0, [weakMe] {
    auto me = std::static_pointer_cast<FlashcardSelection>(weakMe.lock());
    if (me && !me->_unloaded) me->showButtons();
  });
}

// The sound buttons are a pool that grows on demand: after a card with five sounds, one with three
// reuses the first three, and the other two stay off the display.
void FlashcardSelection::showButtons() {
  if (!_card) return;
  if (_backButton) addChild(_backButton);
  const auto& sounds = _card->sounds();
  std::size_t count = std::min(sounds.size(), MAX_SOUNDS);
  if (sounds.size() > MAX_SOUNDS)
    engine::trace("FlashcardSelection, card ", _card->image(), " has ", sounds.size(), " sounds; the first ", MAX_SOUNDS,
                  " are shown");
  for (std::size_t i = 0; i < count; ++i) {
    if (i >= _soundButtons.size()) {
      auto b = std::make_shared<AudioTagButton>(_soundTexture);
      std::weak_ptr<AudioTagButton> weakButton = b;
      // Added once per button, so reuse does not stack listeners. A strong pointer here would make
      // the button own itself.
      b->addTriggeredListener(kSoundKey, [this, weakButton](engine::Event&) {
        auto button = weakButton.lock();
        if (button && _soundHandler && !_unloaded) _soundHandler(*button);
      });
      _soundButtons.push_back(b);
    }
    auto& b = _soundButtons[i];
    b->setText(sounds[i]);
    b->setPosition(SOUND_X, soundButtonY(i, count));
    addChild(b);
  }
}

void FlashcardSelection::close() {
  if (_unloaded) return;
  if (_card) {
    // Keeps the card at hand after _card is emptied. With no card shown, only the close function
    // runs.
    FlashcardPtr card = _card;
    _card.reset();
    init();
    setVisible(false);
    if (auto layer = _cardLayer.lock()) layer->addChild(card);
    card->addListener();
    if (engine::Juggler* j = juggler()) {
      j->removeTweens(card.get());
      // Subtracting the two turns undoes those of the way in, so the angle does not build up: 0.1
      // goes to 0.1 + 4 * pi and back to 0.1.
      j->tween(card, FLY_SECONDS,
               {{engine::Tween::Prop::ScaleX, card->gridScaleX()},
                {engine::Tween::Prop::ScaleY, card->gridScaleY()},
                {engine::Tween::Prop::X, static_cast<double>(card->initX())},
                {engine::Tween::Prop::Y, static_cast<double>(card->initY())},
                {engine::Tween::Prop::Rotation, card->rotation() - kTwoTurns}});
    }
  }
  if (_closeFunction) _closeFunction();
}

void FlashcardSelection::disposeButtonFilters() {
  for (auto& b : _soundButtons) b->disposeButtonFilter();
}

void FlashcardSelection::unload() {
  if (_unloaded) return;
  // Set before anything is released: only the backdrop's tween is stopped below, so a card still
  // in flight may call back later and must find the flag set.
  _unloaded = true;
  guarded("FlashcardSelection unload", [&] {
    if (engine::Juggler* j = juggler()) j->removeTweens(_backdrop.get());
    _soundHandler = nullptr;
    _closeFunction = nullptr;
    _card.reset();
    if (_backButton) {
      _backButton->removeEventListeners();
      _backButton->removeFromParent(true);
      _backButton->dispose();
    }
    for (auto& b : _soundButtons) {
      b->removeTriggeredListener(kSoundKey);
      b->removeFromParent(true);
      b->dispose();
    }
    _soundButtons.clear();
    _backdrop->removeFromParent(true);
    removeFromParent(true);
  });
}

}  // namespace ebook
