/*
 * Shows audio buttons, balloons and hidden texts, and turns a button press into a chain of timed
 * steps. The setters only fill lists, and presentExercise() later builds the display objects into
 * those same entries, so an index means the same item throughout. A press goes through
 * buttonPressed(), which may glide a balloon first, and then playLine(), which is called again
 * from the end of each sound. The press number in _press ties the callbacks to the press that
 * started them. Positions and texts have to be set before the scales and sizes that refer to them.
 */
#include "exercises/AudioTextBalloonExercise.hpp"

#include <cmath>
#include <exception>

#include "base/Guard.hpp"
#include "declarations/PresentationExerciseAssets.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/Trace.hpp"
#include "exercises/PresentationItems.hpp"

namespace ebook {

namespace {
constexpr const char* kTapKey = "balloonButton";
constexpr const char* kTrace = "Audio Text Balloon Exercise, ";

// Entries beyond the items a list describes are skipped, with a trace.
void traceCount(const char* what, std::size_t given, const char* items, std::size_t count) {
  if (given != count)
    engine::trace(kTrace, given, " ", what, " for ", count, " ", items, ": the extra ones are skipped.");
}
}  // namespace

AudioTextBalloonExercise::AudioTextBalloonExercise(std::string, nlohmann::json notificationList,
                                                   std::string notificationText)
    : ExerciseBase("exercises.AudioTextBalloonExercise", std::move(notificationList), std::move(notificationText)) {
  _filesPrefix = FILES_PREFIX;
  _format.font = "Arial";
  _format.size = 20;
  _format.color = 0x0000FF;
  loadAssets();
}

// Starts the buttons afresh at scale 1, so the scales have to follow the positions: given earlier,
// they would find an empty or old list. The clip stays null until presentExercise() makes it.
void AudioTextBalloonExercise::setAudioButtonsXY(const std::vector<std::array<double, 2>>& positions) {
  _buttons.clear();
  for (const auto& p : positions) _buttons.push_back({p[0], p[1], 1, nullptr});
}

void AudioTextBalloonExercise::setAudioButtonsPercent(const std::vector<double>& scales) {
  traceCount("scales", scales.size(), "buttons", _buttons.size());
  for (std::size_t i = 0; i < scales.size() && i < _buttons.size(); ++i) _buttons[i].scale = scales[i];
}

void AudioTextBalloonExercise::setBalloonsXY(const std::vector<std::array<double, 2>>& positions) {
  _balloons.clear();
  for (const auto& p : positions) _balloons.push_back({p[0], p[1], 1, nullptr});
}

void AudioTextBalloonExercise::setBalloonsPercent(const std::vector<double>& scales) {
  traceCount("scales", scales.size(), "balloons", _balloons.size());
  for (std::size_t i = 0; i < scales.size() && i < _balloons.size(); ++i) _balloons[i].scale = scales[i];
}

void AudioTextBalloonExercise::setTextsFormat(const std::string& fontName, double fontSize, std::uint32_t fontColor,
                                              bool bold, const std::string& hAlign) {
  _format.font = fontName;
  _format.size = fontSize;
  _format.color = fontColor;
  _format.bold = bold;
  _format.hAlign = engine::parseHAlign(hAlign);
  _format.vAlign = engine::VAlign::Center;
  _formatSet = true;
}

void AudioTextBalloonExercise::setTexts(const std::vector<std::string>& strings) {
  _texts.clear();
  for (const auto& s : strings) {
    // Each text starts with no size and no field; setTextsXY() and setTextsDimensions() fill in
    // the rest by index, so they come after this call.
    Text t;
    t.text = s;
    _texts.push_back(std::move(t));
  }
}

void AudioTextBalloonExercise::setTextsXY(const std::vector<std::array<double, 2>>& positions) {
  traceCount("positions", positions.size(), "texts", _texts.size());
  for (std::size_t i = 0; i < positions.size() && i < _texts.size(); ++i) {
    _texts[i].x = positions[i][0];
    _texts[i].y = positions[i][1];
  }
}

void AudioTextBalloonExercise::setTextsDimensions(const std::vector<std::array<double, 2>>& sizes) {
  traceCount("sizes", sizes.size(), "texts", _texts.size());
  for (std::size_t i = 0; i < sizes.size() && i < _texts.size(); ++i) {
    _texts[i].width = sizes[i][0];
    _texts[i].height = sizes[i][1];
  }
}

// Stored unchecked: the numbers are compared with _texts when they are used, in playLine() and
// declareAssets(), so the turns may be set before the texts.
void AudioTextBalloonExercise::setTextsTurn(const std::vector<std::vector<int>>& turns) { _turns = turns; }

void AudioTextBalloonExercise::setBalloonsMovement(const std::vector<Movement>& movements) { _movements = movements; }

void AudioTextBalloonExercise::addToStage() {
  setParameters(*assets);
  addRubrik();
  addBackground();  // above the rubric
  presentExercise();
}

void AudioTextBalloonExercise::presentExercise() {
  initCustomTxts();
  if (!_formatSet) engine::trace(kTrace, "no texts format given: the texts take the default one.");
  for (std::size_t b = 0; b < _balloons.size(); ++b) {
    auto& balloon = _balloons[b];
    const std::string name = BALLOON_PREFIX + std::to_string(b);
    // A skipped balloon keeps its entry with a null picture, so the numbers in the movements still
    // point at the right balloons; a press that names it starts its lines without a glide.
    if (!assets->hasTexture(name)) {
      engine::trace(kTrace, name, " not found: the balloon is skipped.");
      continue;
    }
    balloon.picture = engine::Image::create(assets->getTexture(name));
    balloon.picture->setName(name);
    balloon.picture->setPosition(balloon.x, balloon.y);
    balloon.picture->setWidth(balloon.picture->width() * balloon.scale);
    balloon.picture->setHeight(balloon.picture->height() * balloon.scale);
    balloon.picture->setTouchable(false);
    addChild(balloon.picture);
  }
  auto frames = assets->getTextures(BUTTON_PREFIX);
  if (frames.empty()) engine::trace(kTrace, "no ", BUTTON_PREFIX, " frames: the buttons cannot be shown.");
  // The listeners hold a weak pointer because the exercise owns the clips that hold them; a strong
  // one would form a cycle and keep the exercise alive.
  std::weak_ptr<engine::DisplayObject> weakMe = weak_from_this();
  for (std::size_t i = 0; i < _buttons.size(); ++i) {
    auto& b = _buttons[i];
    b.clip = PresentationItems::buttonClip(frames, b.x, b.y, b.scale, BUTTON_PREFIX + std::to_string(i));
    if (!b.clip) continue;
    PresentationItems::listenTaps(*b.clip, kTapKey, [weakMe, i] {
      if (auto me = std::static_pointer_cast<AudioTextBalloonExercise>(weakMe.lock())) me->buttonPressed(i);
    });
    addChild(b.clip);
  }
  // Fields go in after the balloons and buttons, so they lie above them; being untouchable, they
  // leave the taps to the buttons.
  for (std::size_t t = 0; t < _texts.size(); ++t) {
    auto& text = _texts[t];
    text.field = engine::TextField::create(text.width, text.height, text.text, _format);
    text.field->setAutoScale(true);
    text.field->setPosition(text.x, text.y);
    text.field->setName("atb_text_" + std::to_string(t));
    text.field->setTouchable(false);
    text.field->setVisible(false);
    addChild(text.field);
    if (showTextFieldBorder)
      for (auto& q : PresentationItems::border(text.x, text.y, text.width, text.height)) addChild(q);
  }
  if (helpOn.on)
    for (int n : helpOn.texts) {
      if (n < 1 || static_cast<std::size_t>(n) > _texts.size()) {
        engine::trace(kTrace, "help names text ", n, " of ", _texts.size(), ": skipped.");
        continue;
      }
      // Raised above the other texts; hidden until played.
      if (auto& field = _texts[static_cast<std::size_t>(n - 1)].field) addChild(field);
    }
  ExerciseBase::presentExercise();
}

void AudioTextBalloonExercise::allIdle() {
  for (auto& b : _buttons) PresentationItems::showFrame(b.clip.get(), IDLE);
}

void AudioTextBalloonExercise::buttonPressed(std::size_t index) {
  if (isUnloaded() || index >= _buttons.size()) return;
  engine::trace(kTrace, "Button ", index + 1, " pressed");
  for (auto& t : _texts)
    if (t.field) t.field->setVisible(false);
  allIdle();
  stopSound();
  _playingText = -1;
  PresentationItems::showFrame(_buttons[index].clip.get(), PLAYING);
  // Numbers this press so that callbacks can tell whether they are still wanted. If press 1 is
  // gliding when press 2 arrives, _press becomes 2, and the first glide's callback, which holds 1,
  // returns without playing its lines.
  const unsigned press = ++_press;
  if (uniqueBalloon) {
    playLine(index, 0, press);
    return;
  }
  Balloon* balloon = nullptr;
  if (index >= _movements.size()) {
    engine::trace(kTrace, "button ", index + 1, " has no balloon movement: its lines start at once.");
  } else {
    const Movement& m = _movements[index];
    // The order of the tests matters: the number is checked against both ends before it is used as
    // an index, and a balloon in range can still have no picture.
    if (m.balloon < 1 || static_cast<std::size_t>(m.balloon) > _balloons.size() ||
        !_balloons[static_cast<std::size_t>(m.balloon - 1)].picture)
      engine::trace(kTrace, "button ", index + 1, " moves balloon ", m.balloon, " of ", _balloons.size(),
                    ": skipped, its lines start at once.");
    else
      balloon = &_balloons[static_cast<std::size_t>(m.balloon - 1)];
  }
  if (!balloon) {
    playLine(index, 0, press);
    return;
  }
  // A glide of the same balloon from an earlier press gives way to this one.
  if (engine::Runtime* rt = engine::Runtime::current()) rt->juggler().removeTweens(balloon->picture.get());
  const Movement& m = _movements[index];
  _gliding = true;
  std::weak_ptr<engine::DisplayObject> weakMe = weak_from_this();
  // The target is cut to whole pixels towards zero: 120.9 becomes 120 and -3.7 becomes -3. The
  // lines wait for the end of the glide.
  tween(balloon->picture, GLIDE_SECONDS,
        {{engine::Tween::Prop::X, std::trunc(m.to[0])}, {engine::Tween::Prop::Y, std::trunc(m.to[1])}}, "linear", 0,
        [weakMe, index, press] {
          auto me = std::static_pointer_cast<AudioTextBalloonExercise>(weakMe.lock());
          if (!me || me->_press != press) return;
          me->_gliding = false;
          me->playLine(index, 0, press);
        });
}

// Plays one line of the button's turn and lets the end of its sound ask for the next. With three
// texts and the turn {2, 9, 1}, step 0 shows _texts[1] and plays its sound, step 1 is skipped
// because there is no text 9, step 2 shows _texts[0], and step 3 is past the end and puts the
// button back to idle.
void AudioTextBalloonExercise::playLine(std::size_t button, std::size_t step, unsigned press) {
  if (isUnloaded() || press != _press) return;
  // Gives the reference something lasting to bind to when the button has no turn; such a press
  // goes straight to the end of the sequence.
  static const std::vector<int> kNone;
  const std::vector<int>& turn = button < _turns.size() ? _turns[button] : kNone;
  while (step < turn.size() && (turn[step] < 1 || static_cast<std::size_t>(turn[step]) > _texts.size())) {
    engine::trace(kTrace, "button ", button + 1, " names text ", turn[step], " of ", _texts.size(), ": skipped.");
    ++step;
  }
  if (step >= turn.size()) {
    _playingText = -1;
    if (button < _buttons.size()) PresentationItems::showFrame(_buttons[button].clip.get(), IDLE);
    engine::trace("All sounds played");
    return;
  }
  const int t = turn[step] - 1;
  stopSound();
  if (auto& field = _texts[static_cast<std::size_t>(t)].field) field->setVisible(true);
  engine::trace(kTrace, "playing sound ", t, ".");
  const std::string soundName = SOUND_PREFIX + std::to_string(t);
  // Cleared before the checks, so it stays -1 when the sound is missing or does not start; by then
  // the text is already visible.
  _playingText = -1;
  // A missing line ends the sequence there; the button stays on its playing frame.
  if (!assets || !assets->hasSound(soundName)) return;
  std::weak_ptr<engine::DisplayObject> weakMe = weak_from_this();
  if (playSound(assets->getSound(soundName), [weakMe, button, step, press, t] {
        auto me = std::static_pointer_cast<AudioTextBalloonExercise>(weakMe.lock());
        if (!me) return;
        engine::trace(kTrace, "sound ", t, " played.");
        // Passing the same press number on lets a newer press end this chain at the check on top
        // of playLine().
        me->playLine(button, step + 1, press);
      }))
    _playingText = t;
}

// Ends the current line and idles the buttons but leaves the shown texts visible. _press is not
// raised, so a glide under way still passes its check and starts its lines on landing.
void AudioTextBalloonExercise::resetAudioButtons() {
  if (isUnloaded()) return;
  // The stopped line never completes, so the sequence ends here; a glide runs on.
  stopSound();
  _playingText = -1;
  allIdle();
}

void AudioTextBalloonExercise::unload() {
  if (isUnloaded()) return;
  guarded("AudioTextBalloonExercise unload", [&] {
    for (auto& b : _buttons) {
      if (!b.clip) continue;
      b.clip->removeEventListeners();
      b.clip->removeFromParent(true);
      b.clip.reset();
    }
    for (auto& t : _texts) {
      if (t.field) t.field->removeFromParent(true);
      t.field.reset();
    }
    // Tweens are looked up by the picture's raw pointer, so they are removed while the pictures
    // are still held.
    if (engine::Runtime* rt = engine::Runtime::current())
      for (auto& b : _balloons)
        if (b.picture) rt->juggler().removeTweens(b.picture.get());
    for (auto& b : _balloons) {
      if (b.picture) b.picture->removeFromParent(true);
      b.picture.reset();
    }
    _gliding = false;
  }, [&](const std::exception* e) {
    if (e) engine::trace(name(), ", unload error. ", e->what());
    else engine::trace(name(), ", unload error.");
  });
  ExerciseBase::unload();
}

void AudioTextBalloonExercise::declareAssets(AssetDeclarations& out) const {
  ExerciseBase::declareAssets(out);
  std::vector<files::BalloonArt> balloons;
  for (std::size_t b = 0; b < _balloons.size(); ++b) {
    // Big enough to hold the texts of the turns that bring it to its place.
    files::BalloonArt art;
    art.scale = _balloons[b].scale;
    for (std::size_t i = 0; i < _movements.size() && i < _turns.size(); ++i) {
      if (_movements[i].balloon != static_cast<int>(b) + 1) continue;
      for (int n : _turns[i]) {
        if (n < 1 || static_cast<std::size_t>(n) > _texts.size()) continue;
        const Text& t = _texts[static_cast<std::size_t>(n - 1)];
        // Measures from the balloon's target to the text's far corner: a text at x 300 and 120
        // wide, with the balloon going to x 250, passes 170 as the horizontal reach.
        art.reach(t.x + t.width - _movements[i].to[0], t.y + t.height - _movements[i].to[1]);
      }
    }
    balloons.push_back(art);
  }
  files::declareBalloonAtlas(out, objectFolder(), balloons);
  for (std::size_t t = 0; t < _texts.size(); ++t)
    files::declareTapSound(out, objectFolder(), SOUND_PREFIX + std::to_string(t), _texts[t].text);
}

}  // namespace ebook
