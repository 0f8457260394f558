#pragma once
// Calls of the optional exercise operations the way their callers make them: an
// exercise that lacks the operation is traced ("<exercise> showAll error.") and
// skipped, and so is one whose operation fails.
#include <memory>
#include <string>

#include "engine/display/DisplayObject.hpp"

namespace ebook {

class ExerciseBase;

class ExerciseCapabilities {
 public:
  // Each gives whether the operation ran.
  static bool showAll(engine::DisplayObject* exercise);
  static bool hideAll(engine::DisplayObject* exercise);
  static bool checkAll(engine::DisplayObject* exercise);
  static bool uncheckAll(engine::DisplayObject* exercise);
  static bool resetAudioButtons(engine::DisplayObject* exercise);
  // The part to show, or none when the exercise has no parts (traced).
  static bool changePart(engine::DisplayObject* exercise, int step, int& part);
  static bool presentPart(engine::DisplayObject* exercise, int number);

  // Whether the check button and the score box count the exercise: checkable, and not
  // a free writing exercise.
  static bool countsForChecking(const ExerciseBase& exercise);

  // How an exercise is named in the callers' traces.
  static std::string describe(const engine::DisplayObject* exercise);
};

}  // namespace ebook
