#pragma once
// The placement every exercise kind shares: x and y, then the rubric and background
// settings of the exercise base, read from an item's settings:
//   "x", "y", "rubrik": {"exists", "x", "y", "percent"}, "background": {...}.
#include <string>

#include <nlohmann/json.hpp>

#include "demo/AssetDeclarations.hpp"

namespace ebook {

class ExerciseBase;

struct Placement {
  static void applyPosition(ExerciseBase& exercise, const nlohmann::json& settings);
  static void applyRubrik(ExerciseBase& exercise, const nlohmann::json& settings);
  static void applyBackground(ExerciseBase& exercise, const nlohmann::json& settings);
  // x, y, rubric, background: the usual order.
  static void apply(ExerciseBase& exercise, const nlohmann::json& settings);
  // The rubric and background pictures the settings ask for, named by the kind's prefix.
  static void declare(const nlohmann::json& settings, const std::string& prefix, const std::string& objectFolder,
                      AssetDeclarations& out);
};

}  // namespace ebook
