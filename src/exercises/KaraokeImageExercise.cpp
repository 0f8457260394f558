/*
 * Builds the pictures and texts of each object and gives both the same numbered tap listener.
 * addToStage reads the parameters and presentExercise builds from them, then starts the frame
 * checks of the base class. The number, from 1, links everything: it selects the object, names its
 * sound and is kept in _highlighted, whether the page audio or a tap has set it.
 */
#include "exercises/KaraokeImageExercise.hpp"

#include <exception>

#include "base/Guard.hpp"
#include "declarations/PresentationExerciseAssets.hpp"
#include "engine/core/Trace.hpp"
#include "engine/events/TouchEvent.hpp"

namespace ebook {

namespace {
constexpr const char* kTapKey = "karaokeImage";
}  // namespace

KaraokeImageExercise::KaraokeImageExercise(nlohmann::json notificationList, std::string notificationText)
    : KaraokeImageBase("exercises.KaraokeImageExercise", std::move(notificationList), std::move(notificationText)) {
  loadAssets();
}

KaraokeImageParams* KaraokeImageExercise::object(int number) {
  // With three objects, numbers 1 to 3 give indexes 0 to 2, while 0 and 4 give null. Callers test
  // for null.
  if (!_params || number < 1 || number > static_cast<int>(_params->karaokeObjects().size())) return nullptr;
  return &_params->karaokeObjects()[static_cast<std::size_t>(number - 1)];
}

void KaraokeImageExercise::addToStage() {
  // Stays null when the folder has no readable parameters; the page is then still presented,
  // without objects.
  _params = loadScene<KaraokeImageExerciseParams>();
  presentExercise();
}

void KaraokeImageExercise::presentExercise() {
  initCustomTxts();
  std::vector<engine::ImagePtr> pictures;
  if (_params) {
    auto& objects = _params->karaokeObjects();
    for (std::size_t i = 0; i < objects.size(); ++i) {
      int n = static_cast<int>(i) + 1;
      auto& o = objects[i];
      o.createImages(*assets);
      for (auto& image : o.images()) {
        // The pivot is the middle of the texture, so the picture's position marks its centre.
        // Without a texture it stays at the corner.
        image->setPivotX(image->texture() ? image->texture()->width() / 2 : 0);
        image->setPivotY(image->texture() ? image->texture()->height() / 2 : 0);
        image->setName(image->name().empty() ? std::to_string(n) : image->name());
        pictures.push_back(image);
        addChild(image);
      }
      o.createTexts();
      for (auto& field : o.texts()) addChild(field);
    }
  }
  // Comes after the loop because the listeners are put on the pictures and texts it creates.
  setListeners(true);
  attachBitmapsSoon(pictures);
  followPageAudio();
  ExerciseBase::presentExercise();
}

void KaraokeImageExercise::setListeners(bool on) {
  _listenersActive = on;
  if (!_params) return;
  auto& objects = _params->karaokeObjects();
  std::weak_ptr<engine::DisplayObject> weakMe = weak_from_this();
  for (std::size_t i = 0; i < objects.size(); ++i) {
    auto& o = objects[i];
    if (on) {
      // Captured by value, so each listener keeps its own object's number after the loop has moved
      // on.
      int n = static_cast<int>(i) + 1;
      auto listener = [weakMe, n](engine::Event& e) {
        if (auto me = std::static_pointer_cast<KaraokeImageExercise>(weakMe.lock())) me->objectTouched(n, e);
      };
      o.addImagesListener(kTapKey, listener);
      o.addTextsListener(kTapKey, listener);
    } else {
      o.removeImagesListener(kTapKey);
      o.removeTextsListener(kTapKey);
    }
  }
}

void KaraokeImageExercise::highlight(int number) {
  if (auto* o = object(number)) {
    o->addImagesFilter(_imageGlowColor, 1, 16, 0.5);
    o->changeTextsColor(_textHighlightColor, _handleHtmlTexts);
  }
}

void KaraokeImageExercise::resetHighlighted() {
  // Only the look is reset. _highlighted keeps its value, and the callers overwrite or clear it
  // afterwards.
  if (!_highlighted) return;
  if (auto* o = object(*_highlighted)) o->resetObjects();
}

void KaraokeImageExercise::objectTouched(int number, engine::Event& event) {
  if (isUnloaded()) return;
  auto* touch = dynamic_cast<engine::TouchEvent*>(&event);
  auto* target = dynamic_cast<engine::DisplayObject*>(event.currentTarget());
  // The listener hears each phase of a touch; only one that has ended on the listening object
  // counts as a tap.
  if (!touch || !target || !touch->getTouch(target, engine::TouchPhase::Ended)) return;
  // A tap on the object already highlighted leaves its sound running instead of starting it again.
  if (_highlighted == number) return;
  // Must precede the assignment below, since it finds the old object through _highlighted.
  resetHighlighted();
  _highlighted = number;
  stopSound();
  std::string soundName = SOUND_PREFIX + std::to_string(number);
  if (!assets->hasSound(soundName)) return;
  highlight(number);
  std::weak_ptr<engine::DisplayObject> weakMe = weak_from_this();
  playSound(assets->getSound(soundName), [weakMe] {
    auto me = std::static_pointer_cast<KaraokeImageExercise>(weakMe.lock());
    if (!me) return;
    me->resetHighlighted();
    // Once this is cleared, the same object can be tapped again.
    me->_highlighted.reset();
  });
}

void KaraokeImageExercise::unload() {
  if (isUnloaded()) return;
  guarded("KaraokeImageExercise unload", [&] {
    // The objects let go of their own pictures and texts here; releaseScene then handles the page
    // pictures and the audio.
    if (_params)
      for (auto& o : _params->karaokeObjects()) o.unload();
    releaseScene();
  }, [&](const std::exception* e) {
    if (e) engine::trace(name(), ", unload error. ", e->what());
    else engine::trace(name(), ", unload error.");
  });
  // Kept outside the guard so that an error above does not skip the base part.
  ExerciseBase::unload();
}

void KaraokeImageExercise::declareAssets(AssetDeclarations& out) const {
  ExerciseBase::declareAssets(out);
  // The scene shows the words asked for (folderWords), else its own.
  const std::vector<std::string>& words = out.folderWords;
  // Works from the folder and object number alone, so it does not depend on _params being loaded.
  files::declareKaraokeImageObject(out, objectFolder(), position().objNo, words);
}

}  // namespace ebook
