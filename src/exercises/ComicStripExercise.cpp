/*
 * Shows a comic strip page by page and lights its texts, either in step with the audio player or
 * when a tap area is touched. The setters fill records, presentExercise makes display objects from
 * them, and presentPart puts one page's share on the stage after takeOffPage has cleared the
 * previous one. On each frame highlight follows the player, turns pages and switches the tap
 * areas, with _tapSound and _areasTappable keeping the player's audio and the tap sounds apart.
 * Numbers in the page table count from 1, while the vectors and the numbered texture and sound
 * names count from 0.
 */
#include "exercises/ComicStripExercise.hpp"

#include <algorithm>
#include <exception>

#include "base/Guard.hpp"
#include "declarations/PresentationExerciseAssets.hpp"
#include "engine/core/Trace.hpp"
#include "exercises/PresentationItems.hpp"

namespace ebook {

namespace {
constexpr const char* kAreaKey = "comicStripArea";
constexpr const char* kHideKey = "comicStripHide";
constexpr const char* kTrace = "Comic Strip Exercise, ";
constexpr const char* kStopped = "isStopped";
constexpr const char* kPlaying = "isPlaying";
constexpr const char* kPaused = "isPaused";
constexpr int kNormalFrame = 0;
constexpr int kHelpFrame = 1;
constexpr int kShownFrame = 0;
constexpr int kHiddenFrame = 1;

using Button = ExerciseNaviBar::Button;

void traceCount(const char* what, std::size_t given, const char* items, std::size_t count) {
  if (given != count) engine::trace(kTrace, given, " ", what, " for ", count, " ", items, ": the extra ones are skipped.");
}

// With 3 items, 1 to 3 pass while 0 and 4 fail. The lower bound is tested first, so a negative
// number never reaches the unsigned cast, where it would turn huge.
bool inRange(int n, std::size_t count) { return n >= 1 && static_cast<std::size_t>(n) <= count; }
}  // namespace

ComicStripExercise::ComicStripExercise(std::string, nlohmann::json notificationList, std::string notificationText)
    : ExerciseBase("exercises.ComicStripExercise", std::move(notificationList), std::move(notificationText)) {
  engine::trace(kTrace, "Created");
  _filesPrefix = FILES_PREFIX;
  // Colour 0 is the highlight until setTextsFormats gives another.
  _texts.setHighlight(0);
  // The progress of the two folders shows until the build.
  _loader = Loader::create({});
  addChild(_loader);
  assets->enqueueFolder(ExerciseBaseServices::shell().applicationDirectory() + "/" + SHARED_FOLDER);
  loadAssets();
}

void ComicStripExercise::loadProgress(double ratio) {
  if (!_loader) return;
  // The local copy keeps the loader alive for the last setPercent after the member is reset. Calls
  // after ratio 1 find no member and return.
  auto loader = _loader;
  if (ratio >= 1) _loader.reset();
  loader->setPercent(ratio);  // at 1 it takes itself away
}

// Starts the list anew with scale 1 for each entry, so it has to come before setBGImagesPercent,
// which only changes entries that exist.
void ComicStripExercise::setBGImagesXY(const std::vector<std::array<double, 2>>& positions) {
  _backgrounds.clear();
  for (const auto& p : positions) _backgrounds.push_back({{p[0], p[1], 1}, nullptr});
}

void ComicStripExercise::setBGImagesPercent(const std::vector<double>& scales) {
  traceCount("scales", scales.size(), "backgrounds", _backgrounds.size());
  // Stops at the shorter list: 3 scales for 2 backgrounds drop the third, and 1 scale for 2
  // backgrounds leaves the second at 1.
  for (std::size_t i = 0; i < scales.size() && i < _backgrounds.size(); ++i) _backgrounds[i].at.scale = scales[i];
}

// Each call adds one text, and the order of calls matters: the text's index also selects its tap
// area, hide picture and tap sound.
void ComicStripExercise::setKaraokeTexts(const std::string& text, double x, double y, double width, double height,
                                         const std::string& font, double fontSize, std::uint32_t color, bool bold,
                                         const std::string& hAlign, const std::string& vAlign) {
  _texts.add({text, x, y, width, height, font, fontSize, color, bold, hAlign, vAlign});
}

// Only colorAfter has an effect; the other arguments are accepted and ignored, as each text brings
// its own font and colour.
void ComicStripExercise::setTextsFormats(double, const std::string&, std::uint32_t, bool, bool, std::uint32_t colorAfter,
                                         bool, bool) {
  _texts.setHighlight(colorAfter);
}

// Replaces all areas, so sizes set earlier are lost; call setTextAreasDimensions afterwards.
void ComicStripExercise::setTextAreasXY(const std::vector<std::array<double, 2>>& positions) {
  _areas.clear();
  for (const auto& p : positions) {
    Area a;
    a.x = p[0];
    a.y = p[1];
    _areas.push_back(std::move(a));
  }
}

void ComicStripExercise::setTextAreasDimensions(const std::vector<std::array<double, 2>>& sizes) {
  traceCount("sizes", sizes.size(), "tap areas", _areas.size());
  for (std::size_t i = 0; i < sizes.size() && i < _areas.size(); ++i) {
    _areas[i].width = sizes[i][0];
    _areas[i].height = sizes[i][1];
  }
}

void ComicStripExercise::setHideImagesXY(const std::vector<std::array<double, 2>>& positions) {
  _hides.clear();
  for (const auto& p : positions) _hides.push_back({{p[0], p[1], 1}, nullptr});
}

void ComicStripExercise::setHideImagesPercent(const std::vector<double>& scales) {
  traceCount("scales", scales.size(), "hide pictures", _hides.size());
  for (std::size_t i = 0; i < scales.size() && i < _hides.size(); ++i) _hides[i].at.scale = scales[i];
}

void ComicStripExercise::setHideTextButton(double x, double y, double scale) { _hideButton = {true, {x, y, scale}, nullptr}; }

std::string ComicStripExercise::playerState() const { return ExerciseBaseServices::audioPlayer().state(); }

// A paused player counts as active, so pausing neither gives the tap areas back nor clears the
// highlight. Any other state is inactive.
bool ComicStripExercise::audioActive() {
  const std::string state = ExerciseBaseServices::audioPlayer().state();
  return state == kPlaying || state == kPaused;
}

void ComicStripExercise::addToStage() {
  // The base's rubric and background settings are not used: the pages bring their own.
  setParameters(*assets);
  presentExercise();
}

// Builds the parts of all pages once and leaves them off the stage, apart from the hide-texts
// button; presentPart then adds what a page names. Missing art is traced and leaves a null entry,
// which later steps skip.
void ComicStripExercise::presentExercise() {
  for (std::size_t i = 0; i < _backgrounds.size(); ++i) {
    auto& b = _backgrounds[i];
    const std::string name = BACKGROUND_PREFIX + std::to_string(i);
    if (!assets->hasTexture(name)) {
      engine::trace(kTrace, name, " not found: page background ", i + 1, " is skipped.");
      // The entry keeps its place without a picture, so the numbers of the backgrounds after it do
      // not shift.
      continue;
    }
    b.picture = engine::Image::create(assets->getTexture(name));
    b.picture->setName(name);
    b.picture->setSmoothing(true);
    b.picture->setPosition(b.at.x, b.at.y);
    b.picture->setWidth(b.picture->width() * b.at.scale);
    b.picture->setHeight(b.picture->height() * b.at.scale);
    b.picture->setTouchable(false);
  }
  // The custom texts stand each on its own, page by page, where the page queued them.
  for (auto& field : customTxts)
    if (field) field->setTouchable(false);

  _texts.traceExtraWindows("Comic Strip Exercise");
  traceCount("tap areas", _areas.size(), "texts", _texts.size());
  traceCount("hide pictures", _hides.size(), "texts", _texts.size());
  // Every text gets a list, empty when no borders are drawn, because presentPart and takeOffPage
  // index _borders by text number.
  _borders.assign(_texts.size(), {});
  for (std::size_t t = 0; t < _texts.size(); ++t) {
    if (auto& f = _texts.field(t)) f->setTouchable(false);
    if (showTextFieldBorder) {
      const auto& s = _texts.spec(t);
      _borders[t] = PresentationItems::border(s.x, s.y, s.width, s.height);
    }
  }

  std::weak_ptr<engine::DisplayObject> weakMe = weak_from_this();
  auto areaFrames = assets->getTextures(AREA_PREFIX);
  if (areaFrames.empty()) engine::trace(kTrace, "no ", AREA_PREFIX, " frames: the tap areas cannot be shown.");
  for (std::size_t i = 0; i < _areas.size(); ++i) {
    auto& a = _areas[i];
    a.clip = PresentationItems::buttonClip(areaFrames, a.x, a.y, 1, "hide_area_" + std::to_string(i));
    if (!a.clip) continue;
    // The clip is made at scale 1 and then stretched to the area's own size, so the frames'
    // natural size does not matter.
    a.clip->setWidth(a.width);
    a.clip->setHeight(a.height);
  }
  engine::TexturePtr hideTexture = assets->hasTexture(HIDE_PICTURE) ? assets->getTexture(HIDE_PICTURE) : nullptr;
  if (!hideTexture) engine::trace(kTrace, HIDE_PICTURE, " not found: the hide pictures cannot be shown.");
  for (std::size_t i = 0; i < _hides.size() && hideTexture; ++i) {
    auto& h = _hides[i];
    h.picture = engine::Image::create(hideTexture);
    h.picture->setName(std::string(HIDE_PICTURE) + "_" + std::to_string(i));
    h.picture->setPosition(h.at.x, h.at.y);
    h.picture->setWidth(h.picture->width() * h.at.scale);
    h.picture->setHeight(h.picture->height() * h.at.scale);
    h.picture->setTouchable(false);
  }
  if (!_hideButton.given) engine::trace(kTrace, "no hide-texts button given.");
  else {
    _hideButton.clip = PresentationItems::buttonClip(assets->getTextures(HIDE_BUTTON_PREFIX), _hideButton.at.x,
                                                     _hideButton.at.y, _hideButton.at.scale, "cs_hideBtn");
    if (!_hideButton.clip) engine::trace(kTrace, "no ", HIDE_BUTTON_PREFIX, " frames: the hide-texts button cannot be shown.");
    else {
      PresentationItems::listenTaps(*_hideButton.clip, kHideKey, [weakMe] {
        if (auto me = std::static_pointer_cast<ComicStripExercise>(weakMe.lock())) me->hideButtonTouched();
      });
      addChild(_hideButton.clip);
    }
  }

  // The handler captures this directly, so unload has to remove it. Until _presented is set,
  // highlight returns without doing anything.
  _frameHandler = addFrameHandler([this](double) { highlight(); });
  _tapSound = false;
  setAreasTappable(true);
  // Has to be set before presentPart, which otherwise changes the bar buttons and returns without
  // showing a page.
  _presented = true;
  if (_help.on && (_help.partNo < 1 || _help.partNo > pageCount()))
    engine::trace(kTrace, "help opens page ", _help.partNo, " of ", pageCount(), ": page 1 instead.");
  // Help may open a page of its own: with 5 pages, partNo 3 opens page 3, while 0 or 6 falls back
  // to page 1.
  presentPart(_help.on && _help.partNo >= 1 && _help.partNo <= pageCount() ? _help.partNo : 1);
  // Tells unload that the exercise got as far as being presented, so the player is to be stopped.
  _playerTaken = true;
  ExerciseBase::presentExercise();
  if (pageCount() > 1) {
    ExerciseBaseServices::naviBar().setButtonVisible(Button::PrevInternal, true);
    ExerciseBaseServices::naviBar().setButtonVisible(Button::NextInternal, true);
  }
}

// Removes texts, borders, areas and hide pictures without disposing them, since later pages use
// the same objects. The background stays, because the next page may keep it. Needs _borders to
// have one list per text.
void ComicStripExercise::takeOffPage() {
  for (auto& field : customTxts)
    if (field) field->removeFromParent();
  for (std::size_t t = 0; t < _texts.size(); ++t) {
    if (auto& f = _texts.field(t)) f->removeFromParent();
    for (auto& q : _borders[t]) q->removeFromParent();
  }
  for (auto& a : _areas)
    if (a.clip) a.clip->removeFromParent();
  for (auto& h : _hides)
    if (h.picture) h.picture->removeFromParent();
}

// Shows page num, counted from 1, by clearing the old page and adding the parts its table entry
// names. Entries that are out of range or have no object are traced and skipped. The same call
// serves to redraw the current page after a change of mode.
void ComicStripExercise::presentPart(int num) {
  if (isUnloaded()) return;
  ExerciseNaviBar& bar = ExerciseBaseServices::naviBar();
  // The bar is set before the range test; the first page disables the way back and the last page
  // the way on, so a single page disables both.
  bar.setButtonState(Button::NextInternal, num == pageCount() ? ButtonState::Disabled : ButtonState::Enabled);
  bar.setButtonState(Button::PrevInternal, num == 1 ? ButtonState::Disabled : ButtonState::Enabled);
  if (num < 1 || num > pageCount() || !_presented) return;
  engine::trace(kTrace, "Present Part : ", num);
  takeOffPage();
  static const Page kEmpty;
  if (static_cast<std::size_t>(num) > _pages.size())
    engine::trace(kTrace, "page ", num, " has no entry in the page table: it shows nothing.");
  const Page& page = static_cast<std::size_t>(num) <= _pages.size() ? _pages[static_cast<std::size_t>(num - 1)] : kEmpty;

  for (int b : page.backgrounds) {
    // 0 means no change: the background of the page shown before stays.
    if (b == 0) continue;
    if (!inRange(b, _backgrounds.size()) || !_backgrounds[static_cast<std::size_t>(b - 1)].picture) {
      engine::trace(kTrace, "page ", num, " names background ", b, ": skipped.");
      continue;
    }
    // Only one background is on the stage at a time, so when a page names several, each valid one
    // replaces the one before and the last remains.
    if (_shownBackground > 0)
      if (auto& shown = _backgrounds[static_cast<std::size_t>(_shownBackground - 1)].picture) shown->removeFromParent();
    addChild(_backgrounds[static_cast<std::size_t>(b - 1)].picture);
    _shownBackground = b;
    engine::trace(kTrace, "Active Background : ", b);
  }
  for (int n : page.texts) {
    if (!inRange(n, _texts.size())) {
      engine::trace(kTrace, "page ", num, " names text ", n, ": skipped.");
      continue;
    }
    const auto t = static_cast<std::size_t>(n - 1);
    // May be null; it tells whether this text has a picture to cover it. With the texts hidden
    // that picture stands in for the text and its border.
    engine::Image* hide = hidePicture(t);
    if (_textsHidden) {
      if (hide) addChild(_hides[t].picture);
    } else {
      addChild(_texts.field(t));
      for (auto& q : _borders[t]) addChild(q);
    }
    // Help adds the hide picture even while the text is shown, and puts the area on its help frame
    // so that both can be seen.
    if (_help.on && _help.hideTexts) {
      if (hide) addChild(_hides[t].picture);
      PresentationItems::showFrame(area(t), kHelpFrame);
    }
    // Added after the text and the hide picture, so the area lies above them.
    if (area(t)) addChild(_areas[t].clip);
  }
  for (int c : page.customTexts) {
    if (!inRange(c, customTxts.size()) || !customTxts[static_cast<std::size_t>(c - 1)]) {
      engine::trace(kTrace, "page ", num, " names custom text ", c, ": skipped.");
      continue;
    }
    addChild(customTxts[static_cast<std::size_t>(c - 1)]);
  }
  _current = num;
  // Added after the page's parts, because a background goes in without an index and could
  // otherwise cover the button.
  if (_hideButton.clip) addChild(_hideButton.clip);
}

// Works out the page to turn to without showing it. From page 2 of 3, direction 1 gives 3 and -1
// gives 1; from page 3, direction 1 gives -1, as does any direction other than 1 or -1.
int ComicStripExercise::changePart(int direction) {
  ExerciseNaviBar& bar = ExerciseBaseServices::naviBar();
  // Both buttons are enabled here for the turn; presentPart disables them again at the first and
  // last page.
  bar.setButtonState(Button::PrevInternal, ButtonState::Enabled);
  bar.setButtonState(Button::NextInternal, ButtonState::Enabled);
  // Only with the player stopped is a tap sound ended and the highlight cleared. While it plays or
  // is paused, the texts go on following its position.
  if (playerState() == kStopped) {
    stopSound();
    _tapSound = false;
    _tapText = -1;
    _texts.restoreAll();
  }
  setAreasTappable(true);
  if (direction == 1 && _current < pageCount()) return _current + 1;
  if (direction == -1 && _current > 1) return _current - 1;
  engine::trace(kTrace, "changePart Error!!!");
  return -1;
}

// Attaches or detaches the tap listeners of all areas that have a clip. Each listener keeps its
// index, which is also the text's and the sound's, and holds the exercise weakly so that it does
// not keep it alive.
void ComicStripExercise::setAreasTappable(bool on) {
  _areasTappable = on;
  std::weak_ptr<engine::DisplayObject> weakMe = weak_from_this();
  for (std::size_t i = 0; i < _areas.size(); ++i) {
    auto& clip = _areas[i].clip;
    if (!clip) continue;
    if (on)
      PresentationItems::listenTaps(*clip, kAreaKey, [weakMe, i] {
        if (auto me = std::static_pointer_cast<ComicStripExercise>(weakMe.lock())) me->areaTouched(i);
      });
    else
      PresentationItems::stopTaps(*clip, kAreaKey);
  }
}

// Runs on every frame, so each branch acts on a change of state: _areasTappable remembers whether
// the areas have already been switched.
void ComicStripExercise::highlight() {
  if (isUnloaded() || !_presented) return;
  if (audioActive()) {
    // The player has started without a tap sound in progress: the areas go off once, and the flag
    // keeps this from repeating on the next frame.
    if (!_tapSound && _areasTappable) {
      setAreasTappable(false);
      presentPart(_current);
    }
    const double position = ExerciseBaseServices::audioPlayer().audioPosition();
    // List p belongs to page p + 1, so a position inside a window of _pageTimes[2] opens page 3.
    // presentPart updates _current, which keeps the page from being rebuilt while it is already
    // shown.
    for (std::size_t p = 0; p < _pageTimes.size(); ++p)
      for (const auto& w : _pageTimes[p])
        if (KaraokeTextList::contains(w, position) && static_cast<int>(p) + 1 != _current) {
          if (static_cast<int>(p) + 1 > pageCount()) continue;  // a window list beyond the pages
          presentPart(static_cast<int>(p) + 1);
        }
    _texts.follow(position);
  } else if (!_tapSound && !_areasTappable) {
    // Reached once the player is inactive and no tap sound is pending. This is also what gives the
    // areas back after a tap sound, whose callback only clears _tapSound.
    setAreasTappable(true);
    _texts.restoreAll();
  }
}

void ComicStripExercise::areaTouched(std::size_t index) {
  if (isUnloaded() || !_areasTappable) return;
  engine::trace("Area ", index, " Clicked");
  _texts.light(index);
  // Marks the sound as a tap's own before the areas go off; otherwise the next highlight would
  // take them for switched off by the player and turn them on again.
  _tapSound = true;
  _tapText = static_cast<int>(index);
  setAreasTappable(false);
  const std::string soundName = SOUND_PREFIX + std::to_string(index);
  // A missing sound leaves the text lit and the areas off until a reset or a page turn.
  if (!assets || !assets->hasSound(soundName)) return;
  std::weak_ptr<engine::DisplayObject> weakMe = weak_from_this();
  // The sound may end after the exercise is gone, so the callback locks a weak reference and does
  // nothing when that fails.
  playSound(assets->getSound(soundName), [weakMe, index] {
    auto me = std::static_pointer_cast<ComicStripExercise>(weakMe.lock());
    if (!me) return;
    me->_texts.restore(index);
    me->_tapSound = false;
    me->_tapText = -1;
  });
}

void ComicStripExercise::hideButtonTouched() {
  if (isUnloaded() || !_hideButton.clip) return;
  engine::trace(kTrace, "Hide Clicked");
  // The button's frame holds the state: on frame 0 the texts are showing, so the tap hides them
  // and moves to frame 1; the next tap reverses it.
  _textsHidden = PresentationItems::frameOf(_hideButton.clip.get()) == kShownFrame;
  PresentationItems::showFrame(_hideButton.clip.get(), _textsHidden ? kHiddenFrame : kShownFrame);
  // Redraws the current page, since presentPart chooses between texts and hide pictures by
  // _textsHidden.
  presentPart(_current);
}

// Ends a tap sound and clears its highlight, also after a tap without a sound file, where no
// callback comes to reset _tapSound.
void ComicStripExercise::resetAudioButtons() {
  if (isUnloaded()) return;
  stopSound();
  _tapSound = false;
  _tapText = -1;
  setAreasTappable(true);
  _texts.restoreAll();
}

void ComicStripExercise::unload() {
  if (isUnloaded()) return;
  guarded("ComicStripExercise unload", [&] {
    stopSound();
    // Removed before the display objects are released, so no frame callback can work on them.
    if (_frameHandler) removeFrameHandler(_frameHandler);
    _frameHandler = 0;
    // An exercise dropped before it was presented leaves the player running.
    if (_playerTaken) ExerciseBaseServices::audioPlayer().stopAudio();
    if (_loader) _loader->unload();
    _loader.reset();
    for (auto& b : _backgrounds) {
      if (b.picture) b.picture->removeFromParent(true);
      b.picture.reset();
    }
    // All pages' objects are released here, including those not on the stage, since takeOffPage
    // only detaches them.
    for (auto& field : customTxts)
      if (field) field->removeFromParent(true);
    customTxts.clear();
    for (auto& list : _borders)
      for (auto& q : list) q->removeFromParent(true);
    _borders.clear();
    _texts.release();
    for (auto& a : _areas) {
      if (!a.clip) continue;
      // The listeners go before the clip is disposed and its reference dropped.
      a.clip->removeEventListeners();
      a.clip->removeFromParent(true);
      a.clip.reset();
    }
    for (auto& h : _hides) {
      if (h.picture) h.picture->removeFromParent(true);
      h.picture.reset();
    }
    if (_hideButton.clip) {
      _hideButton.clip->removeEventListeners();
      _hideButton.clip->removeFromParent(true);
      _hideButton.clip.reset();
    }
    ExerciseBaseServices::audioPlayer().hide();
    ExerciseNaviBar& bar = ExerciseBaseServices::naviBar();
    // The two page buttons are disabled and hidden whatever the page count, though only an
    // exercise with several pages showed them.
    for (Button b : {Button::PrevInternal, Button::NextInternal}) {
      bar.setButtonState(b, ButtonState::Disabled);
      bar.setButtonVisible(b, false);
    }
    engine::trace(kTrace, "unloaded.");
  }, [&] {
    engine::trace(kTrace, "unload error.");
  });
  ExerciseBase::unload();
}

void ComicStripExercise::declareAssets(AssetDeclarations& out) const {
  ExerciseBase::declareAssets(out);
  for (std::size_t i = 0; i < _backgrounds.size(); ++i)
    files::declareComicPage(out, objectFolder(), BACKGROUND_PREFIX + std::to_string(i), static_cast<int>(i) + 1,
                           _backgrounds[i].at.scale);
  // The page sound has to reach the latest end among text and page windows: texts ending at 14 and
  // a page window ending at 18 give 18.
  double end = _texts.latestEnd();
  for (const auto& list : _pageTimes)
    for (const auto& w : list) end = std::max(end, w[1]);
  files::declarePageSoundReaching(out, objectFolder(), position().objNo, end);
  // Declares one tap sound per text, numbered from 0 to match the name areaTouched builds.
  for (std::size_t t = 0; t < _texts.size(); ++t)
    files::declareTapSound(out, objectFolder(), SOUND_PREFIX + std::to_string(t), _texts.spec(t).text);
}

}  // namespace ebook
