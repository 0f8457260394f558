/*
 * Ties the page audio to one highlighted object and to the tap listeners, checked once per frame.
 * _highlighted holds the object's number from 1 and is shared with the tap handling of the
 * subclasses, while _listenersActive tells which of the two modes is on. followPageAudio starts
 * the checks and releaseScene ends the audio.
 */
#include "exercises/KaraokeImageBase.hpp"

namespace ebook {

namespace {
constexpr const char* kPlaying = "isPlaying";
constexpr const char* kPaused = "isPaused";
}  // namespace

KaraokeImageBase::KaraokeImageBase(std::string qualifiedName, nlohmann::json notificationList, std::string notificationText)
    : ExerciseBase(std::move(qualifiedName), std::move(notificationList), std::move(notificationText)) {
  _filesPrefix = FILES_PREFIX;
}

void KaraokeImageBase::addPagePictures(const std::vector<ImageParams>& records) {
  for (ImageParams record : records)
    if (auto image = record.toImage(*assets)) {
      // Page pictures are scenery and must not catch touches meant for the objects.
      image->setTouchable(false);
      _bgImages.push_back(image);
      addChild(image);
    }
}

void KaraokeImageBase::attachBitmapsSoon(std::vector<engine::ImagePtr> pictures) {
  std::weak_ptr<engine::DisplayObject> weakMe = weak_from_this();
  delayedCall(
      [weakMe, pictures = std::move(pictures)] {
        auto me = std::static_pointer_cast<KaraokeImageBase>(weakMe.lock());
        if (!me || me->isUnloaded()) return;
        if (me->_bitmaps.load(ExerciseBaseServices::shell().applicationDirectory(), me->objectFolder(), *me->assets)) {
          me->_bitmaps.attach(pictures);
          me->_bitmapsAttached = true;
        }
        // The cuts are needed only for the handover, so the map is emptied whether or not the load
        // worked.
        me->_bitmaps.clear();
      },
      0);
}

void KaraokeImageBase::followPageAudio() {
  _playerKept = true;
  addFrameHandler([this](double) { highlightObject(); });
}

void KaraokeImageBase::highlightObject() {
  // With no objects the subclass is not asked for times, which it may be unable to give without
  // parameters.
  if (isUnloaded() || objectCount() == 0) return;
  const std::string state = ExerciseBaseServices::audioPlayer().state();
  if (state == kPlaying || state == kPaused) {
    if (_listenersActive) setListeners(false);
    const double position = ExerciseBaseServices::audioPlayer().audioPosition();
    std::optional<int> target;
    // The first match wins: if the second and third objects both cover position 4.2, the target is
    // 2.
    for (std::size_t i = 0; i < objectCount() && !target; ++i)
      for (const auto& w : objectTimes(i))
        if (w.contains(position)) {
          target = static_cast<int>(i) + 1;
          break;
        }
    // Acts only on a change, so the glow is not applied anew each frame. The reset comes before
    // the assignment because it reads the old number; between windows the target is empty and the
    // old object just goes dark.
    if (target != _highlighted) {
      resetHighlighted();
      _highlighted = target;
      if (target) highlight(*target);
    }
  } else if (!_listenersActive) {
    // Reached once on the way to rest, so a highlight set by a later tap is left alone.
    resetHighlighted();
    _highlighted.reset();
    setListeners(true);
  }
}

void KaraokeImageBase::releaseScene() {
  if (_playerKept) ExerciseBaseServices::audioPlayer().stopAudio();
  for (auto& image : _bgImages) image->removeFromParent(true);
  _bgImages.clear();
  _bitmaps.clear();
}

}  // namespace ebook
