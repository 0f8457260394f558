#pragma once
// Sentences with text inputs in which the pupil types missing letters, words or
// phrases, or writes freely. Each sentence with answers has its own check button: a tap
// checks the sentence (colours and the correct or wrong sound), a second tap takes the
// check back. One item per sentence; checkable and scored unless every sentence is free
// (a free writing page: not checkable, not scored, no show-all).
#include <memory>
#include <optional>
#include <vector>

#include "exercises/ExerciseBase.hpp"
#include "exercises/WriteRecords.hpp"
#include "exercises/WriteSentence.hpp"
#include "exercises/capabilities/CheckAllCapable.hpp"
#include "exercises/capabilities/FreeWritingCapable.hpp"
#include "exercises/capabilities/ShowAllCapable.hpp"

namespace ebook {

class WriteExercise : public ExerciseBase, public ShowAllCapable, public CheckAllCapable, public FreeWritingCapable {
 public:
  static constexpr const char* FILES_PREFIX = "write_";
  static constexpr const char* SHARED_FOLDER = "assets/exercises/Write";
  static constexpr const char* ATLAS = "Write";
  static constexpr const char* CHECK_BUTTON_PREFIX = "checkButton_";

  explicit WriteExercise(nlohmann::json notificationList = nullptr, std::string notificationText = "Notification");
  static std::shared_ptr<WriteExercise> create(nlohmann::json notificationList = nullptr,
                                               std::string notificationText = "Notification") {
    return std::make_shared<WriteExercise>(std::move(notificationList), std::move(notificationText));
  }

  // Placement of the folder's background ("write_BG") and rubric ("write_rubrik")
  // pictures; a picture the folder holds without a record is not shown.
  void setBackground(const WritePictureRecord& r) { _backgroundParams = r; }
  void setRubrik(const WritePictureRecord& r) { _rubrikParams = r; }
  void addSentence(WriteSentenceRecord record) { _records.push_back(std::move(record)); }
  bool isFree() const override { return _isFree; }
  bool isSolved = false;

  void addToStage() override;
  void presentExercise() override;
  // Recounts the sentences, refreshes the score box when asked and lets the check
  // button re-evaluate the page (not for a free exercise).
  void checkCompletion(bool refreshScoreBox = false);
  void showAll() override;
  void hideAll() override;
  void checkAll() override;
  void uncheckAll() override;
  void unload() override;

  const std::vector<WriteSentencePtr>& sentences() const { return _sentences; }
  // Sentence n, from 1 in the order added.
  WriteSentencePtr sentence(int n) const;
  void declareAssets(AssetDeclarations& out) const override;
  std::string className() const override { return "WriteExercise"; }

 private:
  void checkButtonTouched(const WriteSentencePtr& sentence, engine::Event& event);
  engine::ImagePtr placePicture(const std::string& suffix, const std::optional<WritePictureRecord>& record);
  std::vector<CheckableItem*> items() const;
  void recountAll();

  std::vector<WriteSentenceRecord> _records;
  std::vector<WriteSentencePtr> _sentences;
  std::optional<WritePictureRecord> _backgroundParams, _rubrikParams;
  int _freeSentences = 0;
  bool _isFree = false;
};

using WriteExercisePtr = std::shared_ptr<WriteExercise>;

}  // namespace ebook
