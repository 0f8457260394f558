/*
 * Turns typed text, keys and touches into edits of a code point string and draws the result with a
 * text field, a caret quad and selection bands. `_chars` is the working text, `_text` its UTF-8
 * form, and `_caret` and `_anchor` are indices into `_chars`. User edits go through
 * replaceSelection, and these as well as setText end in commit, which redraws and sends CHANGE.
 * refresh lays out the field, scroll offset, caret and bands together, so it must run after a
 * change to any of them. Focus consists of a keyboard handler, a stepper and a stage listener,
 * which setFocus registers and blur removes.
 */
#include "engine/ui/TextInput.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <sstream>

#include "engine/core/Trace.hpp"
#include "engine/display/Quad.hpp"
#include "engine/display/Stage.hpp"
#include "engine/events/TouchEvent.hpp"
#include "engine/text/Utf8.hpp"

namespace engine {
namespace {
// Half a blink period: step shows the caret for the first 530 ms of every 1060.
constexpr double kBlinkMs = 530;
constexpr std::uint32_t kSelectionColor = 0x9CC3FF;

// SDL text input drives the on-screen keyboard and input methods; only a real window
// has them.
bool realWindow() {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return false;
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && std::strcmp(driver, "dummy") != 0 && std::strcmp(driver, "offscreen") != 0;
}

// Copy and paste go through the system clipboard where there is one.
std::string& localClipboard() {
  // One buffer shared by every input in the process.
  static std::string s;
  return s;
}
void setClipboard(const std::string& s) {
  // The local copy is written too, so copy and paste between inputs work without SDL video.
  localClipboard() = s;
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(s.c_str());
}
std::string clipboard() {
  if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_HasClipboardText()) {
    // SDL allocates this buffer for the caller, so it is copied and then released with SDL_free.
    char* t = SDL_GetClipboardText();
    std::string s = t ? t : "";
    SDL_free(t);
    return s;
  }
  return localClipboard();
}
}  // namespace

// Children are added back to front: the selection bands lie behind the text and the caret in front
// of it. All three sit in `_content`, which refresh shifts to scroll, inside `_clip`, which cuts
// them to the box.
TextInput::TextInput(double width, double height, TextFormat format, bool multiline)
    : _format(std::move(format)), _boxW(width), _boxH(height), _multiline(multiline), _wordWrap(multiline) {
  _hit = Quad::create(width, height, 0xFFFFFF);
  _hit->setAlpha(0);
  addChild(_hit);
  _clip = std::make_shared<Sprite>();
  _clip->setTouchable(false);
  _clip->setClipRect(Rect(0, 0, width, height));
  addChild(_clip);
  _content = std::make_shared<Sprite>();
  _clip->addChild(_content);
  _selection = std::make_shared<Sprite>();
  _content->addChild(_selection);
  _field = TextField::create(width, height, "", _format);
  _field->setWordWrap(_wordWrap);
  _content->addChild(_field);
  _caretQuad = Quad::create(1, 1, _format.color);
  _caretQuad->setVisible(false);
  _content->addChild(_caretQuad);
  std::ostringstream key;
  // The address keeps the keys of living inputs apart, so blur removes only this input's listener
  // from the shared stage.
  key << "TextInput@" << static_cast<const void*>(this);
  _stageKey = key.str();
  addEventListener(TouchEvent::TOUCH, [this](Event& e) { onTouch(e); });
}

TextInput::~TextInput() {
  if (_focused) {
    if (Runtime* rt = Runtime::current()) {
      rt->clearKeyboardFocus(this);
      rt->removeStepper(_stepper);
    }
    if (realWindow()) SDL_StopTextInput();
  }
}

// ---- text ----

void TextInput::setText(const std::string& text) {
  if (text == _text) return;
  _chars = utf8::decode(text);
  // Encoding back from `_chars` keeps the two forms of the text in step.
  _text = utf8::encode(_chars);
  // Each end is cut separately: a selection of 3..8 in a new text of 5 characters becomes 3..5.
  _caret = std::min(_caret, _chars.size());
  _anchor = std::min(_anchor, _chars.size());
  commit();
}

