#pragma once
// A gap under a category heading: any word of its category is right. The text a right
// gap shows depends on the slot that fills it.
#include <string>
#include <vector>

#include "exercises/drag/DropObject.hpp"

namespace ebook {

class DropCategoryObject : public DropObject {
 public:
  using DropObject::DropObject;

  std::vector<int> answers;               // 1-based slots of the category
  std::vector<std::string> showAnswers;   // parallel to answers: the text each shows
  // The text for the word now in the gap; empty when empty or the word does not belong.
  const std::string& currentCorrectAnswer() const { return _currentCorrectAnswer; }

  std::string correctText() const override { return _currentCorrectAnswer; }
  std::string className() const override { return "DropCategoryObject"; }

 protected:
  bool settle(const std::optional<Occupant>& occupant) override;

 private:
  std::string _currentCorrectAnswer;
};

}  // namespace ebook
