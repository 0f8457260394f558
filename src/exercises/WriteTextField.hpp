#pragma once
// One input of a writing sentence: a text box limited to maxChars characters in which a
// typed apostrophe becomes "’" at once. It remembers the text as last typed (the current
// answer), shows its first answer on request (read-only), and is solved when the current
// answer equals one of its answers (in lower case unless case-sensitive). An input
// without answers is free: solved by any text, never coloured.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/TextInput.hpp"

namespace ebook {

class WriteTextField : public engine::TextInput {
 public:
  static constexpr std::size_t DEFAULT_MAX_CHARS = 25;

  WriteTextField(int sentenceNum, int answerNum, double x, double y, double width, double height, const std::string& font,
                 double size, std::uint32_t color, bool bold, const std::string& align, std::vector<std::string> answers,
                 int maxChars = 0, bool caseSensitive = false, bool wordWrap = false, const std::string& vAlign = "middle");
  ~WriteTextField() override;

  int sentenceNum() const { return _sentenceNum; }
  int answerNum() const { return _answerNum; }
  bool solved() const;
  bool hasInput() const { return _hasInput; }
  bool freeAnswer() const { return _answers.empty(); }
  const std::vector<std::string>& answers() const { return _answers; }
  bool caseSensitive() const { return _caseSensitive; }
  // The text as last typed.
  const std::string& currentAnswer() const { return _currentAnswer; }
  std::uint32_t ownColor() const { return _ownColor; }

  // Redraws the text in the colour (font, size, weight and alignment stay).
  void setColor(std::uint32_t rgb);
  // true: the first answer, read-only; false: the current answer, editable. Neither
  // counts as a change.
  void setShowAnswer(bool show);
  // Own colour, and the current answer shown without counting as a change.
  void givenAnswer();
  void colorReset();

  // Called after every change of the typed text (the sentence listens).
  std::function<void()> onInput;

  // Whether two texts count as the same answer: character for character when
  // case-sensitive, else with Latin letters (accented ones too) compared in lower case.
  // Blanks count as they are.
  static bool sameAnswer(const std::string& typed, const std::string& answer, bool caseSensitive);

  // Stops its listeners and releases the box; safe to call again.
  void unload();
  std::string className() const override { return "WriteTextField"; }

 private:
  void textChanged();
  void setTextQuietly(const std::string& text);

  int _sentenceNum;
  int _answerNum;
  std::uint32_t _ownColor;
  std::vector<std::string> _answers;
  bool _caseSensitive;
  bool _hasInput = false;
  std::string _currentAnswer;
  bool _quiet = false;
  bool _unloaded = false;
};

using WriteTextFieldPtr = std::shared_ptr<WriteTextField>;

}  // namespace ebook