// Expects `_text`, `_caret` and `_anchor` to be final already. The field takes the text first
// because refresh measures it, and CHANGE goes last so that listeners see the finished state.
void TextInput::commit() {
  _field->setText(_text);
  refresh();
  showCaretNow();
  dispatchEventWith(Event::CHANGE);
}

std::string TextInput::selectedText() const {
  // The indices count code points, so the cut is made in `_chars`; the same numbers in `_text`
  // would be byte offsets.
  return utf8::encode(std::u32string_view(_chars).substr(selectionBegin(), selectionEnd() - selectionBegin()));
}

// Replacing 2..4 of "abcdef" with "X" gives "abXef" and the caret at 3; an empty string deletes.
// Editability, restrict and maxChars are not checked here but left to the callers.
void TextInput::replaceSelection(const std::u32string& with) {
  std::size_t b = selectionBegin(), e = selectionEnd();
  _chars.replace(b, e - b, with);
  _text = utf8::encode(_chars);
  _caret = _anchor = b + with.size();
  commit();
}

void TextInput::insertText(const std::string& utf8Text) {
  if (!_editable || !_enabled || isDisposed()) return;
  std::u32string in;
  for (char32_t c : utf8::decode(utf8Text)) {
    // Dropping the carriage return makes "\r\n" count as one line break.
    if (c == U'\r') continue;
    // This must come before the control character test, which would drop the line break.
    if (c == U'\n') {
      if (_multiline) in.push_back(c);
      else in.push_back(U' ');
      continue;
    }
    if (c < 0x20 || c == 0x7F) continue;
    if (!accepts(c)) continue;
    in.push_back(c);
  }
  if (_maxChars > 0) {
    // Selected characters are about to go, so they do not count: with a limit of 10, 9 characters
    // and 3 of them selected, 6 are kept and 4 may enter. Text set from code can exceed the limit;
    // the room is then 0 rather than an unsigned wrap-around.
    std::size_t kept = _chars.size() - (selectionEnd() - selectionBegin());
    std::size_t room = kept >= _maxChars ? 0 : _maxChars - kept;
    if (in.size() > room) in.resize(room);
  }
  // Refused input leaves the text (and the selection) as it was.
  if (in.empty()) return;
  replaceSelection(in);
}

// ---- restrict ----

void TextInput::setRestrict(std::optional<std::string> chars) {
  // Compiles the list into rules that accepts runs through in order. "a-z^m" becomes allow a-z,
  // then refuse m; "^0-9" starts open and refuses the digits.
  _restrict = std::move(chars);
  _rules.clear();
  _restrictStartsOpen = true;
  if (!_restrict) return;
  std::u32string s = utf8::decode(*_restrict);
  std::size_t i = 0, n = s.size();
  bool allow = true;
  _restrictStartsOpen = false;
  if (n > 0 && s[0] == U'^') {
    _restrictStartsOpen = true;
    allow = false;
    i = 1;
  }
  // Reads one character and moves past it. A backslash with nothing after it stands for itself.
  auto take = [&](char32_t& out) {
    if (s[i] == U'\\' && i + 1 < n) {
      out = s[i + 1];
      i += 2;
    } else {
      out = s[i++];
    }
  };
  while (i < n) {
    if (s[i] == U'^') {
      allow = !allow;
      ++i;
      continue;
    }
    char32_t lo = 0, hi = 0;
    take(lo);
    hi = lo;
    // The dash makes a range only when something follows it: "a-" allows a and the dash. An
    // escaped dash never gets here as a dash, so "a\-z" is three single characters.
    if (i + 1 < n && s[i] == U'-') {
      ++i;
      take(hi);
    }
    if (hi < lo) std::swap(lo, hi);
    _rules.push_back({lo, hi, allow});
  }
}

bool TextInput::accepts(char32_t c) const {
  if (!_restrict) return true;
  // The last matching rule wins, so the loop must not stop early: with "a-z^m" the letter m is
  // first allowed, then refused.
  bool ok = _restrictStartsOpen;
  for (const auto& r : _rules)
    if (c >= r.lo && c <= r.hi) ok = r.allow;
  return ok;
}

// ---- format ----

