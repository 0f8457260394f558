#include "exercises/KaraokeImageExercise2.hpp"

#include <exception>
#include <set>

#include "demo/PresentationExerciseAssets.hpp"
#include "engine/core/Trace.hpp"
#include "engine/events/TouchEvent.hpp"
#include "utilities/Tools.hpp"

namespace ebook {

namespace {
constexpr const char* kTapKey = "karaokeImage2";
constexpr const char* kPlaying = "isPlaying";
constexpr const char* kPaused = "isPaused";
}  // namespace

KaraokeImageExercise2::KaraokeImageExercise2(nlohmann::json notificationList, std::string notificationText)
    : ExerciseBase("exercises.KaraokeImageExercise2", std::move(notificationList), std::move(notificationText)) {
  _filesPrefix = FILES_PREFIX;
  loadAssets();
}

KaraokeObjectParams* KaraokeImageExercise2::object(int place) {
  if (!_params || place < 1 || place > static_cast<int>(_params->karaokeObjects().size())) return nullptr;
  return &_params->karaokeObjects()[static_cast<std::size_t>(place - 1)];
}

engine::Listener KaraokeImageExercise2::tapHandler() {
  std::weak_ptr<engine::DisplayObject> weakMe = weak_from_this();
  return [weakMe](engine::Event& e) {
    if (auto me = std::static_pointer_cast<KaraokeImageExercise2>(weakMe.lock())) me->targetTouched(e);
  };
}

void KaraokeImageExercise2::addToStage() {
  if (assets->hasXml(PARAMS))
    _params = ExerciseParams::fromDocument<KaraokeImageExercise2Params>(*assets->getXml(PARAMS));
  else
    engine::trace(name(), ", the object folder has no readable ", PARAMS, ".xml: nothing to show");
  if (_params) {
    if (_params->imageGlowColor() != 0) _imageGlowColor = _params->imageGlowColor();
    if (_params->textHighlightColor() != 0) _textHighlightColor = _params->textHighlightColor();
    _handleHtmlTexts = _params->handleHtmlTexts();
  }
  setParameters(*assets);
  if (_params) {
    for (ImageParams record : _params->imagesParams())
      if (auto image = record.toImage(*assets)) {
        image->setTouchable(false);
        _bgImages.push_back(image);
        addChild(image);
      }
    for (const TextParams& t : _params->textsParams())
      Tools::addCustomText(*this, t.text(), t.x().value_or(0), t.y().value_or(0), t.width().value_or(0),
                           t.height().value_or(0), t.fontName(), t.fontSize(), t.fontColor(), t.fontBold(), t.align());
  }
  presentExercise();
}

void KaraokeImageExercise2::presentExercise() {
  initCustomTxts();
  std::vector<engine::ImagePtr> pictures;
  if (_params) {
    for (const auto& record : _params->karaokeImagesParams()) {
      record->assignToDisplayObject(*assets, ImageParams::ALPHA_IMAGE);
      auto image = std::dynamic_pointer_cast<engine::Image>(record->displayObject());
      if (!image) continue;
      if (image->texture()) {
        image->setPivotX(image->texture()->width() / 2);
        image->setPivotY(image->texture()->height() / 2);
      }
      pictures.push_back(image);
      addChild(image);
    }
  }
  std::weak_ptr<engine::DisplayObject> weakMe = weak_from_this();
  delayedCall(
      [weakMe, pictures] {
        auto me = std::static_pointer_cast<KaraokeImageExercise2>(weakMe.lock());
        if (!me || me->isUnloaded()) return;
        if (me->_bitmaps.load(ExerciseBaseServices::shell().applicationDirectory(), me->objectFolder(), *me->assets)) {
          me->_bitmaps.attach(pictures);
          me->_bitmapsAttached = true;
        }
        me->_bitmaps.clear();
      },
      0);
  if (_params) {
    for (const auto& record : _params->karaokeTextsParams()) {
      record->assignToDisplayObject();
      if (auto field = record->displayObject()) {
        field->setName("text_" + std::to_string(record->id()));
        addChild(field);
      }
    }
    auto handler = tapHandler();
    for (auto& o : _params->karaokeObjects()) o.assignLinkedObjects(*_params, kTapKey, handler);
  }
  _listenersActive = true;
  _playerKept = true;
  addFrameHandler([this](double) { highlightObject(); });
  ExerciseBase::presentExercise();
}

void KaraokeImageExercise2::setListeners(bool on) {
  _listenersActive = on;
  if (!_params) return;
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
  if (!_highlighted) return;
  if (auto* o = object(*_highlighted)) o->reset();
}

void KaraokeImageExercise2::highlightObject() {
  if (!_params || isUnloaded()) return;
  const std::string state = ExerciseBaseServices::audioPlayer().state();
  if (state == kPlaying || state == kPaused) {
    if (_listenersActive) setListeners(false);
    double position = ExerciseBaseServices::audioPlayer().audioPosition();
    std::optional<int> target;
    auto& objects = _params->karaokeObjects();
    for (std::size_t i = 0; i < objects.size() && !target; ++i)
      for (const auto& w : objects[i].times())
        if (w.contains(position)) {
          target = static_cast<int>(i) + 1;
          break;
        }
    if (target != _highlighted) {
      resetHighlighted();
      _highlighted = target;
      if (target) highlight(*target);
    }
  } else if (!_listenersActive) {
    resetHighlighted();
    _highlighted.reset();
    setListeners(true);
  }
}

void KaraokeImageExercise2::targetTouched(engine::Event& event) {
  if (isUnloaded() || !_params) return;
  auto* touch = dynamic_cast<engine::TouchEvent*>(&event);
  auto* target = dynamic_cast<engine::DisplayObject*>(event.currentTarget());
  if (!touch || !target || !touch->getTouch(target, engine::TouchPhase::Ended)) return;
  if (auto* current = _highlighted ? object(*_highlighted) : nullptr)
    if (current->hasLinkedTouchableObject(target)) return;
  resetHighlighted();
  _highlighted.reset();
  auto& objects = _params->karaokeObjects();
  for (std::size_t i = 0; i < objects.size(); ++i)
    if (objects[i].hasLinkedTouchableObject(target)) {
      _highlighted = static_cast<int>(i) + 1;
      break;
    }
  stopSound();
  if (!_highlighted) return;
  std::string soundName = SOUND_PREFIX + std::to_string(object(*_highlighted)->id());
  if (!assets->hasSound(soundName)) return;
  highlight(*_highlighted);
  std::weak_ptr<engine::DisplayObject> weakMe = weak_from_this();
  playSound(assets->getSound(soundName), [weakMe] {
    auto me = std::static_pointer_cast<KaraokeImageExercise2>(weakMe.lock());
    if (!me) return;
    me->resetHighlighted();
    me->_highlighted.reset();
  });
}

void KaraokeImageExercise2::unload() {
  if (isUnloaded()) return;
  try {
    if (_playerKept) ExerciseBaseServices::audioPlayer().stopAudio();
    if (_params) {
      // A target shared by several objects is released once.
      std::set<const engine::DisplayObject*> released;
      for (auto& o : _params->karaokeObjects())
        for (const auto& link : o.objectLinks())
          if (auto t = link.target(); t && released.insert(t.get()).second) {
            t->removeEventListeners();
            t->removeFromParent(true);
          }
    }
    for (auto& image : _bgImages) image->removeFromParent(true);
    _bgImages.clear();
    _bitmaps.clear();
  } catch (const std::exception& e) {
    engine::trace(name(), ", unload error. ", e.what());
  } catch (...) {
    engine::trace(name(), ", unload error.");
  }
  ExerciseBase::unload();
}

void KaraokeImageExercise2::declareAssets(AssetDeclarations& out) const {
  ExerciseBase::declareAssets(out);
  // The demo book's scene shows the page's words ({"words": [...]}), else its own.
  std::vector<std::string> words;
  if (demoContent.is_object() && demoContent.contains("words")) words = demoContent["words"].get<std::vector<std::string>>();
  demo::declareLinkedKaraokeObject(out, objectFolder(), position().objNo, words);
}

}  // namespace ebook
