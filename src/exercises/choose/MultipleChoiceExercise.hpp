#pragma once
// Choice marks over sentences the page prints: the learner touches a word, a frame (the
// mark) shows round it and any other mark of the sentence goes. Each sentence has its
// own check button; show-all marks the right word of every sentence.
//
// Configuration, before the folders have loaded and in this order: setSentencesType,
// setChoicesXY, setChoicesDimensions or setChoicesPercent, setChoicesColors,
// setCorrectSentenceChoices, setCheckButtonsXY, setCheckButtonsScale; setHelp may come
// after the exercise was added, before the build.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/TextureAtlas.hpp"
#include "exercises/ExerciseBase.hpp"
#include "exercises/ItemChecking.hpp"
#include "exercises/capabilities/CheckAllCapable.hpp"
#include "exercises/capabilities/ShowAllCapable.hpp"
#include "exercises/choose/MultipleChoiceSentence.hpp"

namespace ebook {

class MultipleChoiceExercise : public ExerciseBase, public CheckAllCapable, public ShowAllCapable {
 public:
  using XY = std::array<double, 2>;

  static constexpr const char* FILES_PREFIX = "mc_";
  static constexpr const char* FOLDER = "assets/exercises/MultipleChoice";
  static constexpr const char* ATLAS = "MultipleChoice";
  static constexpr const char* CHECK_BUTTON_PREFIX = "mc_CheckButton_";
  // The mark of a choice: "mc_" + type + "_" + colour number.
  static std::string markName(const std::string& type, int color) {
    return std::string(FILES_PREFIX) + type + "_" + std::to_string(color);
  }

  explicit MultipleChoiceExercise(nlohmann::json notifications = nullptr, std::string notificationText = "Notification");
  static std::shared_ptr<MultipleChoiceExercise> create(nlohmann::json notifications = nullptr,
                                                        std::string notificationText = "Notification") {
    return std::make_shared<MultipleChoiceExercise>(std::move(notifications), std::move(notificationText));
  }

  // One mark type per sentence ("rectangle" on every page); sets totalNum.
  void setSentencesType(const std::vector<std::string>& types);
  void setChoicesXY(const std::vector<std::vector<XY>>& positions);
  // Mark sizes, or scales of the mark pictures; not both.
  void setChoicesDimensions(const std::vector<std::vector<XY>>& sizes);
  void setChoicesPercent(const std::vector<std::vector<double>>& scales);
  void setChoicesColors(const std::vector<std::vector<int>>& colors);
  // Per sentence the right choice, from 1.
  void setCorrectSentenceChoices(const std::vector<int>& answers);
  void setCheckButtonsXY(const std::vector<XY>& positions);
  void setCheckButtonsScale(const std::vector<double>& scales);
  // on with choiceItemsFrame not 0: every mark shows from the start; correctWrongFrame
  // has no effect.
  void setHelp(bool on, int choiceItemsFrame, int correctWrongFrame = 0);

  void checkAll() override;
  void uncheckAll() override;
  void showAll() override;
  void hideAll() override;

  void addToStage() override;
  void presentExercise() override;
  void unload() override;

  const std::vector<MultipleChoiceSentencePtr>& sentences() const { return _sentences; }
  std::string className() const override { return "MultipleChoiceExercise"; }

 private:
  struct ChoiceRecord {
    XY position{0, 0};
    XY size{0, 0};
    double scale = 1;
    int color = 0;
  };
  struct SentenceRecord {
    std::string type;
    std::vector<ChoiceRecord> choices;
    int correct = 0;
    XY buttonPosition{0, 0};
    double buttonScale = 1;
  };

  void choiceTapped(MultipleChoiceSentence& sentence, int choiceNum);
  void checkButtonTapped(MultipleChoiceSentence& sentence);
  // checkCompletion: the counters, the score box when asked, the check button.
  void refresh(bool scoreBox) { _checking.recount(scoreBox); }
  void setButtonTouchable(MultipleChoiceSentence& sentence, bool on);
  engine::DisplayObjectPtr makeMark(const SentenceRecord& sentence, const ChoiceRecord& choice) const;

  std::vector<SentenceRecord> _items;
  bool _percentFlag = false;
  bool _dimensionsGiven = false;
  struct Help {
    bool on = false;
    int choiceItemsFrame = 0;
    int correctWrongFrame = 0;
  } _exerciseHelp;
  engine::TextureAtlasPtr _atlas;
  std::vector<MultipleChoiceSentencePtr> _sentences;
  bool _showingAll = false;
  ItemChecking _checking;
};

}  // namespace ebook
