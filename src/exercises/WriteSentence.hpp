#pragma once
// One sentence of the writing exercise: its inputs (numbered from 1) and its check
// button. A sentence is occupied while some input holds text, solved when every input
// is solved, and free when every input is free (then it has no check button and is
// never marked).
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/display/DisplayObject.hpp"
#include "exercises/CheckableItem.hpp"
#include "exercises/ExerciseCheckButton.hpp"
#include "exercises/WriteRecords.hpp"
#include "exercises/WriteTextField.hpp"

namespace ebook {

class WriteSentence : public engine::Sprite, public CheckableItem {
 public:
  static constexpr std::uint32_t CORRECT_COLOR = 0x33CC33;
  static constexpr std::uint32_t WRONG_COLOR = 0xFF0000;

  WriteSentence(int num, const std::vector<WriteInputRecord>& texts, ExerciseCheckButtonPtr checkButton);

  // Called by its inputs after every change: the button follows the typed text and the
  // sentence is unchecked; then onChange runs.
  void inputHandler();
  std::function<void()> onChange;

  int num() const { return _num; }
  int answersNum() const { return static_cast<int>(_inputs.size()); }
  bool isSolved() const override;
  bool isOccupied() const { return _isOccupied; }
  bool isFree() const { return _isFree; }
  const ExerciseCheckButtonPtr& checkButton() const { return _checkButton; }
  const std::vector<WriteTextFieldPtr>& inputs() const { return _inputs; }
  // Input n, from 1.
  WriteTextFieldPtr input(int n) const;

  bool isChecked() const override { return _isChecked; }
  void setIsChecked(bool checked) { _isChecked = checked; }
  bool showAnswers() const { return _showAnswers; }
  // A sentence that is not free shows its first answers read-only (an input without
  // answers shows nothing), or the typed texts editable again; a free one keeps its
  // typed texts.
  void setShowAnswers(bool show);

  // Inputs with answers take the correct colour when solved, else the wrong one.
  void answersColor(std::uint32_t correct = CORRECT_COLOR, std::uint32_t wrong = WRONG_COLOR);
  void answersColorReset();
  // Every input shows its typed text in its own colour.
  void givenAnswers();

  // The checking rules' view: answered is occupied; checking marks the button and the
  // colours, unchecking returns both to normal.
  bool isAnswered() const override { return _isOccupied; }
  void setChecked(bool checked) override;

  // Its inputs, then its button, then itself; safe to call again.
  void unload();
  std::string className() const override { return "WriteSentence"; }

 private:
  int _num;
  std::vector<WriteTextFieldPtr> _inputs;
  ExerciseCheckButtonPtr _checkButton;
  bool _isOccupied = false;
  bool _isChecked = false;
  bool _showAnswers = false;
  bool _isFree = true;
  bool _unloaded = false;
};

using WriteSentencePtr = std::shared_ptr<WriteSentence>;

}  // namespace ebook