void TextInput::setFormat(const TextFormat& f) {
  // refresh may give the field a different alignment while the text overflows; `_format` keeps the
  // one asked for.
  _format = f;
  _field->setFormat(f);
  refresh();
}
void TextInput::setFont(const std::string& family) {
  _format.font = family;
  setFormat(_format);
}
void TextInput::setFontSize(double size) {
  _format.size = size;
  setFormat(_format);
}
void TextInput::setColor(std::uint32_t rgb) {
  _format.color = rgb;
  setFormat(_format);
}
void TextInput::setBold(bool on) {
  _format.bold = on;
  setFormat(_format);
}
void TextInput::setItalic(bool on) {
  _format.italic = on;
  setFormat(_format);
}
void TextInput::setUnderline(bool on) {
  _format.underline = on;
  setFormat(_format);
}
void TextInput::setHAlign(HAlign a) {
  _format.hAlign = a;
  setFormat(_format);
}
void TextInput::setVAlign(VAlign a) {
  _format.vAlign = a;
  setFormat(_format);
}

void TextInput::setMultiline(bool on) {
  // Returning early also keeps a wrap set through setWordWrap when the mode does not change.
  if (on == _multiline) return;
  _multiline = on;
  _wordWrap = on;
  refresh();
}

void TextInput::setWordWrap(bool on) {
  _wordWrap = on;
  refresh();
}

void TextInput::setBoxSize(double w, double h) {
  _boxW = w;
  _boxH = h;
  _hit->setSize(w, h);
  _clip->setClipRect(Rect(0, 0, w, h));
  refresh();
}

void TextInput::setWidth(double value) {
  // The value includes the scale: a width of 200 at scale 2 makes a box of 100. A scale of 0
  // counts as 1 to avoid dividing by zero.
  double s = scaleX() != 0 ? std::abs(scaleX()) : 1;
  setBoxSize(value / s, _boxH);
}

void TextInput::setHeight(double value) {
  double s = scaleY() != 0 ? std::abs(scaleY()) : 1;
  setBoxSize(_boxW, value / s);
}

void TextInput::setEditable(bool on) {
  // The flag goes first, so a FOCUS_OUT listener that calls setFocus is refused.
  _editable = on;
  if (!on) blur(true);
}

void TextInput::setEnabled(bool on) {
  _enabled = on;
  if (!on) blur(true);
}

// ---- caret and selection ----

void TextInput::setCaretIndex(std::size_t index) { setSelection(index, index); }

void TextInput::setSelection(std::size_t anchor, std::size_t caret) {
  _anchor = std::min(anchor, _chars.size());
  _caret = std::min(caret, _chars.size());
  refresh();
  showCaretNow();
}

void TextInput::selectAll() { setSelection(0, _chars.size()); }

void TextInput::moveCaret(std::size_t index, bool extend) {
  _caret = std::min(index, _chars.size());
  // Extending leaves the anchor in place: from anchor 2 and caret 5, shift and left select 2..4.
  if (!extend) _anchor = _caret;
  refresh();
  showCaretNow();
}

std::size_t TextInput::lineStart(std::size_t index) {
  // Looks up a point far to the left at mid-height of the caret's line, so a wrapped line counts
  // as a line of its own.
  Rect r = _field->caretRect(index);
  return _field->indexAt(Point(-1e6, r.y + r.height / 2));
}

std::size_t TextInput::lineEnd(std::size_t index) {
  Rect r = _field->caretRect(index);
  return _field->indexAt(Point(1e6, r.y + r.height / 2));
}

