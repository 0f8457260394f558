#include "exercises/WriteTextField.hpp"

#include <exception>

#include "engine/core/Trace.hpp"
#include "engine/events/Event.hpp"
#include "engine/text/Utf8.hpp"
#include "utilities/Tools.hpp"

namespace ebook {

namespace {
constexpr const char* kApostrophe = "'";
constexpr const char* kTypographicApostrophe = "\u2019";

engine::TextFormat formatOf(const std::string& font, double size, std::uint32_t color, bool bold, const std::string& align,
                            const std::string& vAlign) {
  engine::TextFormat f;
  f.font = font;
  f.size = size;
  f.color = color;
  f.bold = bold;
  f.hAlign = engine::parseHAlign(align);
  f.vAlign = vAlign == "top" ? engine::VAlign::Top : engine::VAlign::Center;
  return f;
}

// Lower case of the Latin letters and of the Greek alpha's capital; the rest stays.
char32_t lower(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c - U'A' + U'a';
  if (c == U'\u0391') return U'\u03B1';
  return c;
}

std::u32string normalised(const std::string& text, bool caseSensitive) {
  std::u32string s = engine::utf8::decode(text);
  for (char32_t& c : s) {
    if (!caseSensitive) c = lower(c);
    if (c == U'\u03B1') c = U'a';
  }
  return s;
}
}  // namespace

WriteTextField::WriteTextField(int sentenceNum, int answerNum, double x, double y, double width, double height,
                               const std::string& font, double size, std::uint32_t color, bool bold,
                               const std::string& align, std::vector<std::string> answers, int maxChars,
                               bool caseSensitive, bool wordWrap, const std::string& vAlign)
    : engine::TextInput(width, height, formatOf(font, size, color, bold, align, vAlign), wordWrap),
      _sentenceNum(sentenceNum),
      _answerNum(answerNum),
      _ownColor(color),
      _answers(std::move(answers)),
      _caseSensitive(caseSensitive) {
  setName("exercises.WriteTextField_" + std::to_string(sentenceNum) + "_" + std::to_string(answerNum));
  setPosition(x, y);
  setMaxChars(maxChars > 0 ? static_cast<std::size_t>(maxChars) : DEFAULT_MAX_CHARS);
  addEventListener(engine::Event::CHANGE, "writeTextField", [this](engine::Event&) { textChanged(); });
  addEventListener(FOCUS_IN, "writeTextField", [this](engine::Event&) { colorReset(); });
}

WriteTextField::~WriteTextField() = default;

bool WriteTextField::sameAnswer(const std::string& typed, const std::string& answer, bool caseSensitive) {
  return normalised(typed, caseSensitive) == normalised(answer, caseSensitive);
}

bool WriteTextField::solved() const {
  if (_currentAnswer.empty()) return false;
  if (freeAnswer()) return true;
  for (const auto& a : _answers)
    if (sameAnswer(_currentAnswer, a, _caseSensitive)) return true;
  return false;
}

void WriteTextField::textChanged() {
  if (_quiet || _unloaded) return;
  std::string typed = text();
  std::string fixed = Tools::replace(typed, kApostrophe, kTypographicApostrophe);
  if (fixed != typed) setTextQuietly(fixed);
  _hasInput = !fixed.empty();
  _currentAnswer = fixed;
  if (onInput) onInput();
}

void WriteTextField::setTextQuietly(const std::string& t) {
  _quiet = true;
  setText(t);
  _quiet = false;
}

void WriteTextField::setColor(std::uint32_t rgb) { engine::TextInput::setColor(rgb); }

void WriteTextField::colorReset() { setColor(_ownColor); }

void WriteTextField::setShowAnswer(bool show) {
  if (show) {
    setTextQuietly(_answers.empty() ? std::string() : _answers.front());
    clearFocus();
    setEditable(false);
  } else {
    setTextQuietly(_currentAnswer);
    setEditable(true);
  }
}

void WriteTextField::givenAnswer() {
  colorReset();
  setTextQuietly(_currentAnswer);
}

void WriteTextField::unload() {
  if (_unloaded) return;
  _unloaded = true;
  try {
    onInput = nullptr;
    removeEventListeners();
    clearFocus();
    removeFromParent(true);
  } catch (const std::exception& e) {
    engine::trace(name(), ",unload error. ", e.what());
  } catch (...) {
    engine::trace(name(), ",unload error.");
  }
}

}  // namespace ebook
