/*
 * Lets the page audio light the texts in time, and between playbacks lets each click area play a
 * sound of its own and light its linked texts. The setters fill _areas, and presentExercise()
 * gives them pictures and starts highlightTxt() as a frame handler. _tappable is the switch
 * between the two modes: highlightTxt() turns it off while the page audio runs and on again
 * afterwards, and areaTouched() works only while it is on. Areas are found by index, which also
 * forms the name of their sound, so positions come first and sizes and links follow.
 */
#include "exercises/AudioTextExercise.hpp"

#include <exception>

#include "base/Guard.hpp"
#include "declarations/PresentationExerciseAssets.hpp"
#include "engine/core/Trace.hpp"
#include "exercises/PresentationItems.hpp"

namespace ebook {

namespace {
constexpr const char* kTapKey = "audioTextArea";
constexpr const char* kTrace = "Audio Text Exercise, ";
}  // namespace

AudioTextExercise::AudioTextExercise(nlohmann::json notificationList, std::string notificationText)
    : KaraokeTextsExercise("exercises.AudioTextExercise", std::move(notificationList), std::move(notificationText), false) {
  _filesPrefix = FILES_PREFIX;
  assets->enqueueFolder(ExerciseBaseServices::shell().applicationDirectory() + "/" + SHARED_FOLDER);
  loadAssets();
}

void AudioTextExercise::setClickAreasXY(const std::vector<std::array<double, 2>>& positions) {
  // Old sizes and links go with the old areas.
  _areas.clear();
  for (const auto& p : positions) {
    Area a;
    a.x = p[0];
    a.y = p[1];
    _areas.push_back(std::move(a));
  }
}

void AudioTextExercise::setClickAreasDimensions(const std::vector<std::array<double, 2>>& sizes) {
  if (sizes.size() != _areas.size())
    engine::trace(kTrace, sizes.size(), " sizes for ", _areas.size(), " click areas: the extra ones are skipped.");
  for (std::size_t i = 0; i < sizes.size() && i < _areas.size(); ++i) {
    _areas[i].width = sizes[i][0];
    _areas[i].height = sizes[i][1];
  }
}

void AudioTextExercise::connectClickAreasWithTexts(const std::vector<std::vector<int>>& links) {
  if (links.size() != _areas.size())
    engine::trace(kTrace, links.size(), " link lists for ", _areas.size(), " click areas: the extra ones are skipped.");
  for (std::size_t i = 0; i < links.size() && i < _areas.size(); ++i) _areas[i].links = links[i];
}

// Turns the 1-based links into indexes and drops those outside the texts: with three texts, {1, 4,
// 3} gives 0 and 2. An unknown area gives an empty list.
std::vector<std::size_t> AudioTextExercise::linkedTexts(std::size_t area) const {
  std::vector<std::size_t> out;
  if (area >= _areas.size()) return out;
  for (int n : _areas[area].links)
    if (n >= 1 && static_cast<std::size_t>(n) <= _texts.size()) out.push_back(static_cast<std::size_t>(n - 1));
  return out;
}

void AudioTextExercise::addToStage() {
  setParameters(*assets);
  if (auto bg = addBackground()) addChildAt(bg, 0);
  addRubrik();
  presentExercise();
}

void AudioTextExercise::presentExercise() {
  initCustomTxts();
  _texts.traceExtraWindows("Audio Text Exercise");
  for (std::size_t i = 0; i < _texts.size(); ++i)
    for (auto& o : textDisplay(i)) {
      o->setTouchable(false);
      addChild(o);
    }
  // All areas stretch this one texture; the index added to AREA_PREFIX below only names the
  // pictures.
  engine::TexturePtr picture = assets->hasTexture(CLICK_TEXTURE) ? assets->getTexture(CLICK_TEXTURE) : nullptr;
  if (!picture) engine::trace(kTrace, CLICK_TEXTURE, " not found: the click areas cannot be shown.");
  for (std::size_t j = 0; j < _areas.size(); ++j) {
    auto& a = _areas[j];
    for (int n : a.links)
      if (n < 1 || static_cast<std::size_t>(n) > _texts.size())
        engine::trace(kTrace, "click area ", j + 1, " names text ", n, " of ", _texts.size(), ": skipped.");
    if (!picture) continue;
    a.picture = engine::Image::create(picture);
    a.picture->setName(AREA_PREFIX + std::to_string(j));
    a.picture->setPosition(a.x, a.y);
    a.picture->setWidth(a.width);
    a.picture->setHeight(a.height);
    // Alpha 0 hides the area while it can still be tapped.
    a.picture->setAlpha(helpOn ? 1 : 0);
    addChild(a.picture);
  }
  // Comes after the loop, as setTappable() passes over areas that have no picture yet.
  setTappable(true);
  takePlayer();
  _presented = true;
  addFrameHandler([this](double) { highlightTxt(); });
  ExerciseBase::presentExercise();
}

void AudioTextExercise::setTappable(bool on) {
  _tappable = on;
  std::weak_ptr<engine::DisplayObject> weakMe = weak_from_this();
  for (std::size_t j = 0; j < _areas.size(); ++j) {
    const auto& picture = _areas[j].picture;
    if (!picture) continue;
    if (on)
      PresentationItems::listenTaps(*picture, kTapKey, [weakMe, j] {
        if (auto me = std::static_pointer_cast<AudioTextExercise>(weakMe.lock())) me->areaTouched(j);
      });
    else
      PresentationItems::stopTaps(*picture, kTapKey);
  }
}

// Called per frame, but the listeners change only when the mode does. With no page audio and
// _tappable already on, neither branch runs, so texts lit by a tapped area are left as they are.
void AudioTextExercise::highlightTxt() {
  if (isUnloaded() || !_presented) return;
  if (audioActive()) {
    if (_tappable) setTappable(false);
    _texts.follow(audioPosition());
  } else if (!_tappable) {
    setTappable(true);
    _texts.restoreAll();
  }
}

void AudioTextExercise::areaTouched(std::size_t index) {
  if (isUnloaded() || !_tappable || index >= _areas.size()) return;
  engine::trace(kTrace, "Button ", index + 1, " pressed");
  stopSound();
  _playing.reset();
  // The sound just stopped does not reach its end handler, which would have restored its texts, so
  // they are all restored here.
  _texts.restoreAll();
  const std::string soundName = SOUND_PREFIX + std::to_string(index);
  if (!assets || !assets->hasSound(soundName)) return;  // nothing plays, nothing lit
  std::weak_ptr<engine::DisplayObject> weakMe = weak_from_this();
  auto channel = playSound(assets->getSound(soundName), [weakMe, index] {
    auto me = std::static_pointer_cast<AudioTextExercise>(weakMe.lock());
    if (!me) return;
    engine::trace(kTrace, "sound ", index + 1, " played.");
    for (std::size_t t : me->linkedTexts(index)) me->_texts.restore(t);
    me->_playing.reset();
  });
  // The texts are lit only once a sound has really started; otherwise no end handler would come to
  // restore them.
  if (!channel) return;
  _playing = index;
  for (std::size_t t : linkedTexts(index)) _texts.light(t);
}

void AudioTextExercise::resetAudioButtons() {
  if (isUnloaded()) return;
  stopSound();
  _playing.reset();
  _texts.restoreAll();
}

void AudioTextExercise::unload() {
  if (isUnloaded()) return;
  guarded("AudioTextExercise unload", [&] {
    stopPageAudio();
    for (auto& a : _areas) {
      if (!a.picture) continue;
      a.picture->removeEventListeners();
      a.picture->removeFromParent(true);
      a.picture.reset();
    }
    _texts.release();
  }, [&](const std::exception* e) {
    if (e) engine::trace(name(), ", unload error. ", e->what());
    else engine::trace(name(), ", unload error.");
  });
  ExerciseBase::unload();
}

void AudioTextExercise::declareAssets(AssetDeclarations& out) const {
  KaraokeTextsExercise::declareAssets(out);
  for (std::size_t j = 0; j < _areas.size(); ++j) {
    std::string words;
    // Joins the linked texts with single spaces: links to "red" and "fox" give "red fox", and an
    // area without valid links declares its sound with no words.
    for (std::size_t t : linkedTexts(j)) words += (words.empty() ? "" : " ") + _texts.spec(t).text;
    files::declareTapSound(out, objectFolder(), SOUND_PREFIX + std::to_string(j), words);
  }
}

}  // namespace ebook
