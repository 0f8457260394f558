/*
 * Adapts the word drag-and-drop base to gaps that accept several words. The answers are stored by
 * gap index, and makeGap copies them into each gap it builds, so setAnswers must come before the
 * gaps are made.
 */
#include "exercises/drag/DragAndDropCategoriesExercise.hpp"

#include "exercises/drag/DropCategoryObject.hpp"

namespace ebook {

DragAndDropCategoriesExercise::DragAndDropCategoriesExercise(nlohmann::json notifications, std::string notificationText)
    : WordDragAndDropBase("exercises.DragAndDropCategories.DragAndDropCategoriesExercise", std::move(notifications),
                          std::move(notificationText), true) {}

void DragAndDropCategoriesExercise::setAnswers(const std::vector<std::vector<int>>& answers) {
  // Lists beyond the gap count are dropped: five lists for three gaps keep the first three. A
  // shorter set is kept as it is.
  _answers.assign(answers.begin(), answers.begin() + std::min<std::size_t>(answers.size(), gapCount()));
}

DropObjectPtr DragAndDropCategoriesExercise::makeGap(int i, double width, double height,
                                                     const engine::TextFormat& format,
                                                     const std::vector<engine::TexturePtr>& frames,
                                                     const engine::TexturePtr& highlight, bool overlay) {
  auto gap = std::make_shared<DropCategoryObject>(i, width, height, format, frames, highlight);
  // A gap without a list of its own keeps its default answers.
  if (i < static_cast<int>(_answers.size())) gap->answers = _answers[i];
  // An overlay gap gets no showAnswers, only the joined text.
  if (!overlay && i < static_cast<int>(_finalDragTexts.size())) gap->showAnswers = _finalDragTexts[i];
  gap->finalText = overlayText(i);
  return gap;
}

std::string DragAndDropCategoriesExercise::overlayText(int i) const {
  if (i >= static_cast<int>(_finalTexts.size())) return "";
  std::string joined;
  for (const auto& t : _finalTexts[i]) {
    // The texts "a" and "b" give "a,b"; an empty text at the start adds no comma.
    if (!joined.empty()) joined += ",";
    joined += t;
  }
  return joined;
}

}  // namespace ebook
