#pragma once
// One question of the team quiz: the word spoken (which names its sound and is the
// right answer) and the answer words, one per answer button. The question text is kept
// and never shown.
#include <string>
#include <vector>

namespace ebook {

class Question {
 public:
  Question(int id, std::string question, std::string correctAnswer, std::vector<std::string> answers)
      : _id(id), _question(std::move(question)), _correctAnswer(std::move(correctAnswer)), _answers(std::move(answers)) {}

  int id() const { return _id; }
  const std::string& question() const { return _question; }
  const std::string& correctAnswer() const { return _correctAnswer; }
  const std::vector<std::string>& answers() const { return _answers; }
  std::vector<std::string>& answers() { return _answers; }
  // "id:1, question:..., correct:cat, answers:cat,dog,..." (traces only).
  std::string toString() const;

 private:
  int _id;
  std::string _question;
  std::string _correctAnswer;
  std::vector<std::string> _answers;
};

}  // namespace ebook
