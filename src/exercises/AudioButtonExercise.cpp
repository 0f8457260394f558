/*
 * Shows one clip per configured position and plays the sound with the same index when it is
 * tapped. Positions are set first, then scales, and addToStage builds the clips from them through
 * presentExercise. A tap goes to buttonPressed, which silences what is playing, starts the new
 * sound and leaves a callback to put the button back to its idle frame. Clips and callbacks hold
 * the exercise weakly, so they do not keep it alive.
 */
#include "exercises/AudioButtonExercise.hpp"

#include <exception>

#include "base/Guard.hpp"
#include "declarations/PresentationExerciseAssets.hpp"
#include "engine/core/Trace.hpp"
#include "exercises/PresentationItems.hpp"

namespace ebook {

namespace {
constexpr const char* kTapKey = "audioButton";
constexpr const char* kTrace = "Audio Button Exercise, ";
}  // namespace

AudioButtonExercise::AudioButtonExercise(nlohmann::json notificationList, std::string notificationText)
    : ExerciseBase("exercises.AudioButtonExercise", std::move(notificationList), std::move(notificationText)) {
  // The prefix and the shared folder are set up before loadAssets starts the loading.
  _filesPrefix = FILES_PREFIX;
  assets->enqueueFolder(ExerciseBaseServices::shell().applicationDirectory() + "/" + SHARED_FOLDER);
  loadAssets();
}

// Starts the list afresh with every scale at 1, so scales set earlier are lost.
void AudioButtonExercise::setAudioButtonsXY(const std::vector<std::array<double, 2>>& positions) {
  _buttons.clear();
  for (const auto& p : positions) _buttons.push_back({p[0], p[1], 1, nullptr});
}

void AudioButtonExercise::setAudioButtonsPercent(const std::vector<double>& scales) {
  if (scales.size() != _buttons.size())
    engine::trace(kTrace, scales.size(), " scales for ", _buttons.size(), " buttons: the extra ones are skipped.");
  // With three scales for two buttons the third is ignored; with one scale for two, the second
  // button keeps its own.
  for (std::size_t i = 0; i < scales.size() && i < _buttons.size(); ++i) _buttons[i].scale = scales[i];
}

void AudioButtonExercise::addToStage() {
  setParameters(*assets);
  addRubrik();
  // Index 0 puts the background beneath everything already added.
  if (auto bg = addBackground()) addChildAt(bg, 0);
  presentExercise();
}

void AudioButtonExercise::presentExercise() {
  initCustomTxts();
  auto frames = assets->getTextures(BUTTON_PREFIX);
  if (frames.empty()) engine::trace(kTrace, "no ", BUTTON_PREFIX, " frames: the buttons cannot be shown.");
  // The exercise owns the clips and the clips own their listeners, so a strong pointer here would
  // form a cycle. The object must be held by a shared_ptr, as create gives, or the lock finds
  // nothing.
  std::weak_ptr<engine::DisplayObject> weakMe = weak_from_this();
  for (std::size_t i = 0; i < _buttons.size(); ++i) {
    auto& b = _buttons[i];
    b.clip = PresentationItems::buttonClip(frames, b.x, b.y, b.scale, BUTTON_PREFIX + std::to_string(i));
    // The entry stays in the list without a clip, so later buttons keep the index that names their
    // sound.
    if (!b.clip) continue;
    PresentationItems::listenTaps(*b.clip, kTapKey, [weakMe, i] {
      if (auto me = std::static_pointer_cast<AudioButtonExercise>(weakMe.lock())) me->buttonPressed(i);
    });
    addChild(b.clip);
  }
  ExerciseBase::presentExercise();
}

void AudioButtonExercise::allIdle() {
  for (auto& b : _buttons) PresentationItems::showFrame(b.clip.get(), IDLE);
}

void AudioButtonExercise::buttonPressed(std::size_t index) {
  if (isUnloaded() || index >= _buttons.size()) return;
  engine::trace(kTrace, "Button ", index + 1, " pressed");
  ExerciseBaseServices::audioPlayer().stopAudio();
  stopSound();
  // Every button is reset here, without relying on the stopped sound's callback.
  allIdle();
  // Names count from 0 but traces from 1: the third button plays "ab_sound_2" and is traced as 3.
  const std::string soundName = SOUND_PREFIX + std::to_string(index);
  if (!assets || !assets->hasSound(soundName)) return;
  std::weak_ptr<engine::DisplayObject> weakMe = weak_from_this();
  auto channel = playSound(assets->getSound(soundName), [weakMe, index] {
    auto me = std::static_pointer_cast<AudioButtonExercise>(weakMe.lock());
    if (!me) return;
    engine::trace(kTrace, "sound ", index + 1, " played.");
    PresentationItems::showFrame(me->_buttons[index].clip.get(), IDLE);
  });
  // Without a channel nothing will call back, so the button stays idle.
  if (channel) PresentationItems::showFrame(_buttons[index].clip.get(), PLAYING);
}

void AudioButtonExercise::resetAudioButtons() {
  if (isUnloaded()) return;
  stopSound();
  allIdle();
}

void AudioButtonExercise::unload() {
  if (isUnloaded()) return;
  // Errors while the clips are released go to the handler, which traces them, and the base class
  // unloads afterwards.
  guarded("AudioButtonExercise unload", [&] {
    for (auto& b : _buttons) {
      if (!b.clip) continue;
      b.clip->removeEventListeners();
      b.clip->removeFromParent(true);
      b.clip.reset();
    }
  }, [&](const std::exception* e) {
    if (e) engine::trace(name(), ", unload error. ", e->what());
    else engine::trace(name(), ", unload error.");
  });
  ExerciseBase::unload();
}

void AudioButtonExercise::declareAssets(AssetDeclarations& out) const {
  ExerciseBase::declareAssets(out);
  // Needs the positions to be set already, as it declares one sound per button. The names match
  // those buttonPressed looks up, and the spoken number is one higher: "ab_sound_0" says the word
  // for 1.
  for (std::size_t i = 0; i < _buttons.size(); ++i)
    files::declareTapSound(out, objectFolder(), SOUND_PREFIX + std::to_string(i), files::numberWord(static_cast<int>(i) + 1));
}

}  // namespace ebook
