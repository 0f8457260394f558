/*
 * Groups the inputs of one sentence with its check button and keeps the occupied, checked and
 * show-answers states that the exercise reads. Each input reports typing to inputHandler(), which
 * brings the states and the button up to date and only then calls onChange, where the exercise
 * recounts.
 */
#include "exercises/WriteSentence.hpp"

#include <exception>

#include "base/Guard.hpp"
#include "engine/core/Trace.hpp"
#include "exercises/ItemChecking.hpp"

namespace ebook {

WriteSentence::WriteSentence(int num, const std::vector<WriteInputRecord>& texts, ExerciseCheckButtonPtr checkButton)
    : _num(num), _checkButton(std::move(checkButton)) {
  setName("exercises.WriteSentence_" + std::to_string(num));
  int n = 0;
  for (const auto& t : texts) {
    auto input = std::make_shared<WriteTextField>(num, ++n, t.x, t.y, t.width, t.height, t.font, t.size, t.color, t.bold,
                                                  t.align, t.answers, t.maxChars, t.case_sensitive, t.wordWrap, t.vAlign);
    input->onInput = [this] { inputHandler(); };
    if (!input->freeAnswer()) _isFree = false;
    _inputs.push_back(input);
    addChild(input);
  }
  // One input with accepted answers is enough to bring in the button; a wholly free sentence never
  // displays it.
  if (!_isFree && _checkButton) addChild(_checkButton);
}

WriteTextFieldPtr WriteSentence::input(int n) const {
  if (n < 1 || n > static_cast<int>(_inputs.size())) return nullptr;
  return _inputs[static_cast<std::size_t>(n - 1)];
}

// True for a sentence without inputs; free inputs are asked too, through their own solved().
bool WriteSentence::isSolved() const {
  for (const auto& i : _inputs)
    if (!i->solved()) return false;
  return true;
}

void WriteSentence::inputHandler() {
  if (_unloaded) return;
  _isOccupied = false;
  for (const auto& i : _inputs)
    if (i->hasInput()) _isOccupied = true;
  if (_checkButton) ItemChecking::followAnswer(*_checkButton, _isOccupied);
  // New typing voids an earlier check. Cleared before onChange, so that the recount it triggers no
  // longer sees the old one.
  _isChecked = false;
  if (onChange) onChange();
}

void WriteSentence::setShowAnswers(bool show) {
  _showAnswers = show;
  if (_isFree) return;
  for (const auto& i : _inputs) i->setShowAnswer(show);
}

void WriteSentence::answersColor(std::uint32_t correct, std::uint32_t wrong) {
  // Free inputs have no right or wrong and keep their colour.
  for (const auto& i : _inputs)
    if (!i->freeAnswer()) i->setColor(i->solved() ? correct : wrong);
}

void WriteSentence::answersColorReset() {
  for (const auto& i : _inputs) i->colorReset();
}

void WriteSentence::givenAnswers() {
  for (const auto& i : _inputs) i->givenAnswer();
}

// Changes button, colours and flag together, without sound or recount; checkAll() and uncheckAll()
// recount after their loops.
void WriteSentence::setChecked(bool checked) {
  if (checked) {
    if (_checkButton) _checkButton->setState(isSolved() ? ExerciseCheckButton::CORRECT : ExerciseCheckButton::WRONG);
    answersColor();
  } else {
    if (_checkButton) _checkButton->setState(ExerciseCheckButton::ENABLED);
    givenAnswers();
  }
  _isChecked = checked;
}

void WriteSentence::unload() {
  if (_unloaded) return;
  // Set first, so that inputHandler() returns at once if an input still reports while it is being
  // unloaded.
  _unloaded = true;
  guarded("WriteSentence unload", [&] {
    onChange = nullptr;
    for (auto& i : _inputs) i->unload();
    _inputs.clear();
    if (_checkButton) _checkButton->unload();
    _checkButton.reset();
    removeFromParent(true);
  }, [&](const std::exception* e) {
    if (e) engine::trace(name(), ", unload error. ", e->what());
    else engine::trace(name(), ", unload error.");
  });
}

}  // namespace ebook
