#pragma once
// The placement every exercise kind shares, read from an item's settings:
//   "x", "y", "rubrik": {"exists", "x", "y", "percent"}, "background": {...},
// and the static texts ("customTexts") that the page queues on an exercise.
#include <string>

#include <nlohmann/json.hpp>

namespace ebook {

class ExerciseBase;

struct Placement {
  // The rubric (or background) settings of the exercise base from one record; a record
  // without "exists" true sets the flag false.
  static void applyRubrikRecord(ExerciseBase& exercise, const nlohmann::json& record);
  static void applyBackgroundRecord(ExerciseBase& exercise, const nlohmann::json& record);
  // One static text per entry {text, x, y, width, height, font, size, color, bold,
  // hAlign, vAlign}; what an entry leaves out takes the shell's defaults.
  static void addCustomTexts(ExerciseBase& exercise, const nlohmann::json& texts);
};

}  // namespace ebook
