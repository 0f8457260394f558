/*
 * Presents pairs of pictures from one atlas and matches them by id in two touches. onStartTouch
 * keeps the chosen start picture in _currStart; onEndTouch compares its id with the touched
 * target's, solves both on a match and lets testCompletion see whether the game is done. Pairs
 * have to be added before addToStage, which leads to the pictures being built from them. Show-all
 * changes how the pictures look and react but not their solved flags, and from those flags hideAll
 * knows what to restore.
 */
#include "exercises/picturePlacing/Click2ClickPictureGame.hpp"

#include <exception>

#include "base/Guard.hpp"
#include "declarations/GameAssets.hpp"
#include "engine/core/Trace.hpp"
#include "engine/events/TouchEvent.hpp"
#include "games/GameParts.hpp"

namespace ebook {

Click2ClickPictureGame::Click2ClickPictureGame(nlohmann::json notificationList, std::string notificationText)
    : ExerciseBase("exercises.picturePlacing.Click2ClickPictureGame", std::move(notificationList),
                   std::move(notificationText)) {
  _filesPrefix = FILES_PREFIX;
  _hasShowAll = true;
  _isCheckable = false;
  loadAssets();
}

void Click2ClickPictureGame::addObjects(const C2CPObjectParams& startParams, const C2CPObjectParams& endParams) {
  _pairs.emplace_back(startParams, endParams);
}

void Click2ClickPictureGame::addToStage() {
  setParameters(*assets);
  if (auto bg = addBackground()) setChildIndex(bg.get(), 0);
  addRubrik();
  _atlas = assets->getTextureAtlas(atlasName());
  _song = GameParts::startSong(*assets);
  presentExercise();
}

void Click2ClickPictureGame::presentExercise() {
  initCustomTxts();
  // The listeners live in the pictures, which the game owns, so a strong pointer back to the game
  // would keep it alive in a cycle. The raw picture pointer avoids the same cycle between a
  // picture and its own listener.
  std::weak_ptr<engine::DisplayObject> weak = weak_from_this();
  for (const auto& [startRecord, endRecord] : _pairs) {
    std::string startRegion = START_PREFIX + std::to_string(startRecord.id);
    std::string endRegion = END_PREFIX + std::to_string(endRecord.id);
    auto startTexture = _atlas ? _atlas->getTexture(startRegion) : nullptr;
    auto endTexture = _atlas ? _atlas->getTexture(endRegion) : nullptr;
    // A pair lacking either picture is left out whole, so _startObj and _endObj keep equal length
    // and isSolved does not wait for it.
    if (!startTexture || !endTexture) {
      engine::trace(name(), ", no pictures for the pair ", startRecord.id);
      continue;
    }
    auto start = std::make_shared<C2CPStartObject>(startTexture, startRecord);
    C2CPStartObject* rawStart = start.get();
    start->addTouchListener([weak, rawStart](engine::Event& e) {
      if (auto me = std::static_pointer_cast<Click2ClickPictureGame>(weak.lock()))
        me->onStartTouch(static_cast<engine::TouchEvent&>(e), rawStart);
    });
    addChild(start);
    _startObj.push_back(start);

    auto end = std::make_shared<C2CPEndObject>(endTexture, endRecord);
    C2CPEndObject* rawEnd = end.get();
    end->addTouchListener([weak, rawEnd](engine::Event& e) {
      if (auto me = std::static_pointer_cast<Click2ClickPictureGame>(weak.lock()))
        me->onEndTouch(static_cast<engine::TouchEvent&>(e), rawEnd);
    });
    // Hides the target; the listener just given is attached again under the same key.
    end->setSolved(false);
    addChild(end);
    // With the first start picture at index 5, its target is at 6 and the second pair at 7 and 8.
    // Solving the second pair moves its target from 8 to 6, so it lies under the first target and
    // under the later start pictures.
    if (_endObj.empty()) _firstEndIndex = getChildIndex(end.get());
    _endObj.push_back(end);
  }
  _audioButton = GameParts::makeToggle(*assets, _song);
  if (_audioButton) {
    _audioButton->setPosition(_soundBtnX, _soundBtnY);
    addChild(_audioButton);
  }
  ExerciseBase::presentExercise();
}

void Click2ClickPictureGame::onStartTouch(engine::TouchEvent& event, C2CPStartObject* start) {
  if (!event.getTouch(start, engine::TouchPhase::Ended) || isUnloaded() || start->solved()) return;
  engine::trace("Click to Click Picture Exercise, Start Object ", start->id(), " Clicked");
  for (auto& s : _startObj) {
    if (s.get() == start) {
      _currStart = s;
    } else if (s->clicked()) {
      s->setClicked(false);
    }
  }
  start->setClicked(true);
}

void Click2ClickPictureGame::onEndTouch(engine::TouchEvent& event, C2CPEndObject* end) {
  if (!event.getTouch(end, engine::TouchPhase::Ended) || isUnloaded() || end->solved()) return;
  engine::trace("Click to Click Picture Exercise, End Object ", end->id(), " Clicked");
  if (!_currStart) return;
  // Ids are compared, not objects, so pairs sharing an id are interchangeable. After a wrong spot
  // the selection stays, and the child can try another spot at once.
  if (end->id() != _currStart->id()) {
    ExerciseBaseServices::sounds().playWrongSound();
    return;
  }
  _currStart->setClicked(false);
  _currStart->setSolved(true);
  end->setSolved(true);
  // Directly above the first start picture, beneath the targets solved before.
  if (_firstEndIndex >= 0) setChildIndex(end, _firstEndIndex);
  _currStart.reset();
  ExerciseBaseServices::sounds().playCorrectSound();
  testCompletion();
}

bool Click2ClickPictureGame::isSolved() const {
  // Without this, a game that presented no pair would count as solved.
  if (_startObj.empty()) return false;
  for (const auto& s : _startObj)
    if (!s->solved()) return false;
  return true;
}

void Click2ClickPictureGame::testCompletion() {
  if (!isSolved()) return;
  if (ExerciseBaseServices::shell().pageExerciseCount() == 1) {
    ExerciseBaseServices::shell().playBravo();
    ExerciseBaseServices::naviBar().setButtonState(ExerciseNaviBar::Button::ShowAll, ButtonState::Disabled);
  }
}

void Click2ClickPictureGame::showAll() {
  _shownAll = true;
  // Only the glow goes; the clicked flag stays, so that hideAll can light the picture again.
  if (_currStart) _currStart->showGlow(false);
  for (auto& s : _startObj) {
    s->setAlpha(C2CPStartObject::SOLVED_ALPHA);
    s->removeTouchListener();
  }
  for (auto& e : _endObj) {
    e->setAlpha(1);
    e->removeTouchListener();
  }
}

void Click2ClickPictureGame::hideAll() {
  _shownAll = false;
  for (std::size_t i = 0; i < _startObj.size(); ++i) {
    auto& s = _startObj[i];
    if (s->solved()) continue;
    // The flag is already false here; the call is made for its other effects, full opacity and the
    // listener put back.
    s->setSolved(false);
    s->showGlow(s == _currStart && s->clicked());
  }
  for (auto& e : _endObj)
    if (!e->solved()) e->setSolved(false);
}

void Click2ClickPictureGame::unload() {
  if (isUnloaded()) return;
  // Keeps the game alive to the end of the method even if the teardown drops the last other
  // reference.
  auto keep = weak_from_this().lock();
  guarded("Click2ClickPictureGame unload", [&] {
    if (_song) GameParts::stopSong(_song);
    _atlas.reset();
    for (auto& s : _startObj) s->unload();
    for (auto& e : _endObj) e->unload();
    _startObj.clear();
    _endObj.clear();
    if (_audioButton) _audioButton->unload();
    _audioButton.reset();
    _currStart.reset();
  }, [&](const std::exception* e) {
    if (e) engine::trace(name(), ", unload Error. ", e->what());
    else engine::trace(name(), ", unload Error.");
  });
  ExerciseBase::unload();
}

void Click2ClickPictureGame::declareAssets(AssetDeclarations& out) const {
  ExerciseBase::declareAssets(out);
  std::vector<int> ids;
  for (const auto& pair : _pairs) ids.push_back(pair.first.id);
  files::declarePicturePlacingFolder(out, objectFolder(), ids);
}

}  // namespace ebook
