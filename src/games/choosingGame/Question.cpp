/*
 * Joins a question's id, text, right word and comma-separated answers into one line for traces.
 */
#include "games/choosingGame/Question.hpp"

namespace ebook {

std::string Question::toString() const {
  std::string words;
  for (std::size_t i = 0; i < _answers.size(); ++i) words += (i ? "," : "") + _answers[i];
  return "id:" + std::to_string(_id) + ", question:" + _question + ", correct:" + _correctAnswer + ", answers:" + words;
}

}  // namespace ebook
