/*
 * Keeps the chosen flag apart from the mark's opacity: setSelected changes both, alphaState only
 * the picture, so an answer can be shown without losing the learner's choice.
 */
#include "exercises/choose/MultipleChoiceChoice.hpp"

#include "base/Guard.hpp"
#include "utilities/Dispose.hpp"
#include "utilities/Scale9Image.hpp"

namespace ebook {

MultipleChoiceChoice::MultipleChoiceChoice(engine::DisplayObjectPtr mark, int sentence, int choice)
    : sentenceNum(sentence), choiceNum(choice), _mark(std::move(mark)) {
  setName("choice_" + std::to_string(sentenceNum) + "_" + std::to_string(choiceNum));
  if (_mark) {
    _mark->setAlpha(0);
    addChild(_mark);
  }
}

void MultipleChoiceChoice::setSelected(bool on) {
  _selected = on;
  alphaState(on);
}

void MultipleChoiceChoice::alphaState(bool opaque) {
  if (_mark) _mark->setAlpha(opaque ? 1 : 0);
}

void MultipleChoiceChoice::unload() {
  guarded("MultipleChoiceChoice unload", [&] {
    removeEventListeners();
    // A nine-slice mark is released through its own unload, any other picture through Dispose.
    if (auto nine = std::dynamic_pointer_cast<Scale9Image>(_mark))
      nine->unload();
    else
      Dispose::dispose(_mark);
    _mark.reset();
    removeFromParent(false);
    dispose();
  });
}

}  // namespace ebook