void TextInput::keyDown(int key, int mods) {
  if (!_focused || !_enabled || isDisposed()) return;
  bool shift = (mods & KMOD_SHIFT) != 0;
  bool command = (mods & (KMOD_CTRL | KMOD_GUI)) != 0;
  bool hasSelection = _anchor != _caret;
  std::size_t n = _chars.size();
  switch (key) {
    case SDLK_BACKSPACE:
      if (!_editable) return;
      if (hasSelection) {
        replaceSelection({});
      } else if (_caret > 0) {
        // Selects the one character before the caret and replaces it with nothing: caret 3 erases
        // 2..3 and ends at 2. At the start of the text nothing happens and no CHANGE is sent.
        _anchor = _caret - 1;
        replaceSelection({});
      }
      return;
    case SDLK_DELETE:
      if (!_editable) return;
      if (hasSelection) {
        replaceSelection({});
      } else if (_caret < n) {
        _anchor = _caret + 1;
        replaceSelection({});
      }
      return;
    case SDLK_LEFT:
      // Without shift the arrow only collapses a selection to its near edge: left on 2..5 goes to
      // 2, whichever end the caret is at.
      if (hasSelection && !shift)
        moveCaret(selectionBegin(), false);
      else
        moveCaret(_caret > 0 ? _caret - 1 : 0, shift);
      return;
    case SDLK_RIGHT:
      if (hasSelection && !shift)
        moveCaret(selectionEnd(), false);
      else
        moveCaret(std::min(n, _caret + 1), shift);
      return;
    case SDLK_UP:
    case SDLK_DOWN: {
      if (!_multiline) {
        moveCaret(key == SDLK_UP ? 0 : n, shift);
        return;
      }
      // The target is found by a point just above or below the caret's line. On the first or last
      // line the caret goes to the end of the text instead; the 0.01 absorbs rounding. No column
      // is remembered between presses.
      Rect r = _field->caretRect(_caret);
      if (key == SDLK_UP) {
        if (r.y <= _field->caretRect(0).y + 0.01)
          moveCaret(0, shift);
        else
          moveCaret(_field->indexAt(Point(r.x, r.y - 1)), shift);
      } else {
        if (r.y >= _field->caretRect(n).y - 0.01)
          moveCaret(n, shift);
        else
          moveCaret(_field->indexAt(Point(r.x, r.bottom() + 1)), shift);
      }
      return;
    }
    case SDLK_HOME:
      moveCaret(command || !_multiline ? 0 : lineStart(_caret), shift);
      return;
    case SDLK_END:
      moveCaret(command || !_multiline ? n : lineEnd(_caret), shift);
      return;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      if (_multiline && _editable) {
        // A new line is not a character that restrict or maxChars speak of.
        replaceSelection(U"\n");
      }
      return;
    default: break;
  }
  // Plain letters arrive as text through insertText; here they matter only as shortcuts.
  if (!command) return;
  if (key == SDLK_a) {
    selectAll();
  } else if (key == SDLK_c) {
    if (hasSelection) setClipboard(selectedText());
  } else if (key == SDLK_x) {
    if (hasSelection && _editable) {
      // The copy must come first, since replaceSelection empties the selection.
      setClipboard(selectedText());
      replaceSelection({});
    }
  } else if (key == SDLK_v) {
    insertText(clipboard());
  }
}

// ---- focus ----

void TextInput::setFocus() {
  if (_focused || !_enabled || !_editable || isDisposed()) return;
  Runtime* rt = Runtime::current();
  if (!rt) return;
  _focused = true;
  // The callbacks are held by the runtime and the stage; a strong pointer in them would keep the
  // input alive while it has the focus.
  auto weak = std::weak_ptr<TextInput>(std::static_pointer_cast<TextInput>(self()));
  Runtime::KeyboardHandler handler;
  handler.text = [weak](const std::string& s) {
    if (auto t = weak.lock()) t->insertText(s);
  };
  handler.key = [weak](int k, int m) {
    if (auto t = weak.lock()) t->keyDown(k, m);
  };
  rt->setKeyboardFocus(this, std::move(handler));
  _stepper = rt->addStepper(
      [weak](double ms) {
        if (auto t = weak.lock()) t->step(ms);
      },
      weak);
  if (Stage* st = stage()) {
    // Remembered because stage() no longer gives it once the input has been taken off.
    _listenedStage = st->weak_from_this();
    // A touch that begins anywhere outside the input ends the focus.
    st->addEventListener(TouchEvent::TOUCH, _stageKey, [weak](Event& e) {
      auto t = weak.lock();
      if (!t || !t->_focused) return;
      auto* te = dynamic_cast<TouchEvent*>(&e);
      if (!te) return;
      for (const Touch* touch : te->getTouches(nullptr, TouchPhase::Began)) {
        DisplayObject* target = touch->targetObject();
        if (!target || !target->isDescendantOf(t.get())) {
          t->blur(true);
          return;
        }
      }
    });
  }
  if (realWindow()) SDL_StartTextInput();
  refresh();
  showCaretNow();
  dispatchEventWith(FOCUS_IN);
}

