#pragma once
// Words into the gaps of sentences: one right slot per gap. The page draws the
// sentences, their numbers and the gap underscores as its custom texts.
#include <string>
#include <vector>

#include "exercises/drag/WordDragAndDropBase.hpp"

namespace ebook {

class DragAndDropExercise : public WordDragAndDropBase {
 public:
  explicit DragAndDropExercise(nlohmann::json notifications = nullptr, std::string notificationText = "Notification");
  static std::shared_ptr<DragAndDropExercise> create(nlohmann::json notifications = nullptr,
                                                     std::string notificationText = "Notification") {
    return std::make_shared<DragAndDropExercise>(std::move(notifications), std::move(notificationText));
  }

  // Per gap the 1-based slot whose word is right there (gaps compare slots, not words).
  // The flag is not used.
  void setAnswers(const std::vector<int>& answers, bool flag = true);
  // Per gap the text shown when it is checked right and on its answer overlay (the
  // capitalised word at the start of a sentence, say).
  void setFinalTexts(const std::vector<std::string>& texts) { _finalTexts = texts; }

  std::string className() const override { return "DragAndDropExercise"; }

 protected:
  DropObjectPtr makeGap(int i, double width, double height, const engine::TextFormat& format,
                        const std::vector<engine::TexturePtr>& frames, const engine::TexturePtr& highlight,
                        bool overlay) override;
  std::string overlayText(int i) const override;

 private:
  std::vector<int> _answers;
  std::vector<std::string> _finalTexts;
};

}  // namespace ebook
