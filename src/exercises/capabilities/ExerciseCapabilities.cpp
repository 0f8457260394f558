/*
 * Lets callers that hold only a plain display object use the optional exercise operations. The
 * wrappers hand a capability type and a small lambda to one template, which looks the interface up
 * at run time and runs the lambda under a guard. A missing interface and a thrown exception
 * therefore both end in a trace instead of reaching the caller. No state is kept between calls.
 */
#include "exercises/capabilities/ExerciseCapabilities.hpp"

#include <exception>

#include "base/Guard.hpp"
#include "engine/core/Trace.hpp"
#include "exercises/ExerciseBase.hpp"
#include "exercises/capabilities/AudioButtonsCapable.hpp"
#include "exercises/capabilities/CheckAllCapable.hpp"
#include "exercises/capabilities/FreeWritingCapable.hpp"
#include "exercises/capabilities/PartsCapable.hpp"
#include "exercises/capabilities/ShowAllCapable.hpp"

namespace ebook {

namespace {
template <class Capability, class Call>
bool call(engine::DisplayObject* exercise, const char* what, Call&& fn) {
  // The capability interfaces do not derive from DisplayObject, so the cast goes sideways through
  // the object's real type. A null exercise stays null and takes the same branch as one without
  // the interface.
  auto* c = dynamic_cast<Capability*>(exercise);
  if (!c) {
    engine::trace(ExerciseCapabilities::describe(exercise), " ", what, " error.");
    return false;
  }
  return guarded(what, [&] {
    fn(*c);
  }, [&](const std::exception* e) {
    if (e) engine::trace(ExerciseCapabilities::describe(exercise), " ", what, " error. ", e->what());
    else engine::trace(ExerciseCapabilities::describe(exercise), " ", what, " error.");
  });
}
}  // namespace

std::string ExerciseCapabilities::describe(const engine::DisplayObject* exercise) {
  if (!exercise) return "[object null]";
  return "[object " + exercise->name() + "]";
}

bool ExerciseCapabilities::showAll(engine::DisplayObject* e) {
  return call<ShowAllCapable>(e, "showAll", [](ShowAllCapable& c) { c.showAll(); });
}
bool ExerciseCapabilities::hideAll(engine::DisplayObject* e) {
  return call<ShowAllCapable>(e, "hideAll", [](ShowAllCapable& c) { c.hideAll(); });
}
bool ExerciseCapabilities::checkAll(engine::DisplayObject* e) {
  return call<CheckAllCapable>(e, "checkAll", [](CheckAllCapable& c) { c.checkAll(); });
}
bool ExerciseCapabilities::uncheckAll(engine::DisplayObject* e) {
  return call<CheckAllCapable>(e, "uncheckAll", [](CheckAllCapable& c) { c.uncheckAll(); });
}
bool ExerciseCapabilities::resetAudioButtons(engine::DisplayObject* e) {
  return call<AudioButtonsCapable>(e, "resetAudioButtons", [](AudioButtonsCapable& c) { c.resetAudioButtons(); });
}
// part is written only once the exercise has answered. After a false result it still holds the
// caller's old value, so test the result first.
bool ExerciseCapabilities::changePart(engine::DisplayObject* e, int step, int& part) {
  return call<PartsCapable>(e, "changePart", [&](PartsCapable& c) { part = c.changePart(step); });
}
bool ExerciseCapabilities::presentPart(engine::DisplayObject* e, int number) {
  return call<PartsCapable>(e, "presentPart", [&](PartsCapable& c) { c.presentPart(number); });
}

bool ExerciseCapabilities::countsForChecking(const ExerciseBase& exercise) {
  if (!exercise.isCheckable()) return false;
  // A checkable exercise without this interface cannot be free and counts.
  if (auto* w = dynamic_cast<const FreeWritingCapable*>(&exercise)) return !w->isFree();
  return true;
}

}  // namespace ebook
