/*
 * Shows the texts and lets a frame handler switch them between two modes. While the page audio is
 * active, taps are off and the texts follow its position; at rest, taps are on and a tap lights
 * one text and plays its sound. _tappable records the current mode, so the switching work is done
 * only when the mode changes.
 */
#include "exercises/KaraokeExercise.hpp"

#include <exception>

#include "base/Guard.hpp"
#include "declarations/PresentationExerciseAssets.hpp"
#include "engine/audio/Sound.hpp"
#include "engine/core/Trace.hpp"
#include "exercises/PresentationItems.hpp"

namespace ebook {

namespace {
constexpr const char* kTapKey = "karaokeText";
constexpr const char* kTrace = "Karaoke Exercise, ";
}  // namespace

KaraokeExercise::KaraokeExercise(std::string, nlohmann::json notificationList, std::string notificationText)
    : KaraokeTextsExercise("exercises.KaraokeExercise", std::move(notificationList), std::move(notificationText), false) {
  _filesPrefix = FILES_PREFIX;
  loadAssets();
}

void KaraokeExercise::addToStage() {
  setParameters(*assets);
  if (auto bg = addBackground()) addChildAt(bg, 0);
  addRubrik();
  presentExercise();
}

void KaraokeExercise::presentExercise() {
  initCustomTxts();
  _texts.traceExtraWindows("Karaoke Exercise");
  for (std::size_t i = 0; i < _texts.size(); ++i)
    for (auto& o : textDisplay(i)) addChild(o);
  setTappable(true);
  takePlayer();
  // highlightTxt does nothing until this is set, so it never runs on texts that are still being
  // built.
  _presented = true;
  addFrameHandler([this](double) { highlightTxt(); });
  ExerciseBase::presentExercise();
}

void KaraokeExercise::setTappable(bool on) {
  _tappable = on;
  // The listeners hold only a weak pointer, so they don't keep the exercise alive, and a tap that
  // comes after its end does nothing.
  std::weak_ptr<engine::DisplayObject> weakMe = weak_from_this();
  for (std::size_t i = 0; i < _texts.size(); ++i) {
    const auto& field = _texts.field(i);
    // A missing field is passed over without renumbering the rest, so text and sound indexes stay
    // matched.
    if (!field) continue;
    if (on)
      PresentationItems::listenTaps(*field, kTapKey, [weakMe, i] {
        if (auto me = std::static_pointer_cast<KaraokeExercise>(weakMe.lock())) me->textTouched(i);
      });
    else
      PresentationItems::stopTaps(*field, kTapKey);
  }
}

void KaraokeExercise::highlightTxt() {
  if (isUnloaded() || !_presented) return;
  if (audioActive()) {
    if (_tappable) setTappable(false);
    _texts.follow(audioPosition());
  } else if (!_tappable) {
    // Done only on the first frame at rest. Restoring on each frame would put out a line that a
    // tap has just lit.
    setTappable(true);
    _texts.restoreAll();
  }
}

void KaraokeExercise::textTouched(std::size_t index) {
  if (isUnloaded() || !_tappable) return;
  engine::trace(kTrace, "text ", index + 1, " pressed");
  engine::SoundMixer::stopAll();
  // Earlier lines are restored before the new one is lit, so a quick second tap leaves one line
  // lit.
  _texts.restoreAll();
  _texts.light(index);
  // The index counts from 0 here and from 1 in the trace: the first text plays karaoke_sound_0 and
  // is traced as text 1.
  const std::string soundName = SOUND_PREFIX + std::to_string(index);
  if (!assets || !assets->hasSound(soundName)) return;  // stays lit until the next tap or reset
  std::weak_ptr<engine::DisplayObject> weakMe = weak_from_this();
  playSound(assets->getSound(soundName), [weakMe, index] {
    auto me = std::static_pointer_cast<KaraokeExercise>(weakMe.lock());
    if (!me) return;
    engine::trace(kTrace, "sound ", index + 1, " played.");
    me->_texts.restore(index);
  });
}

void KaraokeExercise::resetAudioButtons() {
  if (isUnloaded()) return;
  stopSound();
  _texts.restoreAll();
  // While the audio is active the next frame takes the taps back.
  if (_presented) setTappable(true);
}

void KaraokeExercise::unload() {
  if (isUnloaded()) return;
  guarded("KaraokeExercise unload", [&] {
    stopPageAudio();
    _texts.release();
  }, [&](const std::exception* e) {
    if (e) engine::trace(name(), ", unload error. ", e->what());
    else engine::trace(name(), ", unload error.");
  });
  // Stands outside the guarded block, so the base part still runs after an error there has been
  // traced.
  ExerciseBase::unload();
}

void KaraokeExercise::declareAssets(AssetDeclarations& out) const {
  KaraokeTextsExercise::declareAssets(out);
  // The sound names must be built as in textTouched, or a tap would look for a sound that was not
  // declared.
  for (std::size_t i = 0; i < _texts.size(); ++i)
    files::declareTapSound(out, objectFolder(), SOUND_PREFIX + std::to_string(i), _texts.spec(i).text);
}

}  // namespace ebook
