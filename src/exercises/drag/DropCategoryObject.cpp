/*
 * Finds the gap's word among its category's slots and keeps the text that goes with it.
 */
#include "exercises/drag/DropCategoryObject.hpp"

#include "engine/core/Trace.hpp"

namespace ebook {

bool DropCategoryObject::settle(const std::optional<Occupant>& occupant) {
  bool solved = false;
  _currentCorrectAnswer.clear();
  if (occupant) {
    for (std::size_t n = 0; n < answers.size(); ++n) {
      // Slots count from 0, answers from 1: k = 2 matches the entry 3.
      if (answers[n] != occupant->k + 1) continue;
      solved = true;
      if (n < showAnswers.size()) _currentCorrectAnswer = showAnswers[n];
      break;
    }
  }
  engine::trace("DropCategoryObject, isSolved = ", solved ? "true" : "false");
  return solved;
}

}  // namespace ebook
