/*
 * Lays picture cards out in a layer and hands a tapped one to a FlashcardSelection above it. Cards
 * must be added before the exercise reaches the stage, as that event queues their pictures and
 * starts loading; addToStage needs the loaded textures. From a tap until the overlay closes no
 * card listens: cardTouched takes the listeners off and closed puts them back.
 */
#include "exercises/FlashcardsExercise.hpp"

#include <cmath>
#include <exception>

#include "base/Guard.hpp"
#include "declarations/AssetDeclarations.hpp"
#include "declarations/ExerciseAssets.hpp"
#include "engine/core/Trace.hpp"
#include "engine/events/Event.hpp"
#include "engine/events/TouchEvent.hpp"
#include "exercises/ItemChecking.hpp"

namespace ebook {

namespace {
constexpr const char* kAddedKey = "flashcardsExercise";
}

FlashcardsExercise::FlashcardsExercise(nlohmann::json notificationList, std::string notificationText,
                                       bool /*withCardBackground*/)
    : ExerciseBase("exercises.FlashcardsExercise", std::move(notificationList), std::move(notificationText)) {
  _filesPrefix = FILES_PREFIX;
  assets->enqueueFolder(ExerciseBaseServices::shell().applicationDirectory() + "/" + SHARED_FOLDER);
  // The card pictures are known only once the page has added its cards: loading starts
  // when the exercise reaches the stage.
  addEventListener(engine::Event::ADDED_TO_STAGE, kAddedKey, [this](engine::Event&) { startLoading(); });
}

// A card added after startLoading has run gets no picture queued, and presentExercise passes over
// a card whose texture is missing.
void FlashcardsExercise::addFlashcard(const FlashcardRecord& record) {
  _flashcards.push_back(std::make_shared<Flashcard>(record));
}

// Runs once: the flag and the removed listener keep a second arrival on the stage from queueing
// the pictures again.
void FlashcardsExercise::startLoading() {
  if (_loadStarted) return;
  _loadStarted = true;
  removeEventListener(engine::Event::ADDED_TO_STAGE, kAddedKey);
  const std::string app = ExerciseBaseServices::shell().applicationDirectory();
  for (const auto& card : _flashcards) assets->enqueueFile(app + "/" + card->imageURL());
  loadAssets();
}

// Returns null when the texture is missing, and the exercise goes on without the picture. percent
// is a factor with 1 as full size: 0.5 turns a width of 301 into trunc(150.5) = 150. Missing
// coordinates count as 0.
engine::ImagePtr FlashcardsExercise::placePicture(const std::string& suffix, const std::optional<double>& x,
                                                  const std::optional<double>& y, const std::optional<double>& percent) {
  std::string pictureName = _filesPrefix + suffix;
  if (!assets->hasTexture(pictureName)) {
    engine::trace(name(), ", no picture ", pictureName);
    return nullptr;
  }
  auto image = engine::Image::create(assets->getTexture(pictureName));
  image->setName(pictureName);
  image->setPosition(std::trunc(x.value_or(0)), std::trunc(y.value_or(0)));
  image->setTouchable(false);
  double p = percent.value_or(1);
  if (p != 1) {
    image->setWidth(std::trunc(image->width() * p));
    image->setHeight(std::trunc(image->height() * p));
  }
  addChild(image);
  return image;
}

void FlashcardsExercise::addToStage() {
  setParameters(*assets);
  if (_rubrikExists) _rubrik = placePicture("rubrik", _rubrikX, _rubrikY, _rubrikPercent);
  if (_backgroundExists) _backgroundImage = placePicture("BG", _backgroundX, _backgroundY, _backgroundPercent);
  presentExercise();
}

// The object must be owned by a shared_ptr, as create gives; otherwise weak_from_this is empty and
// taps do nothing.
void FlashcardsExercise::presentExercise() {
  initCustomTxts();
  _cardLayer = std::make_shared<engine::Sprite>();
  _cardLayer->setName("cardLayer");
  addChild(_cardLayer);
  std::weak_ptr<engine::DisplayObject> weakMe = weak_from_this();
  // The exercise owns the overlay and the cards, which keep these callbacks, so a strong pointer
  // in them would form an ownership cycle.
  auto me = [weakMe] { return std::static_pointer_cast<FlashcardsExercise>(weakMe.lock()); };
  _selection = std::make_shared<FlashcardSelection>(
      assets->hasTexture(AUDIO_BUTTON) ? assets->getTexture(AUDIO_BUTTON) : engine::Texture::fromColor(48, 48, 0xFFFF9900),
      [me](AudioTagButton& b) {
        if (auto ex = me()) ex->soundButtonTriggered(b);
      },
      _cardLayer,
      assets->hasTexture(BACK_BUTTON) ? assets->getTexture(BACK_BUTTON) : engine::Texture::fromColor(96, 48, 0xFF3366CC),
      [me] {
        if (auto ex = me()) ex->closed();
      });
  for (const auto& card : _flashcards) {
    if (!assets->hasTexture(card->image())) {
      engine::trace(name(), ", no picture for card ", card->image());
      // The card is left out of the layer but stays in _flashcards, so loops over that list still
      // reach it.
      continue;
    }
    std::weak_ptr<Flashcard> weakCard = card;
    card->init(assets->getTexture(card->image()), [me, weakCard](engine::Event& e) {
      auto ex = me();
      auto c = weakCard.lock();
      if (ex && c) ex->cardTouched(c, e);
    });
    _cardLayer->addChild(card);
  }
  // Added after the card layer, so that the backdrop lies over the cards. It stays hidden until a
  // card arrives.
  addChild(_selection);
  _selection->init();
  _selection->setVisible(false);
  ExerciseBase::presentExercise();
}

void FlashcardsExercise::cardTouched(const FlashcardPtr& card, engine::Event& event) {
  if (isUnloaded() || !ItemChecking::endedTouch(event, card.get())) return;
  // Done for all cards before the flight, so a second tap cannot send another card after this one.
  for (const auto& c : _flashcards) c->removeListener();
  // The tapped card comes to the front by trading places with the topmost one: the order A, B, C
  // becomes C, B, A after a tap on A.
  if (_cardLayer->numChildren() > 0) {
    auto top = _cardLayer->getChildAt(-1);
    if (top.get() != card.get() && _cardLayer->contains(card.get())) _cardLayer->swapChildren(card.get(), top.get());
  }
  _selection->presentFlashcard(card);
}

// The previous sound and glow end before the new sound is looked up, so a button whose sound is
// missing still silences the last one.
void FlashcardsExercise::soundButtonTriggered(AudioTagButton& button) {
  if (isUnloaded()) return;
  stopSound();
  _selection->disposeButtonFilters();
  const std::string& soundName = button.buttonName();
  if (!assets->hasSound(soundName)) return;
  button.setGlow(GLOW_COLOR, GLOW_ALPHA, GLOW_BLUR);
  // The sound may end after the button has been released.
  std::weak_ptr<engine::DisplayObject> weakButton = button.weak_from_this();
  playSound(assets->getSound(soundName), [weakButton] {
    if (auto b = std::static_pointer_cast<AudioTagButton>(weakButton.lock())) b->disposeButtonFilter();
  });
}

// Called by FlashcardSelection::close while the card is still flying home; the cards can be tapped
// again from that moment.
void FlashcardsExercise::closed() {
  if (isUnloaded()) return;
  stopSound();
  _selection->disposeButtonFilters();
  for (const auto& c : _flashcards) c->addListener();
}

void FlashcardsExercise::unload() {
  if (isUnloaded()) return;
  guarded("FlashcardsExercise unload", [&] {
    removeEventListener(engine::Event::ADDED_TO_STAGE, kAddedKey);
    stopSound();
    for (auto& c : _flashcards) c->unload();
    _flashcards.clear();
    // Still null, like _selection, if unload comes before presentExercise.
    if (_cardLayer) _cardLayer->removeFromParent(true);
    _cardLayer.reset();
    if (_selection) _selection->unload();
    _selection.reset();
  });
  ExerciseBase::unload();
}

void FlashcardsExercise::declareAssets(AssetDeclarations& out) const {
  ExerciseBase::declareAssets(out);
  // The cards say the words asked for (folderWords), in card order; else their number.
  const std::vector<std::string>& words = out.folderWords;
  for (std::size_t i = 0; i < _flashcards.size(); ++i) {
    const auto& card = _flashcards[i];
    // With two cards and folderWords holding only "cat", the first card is labelled "cat" and the
    // second "card " plus its image name. Each sound of a card declares the same word with a full
    // stop, as in "cat.".
    const std::string word = i < words.size() ? words[i] : "card " + card->image();
    DeclaredPicture p;
    p.folder = Flashcard::PICTURE_FOLDER;
    p.name = card->image();
    // The size the flash-card window's pictures have: the two share the folder.
    p.width = 440;
    p.height = 330;
    p.label = word;
    p.look = "photo";
    out.picture(p);
    for (const auto& s : card->sounds()) {
      DeclaredSound d;
      d.folder = objectFolder();
      d.name = s;
      d.minMs = 800;
      d.words = word + ".";
      out.sound(d);
    }
  }
}

}  // namespace ebook
