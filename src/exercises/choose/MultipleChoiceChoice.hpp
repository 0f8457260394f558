#pragma once
// One word to choose in a sentence: a mark (a frame round the printed word) that is
// opaque while the choice is chosen and fully transparent otherwise. A transparent
// mark still takes touches, so the learner touches the printed word through it.
#include <memory>

#include "engine/display/DisplayObject.hpp"

namespace ebook {

class MultipleChoiceChoice : public engine::Sprite {
 public:
  // sentenceNum and choiceNum count from 1; the choice stands at the mark's corner.
  MultipleChoiceChoice(engine::DisplayObjectPtr mark, int sentenceNum, int choiceNum);

  int sentenceNum;
  int choiceNum;
  bool selected() const { return _selected; }
  // Chosen: the mark shows; not chosen: it is transparent.
  void setSelected(bool on);
  // The mark's opacity alone (help and show-all), leaving `selected` as it is.
  void alphaState(bool opaque);
  bool markShown() const { return _mark && _mark->alpha() > 0; }
  const engine::DisplayObjectPtr& mark() const { return _mark; }

  void unload();
  std::string className() const override { return "MultipleChoiceChoice"; }

 private:
  engine::DisplayObjectPtr _mark;
  bool _selected = false;
};

using MultipleChoiceChoicePtr = std::shared_ptr<MultipleChoiceChoice>;

}  // namespace ebook
