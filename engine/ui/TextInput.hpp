#pragma once
// An editable text box: single or multi-line, with a caret, selection, keyboard entry
// through SDL text input (UTF-8), a limit on the number of characters and an optional
// set of allowed characters.
//
// A tap focuses it (the runtime's keyboard focus; on a real window SDL text input is
// started for the on-screen keyboard and input methods) and puts the caret at the tap;
// dragging selects. Keys: backspace, delete, arrows (with shift to select), home, end,
// enter (a new line in a multi-line input), select all, copy, cut and paste (Ctrl, or
// Cmd on macOS). A tap elsewhere on the stage, or another owner taking the keyboard,
// ends the focus.
//
// Events: Event::CHANGE after every change of the text (typed, deleted, pasted or set
// from code), FOCUS_IN and FOCUS_OUT.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Runtime.hpp"
#include "engine/display/DisplayObject.hpp"
#include "engine/text/TextField.hpp"

namespace engine {

class Quad;

class TextInput : public DisplayObjectContainer {
 public:
  static constexpr const char* FOCUS_IN = "focusIn";
  static constexpr const char* FOCUS_OUT = "focusOut";

  TextInput(double width, double height, TextFormat format = {}, bool multiline = false);
  static std::shared_ptr<TextInput> create(double width, double height, TextFormat format = {}, bool multiline = false) {
    return std::make_shared<TextInput>(width, height, std::move(format), multiline);
  }
  ~TextInput() override;

  // UTF-8.
  const std::string& text() const { return _text; }
  // Replaces the text; the caret and selection stay where they were (cut to the new
  // length). Neither maxChars nor restrict applies to text set from code.
  void setText(const std::string& text);
  // Characters (code points).
  std::size_t length() const { return _chars.size(); }

  const TextFormat& format() const { return _format; }
  void setFormat(const TextFormat& f);
  void setFont(const std::string& family);
  void setFontSize(double size);
  void setColor(std::uint32_t rgb);
  void setBold(bool on);
  void setItalic(bool on);
  void setUnderline(bool on);
  void setHAlign(HAlign a);
  void setVAlign(VAlign a);

  // Multi-line: enter starts a new line and the text wraps at the box width.
  bool multiline() const { return _multiline; }
  void setMultiline(bool on);
  // Wrapping on its own (a multi-line input wraps unless told otherwise).
  bool wordWrap() const { return _wordWrap; }
  void setWordWrap(bool on);

  // The most characters the user can enter; 0 means no limit.
  std::size_t maxChars() const { return _maxChars; }
  void setMaxChars(std::size_t n) { _maxChars = n; }
  // The characters the user may enter, as a list of characters and ranges ("a-z"),
  // where "^" switches between allowing and refusing what follows (a leading "^" allows
  // everything not listed) and "\" takes the next character literally. None: every
  // character; an empty list: none.
  const std::optional<std::string>& restrict() const { return _restrict; }
  void setRestrict(std::optional<std::string> chars);
  bool accepts(char32_t c) const;

  // Not editable: no focus, no caret, no typing. Not enabled: no touches at all.
  bool editable() const { return _editable; }
  void setEditable(bool on);
  bool enabled() const { return _enabled; }
  void setEnabled(bool on);

  bool hasFocus() const { return _focused; }
  void setFocus();
  void clearFocus();

  std::size_t caretIndex() const { return _caret; }
  void setCaretIndex(std::size_t index);
  std::size_t selectionBegin() const { return std::min(_anchor, _caret); }
  std::size_t selectionEnd() const { return std::max(_anchor, _caret); }
  // Selects from anchor to caret (the caret ends at caret).
  void setSelection(std::size_t anchor, std::size_t caret);
  void selectAll();
  std::string selectedText() const;

  // What the keyboard delivers: typed text (restrict and maxChars apply; it replaces
  // the selection) and keys (SDL key codes and modifiers).
  void insertText(const std::string& utf8);
  void keyDown(int keycode, int modifiers);

  double boxWidth() const { return _boxW; }
  double boxHeight() const { return _boxH; }
  void setBoxSize(double w, double h);
  void setWidth(double value) override;
  void setHeight(double value) override;

  const TextFieldPtr& textField() const { return _field; }
  // The caret's rectangle in the input's points, while focused.
  Rect caretBounds() const;
  bool caretShown() const;

  Rect localBounds() const override { return {0, 0, _boxW, _boxH}; }
  DisplayObject* hitTest(const Point& local) override;
  void dispose() override;
  std::string className() const override { return "TextInput"; }
  std::string describe() const override;

 private:
  void onTouch(Event& e);
  void step(double ms);
  void replaceSelection(const std::u32string& with);
  void commit();
  void refresh();
  void moveCaret(std::size_t index, bool extend);
  void blur(bool notify);
  void showCaretNow();
  std::size_t lineStart(std::size_t index);
  std::size_t lineEnd(std::size_t index);

  std::string _text;
  std::u32string _chars;
  TextFormat _format;
  double _boxW, _boxH;
  bool _multiline;
  bool _wordWrap;
  std::size_t _maxChars = 0;
  std::optional<std::string> _restrict;
  struct Rule {
    char32_t lo, hi;
    bool allow;
  };
  std::vector<Rule> _rules;
  bool _restrictStartsOpen = true;
  bool _editable = true;
  bool _enabled = true;
  bool _focused = false;
  bool _dragging = false;
  std::size_t _caret = 0, _anchor = 0;
  double _scrollX = 0, _scrollY = 0;
  double _blink = 0;
  Runtime::StepperId _stepper = 0;
  std::weak_ptr<DisplayObject> _listenedStage;
  std::string _stageKey;
  std::shared_ptr<Quad> _hit;
  std::shared_ptr<Sprite> _clip;
  std::shared_ptr<Sprite> _content;
  std::shared_ptr<Sprite> _selection;
  TextFieldPtr _field;
  std::shared_ptr<Quad> _caretQuad;
};

using TextInputPtr = std::shared_ptr<TextInput>;

}  // namespace engine