void TextInput::clearFocus() { blur(true); }

void TextInput::blur(bool notify) {
  if (!_focused) return;
  // Cleared first, so a nested call returns at once and the refresh below draws no bands. The
  // caret and anchor indices stay as they are.
  _focused = false;
  _dragging = false;
  if (Runtime* rt = Runtime::current()) {
    rt->clearKeyboardFocus(this);
    rt->removeStepper(_stepper);
  }
  _stepper = 0;
  if (auto st = _listenedStage.lock()) st->removeEventListener(TouchEvent::TOUCH, _stageKey);
  _listenedStage.reset();
  if (realWindow()) SDL_StopTextInput();
  _caretQuad->setVisible(false);
  refresh();
  if (notify) dispatchEventWith(FOCUS_OUT);
}

void TextInput::step(double ms) {
  if (!_focused) return;
  Runtime* rt = Runtime::current();
  // Someone else took the keyboard, or the input left the stage.
  if ((rt && rt->keyboardFocus() != this) || !stage()) {
    blur(true);
    return;
  }
  _blink += ms;
  // Keeps the phase after a long frame: 2500 ms becomes 380, so the caret is shown.
  if (_blink >= 2 * kBlinkMs) _blink = std::fmod(_blink, 2 * kBlinkMs);
  _caretQuad->setVisible(_anchor == _caret && _blink < kBlinkMs);
}

void TextInput::showCaretNow() {
  // Restarting the blink keeps the caret solid while the user types or moves it.
  _blink = 0;
  _caretQuad->setVisible(_focused && _anchor == _caret);
}

bool TextInput::caretShown() const { return _caretQuad->visible(); }

Rect TextInput::caretBounds() const {
  // The caret lies in the scrolled content: at x 100 with 40 scrolled away it appears at 60.
  return Rect(_caretQuad->x() + _content->x(), _caretQuad->y() + _content->y(), _caretQuad->quadWidth(),
              _caretQuad->quadHeight());
}

// ---- touches ----

void TextInput::onTouch(Event& e) {
  auto* te = dynamic_cast<TouchEvent*>(&e);
  if (!te || !_enabled || !_editable) return;
  if (const Touch* t = te->getTouch(this, TouchPhase::Began)) {
    setFocus();
    // setFocus can decline, for instance when there is no runtime.
    if (!_focused) return;
    // Measured in the field's own coordinates, which move with the scroll, so no offset is added.
    std::size_t idx = _field->indexAt(t->getLocation(_field.get()));
    _dragging = true;
    moveCaret(idx, false);
    return;
  }
  if (const Touch* t = te->getTouch(this, TouchPhase::Moved)) {
    if (!_dragging || !_focused) return;
    // The anchor stays where the touch began, so the selection can grow either way.
    moveCaret(_field->indexAt(t->getLocation(_field.get())), true);
    return;
  }
  if (te->getTouch(this, TouchPhase::Ended)) _dragging = false;
}

DisplayObject* TextInput::hitTest(const Point& local) {
  if (!visible() || !touchable() || !_enabled) return nullptr;
  return DisplayObjectContainer::hitTest(local);
}

// ---- drawing ----

