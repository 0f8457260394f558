/*
 * Builds a static page in two steps: the constructor starts the folder's load, and once that
 * completes addToStage wires the panels and adds pictures, then texts.
 */
#include "exercises/DisplayExercise.hpp"

namespace ebook {

DisplayExercise::DisplayExercise(nlohmann::json notificationList, std::string notificationText)
    : ExerciseBase("exercises.DisplayExercise", std::move(notificationList), std::move(notificationText)) {
  _filesPrefix = FILES_PREFIX;
  loadAssets();
}

void DisplayExercise::addToStage() {
  setParameters(*assets);
  addRubrik();
  addBackground();
  presentExercise();
}

void DisplayExercise::presentExercise() {
  initCustomTxts();
  ExerciseBase::presentExercise();
}

}  // namespace ebook
