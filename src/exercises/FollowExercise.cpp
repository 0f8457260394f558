/*
 * Steps through an expected order of item numbers, one correct tap at a time. The page's setters
 * fill _items, _arrows and _order; presentExercise then builds the pictures and takes the first
 * number into _nextMC, which itemTouched compares with each tap. _arrowsShown counts the correct
 * taps that call for an arrow: it picks the next arrow and tells checkCompletion when the end is
 * reached.
 */
#include "exercises/FollowExercise.hpp"

#include <algorithm>
#include <exception>

#include "base/Guard.hpp"
#include "declarations/AssetDeclarations.hpp"
#include "engine/core/Trace.hpp"
#include "engine/events/TouchEvent.hpp"
#include "exercises/ItemChecking.hpp"

namespace ebook {

namespace {
constexpr const char* kListenerKey = "followItem";
}

FollowExercise::FollowExercise(nlohmann::json notificationList, std::string notificationText)
    : ExerciseBase("exercises.FollowExercise", std::move(notificationList), std::move(notificationText)) {
  _filesPrefix = FILES_PREFIX;
  _hasShowAll = true;
  assets->enqueueFolder(ExerciseBaseServices::shell().applicationDirectory() + "/" + SHARED_FOLDER);
  loadAssets();
}

// Starts the list afresh and so drops earlier sizes: set the dimensions after the positions. Entry
// 0 becomes item number 1.
void FollowExercise::setClickMCsXY(const std::vector<std::array<double, 2>>& xy) {
  _items.clear();
  for (std::size_t i = 0; i < xy.size(); ++i) {
    Item item;
    item.x = xy[i][0];
    item.y = xy[i][1];
    item.number = static_cast<int>(i) + 1;
    _items.push_back(item);
  }
}

// Surplus sizes are ignored; an item without one keeps width and height 0.
void FollowExercise::setClickMCsDimensions(const std::vector<std::array<double, 2>>& sizes) {
  for (std::size_t i = 0; i < sizes.size() && i < _items.size(); ++i) {
    _items[i].width = sizes[i][0];
    _items[i].height = sizes[i][1];
  }
}

// Replaces the list, so scales come after it. Its length is also the number of steps that solves
// the exercise.
void FollowExercise::setArrowMCsXY(const std::vector<std::array<double, 2>>& xy) {
  _arrows.clear();
  for (const auto& p : xy) {
    Arrow a;
    a.x = p[0];
    a.y = p[1];
    _arrows.push_back(a);
  }
}

void FollowExercise::setArrowMCsPercent(const std::vector<double>& scales) {
  for (std::size_t i = 0; i < scales.size() && i < _arrows.size(); ++i) _arrows[i].scale = scales[i];
}

void FollowExercise::addToStage() {
  setParameters(*assets);
  addRubrik();
  // Added after the rubrik, the background would cover it if it were not moved to the back.
  if (auto bg = addBackground()) setChildIndex(bg.get(), 0);
  presentExercise();
}

// The caller must pass an index within _items. An item without a click picture, as before
// presentExercise or after unload, is left alone.
void FollowExercise::listen(std::size_t index, bool on) {
  auto& click = _items[index].click;
  if (!click) return;
  if (on) {
    std::weak_ptr<engine::DisplayObject> weakMe = weak_from_this();
    click->addEventListener(engine::TouchEvent::TOUCH, kListenerKey, [weakMe, index](engine::Event& e) {
      if (auto me = std::static_pointer_cast<FollowExercise>(weakMe.lock())) me->itemTouched(index, e);
    });
  } else {
    click->removeEventListener(engine::TouchEvent::TOUCH, kListenerKey);
  }
  click->setUseHandCursor(on);
}

// Reads helpOn, the order and _firstClicked, so these must be set before.
void FollowExercise::presentExercise() {
  initCustomTxts();
  for (std::size_t i = 0; i < _arrows.size(); ++i) {
    auto& a = _arrows[i];
    std::string texture = ARROW_PREFIX + std::to_string(i + 1);
    if (!assets->hasTexture(texture)) {
      engine::trace(name(), ", no picture ", texture);
      // The arrow keeps its place in _arrows without a picture and still counts as a step.
      continue;
    }
    a.picture = engine::Image::create(assets->getTexture(texture));
    a.picture->setName(texture);
    a.picture->setPosition(a.x, a.y);
    if (a.scale != 1) a.picture->setScale(a.scale);
    a.picture->setTouchable(false);
    a.picture->setVisible(helpOn);
    addChild(a.picture);
  }
  engine::TexturePtr clickTexture =
      assets->hasTexture(CLICK_TEXTURE) ? assets->getTexture(CLICK_TEXTURE) : engine::Texture::fromColor(4, 4, 0xFFFFFFFF);
  for (std::size_t i = 0; i < _items.size(); ++i) {
    auto& item = _items[i];
    item.click = engine::Image::create(clickTexture);
    item.click->setName("click_" + std::to_string(i));
    item.click->setPosition(item.x, item.y);
    item.click->setWidth(item.width);
    item.click->setHeight(item.height);
    // Transparent, not invisible, because the area still has to receive taps.
    item.click->setAlpha(helpOn ? 1 : 0);
    listen(i, true);
    addChild(item.click);
  }
  _arrowsShown = 0;
  takeNextInOrder();
  // With the order 3, 1, 2, item 3 is marked taken and 1 is expected next, so the tap on 1 already
  // reveals the first arrow. The range test keeps a number such as 0 from indexing outside _items.
  if (_firstClicked && _nextMC) {
    int first = *_nextMC;
    _lastTaken = first;
    if (first >= 1 && first <= static_cast<int>(_items.size())) {
      _items[static_cast<std::size_t>(first - 1)].taken = true;
      listen(static_cast<std::size_t>(first - 1), false);
    }
    takeNextInOrder();
  }
  ExerciseBase::presentExercise();
}

// Uses up _order from the front. Once it is empty _nextMC holds nothing, and a further tap counts
// as wrong.
void FollowExercise::takeNextInOrder() {
  if (_order.empty()) {
    _nextMC.reset();
    return;
  }
  _nextMC = _order.front();
  _order.pop_front();
}

// With the order 2, 1, 3 and two arrows, the tap on 2 shows no arrow, 1 shows _arrows[0] and 3
// shows _arrows[1], which makes _arrowsShown 2 and solves the exercise. Arrows follow the sequence
// of correct taps, not the item numbers.
void FollowExercise::itemTouched(std::size_t index, engine::Event& event) {
  if (isUnloaded() || index >= _items.size()) return;
  Item& item = _items[index];
  if (!ItemChecking::endedTouch(event, item.click.get())) return;
  try {
    engine::trace("Follow Exercise, MC ", item.number, " Clicked");
    bool expected = _nextMC && *_nextMC == item.number;
    // Has to be worked out before item.taken is set below, or the first step would look like a
    // later one.
    bool noneTaken = std::none_of(_items.begin(), _items.end(), [](const Item& i) { return i.taken; });
    if (expected && noneTaken) {
      // The first item of the order: no arrow leads to it.
      item.taken = true;
      listen(index, false);
      _lastTaken = item.number;
      ExerciseBaseServices::sounds().playCorrectSound();
      takeNextInOrder();
    } else if (expected) {
      item.taken = true;
      listen(index, false);
      if (_arrowsShown < static_cast<int>(_arrows.size())) {
        Arrow& arrow = _arrows[static_cast<std::size_t>(_arrowsShown)];
        if (arrow.picture) arrow.picture->setVisible(true);
        // Marks an arrow as earned, so hideAll leaves it in view.
        arrow.shown = true;
      }
      ++_arrowsShown;
      _lastTaken = item.number;
      ExerciseBaseServices::sounds().playCorrectSound();
      takeNextInOrder();
    } else {
      ExerciseBaseServices::sounds().playWrongSound();
    }
    checkCompletion();
  } catch (const std::exception& e) {
    engine::trace(name(), ", touch error. ", e.what());
  }
}

// Counts arrows, not items, so items that the order does not name cannot hold up the end; they are
// switched off here too.
void FollowExercise::checkCompletion() {
  if (_arrowsShown < static_cast<int>(_arrows.size())) return;
  isSolved = true;
  for (std::size_t i = 0; i < _items.size(); ++i) listen(i, false);
  if (ExerciseBaseServices::shell().pageExerciseCount() == 1 || _forceBravo) {
    ExerciseBaseServices::naviBar().setButtonState(ExerciseNaviBar::Button::ShowAll, ButtonState::Disabled);
    ExerciseBaseServices::shell().playBravo();
  }
}

// taken, shown and _nextMC stay as they are, so hideAll can return to the point the user had
// reached.
void FollowExercise::showAll() {
  auto& bar = ExerciseBaseServices::naviBar();
  if (bar.buttonState(ExerciseNaviBar::Button::Check) == ButtonState::Pressed)
    bar.setButtonState(ExerciseNaviBar::Button::Check, ButtonState::Enabled);
  for (auto& a : _arrows)
    if (a.picture) a.picture->setVisible(true);
  for (std::size_t i = 0; i < _items.size(); ++i) listen(i, false);
}

// If one of three arrows was earned, that one stays and the other two disappear. Taken items stay
// switched off.
void FollowExercise::hideAll() {
  for (auto& a : _arrows)
    if (a.picture && !a.shown) a.picture->setVisible(false);
  for (std::size_t i = 0; i < _items.size(); ++i)
    if (!_items[i].taken) listen(i, true);
}

void FollowExercise::unload() {
  if (isUnloaded()) return;
  guarded("FollowExercise unload", [&] {
    for (std::size_t i = 0; i < _items.size(); ++i) {
      // Must come before the picture is reset, since listen does nothing once click is empty.
      listen(i, false);
      if (_items[i].click) _items[i].click->removeFromParent(true);
      _items[i].click.reset();
    }
    for (auto& a : _arrows) {
      if (a.picture) a.picture->removeFromParent(true);
      a.picture.reset();
    }
  }, [&](const std::exception* e) {
    if (e) engine::trace(name(), ", unload Error. ", e->what());
    else engine::trace(name(), ", unload Error.");
  });
  ExerciseBase::unload();
}

// Declares one picture per arrow, so the arrow positions must be set first. The names are built as
// in presentExercise, from fe_arrow_1 upwards, and have to match its lookup.
void FollowExercise::declareAssets(AssetDeclarations& out) const {
  ExerciseBase::declareAssets(out);
  for (std::size_t i = 0; i < _arrows.size(); ++i) {
    DeclaredPicture p;
    p.folder = objectFolder();
    p.atlas = _filesPrefix + "atlas";
    p.name = ARROW_PREFIX + std::to_string(i + 1);
    p.width = 80;
    p.height = 40;
    p.label = "->";
    p.look = "button";
    out.picture(p);
  }
}

}  // namespace ebook
