#pragma once
// One sentence of the multiple-choice exercise: its item check button and, above it,
// its choices. Only the exercise changes the button's frame.
#include <memory>
#include <string>
#include <vector>

#include "engine/display/DisplayObject.hpp"
#include "engine/display/FrameClip.hpp"
#include "exercises/CheckableItem.hpp"
#include "exercises/choose/MultipleChoiceChoice.hpp"

namespace ebook {

class MultipleChoiceSentence : public engine::Sprite, public CheckableItem {
 public:
  MultipleChoiceSentence(std::vector<MultipleChoiceChoicePtr> choices, int num, std::string type, int answer,
                         engine::FrameClipPtr check);

  std::vector<MultipleChoiceChoicePtr> choice;
  int choicesNum() const { return static_cast<int>(choice.size()); }
  int num;
  std::string type;
  int answer;
  engine::FrameClipPtr check;

  int currChoice() const { return _currChoice; }
  // n (from 1): only choice n is chosen, and the sentence is solved when n is the
  // answer. 0: nothing is chosen and nothing else changes.
  void setCurrChoice(int n);
  bool isOccupied = false;
  // Frame 2 (true) or 3 (false) of the check button.
  void setCorrect(bool correct);

  bool isAnswered() const override { return isOccupied; }
  bool isSolved() const override { return _solved; }
  bool isChecked() const override { return _checked; }
  // Checked: frame 2 or 3 by the solved flag; unchecked: frame 1.
  void setChecked(bool on) override;

  void unload();
  std::string className() const override { return "MultipleChoiceSentence"; }

 private:
  int _currChoice = 0;
  bool _solved = false;
  bool _checked = false;
};

using MultipleChoiceSentencePtr = std::shared_ptr<MultipleChoiceSentence>;

}  // namespace ebook
