/*
 * Deals two cards per word into a shuffled grid and judges each pair that has been turned.
 * ADDED_TO_STAGE starts the asset loading, addToStage builds the scene from the loaded assets, and
 * testPair reads the two chosen cards from the static first_card and second_card. Because the
 * selection, the counter, the sounds and the atlas are static, a game has to set and clear them
 * itself: the constructor empties the selection, addToStage fills in the rest, and unload lets the
 * shared objects go.
 */
#include "games/memoryCard/MemoryCards.hpp"

#include <cmath>
#include <exception>

#include "base/Guard.hpp"
#include "declarations/GameAssets.hpp"
#include "engine/core/Trace.hpp"
#include "engine/events/Event.hpp"
#include "games/GameParts.hpp"
#include "utilities/Tools.hpp"

namespace ebook {

MemoryCardPtr MemoryCards::first_card;
MemoryCardPtr MemoryCards::second_card;
bool MemoryCards::acceptClick = false;
int MemoryCards::numCards = 0;
int MemoryCards::counter = 0;
std::vector<std::uint32_t> MemoryCards::glows = MemoryCards::pairColours();
engine::TextureAtlasPtr MemoryCards::atlas;
engine::SoundPtr MemoryCards::wrongSound;
engine::SoundPtr MemoryCards::cardFlipSound;

// The function-local table is built on the first call, so the static initialiser of glows can rely
// on it. glows is a copy, and shuffling it leaves this order as it is.
const std::vector<std::uint32_t>& MemoryCards::pairColours() {
  static const std::vector<std::uint32_t> colours{0xFF0000, 0x000000, 0x0000FF, 0xF841D3, 0xC569FA, 0xFFA507};
  return colours;
}

MemoryCards::MemoryCards(std::vector<std::string> items, double horizontalPadding, double verticalPadding,
                         double cardsLeft, double cardsTop)
    : ExerciseBase("games.memoryCard.MemoryCards"),
      _items(std::move(items)),
      _horizontalPadding(horizontalPadding),
      _verticalPadding(verticalPadding),
      _cardsLeft(cardsLeft),
      _cardsTop(cardsTop) {
  first_card.reset();
  second_card.reset();
  Tools::shuffleArray(glows, SHUFFLE_PASSES);
  addEventListener(engine::Event::ADDED_TO_STAGE, "memoryCards", [this](engine::Event&) { onAddedToStage(); });
}

void MemoryCards::onAddedToStage() {
  removeEventListener(engine::Event::ADDED_TO_STAGE, "memoryCards");
  // Nothing in this class clears _loading, so this handler requests the assets at most once; an
  // unloaded game requests none.
  if (_loading || isUnloaded()) return;
  _loading = true;
  ExerciseBaseServices::naviBar().setButtonState(ExerciseNaviBar::Button::Wordlist, ButtonState::Disabled);
  loadAssets();
}

// Gives no record until the touch has ended. doubleClick is set for every tap count other than 1,
// so a count of 3 sets it too.
std::optional<MemoryCards::TouchRecord> MemoryCards::processTouch(const engine::TouchEvent& event,
                                                                  const engine::DisplayObject* sender) {
  const engine::Touch* touch = event.getTouch(sender, engine::TouchPhase::Ended);
  if (!touch) return std::nullopt;
  return TouchRecord{touch, touch->tapCount != 1};
}

// Comparing the pointers first keeps a card from matching itself. The kinds then decide:
// "dog_picture" and "dog_word" are both of kind "dog". A match stops both cards as a side effect;
// a mismatch changes nothing.
bool MemoryCards::checkForParity() {
  if (!first_card || !second_card || first_card == second_card) return false;
  if (first_card->kind() != second_card->kind()) return false;
  first_card->stopReacting();
  second_card->stopReacting();
  return true;
}

// Works on local copies of the two pointers, because the callbacks given to blink and play empty
// the static ones. Does nothing unless both cards are set.
void MemoryCards::testPair() {
  MemoryCardPtr first = first_card, second = second_card;
  if (!first || !second) return;
  if (checkForParity()) {
    // counter is read before it grows, so the first pair takes glows[0]; with six colours the
    // seventh pair (counter 6) wraps round to glows[0] again.
    std::uint32_t colour = glows.empty() ? 0x0000FF : glows[static_cast<std::size_t>(counter) % glows.size()];
    first->setGlow(colour);
    second->setGlow(colour);
    ++counter;
    second->blink(first, [] {
      first_card.reset();
      second_card.reset();
    });
    second->play(second->sound(), [] {
      acceptClick = true;
      // Two cards make a pair: with 12 cards the celebration comes once counter has reached 6, and
      // only after the word has been spoken.
      if (numCards > 0 && counter >= numCards / 2) ExerciseBaseServices::shell().playBravo();
    });
    return;
  }
  // Weak references keep the waiting callback from prolonging the cards' lives. If a card has
  // gone, the selection is still emptied. Clicks are accepted again as the last step, when the
  // cards are face down.
  std::weak_ptr<MemoryCard> weakFirst = first;
  second->play(wrongSound, [weakFirst, weakSecond = std::weak_ptr<MemoryCard>(second)] {
    if (auto a = weakFirst.lock()) a->turnFaceDown();
    if (auto b = weakSecond.lock()) b->turnFaceDown();
    first_card.reset();
    second_card.reset();
    acceptClick = true;
  });
}

// Needs the assets loaded. The atlas is fetched before layOut, which reads it, and the children
// are added from back to front: background, cards, sound button.
void MemoryCards::addToStage() {
  atlas = assets->getTextureAtlas(ATLAS);
  _song = GameParts::startSong(*assets);
  wrongSound = GameParts::sound(*assets, WRONG_SOUND);
  cardFlipSound = GameParts::sound(*assets, FLIP_SOUND);
  if (auto bg = GameParts::texture(*assets, BACKGROUND)) {
    _backgroundImage = engine::Image::create(bg);
    _backgroundImage->setName(BACKGROUND);
    // Centres the picture: a width of 1000 gives x = 12, while one wider than 1024 gets a negative
    // x and overhangs both sides equally.
    _backgroundImage->setPosition((CONTENT_WIDTH - _backgroundImage->width()) / 2,
                                  (CONTENT_HEIGHT - _backgroundImage->height()) / 2);
    addChild(_backgroundImage);
  }
  counter = 0;
  layOut();
  _audionOnOffButton = GameParts::makeToggle(*assets, _song);
  if (_audionOnOffButton) {
    _audionOnOffButton->setPosition(SOUND_BUTTON_X, SOUND_BUTTON_Y);
    addChild(_audionOnOffButton);
  }
  ExerciseBaseServices::naviBar().initShowAllButton();
}

void MemoryCards::layOut() {
  numCards = static_cast<int>(_items.size()) * 2;
  auto back = atlas ? atlas->getTexture(CARD_BACK) : nullptr;
  // This image is only measured, not added as a child, and unload disposes of it. Without the
  // texture the card size counts as 0 and the paddings alone space the grid.
  _cardBack = engine::Image::create(back);
  _cardWidth = back ? _cardBack->width() : 0;
  _cardHeight = back ? _cardBack->height() : 0;
  double root = std::sqrt(static_cast<double>(numCards));
  if (numCards == 0) {
    _rows = _columns = 0;
  } else if (root == std::floor(root)) {
    _rows = _columns = static_cast<int>(root);
  } else {
    // Only even counts from 2 up get here, so _rows is at least 1 and can divide. 12 cards have
    // the root 3.46 and get 3 rows of 4. 10 cards get 3 columns, and the rounding up below turns 3
    // rows into (10 + 2) / 3 = 4.
    _rows = static_cast<int>(std::floor(root));
    _columns = numCards / _rows;
  }
  _cards.clear();
  for (const auto& word : _items) {
    auto sound = GameParts::sound(*assets, word);
    _cards.push_back(MemoryCard::create(CARD_BACK, word + PICTURE_SUFFIX, sound));
    _cards.push_back(MemoryCard::create(CARD_BACK, word + WORD_SUFFIX, sound));
  }
  Tools::shuffleArray(_cards, SHUFFLE_PASSES);
  // Cards beyond the rows x columns places (word counts that do not fill whole rows)
  // go on into a further row, and the rows reported are the rows laid out.
  if (_columns > 0) _rows = (numCards + _columns - 1) / _columns;
  // Fills the grid row by row: with 4 columns, index 5 goes to row 1, column 1.
  for (std::size_t i = 0; i < _cards.size(); ++i) {
    int r = _columns ? static_cast<int>(i) / _columns : 0;
    int c = _columns ? static_cast<int>(i) % _columns : 0;
    _cards[i]->setPosition(_cardsLeft + (_cardWidth + _horizontalPadding) * c, _cardsTop + (_cardHeight + _verticalPadding) * r);
    addChild(_cards[i]);
  }
  acceptClick = true;
}

void MemoryCards::unload() {
  if (isUnloaded()) return;
  // Holds a reference to the game, so that letting go of others during the clean-up cannot destroy
  // it before the base's unload has run.
  auto keep = weak_from_this().lock();
  guarded("MemoryCards unload", [&] {
    GameParts::stopSong(_song);
    if (_audionOnOffButton) _audionOnOffButton->unload();
    _audionOnOffButton.reset();
    for (auto& card : _cards) card->unload();
    _cards.clear();
    if (_cardBack) _cardBack->dispose();
    _cardBack.reset();
    if (_backgroundImage) _backgroundImage->removeFromParent(true);
    _backgroundImage.reset();
    // The static pointers outlive this object; one left set would keep its texture, sound or card
    // alive after the game has gone.
    atlas.reset();
    wrongSound.reset();
    cardFlipSound.reset();
    first_card.reset();
    second_card.reset();
    acceptClick = false;
  }, [&] {
    engine::trace("Memory Cards unload error.");
  });
  ExerciseBase::unload();
}

void MemoryCards::declareAssets(AssetDeclarations& out) const {
  ExerciseBase::declareAssets(out);
  files::declareMemoryFolder(out, objectFolder(), _items);
}

}  // namespace ebook
