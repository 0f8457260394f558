/*
 * Places karaoke lines in a scroll pane and drives both from the page audio, frame by frame.
 * addToStage() fills the pane and calls presentExercise(), which installs the frame handler; from
 * then on highlightTxt() compares the player's state with _rest and acts on each change between
 * the two. While the audio is active it lights lines and scrolls to stops; at rest the lines take
 * taps instead. _armed and _lastTarget carry the scroll state from one frame to the next.
 */
#include "exercises/KaraokeScrollExercise.hpp"

#include <algorithm>
#include <exception>

#include "base/Guard.hpp"
#include "declarations/PresentationExerciseAssets.hpp"
#include "engine/audio/Sound.hpp"
#include "engine/core/Trace.hpp"
#include "exercises/PresentationItems.hpp"

namespace ebook {

namespace {
constexpr const char* kTapKey = "karaokeScrollText";
constexpr const char* kWho = "Karaoke Scroll Exercise";
constexpr const char* kTrace = "Karaoke Scroll Exercise, ";
}  // namespace

KaraokeScrollExercise::KaraokeScrollExercise(std::string, std::shared_ptr<MyScrollPane> scrollPane,
                                             nlohmann::json notificationList, std::string notificationText)
    : KaraokeTextsExercise("exercises.KaraokeScrollExercise", std::move(notificationList), std::move(notificationText),
                           true),
      _scrollPane(std::move(scrollPane)) {
  _filesPrefix = FILES_PREFIX;
  if (!_scrollPane) engine::trace(kTrace, "no scroll pane: the texts stand on the exercise itself.");
  loadAssets();
}

// Without a pane the exercise itself is the parent. atBottom inserts at index 0, behind everything
// already there; a null object is ignored.
void KaraokeScrollExercise::place(const engine::DisplayObjectPtr& object, bool atBottom) {
  if (!object) return;
  if (!_scrollPane) {
    if (atBottom)
      addChildAt(object, 0);
    else
      addChild(object);
    return;
  }
  if (atBottom)
    _scrollPane->addContentAt(object, 0);
  else
    _scrollPane->addToContainer(object);
}

void KaraokeScrollExercise::addToStage() {
  setParameters(*assets);
  // What the base adds to the exercise goes into the pane.
  place(addBackground(), true);
  place(addRubrik());
  presentExercise();
}

void KaraokeScrollExercise::presentExercise() {
  initCustomTxts();
  place(customTextImage);
  _texts.traceExtraWindows(kWho);
  if (_stopTimes.size() > _stopYs.size())
    engine::trace(kTrace, _stopTimes.size(), " scroll stops for ", _stopYs.size(),
                  " positions: the stops without a position are skipped.");
  if (_stopYs.empty()) engine::trace(kTrace, "no scroll positions: the pane has no rest position.");
  for (std::size_t i = 0; i < _texts.size(); ++i)
    for (auto& o : textDisplay(i)) place(o);
  // The first frame at rest makes the texts tappable.
  takePlayer();
  _presented = true;
  addFrameHandler([this](double) { highlightTxt(); });
  ExerciseBase::presentExercise();
}

// The index is captured by value and the exercise weakly, so a listener left on a field neither
// keeps the exercise alive nor reaches it once it is gone. Released fields are null and skipped.
void KaraokeScrollExercise::setTappable(bool on) {
  _tappable = on;
  std::weak_ptr<engine::DisplayObject> weakMe = weak_from_this();
  for (std::size_t i = 0; i < _texts.size(); ++i) {
    const auto& field = _texts.field(i);
    if (!field) continue;
    if (on)
      PresentationItems::listenTaps(*field, kTapKey, [weakMe, i] {
        if (auto me = std::static_pointer_cast<KaraokeScrollExercise>(weakMe.lock())) me->textTouched(i);
      });
    else
      PresentationItems::stopTaps(*field, kTapKey);
  }
}

void KaraokeScrollExercise::scrollTo(double y) {
  _armed = false;
  if (!_scrollPane) return;
  _scrollPane->setIsScrollable(true);
  _scrollPane->scrollToPosition(0, y, SCROLL_SECONDS);
  // The animation runs on; the user may not scroll while the audio plays or is paused.
  if (audioActive()) _scrollPane->setIsScrollable(false);
}

void KaraokeScrollExercise::scrollToRest() {
  if (!_stopYs.empty()) scrollTo(_stopYs[0]);
}

void KaraokeScrollExercise::highlightTxt() {
  if (isUnloaded() || !_presented) return;
  if (audioActive()) {
    if (_rest) {
      _rest = false;
      setTappable(false);
      scrollToRest();
    }
    const double position = audioPosition();
    _texts.follow(position);
    for (std::size_t k = 0; k < _stopTimes.size() && k < _stopYs.size(); ++k)
      for (const auto& w : _stopTimes[k]) {
        if (!KaraokeTextList::contains(w, position)) continue;
        // While disarmed, a new stop scrolls on the second frame in its window: with _lastTarget 0
        // and a stop at 300, the first frame only arms, the next scrolls to 300 and disarms. Later
        // frames find the target equal and let the animation run instead of restarting it.
        if (_armed) {
          scrollTo(_stopYs[k]);
          _lastTarget = _stopYs[k];
        }
        if (_lastTarget != _stopYs[k]) _armed = true;
      }
  } else if (!_rest) {
    // Runs once per stop of the audio, so the colour a tap gives a line at rest is not wiped on
    // the next frame. _rest starts false, which makes the first frame without audio enter here
    // too.
    _rest = true;
    setTappable(true);
    _texts.restoreAll();
    scrollToRest();
  }
}

void KaraokeScrollExercise::textTouched(std::size_t index) {
  if (isUnloaded() || !_tappable) return;
  engine::trace(kTrace, "text ", index + 1, " pressed");
  engine::SoundMixer::stopAll();
  _texts.restoreAll();
  _texts.light(index);
  // Sound names count from 0 and the traces from 1: the first text plays karaoke_sound_0 and is
  // traced as 1.
  const std::string soundName = SOUND_PREFIX + std::to_string(index);
  if (!assets || !assets->hasSound(soundName)) return;
  std::weak_ptr<engine::DisplayObject> weakMe = weak_from_this();
  playSound(assets->getSound(soundName), [weakMe, index] {
    auto me = std::static_pointer_cast<KaraokeScrollExercise>(weakMe.lock());
    if (!me) return;
    engine::trace(kTrace, "sound ", index + 1, " played.");
    me->_texts.restore(index);
  });
}

// If the page audio is still active, follow() lights the current lines again on the next frame.
void KaraokeScrollExercise::resetAudioButtons() {
  if (isUnloaded()) return;
  stopSound();
  _texts.restoreAll();
}

void KaraokeScrollExercise::unload() {
  if (isUnloaded()) return;
  guarded("KaraokeScrollExercise unload", [&] {
    stopPageAudio();
    _texts.release();
    if (_scrollPane) _scrollPane->unload();
    _scrollPane.reset();
  }, [&] {
    engine::trace(kTrace, "unload error.");
  });
  ExerciseBase::unload();
}

void KaraokeScrollExercise::declareAssets(AssetDeclarations& out) const {
  KaraokeTextsExercise::declareAssets(out);
  // A stop may end after the last line does: with lines ending at 12 and a stop window [11, 15],
  // the base declares 12 and this adds 15.
  double end = 0;
  for (const auto& stop : _stopTimes)
    for (const auto& w : stop) end = std::max(end, w[1]);
  files::declarePageSoundReaching(out, objectFolder(), position().objNo, end);
  for (std::size_t i = 0; i < _texts.size(); ++i)
    files::declareTapSound(out, objectFolder(), SOUND_PREFIX + std::to_string(i), _texts.spec(i).text);
}

}  // namespace ebook
