#pragma once
// An end point of the matching exercise: a two-frame marker centred on its position,
// frame 1 while selected, with its item check button. It is right when the starts
// joined to it are exactly those of its answers.
#include <memory>
#include <vector>

#include "engine/display/DisplayObject.hpp"
#include "engine/display/FrameClip.hpp"
#include "exercises/CheckableItem.hpp"
#include "exercises/ExerciseCheckButton.hpp"

namespace ebook {

class MatchingEndObject : public engine::Sprite, public CheckableItem {
 public:
  MatchingEndObject(std::vector<engine::TexturePtr> frames, int i, double x, double y, double scale);

  int i;                      // from 0
  std::vector<int> answers;   // 1-based start numbers
  std::vector<int> matchedTo; // start indexes (from 0), in the order joined
  bool matched = false;
  bool solved = false;
  bool checked = false;
  ExerciseCheckButtonPtr checkBtn;

  bool clicked() const { return _clicked; }
  void setClicked(bool on);
  const engine::FrameClipPtr& clip() const { return _clip; }

  // After every join and removal: solved, matched and the check button's look.
  void evaluate();

  bool isAnswered() const override { return matched; }
  bool isSolved() const override { return solved; }
  bool isChecked() const override { return checked; }
  // Checked: "correct" or "wrong"; unchecked: "enabled".
  void setChecked(bool on) override;

  void unload();
  std::string className() const override { return "MatchingEndObject"; }

 private:
  engine::FrameClipPtr _clip;
  bool _clicked = false;
};

using MatchingEndObjectPtr = std::shared_ptr<MatchingEndObject>;

}  // namespace ebook
