/*
 * Shows pictures and texts that are built from their own records and then linked to objects, so
 * one target may belong to several objects. A single tap handler serves all targets and finds the
 * object by searching the links. _highlighted holds the object's place in the list, from 1, for
 * taps and page audio alike, while the sound of a tap is named by the object's id. Display objects
 * must exist before the links are assigned.
 */
#include "exercises/KaraokeImageExercise2.hpp"

#include <exception>
#include <set>

#include "base/Guard.hpp"
#include "declarations/PresentationExerciseAssets.hpp"
#include "engine/core/Trace.hpp"
#include "engine/events/TouchEvent.hpp"

namespace ebook {

namespace {
constexpr const char* kTapKey = "karaokeImage2";
}  // namespace

KaraokeImageExercise2::KaraokeImageExercise2(nlohmann::json notificationList, std::string notificationText)
    : KaraokeImageBase("exercises.KaraokeImageExercise2", std::move(notificationList), std::move(notificationText)) {
  loadAssets();
}

// Takes a place, not an id: an object with id 7 standing second is found by 2, and 7 gives null in
// a list of three.
KaraokeObjectParams* KaraokeImageExercise2::object(int place) {
  if (!_params || place < 1 || place > static_cast<int>(_params->karaokeObjects().size())) return nullptr;
  return &_params->karaokeObjects()[static_cast<std::size_t>(place - 1)];
}

// The handler carries no number, since a shared target has no single owner; targetTouched looks at
// the event's target instead. The weak pointer makes a late tap harmless once the exercise is
// gone.
engine::Listener KaraokeImageExercise2::tapHandler() {
  std::weak_ptr<engine::DisplayObject> weakMe = weak_from_this();
  return [weakMe](engine::Event& e) {
    if (auto me = std::static_pointer_cast<KaraokeImageExercise2>(weakMe.lock())) me->targetTouched(e);
  };
}

void KaraokeImageExercise2::addToStage() {
  _params = loadScene<KaraokeImageExercise2Params>();
  presentExercise();
}

void KaraokeImageExercise2::presentExercise() {
  initCustomTxts();
  std::vector<engine::ImagePtr> pictures;
  if (_params) {
    for (const auto& record : _params->karaokeImagesParams()) {
      // The alpha kind is asked for because attachBitmap gives a bitmap only to an AlphaImage.
      record->assignToDisplayObject(*assets, ImageParams::ALPHA_IMAGE);
      auto image = std::dynamic_pointer_cast<engine::Image>(record->displayObject());
      // A record that yields no picture is left out and the rest of the scene is still built.
      if (!image) continue;
      if (image->texture()) {
        // Centring the pivot makes the picture's position refer to its middle; without a texture
        // there is no size to halve.
        image->setPivotX(image->texture()->width() / 2);
        image->setPivotY(image->texture()->height() / 2);
      }
      pictures.push_back(image);
      addChild(image);
    }
  }
  attachBitmapsSoon(pictures);
  if (_params) {
    for (const auto& record : _params->karaokeTextsParams()) {
      record->assignToDisplayObject();
      if (auto field = record->displayObject()) {
        field->setName("text_" + std::to_string(record->id()));
        addChild(field);
      }
    }
    auto handler = tapHandler();
    // Runs after both loops, when the pictures and texts to link to have been made.
    for (auto& o : _params->karaokeObjects()) o.assignLinkedObjects(*_params, kTapKey, handler);
  }
  // Set by hand because the linking above has already been given the tap key and handler;
  // highlightObject reads it to know that taps are on.
  _listenersActive = true;
  followPageAudio();
  ExerciseBase::presentExercise();
}

void KaraokeImageExercise2::setListeners(bool on) {
  _listenersActive = on;
  if (!_params) return;
  // Removal goes by key alone, so an empty listener will do when switching off.
  auto handler = on ? tapHandler() : engine::Listener{};
  for (auto& o : _params->karaokeObjects()) {
    if (on)
      o.addListeners(kTapKey, handler);
    else
      o.removeListeners(kTapKey);
  }
}

void KaraokeImageExercise2::highlight(int place) {
  if (auto* o = object(place)) o->highlight(_textHighlightColor, _imageGlowColor, _handleHtmlTexts, 1, 16, 0.5);
}

void KaraokeImageExercise2::resetHighlighted() {
  // Clears the look but not the number, which each caller must replace or reset itself.
  if (!_highlighted) return;
  if (auto* o = object(*_highlighted)) o->reset();
}

void KaraokeImageExercise2::targetTouched(engine::Event& event) {
  if (isUnloaded() || !_params) return;
  auto* touch = dynamic_cast<engine::TouchEvent*>(&event);
  auto* target = dynamic_cast<engine::DisplayObject*>(event.currentTarget());
  if (!touch || !target || !touch->getTouch(target, engine::TouchPhase::Ended)) return;
  // A tap on any picture or word of the current object is ignored, so its sound plays on.
  if (auto* current = _highlighted ? object(*_highlighted) : nullptr)
    if (current->hasLinkedTouchableObject(target)) return;
  resetHighlighted();
  _highlighted.reset();
  auto& objects = _params->karaokeObjects();
  // The first object in the list wins: a target linked from places 2 and 4 highlights place 2.
  for (std::size_t i = 0; i < objects.size(); ++i)
    if (objects[i].hasLinkedTouchableObject(target)) {
      _highlighted = static_cast<int>(i) + 1;
      break;
    }
  stopSound();
  // A target that no object links to ends here, with the old highlight and sound already stopped.
  if (!_highlighted) return;
  // The place was found in the loop above, so object cannot give null. Place 2 with id 7 plays
  // sound_7.
  std::string soundName = SOUND_PREFIX + std::to_string(object(*_highlighted)->id());
  if (!assets->hasSound(soundName)) return;
  highlight(*_highlighted);
  std::weak_ptr<engine::DisplayObject> weakMe = weak_from_this();
  playSound(assets->getSound(soundName), [weakMe] {
    auto me = std::static_pointer_cast<KaraokeImageExercise2>(weakMe.lock());
    if (!me) return;
    // Needs the number that the next line clears, so the two cannot change places.
    me->resetHighlighted();
    me->_highlighted.reset();
  });
}

void KaraokeImageExercise2::unload() {
  if (isUnloaded()) return;
  guarded("KaraokeImageExercise2 unload", [&] {
    if (_params) {
      // A target shared by several objects is released once.
      std::set<const engine::DisplayObject*> released;
      for (auto& o : _params->karaokeObjects())
        for (const auto& link : o.objectLinks())
          if (auto t = link.target(); t && released.insert(t.get()).second) {
            // insert reports true only the first time, so a target linked from two objects gets
            // here once; links without a target are passed over.
            t->removeEventListeners();
            t->removeFromParent(true);
          }
    }
    // Follows the loop, so the linked targets are gone before the page pictures and the audio are
    // dealt with.
    releaseScene();
  }, [&](const std::exception* e) {
    if (e) engine::trace(name(), ", unload error. ", e->what());
    else engine::trace(name(), ", unload error.");
  });
  // Runs even if the guarded part failed, as the error is traced there and goes no further.
  ExerciseBase::unload();
}

void KaraokeImageExercise2::declareAssets(AssetDeclarations& out) const {
  ExerciseBase::declareAssets(out);
  // The scene shows the words asked for (folderWords), else its own.
  const std::vector<std::string>& words = out.folderWords;
  files::declareLinkedKaraokeObject(out, objectFolder(), position().objNo, words);
}

}  // namespace ebook
