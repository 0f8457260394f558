/*
 * Gives each gap one right slot and one final text, both looked up by gap index in lists that may
 * be shorter than the number of gaps.
 */
#include "exercises/drag/DragAndDropExercise.hpp"

namespace ebook {

DragAndDropExercise::DragAndDropExercise(nlohmann::json notifications, std::string notificationText)
    : WordDragAndDropBase("exercises.DragAndDrop.DragAndDropExercise", std::move(notifications),
                          std::move(notificationText), false) {}

// Surplus answers are cut off at gapCount(): five answers for three gaps keep the first three.
void DragAndDropExercise::setAnswers(const std::vector<int>& answers, bool /*flag*/) {
  _answers.assign(answers.begin(), answers.begin() + std::min<std::size_t>(answers.size(), gapCount()));
}

DropObjectPtr DragAndDropExercise::makeGap(int i, double width, double height, const engine::TextFormat& format,
                                           const std::vector<engine::TexturePtr>& frames,
                                           const engine::TexturePtr& highlight, bool /*overlay*/) {
  auto gap = std::make_shared<DropObject>(i, width, height, format, frames, highlight);
  // A gap beyond the end of a list keeps DropObject's own default instead of reading past it.
  if (i < static_cast<int>(_answers.size())) gap->answer = _answers[i];
  if (i < static_cast<int>(_finalTexts.size())) gap->finalText = _finalTexts[i];
  return gap;
}

std::string DragAndDropExercise::overlayText(int i) const {
  return i < static_cast<int>(_finalTexts.size()) ? _finalTexts[i] : std::string();
}

}  // namespace ebook