void TextInput::refresh() {
  if (isDisposed()) return;
  double caretW = std::max(1.0, _format.size / 16);
  _field->setWordWrap(_wordWrap);
  TextFormat f = _format;
  if (!_wordWrap) {
    // One long line scrolls sideways inside the box. Its width does not depend on the
    // field's box or alignment, so it can be read before they are set.
    double tw = _field->textWidth();
    // Leaves room for a caret after the last character: text 99 wide with a caret of 1 overflows a
    // box of 100, and the field becomes 102 wide.
    bool overflow = tw + caretW + 1 > _boxW;
    double fieldW = overflow ? tw + caretW + 2 : _boxW;
    // With another alignment the scroll range would not start at the beginning of the text.
    if (overflow) f.hAlign = HAlign::Left;
    _field->setFormat(f);
    _field->setBoxSize(fieldW, _boxH);
    double cx = _field->caretRect(_caret).x;
    // Scrolls only as far as the caret needs: at x 130, with a box of 100 and a caret of 1, the
    // offset becomes 31. The clamp below pulls the text back when it gets shorter.
    if (cx - _scrollX > _boxW - caretW) _scrollX = cx - _boxW + caretW;
    if (cx < _scrollX) _scrollX = cx;
    _scrollX = std::clamp(_scrollX, 0.0, std::max(0.0, fieldW - _boxW));
    _scrollY = 0;
  } else {
    // Many lines scroll up and down; their height depends on the width alone.
    _field->setBoxSize(_boxW, _field->boxHeight());
    // Read after the width is set, because wrapping decides the number of lines.
    double th = _field->textHeight();
    bool overflow = th > _boxH;
    double fieldH = overflow ? th : _boxH;
    if (overflow) f.vAlign = VAlign::Top;
    _field->setFormat(f);
    _field->setBoxSize(_boxW, fieldH);
    Rect c = _field->caretRect(_caret);
    if (c.bottom() - _scrollY > _boxH) _scrollY = c.bottom() - _boxH;
    // Tested second, so the top of the line wins when the line is taller than the box.
    if (c.y < _scrollY) _scrollY = c.y;
    _scrollY = std::clamp(_scrollY, 0.0, std::max(0.0, fieldH - _boxH));
    _scrollX = 0;
  }
  _content->setPosition(-_scrollX, -_scrollY);

  Rect c = _field->caretRect(_caret);
  // An empty caret rectangle falls back to the font size.
  _caretQuad->setSize(caretW, c.height > 0 ? c.height : _format.size);
  _caretQuad->setPosition(std::max(0.0, c.x - caretW / 2), c.y);
  _caretQuad->setColor(_format.color);

  // The selection: one band per line it covers.
  _selection->removeChildren(0, -1, true);
  if (_focused && _anchor != _caret) {
    std::size_t b = selectionBegin(), e = selectionEnd();
    // A negative lineY means that no band is open yet.
    double lineY = -1, x0 = 0, x1 = 0, h = 0;
    auto flush = [&] {
      if (lineY < 0 || x1 <= x0) return;
      auto band = Quad::create(x1 - x0, h, kSelectionColor);
      band->setPosition(x0, lineY);
      _selection->addChild(band);
    };
    // The end index is included because its caret position is the right edge of the last
    // character: carets at 10, 18 and 26 give one band from 10 to 26.
    for (std::size_t i = b; i <= e; ++i) {
      Rect r = _field->caretRect(i);
      if (r.y != lineY) {
        flush();
        lineY = r.y;
        x0 = x1 = r.x;
        h = r.height;
      } else {
        x0 = std::min(x0, r.x);
        x1 = std::max(x1, r.x);
      }
    }
    flush();
  }

  if (_focused && realWindow()) {
    // Tell input methods where the caret is (window points).
    if (Runtime* rt = Runtime::current()) {
      Point p = localToGlobal(Point(caretBounds().x, caretBounds().y));
      Point s = rt->stageToScreen().apply(p);
      SDL_Rect r{static_cast<int>(s.x), static_cast<int>(s.y), 1, static_cast<int>(c.height)};
      SDL_SetTextInputRect(&r);
    }
  }
}

void TextInput::dispose() {
  if (isDisposed()) return;
  // Must run before the base class disposes the children, since blur still uses the caret quad. No
  // FOCUS_OUT is sent.
  blur(false);
  DisplayObjectContainer::dispose();
}

std::string TextInput::describe() const {
  std::string t = _text;
  if (t.size() > 60) {
    // The size is in bytes, so the cut steps back over UTF-8 continuation bytes: if byte 57 is the
    // second of a character that starts at 56, the cut is at 56.
    std::size_t cut = 57;
    while (cut > 0 && (static_cast<unsigned char>(t[cut]) & 0xC0) == 0x80) --cut;
    t = t.substr(0, cut) + "...";
  }
  return "text=\"" + t + "\"" + (_focused ? " focused" : "");
}

}  // namespace engine
