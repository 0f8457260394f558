/*
 * Ties one sentence's chosen number, its solved flag and the check button's frame together:
 * setCurrChoice settles the flag, and a later setChecked(true) turns it into a frame.
 */
#include "exercises/choose/MultipleChoiceSentence.hpp"

#include "base/Guard.hpp"
#include "utilities/Dispose.hpp"

namespace ebook {

MultipleChoiceSentence::MultipleChoiceSentence(std::vector<MultipleChoiceChoicePtr> choices, int number, std::string kind,
                                               int correct, engine::FrameClipPtr button)
    : choice(std::move(choices)), num(number), type(std::move(kind)), answer(correct), check(std::move(button)) {
  setName("sentence_" + std::to_string(num));
  if (check) addChild(check);
  for (auto& c : choice) addChild(c);
}

void MultipleChoiceSentence::setCurrChoice(int n) {
  for (auto& c : choice) c->setSelected(false);
  _currChoice = n;
  if (n == 0) return;
  // Choices count from 1, so n = 2 selects choice[1]. A number past the end selects none, but it
  // is still stored and compared with the answer.
  if (n >= 1 && n <= choicesNum()) choice[n - 1]->setSelected(true);
  _solved = n == answer;
}

void MultipleChoiceSentence::setCorrect(bool correct) {
  if (check) check->setCurrentFrame(correct ? 2 : 3);
}

void MultipleChoiceSentence::setChecked(bool on) {
  if (on) {
    // The frame follows the flag as it stands now; a later change of choice leaves the button
    // alone until the next call.
    setCorrect(_solved);
    _checked = true;
  } else {
    if (check) check->setCurrentFrame(1);
    _checked = false;
  }
}

void MultipleChoiceSentence::unload() {
  guarded("MultipleChoiceSentence unload", [&] {
    for (auto& c : choice) c->unload();
    choice.clear();
    Dispose::frameClip(check);
    check.reset();
    removeFromParent(false);
    dispose();
  });
}

}  // namespace ebook
