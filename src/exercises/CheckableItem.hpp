#pragma once
// An item of a checkable exercise as the shared checking rules see it: a gap, a
// sentence, a picture target or an end point.
namespace ebook {

class CheckableItem {
 public:
  virtual ~CheckableItem() = default;
  // The learner has given an answer.
  virtual bool isAnswered() const = 0;
  // The current answer is right (false while unanswered), checked or not.
  virtual bool isSolved() const = 0;
  virtual bool isChecked() const = 0;
  // Checked: the right or wrong look and check-button frame, the answer locked where the
  // exercise locks it. Unchecked: the normal look, frame 1, open to changes again.
  virtual void setChecked(bool checked) = 0;
};

}  // namespace ebook
