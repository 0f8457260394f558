#pragma once
// Words sorted into categories: under each heading stand several gaps, and every gap of
// a category takes any word of it. The page draws the headings and the gap underscores
// as its custom texts.
#include <string>
#include <vector>

#include "exercises/drag/WordDragAndDropBase.hpp"

namespace ebook {

class DragAndDropCategoriesExercise : public WordDragAndDropBase {
 public:
  explicit DragAndDropCategoriesExercise(nlohmann::json notifications = nullptr,
                                         std::string notificationText = "Notification");
  static std::shared_ptr<DragAndDropCategoriesExercise> create(nlohmann::json notifications = nullptr,
                                                               std::string notificationText = "Notification") {
    return std::make_shared<DragAndDropCategoriesExercise>(std::move(notifications), std::move(notificationText));
  }

  // Per gap the 1-based slots whose words are right there (its category).
  void setAnswers(const std::vector<std::vector<int>>& answers);
  // Per gap, parallel to its slots, the text a right gap shows for each.
  void setFinalDragTexts(const std::vector<std::vector<std::string>>& texts) { _finalDragTexts = texts; }
  // Per gap the text of its answer overlay: one text, or several shown joined by ",".
  void setFinalTexts(const std::vector<std::vector<std::string>>& texts) { _finalTexts = texts; }

  std::string className() const override { return "DragAndDropCategoriesExercise"; }

 protected:
  DropObjectPtr makeGap(int i, double width, double height, const engine::TextFormat& format,
                        const std::vector<engine::TexturePtr>& frames, const engine::TexturePtr& highlight,
                        bool overlay) override;
  std::string overlayText(int i) const override;

 private:
  std::vector<std::vector<int>> _answers;
  std::vector<std::vector<std::string>> _finalDragTexts;
  std::vector<std::vector<std::string>> _finalTexts;
};

}  // namespace ebook
