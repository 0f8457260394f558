#include "exercises/WriteTextField.hpp"

#include <exception>

#include "base/Guard.hpp"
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

// The lower case of a Latin capital: ASCII, Latin-1, Latin Extended-A and B's common
// pairs and the Latin Extended Additional block (Vietnamese and the like). Other
// characters stay as they are.
char32_t lowerLatin(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c + (U'a' - U'A');
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
  if (c == 0x130) return U'i';  // capital I with dot
  if (c == 0x178) return 0xFF;  // capital Y with diaeresis
  // Pairs, capital first: even capitals up to U+0137, odd ones from U+0139 to U+0148,
  // even ones again from U+014A to U+0177, odd ones from U+0179 to U+017E.
  if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return c % 2 == 0 ? c + 1 : c;
  if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return c % 2 == 1 ? c + 1 : c;
  // Latin Extended-B pairs written with caron and the like, and the Romanian comma
  // letters (U+0218 to U+021B), capital first.
  if (c >= 0x1CD && c <= 0x1DC) return c % 2 == 1 ? c + 1 : c;
  if ((c >= 0x1DE && c <= 0x1EF) || c == 0x1F4 || (c >= 0x1F8 && c <= 0x21F)) return c % 2 == 0 ? c + 1 : c;
  if ((c >= 0x1E00 && c <= 0x1E95) || (c >= 0x1EA0 && c <= 0x1EFF)) return c % 2 == 0 ? c + 1 : c;
  if (c == 0x1E9E) return 0xDF;  // capital sharp s
  return c;
}

// Case-sensitive answers compare character for character; otherwise both sides are
// compared with their Latin letters in lower case.
std::u32string normalised(const std::string& text, bool caseSensitive) {
  std::u32string s = engine::utf8::decode(text);
  if (!caseSensitive)
    for (char32_t& c : s) c = lowerLatin(c);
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
  guarded("WriteTextField unload", [&] {
    onInput = nullptr;
    removeEventListeners();
    clearFocus();
    removeFromParent(true);
  }, [&](const std::exception* e) {
    if (e) engine::trace(name(), ",unload error. ", e->what());
    else engine::trace(name(), ",unload error.");
  });
}

}  // namespace ebook
