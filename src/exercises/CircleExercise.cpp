/*
 * Lays invisible marks over the page and reveals the right ones as they are tapped.
 * presentExercise() turns _records into _objects, and the listeners reach a mark through its index
 * there. objectTouched() handles a tap and then asks checkCompletion(), while showAll() and
 * hideAll() reveal and hide the answers by changing only alpha and listeners, so they leave the
 * learner's progress alone.
 */
#include "exercises/CircleExercise.hpp"

#include <exception>

#include "base/Guard.hpp"
#include "declarations/AssetDeclarations.hpp"
#include "engine/core/Trace.hpp"
#include "exercises/ItemChecking.hpp"

namespace ebook {

CircleExercise::CircleExercise(nlohmann::json notificationList, std::string notificationText)
    : ExerciseBase("exercises.CircleExercise", std::move(notificationList), std::move(notificationText)) {
  _filesPrefix = FILES_PREFIX;
  _hasShowAll = true;
  loadAssets();
}

void CircleExercise::addToStage() {
  setParameters(*assets);
  if (auto bg = addBackground()) setChildIndex(bg.get(), 0);
  addRubrik();
  presentExercise();
}

// The index is looked up at the moment of the tap, so a listener that outlives unload(), which
// empties _objects, does nothing; the weak pointer keeps it from holding the exercise.
engine::Listener CircleExercise::listenerFor(std::size_t index) {
  std::weak_ptr<engine::DisplayObject> weakMe = weak_from_this();
  return [weakMe, index](engine::Event& e) {
    if (auto me = std::static_pointer_cast<CircleExercise>(weakMe.lock()))
      if (index < me->_objects.size()) me->objectTouched(me->_objects[index], e);
  };
}

void CircleExercise::presentExercise() {
  initCustomTxts();
  for (const auto& r : _records) {
    std::string texture = MARK_PREFIX + std::to_string(r.id);
    if (!assets->hasTexture(texture)) {
      engine::trace(name(), ", no picture ", texture, " for circle ", r.id);
      continue;
    }
    auto mark = std::make_shared<CircleObject>(assets->getTexture(texture), r.id, r.answer);
    mark->setPosition(r.x, r.y);
    mark->setWidth(r.width);
    mark->setHeight(r.height);
    mark->setAlpha(0);
    // Taken before the push, so it is the mark's place in _objects, which differs from its place
    // in _records once a picture is missing: if the second of three is skipped, the third gets
    // index 1.
    std::size_t index = _objects.size();
    _objects.push_back(mark);
    mark->addListener(listenerFor(index));
    addChild(mark);
  }
  ExerciseBase::presentExercise();
}

// Wrong marks do not count; with no answer mark at all the result is true.
bool CircleExercise::isComplete() const {
  for (const auto& o : _objects)
    if (o->answer() && !o->solved()) return false;
  return true;
}

void CircleExercise::objectTouched(const CircleObjectPtr& object, engine::Event& event) {
  if (!object || isUnloaded() || !ItemChecking::endedTouch(event, object.get())) return;
  try {
    engine::trace("Circle Exercise, Circle Object ", object->id(), " Clicked");
    if (object->answer()) {
      object->setAlpha(1);
      object->setClicked(true);
      // A found mark stops listening, so it answers once; a wrong mark keeps its listener and can
      // be tapped again.
      object->removeListener();
      ExerciseBaseServices::sounds().playCorrectSound();
    } else {
      ExerciseBaseServices::sounds().playWrongSound();
    }
    checkCompletion();
  } catch (const std::exception& e) {
    engine::trace(name(), ", touch error. ", e.what());
  }
}

void CircleExercise::checkCompletion() {
  if (!isComplete()) return;
  // On a page with two exercises the method stops here unless _forceBravo is set, and the
  // remaining marks stay tappable.
  if (ExerciseBaseServices::shell().pageExerciseCount() != 1 && !_forceBravo) return;
  ExerciseBaseServices::shell().playBravo();
  ExerciseBaseServices::naviBar().setButtonState(ExerciseNaviBar::Button::ShowAll, ButtonState::Disabled);
  for (const auto& o : _objects) o->removeListener();
}

void CircleExercise::showAll() {
  for (const auto& o : _objects) {
    if (o->answer()) o->setAlpha(1);
    o->removeListener();
  }
}

void CircleExercise::hideAll() {
  for (std::size_t i = 0; i < _objects.size(); ++i) {
    const auto& o = _objects[i];
    // Marks the learner found stay visible and stay without a listener; the others become tappable
    // again after showAll().
    if (o->answer() && o->solved()) continue;
    if (o->answer()) o->setAlpha(0);
    o->addListener(listenerFor(i));
  }
}

void CircleExercise::unload() {
  if (isUnloaded()) return;
  guarded("CircleExercise unload", [&] {
    for (auto& o : _objects) {
      o->removeListener();
      o->removeFromParent(true);
    }
    _objects.clear();
  }, [&](const std::exception* e) {
    if (e) engine::trace(name(), ", unload Error. ", e->what());
    else engine::trace(name(), ", unload Error.");
  });
  ExerciseBase::unload();
}

void CircleExercise::declareAssets(AssetDeclarations& out) const {
  ExerciseBase::declareAssets(out);
  for (const auto& r : _records) {
    DeclaredPicture p;
    p.folder = objectFolder();
    p.atlas = _filesPrefix + "atlas";
    p.name = MARK_PREFIX + std::to_string(r.id);
    p.width = static_cast<int>(r.width);
    p.height = static_cast<int>(r.height);
    p.label = " ";
    p.look = "icon";
    out.picture(p);
  }
}

}  // namespace ebook
