/*
 * Carries an exercise from loading to teardown. The constructor queues the page folder, loadAssets
 * feeds progress to onLoadProgress, and the first full ratio runs the subclass's addToStage, which
 * draws on setParameters, the picture helpers and presentExercise. Frame handlers, tween targets,
 * sound channels and extra asset managers are recorded as they are made, so that unload can end
 * them together. Two flags steer this life: _built lets the build run once, and _unloaded turns
 * away late progress and new work.
 */
#include "exercises/ExerciseBase.hpp"

#include <cmath>
#include <exception>
#include <map>

#include "base/Guard.hpp"
#include "declarations/AssetDeclarations.hpp"
#include "declarations/ExerciseAssets.hpp"
#include "engine/core/Trace.hpp"
#include "engine/events/Event.hpp"
#include "exercises/ScoreBox.hpp"
#include "exercises/VideoExercise.hpp"
#include "params/ParamConversions.hpp"
#include "utilities/Dispose.hpp"

namespace ebook {

namespace {
// The exercises of one page load from its folder and share one budget for their
// pictures; it lasts while any of their asset managers holds it.
engine::PictureBudgetPtr pageBudget(const std::string& folder) {
  // The map holds weak pointers, so it never keeps a budget alive itself; a strong one here would
  // make the budget outlast its page.
  static std::map<std::string, std::weak_ptr<engine::PictureBudget>> budgets;
  // Entries of dead budgets are dropped on each call, or the map would grow with every folder
  // opened. erase returns the next iterator, which keeps the loop valid.
  for (auto it = budgets.begin(); it != budgets.end();) it = it->second.expired() ? budgets.erase(it) : std::next(it);
  auto& slot = budgets[folder];
  auto budget = slot.lock();
  if (!budget) {
    // The local strong pointer comes first because the slot is weak: only the returned pointer
    // keeps a new budget alive until the asset manager takes it.
    budget = std::make_shared<engine::PictureBudget>();
    slot = budget;
  }
  return budget;
}
}  // namespace

ExerciseBase::ExerciseBase(std::string qualifiedName, nlohmann::json notificationList, std::string notificationText,
                           double notificationX, double notificationY, double notificationWidth,
                           double notificationHeight, std::string notificationFont, double notificationSize,
                           std::uint32_t notificationColor, bool notificationBold, std::string notificationHAlign,
                           std::string notificationVAlign) {
  addEventListener(engine::Event::ADDED_TO_STAGE, "exerciseBase", [this](engine::Event&) { onAddedToStage(); });
  setName(std::move(qualifiedName));
  engine::trace("############ ", name(), ", Created ############");

  ExerciseShell& shell = ExerciseBaseServices::shell();
  _position = shell.position();
  _objectFolder = objectFolder(_position);
  assets = engine::AssetManager::create(1, false);
  assets->verbose = false;
  assets->setPictureBudget(pageBudget(_objectFolder));
  // The folder is only queued here. A subclass calls loadAssets from its own constructor, after
  // setting fields such as _filesPrefix that the build reads.
  assets->enqueueFolder(shell.applicationDirectory() + "/" + _objectFolder);

  // A null list means no notification; an empty array still counts as an array and makes a
  // request.
  if (notificationList.is_array()) {
    NotificationRequest r;
    r.kinds = std::move(notificationList);
    r.text = std::move(notificationText);
    r.x = notificationX;
    r.y = notificationY;
    r.width = notificationWidth;
    r.height = notificationHeight;
    r.font = std::move(notificationFont);
    r.fontSize = notificationSize;
    r.color = notificationColor;
    r.bold = notificationBold;
    r.hAlign = std::move(notificationHAlign);
    r.vAlign = std::move(notificationVAlign);
    shell.addNotification(r);
  }
}

ExerciseBase::~ExerciseBase() {
  // The load callbacks hold no owner of the exercise; make sure none outlives it.
  if (assets) assets->dispose();
  for (auto& am : _ownAssets)
    if (am) am->dispose();
  if (engine::Runtime* rt = engine::Runtime::current())
    for (auto id : _frameHandlers) rt->removeStepper(id);
}

// Book 2, unit 3, part 1, object 4 with the unit type text "unit" gives
// assets/books/book2/unit/3/part1/obj4. The same string is the key of the shared picture budget.
std::string ExerciseBase::objectFolder(const ExercisePosition& p) {
  return "assets/books/book" + std::to_string(p.bookNo) + "/" + p.unitType.text() + "/" + std::to_string(p.unitNo) + "/part" +
         std::to_string(p.partNo) + "/obj" + std::to_string(p.objNo);
}

void ExerciseBase::loadAssets() {
  if (_unloaded || !assets) return;
  assets->loadQueue([this](double ratio) { onLoadProgress(ratio); });
}

void ExerciseBase::onLoadProgress(double ratio) {
  if (_built || _unloaded) return;
  loadProgress(ratio);
  // loadProgress is virtual and may itself unload the exercise, so both flags are tested again
  // after it.
  if (ratio < 1 || _built || _unloaded) return;
  // Set before the build, so a repeated report of 1 cannot build twice. It stays set if addToStage
  // throws, so a failed build is traced and not tried again.
  _built = true;
  auto keep = weak_from_this().lock();  // the build may unload the page that owns us
  guarded("ExerciseBase build", [&] {
    addToStage();
  }, [&](const std::exception* e) {
    if (e) engine::trace(name(), ", build error. ", e->what());
    else engine::trace(name(), ", build error.");
  });
}

void ExerciseBase::onAddedToStage() {
  if (_addedToStage) return;
  _addedToStage = true;
  removeEventListener(engine::Event::ADDED_TO_STAGE, "exerciseBase");
  refreshScoreBox();
}

void ExerciseBase::refreshScoreBox() {
  if (!_isCheckable) return;
  if (auto box = _scoreBox.lock()) box->updateScore();
}

// Has to run before presentExercise, which reads showText, grammarRef and video to choose the
// button states. Each file is optional, and a missing one leaves its field untouched.
void ExerciseBase::setParameters(engine::AssetManager& manager) {
  ExerciseShell& shell = ExerciseBaseServices::shell();
  if (manager.hasTexture("showText")) {
    engine::trace("Show Text Found.");
    showText = shell.makeShowText(manager.getTexture("showText"));
  }
  if (manager.hasTexture("grammar")) {
    engine::trace("Grammar Found.");
    grammarRef = shell.makeGrammarRef(manager.getTexture("grammar"));
  }
  if (manager.hasXml("video")) {
    video = manager.getXml("video");
    engine::trace("Video Found.");
  }
  // Object 3 looks for a sound named obj3, the same name as the last folder of its path.
  std::string soundName = "obj" + std::to_string(_position.objNo);
  if (manager.hasSound(soundName)) {
    audio = manager.getSound(soundName);
    engine::trace("Audio Found.");
  }
  // The audio player gets the page sound alone; a tapescript picture is never handed on.
  if (audio)
    ExerciseBaseServices::audioPlayer().enableAudio(audio);
  else
    ExerciseBaseServices::audioPlayer().disableAudio();
}

// The prefix "display_" with the suffix "BG" looks up display_BG. A missing texture is traced and
// gives null, so callers must test the result; an unset x or y leaves that coordinate alone.
engine::ImagePtr ExerciseBase::addPicture(const std::string& suffix, const std::optional<double>& x,
                                          const std::optional<double>& y, const std::optional<double>& percent) {
  std::string pictureName = _filesPrefix + suffix;
  if (!assets || !assets->hasTexture(pictureName)) {
    engine::trace(name(), ", ", pictureName, " not found");
    return nullptr;
  }
  auto image = engine::Image::create(assets->getTexture(pictureName));
  image->setName(pictureName);
  // Decoration: taps go through it to the items and pieces beneath.
  image->setTouchable(false);
  addChild(image);
  if (x) image->setX(*x);
  if (y) image->setY(*y);
  // percent is a factor, not a value out of 100: 0.5 turns a 200 by 100 picture into 100 by 50.
  if (percent) {
    image->setWidth(image->width() * *percent);
    image->setHeight(image->height() * *percent);
  }
  return image;
}

// Each picture is added on top of the children already there, so the order of the addRubrik and
// addBackground calls decides which one covers the other.
engine::ImagePtr ExerciseBase::addRubrik() {
  if (!_rubrikExists) return nullptr;
  _rubrik = addPicture("rubrik", _rubrikX, _rubrikY, _rubrikPercent);
  return _rubrik;
}

engine::ImagePtr ExerciseBase::addBackground() {
  if (!_backgroundExists) return nullptr;
  _backgroundImage = addPicture("BG", _backgroundX, _backgroundY, _backgroundPercent);
  return _backgroundImage;
}

// The navigation bar comes from shared services, so the text, grammar and video buttons get a
// state in both branches; one left alone would keep whatever state it had before.
void ExerciseBase::presentExercise() {
  ExerciseShell& shell = ExerciseBaseServices::shell();
  ExerciseNaviBar& bar = ExerciseBaseServices::naviBar();
  using B = ExerciseNaviBar::Button;
  refreshScoreBox();
  if (shell.hasNotification()) shell.showNotification();
  if (showText) {
    shell.addShowTextToPage(showText);
    bar.setButtonState(B::ShowText, ButtonState::Enabled);
  } else {
    bar.setButtonState(B::ShowText, ButtonState::Disabled);
  }
  if (grammarRef) {
    shell.addGrammarRefToPage(grammarRef);
    bar.setButtonState(B::Grammar, ButtonState::Enabled);
  } else {
    bar.setButtonState(B::Grammar, ButtonState::Disabled);
  }
  if (video) {
    bar.setVideoXML(video);
    // A VideoExercise still hands its XML to the bar but has the button disabled.
    bar.setButtonState(B::Video, dynamic_cast<VideoExercise*>(this) ? ButtonState::Disabled : ButtonState::Enabled);
  } else {
    bar.setButtonState(B::Video, ButtonState::Disabled);
  }
  bar.setButtonState(B::Check, ButtonState::Disabled);
  bar.initShowAllButton();
}

// Flattens the text fields into one picture, so the page carries a single image instead of a field
// for each text.
void ExerciseBase::initCustomTxts() {
  if (customTxts.empty()) return;
  auto holder = std::make_shared<engine::Sprite>();
  for (auto& field : customTxts)
    if (field) holder->addChild(field);
  engine::Rect bounds = holder->getBounds(holder.get());
  // Rounding up keeps the last partial pixel: a width of 120.3 needs 121. When either side is 0 no
  // texture is made and only the clean-up below runs.
  int w = static_cast<int>(std::ceil(bounds.width));
  int h = static_cast<int>(std::ceil(bounds.height));
  if (w > 0 && h > 0) {
    customTextBitmapData = engine::RenderTexture::create(w, h);
    customTextBitmapData->clear(0, 0);
    // Bounds starting at (40, 25) are shifted to the texture's origin for drawing; the image is
    // then placed at (40, 25), so the texts appear where the fields stood.
    customTextBitmapData->draw(*holder, engine::Matrix::translation(-bounds.x, -bounds.y));
    customTextBitmapData->keepCopy();  // drawn once: put back after the GPU lost it
    customTextImage = engine::Image::create(customTextBitmapData->texture());
    customTextImage->setSmoothing(true);
    customTextImage->setName("customTexts");
    customTextImage->setTouchable(false);
    customTextImage->setPosition(bounds.x, bounds.y);
    addChild(customTextImage);
  }
  // The fields are drawn once; their own pictures are not needed any more.
  holder->removeChildren(0, -1, false);
  for (auto& field : customTxts)
    if (field) field->dispose();
  holder->dispose();
}

// Compares loosely across types: the number 3 matches the text "3", and true matches 1. The texts
// "3" and "3.0" do not match, and values with no number, such as null, match only by plain
// equality.
bool ExerciseBase::existsInArray(const nlohmann::json& list, const nlohmann::json& value) {
  if (!list.is_array()) return false;
  auto asNumber = [](const nlohmann::json& v) -> std::optional<double> {
    if (v.is_number()) return v.get<double>();
    if (v.is_string()) return ParamConversions::toNumber(v.get<std::string>());
    if (v.is_boolean()) return v.get<bool>() ? 1.0 : 0.0;
    return std::nullopt;
  };
  for (const auto& e : list) {
    if (e == value) return true;
    if (e.is_string() && value.is_string()) continue;  // two texts: only the same text
    auto a = asNumber(e), b = asNumber(value);
    if (a && b && *a == *b) return true;
  }
  return false;
}

// Gives null without a runtime or after unload, so callers must test the result before using it.
engine::DelayedCallPtr ExerciseBase::delayedCall(std::function<void()> fn, double seconds) {
  engine::Runtime* rt = engine::Runtime::current();
  if (!rt || _unloaded) return nullptr;
  return rt->juggler().delayedCall(std::move(fn), seconds, self());
}

engine::TweenPtr ExerciseBase::tween(const engine::DisplayObjectPtr& target, double seconds,
                                     std::initializer_list<std::pair<engine::Tween::Prop, double>> props,
                                     const std::string& transition, double delay, std::function<void()> onComplete) {
  engine::Runtime* rt = engine::Runtime::current();
  if (!rt || !target || _unloaded) return nullptr;
  // Targets are remembered so that cancelCallbacks can stop their tweens. Dropping the expired
  // ones keeps the list from growing with every object ever animated.
  std::erase_if(_tweenTargets, [](const std::weak_ptr<engine::DisplayObject>& w) { return w.expired(); });
  _tweenTargets.push_back(target);
  // A weak pointer keeps the tween from prolonging the exercise's life. An exercise not held by a
  // shared pointer gives an empty one, and then onComplete never runs.
  std::weak_ptr<engine::DisplayObject> weak = weak_from_this();
  std::function<void()> done;
  if (onComplete)
    done = [weak, onComplete = std::move(onComplete)] {
      auto me = std::static_pointer_cast<ExerciseBase>(weak.lock());
      if (me && !me->_unloaded) onComplete();
    };
  return rt->juggler().tween(target, seconds, props, transition, delay, std::move(done));
}

// Returns 0 when nothing was registered. The handler runs only while the exercise is alive and not
// unloaded, by the same weak pointer test as in tween.
engine::Runtime::StepperId ExerciseBase::addFrameHandler(std::function<void(double)> fn) {
  engine::Runtime* rt = engine::Runtime::current();
  if (!rt || _unloaded) return 0;
  std::weak_ptr<engine::DisplayObject> weak = weak_from_this();
  auto id = rt->addStepper(
      [weak, fn = std::move(fn)](double ms) {
        auto me = std::static_pointer_cast<ExerciseBase>(weak.lock());
        if (me && !me->_unloaded) fn(ms);
      },
      weak);
  _frameHandlers.push_back(id);
  return id;
}

void ExerciseBase::removeFrameHandler(engine::Runtime::StepperId id) {
  if (engine::Runtime* rt = engine::Runtime::current()) rt->removeStepper(id);
  std::erase(_frameHandlers, id);
}

// One sound plays at a time through this method: the current one stops first, even when the new
// sound is null.
engine::SoundChannelPtr ExerciseBase::playSound(const engine::SoundPtr& sound, std::function<void()> onComplete) {
  stopSound();
  if (!sound || _unloaded) return nullptr;
  soundChannel = sound->play();
  if (!soundChannel) return nullptr;
  // Earlier channels stay listed after a newer sound replaces them in soundChannel, so that
  // cancelCallbacks can still remove their completion listeners.
  _channels.push_back(soundChannel);
  if (onComplete) {
    std::weak_ptr<engine::DisplayObject> weak = weak_from_this();
    soundChannel->addEventListener(engine::Event::SOUND_COMPLETE, [weak, onComplete = std::move(onComplete)](engine::Event&) {
      auto me = std::static_pointer_cast<ExerciseBase>(weak.lock());
      if (me && !me->_unloaded) onComplete();
    });
  }
  return soundChannel;
}

void ExerciseBase::stopSound() {
  if (soundChannel) soundChannel->stop();
}

// Hands the manager over to the exercise, which disposes it at unload or destruction. A manager
// without a budget joins the page's; one that has its own keeps it.
void ExerciseBase::trackAssets(const engine::AssetManagerPtr& manager) {
  if (!manager) return;
  if (!manager->pictureBudget() && assets) manager->setPictureBudget(assets->pictureBudget());
  _ownAssets.push_back(manager);
}

void ExerciseBase::cancelCallbacks() {
  engine::Runtime* rt = engine::Runtime::current();
  if (rt) {
    for (auto id : _frameHandlers) rt->removeStepper(id);
    for (auto& w : _tweenTargets)
      if (auto t = w.lock()) rt->juggler().removeTweens(t.get());
    // Tweens on the exercise itself are removed by this call, whether or not it is among the
    // recorded targets.
    rt->juggler().removeTweens(this);
  }
  _frameHandlers.clear();
  _tweenTargets.clear();
  for (auto& c : _channels) {
    c->stop();
    c->removeEventListeners();
  }
  _channels.clear();
  for (auto& am : _ownAssets) {
    am->dispose();
    am->purge();
  }
  _ownAssets.clear();
}

void ExerciseBase::releaseChildren() {
  // Children first, each by its kind (an exercise among them releases itself), then
  // the exercise.
  if (auto me = weak_from_this().lock()) {
    Dispose::sprite(std::static_pointer_cast<engine::DisplayObjectContainer>(me), true);
  } else {
    // Not held by a shared pointer (built on the stack): release in place.
    removeChildren(0, -1, true);
    dispose();
  }
}

void ExerciseBase::unload() {
  if (_unloaded) return;
  // Set before any teardown, so a nested call to unload returns at once and the helpers refuse new
  // sounds, tweens and handlers meanwhile.
  _unloaded = true;
  auto keep = weak_from_this().lock();  // detaching from the page may drop the last owner
  guarded("ExerciseBase unload", [&] {
    engine::trace("ExerciseBase, unload");
    stopSound();
    // The pictures leave the page before the asset manager below disposes the textures they draw
    // from; the custom text image likewise goes before its bitmap.
    if (_backgroundImage) _backgroundImage->removeFromParent(true);
    if (_rubrik) _rubrik->removeFromParent(true);
    _backgroundImage.reset();
    _rubrik.reset();
    ExerciseShell& shell = ExerciseBaseServices::shell();
    if (showText) shell.unloadPanel(showText);
    if (grammarRef) shell.unloadPanel(grammarRef);
    if (assets) {
      assets->dispose();
      assets->purge();
    }
    if (auto box = _scoreBox.lock()) box->unload();
    if (customTextImage) customTextImage->removeFromParent(true);
    customTextImage.reset();
    if (customTextBitmapData) customTextBitmapData->dispose();
    customTextBitmapData.reset();
    ExerciseNaviBar& bar = ExerciseBaseServices::naviBar();
    if (video && bar.hasVideoPlayer()) bar.unloadVideoPlayer();
    ExerciseBaseServices::audioPlayer().stopAudio();
    ExerciseBaseServices::audioPlayer().hide();
    shell.clearGlobalOverlay();
    // Callbacks end before the children are released, so no tween or frame handler works on an
    // object already disposed.
    cancelCallbacks();
    releaseChildren();
  }, [&](const std::exception* e) {
    if (e) engine::trace(name(), ", unload error. ", e->what());
    else engine::trace(name(), ", unload error.");
  });
}

// Follows the same two flags as addRubrik and addBackground, so a picture that is switched off is
// not declared either. An unset background scale counts as 1, its full size.
void ExerciseBase::declareAssets(AssetDeclarations& out) const {
  if (_rubrikExists) files::declareRubrik(out, _objectFolder, _filesPrefix, _rubrikX.value_or(62));
  if (_backgroundExists)
    files::declareBackground(out, _objectFolder, _filesPrefix, _backgroundX, _backgroundY, _backgroundPercent.value_or(1));
}

}  // namespace ebook
