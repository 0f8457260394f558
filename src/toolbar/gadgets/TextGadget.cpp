/*
 * Lets the user type into a box with a chosen font and background. One text input and one
 * background canvas serve both looks, and selectGadget() moves them across and switches editing on
 * or off. Typed text passes through onTextChanged(), which swaps letters in place. Colours arrive
 * as string keys that are looked up in the tables of OverlayGadgets, and the background's key is
 * kept so that a resize can paint it again.
 */
#include "toolbar/gadgets/TextGadget.hpp"

#include "toolbar/ToolbarMain.hpp"
#include "toolbar/core/ButtonConfig.hpp"
#include "toolbar/core/Toolbar.hpp"
#include "toolbar/overlay/OverlayGadgets.hpp"

namespace ebook::toolbar {

namespace {
std::string captionOf(const char* key, const char* fallback) {
  auto& map = ToolbarMain::configuration();
  auto it = map.find(key);
  return it != map.end() && it->second ? it->second->tooltipCaption : fallback;
}

// Every small a becomes U+03B1; capital A and everything else stay.
std::string withAlphas(const std::string& text) {
  // Each replaced letter takes two bytes in UTF-8, so "banana" grows from 6 to 9. Going byte by
  // byte cannot split other characters, as no byte of a multi-byte sequence equals 'a'.
  std::string out;
  out.reserve(text.size() + 8);
  for (char c : text) {
    if (c == 'a')
      out += "\xCE\xB1";
    else
      out += c;
  }
  return out;
}
}  // namespace

TextGadget::TextGadget(const engine::Rect& rect)
    : ABaseGadget(rect, captionOf(ButtonConfig::TOOL_TEXT, "Text"), 0xFF9A00, 30, true, true, true) {
  gadgetType = TEXT;
  _background = engine::Canvas::create();
  _background->setName("background");
  _border = _createSelectedWindowBorder(0x000000, true);
  _border->setName("border");
  _border->setTouchable(false);
  selectedContent()->addChild(_background);
  selectedContent()->addChild(_border);
  engine::TextFormat f;
  f.size = START_FONT_SIZE;
  f.hAlign = engine::HAlign::Left;
  f.vAlign = engine::VAlign::Top;
  auto bar = ToolbarMain::instance().toolbar();
  f.color = OverlayGadgets::fontColour(bar ? bar->defaultFontColour : std::string());
  textInput = engine::TextInput::create(rect.width, rect.height, f, true);
  textInput->setName("textInput");
  textInput->setEditable(false);
  selectedContent()->addChild(textInput);
  textInput->addEventListener(engine::Event::CHANGE, "TextGadget.alpha", [this](engine::Event&) { onTextChanged(); });
  std::string background = bar ? bar->defaultFontBackgroundColour : std::string();
  setFontBackgroundColour(background.empty() ? "fontBackgroundColour0" : background);
  _raiseHandle();
}

void TextGadget::onTextChanged() {
  const std::string& text = textInput->text();
  // Also ends the round if setText() raises CHANGE again: the replaced text holds no small a.
  if (text.find('a') == std::string::npos) return;
  textInput->setText(withAlphas(text));
}

// While the text is editable, touches inside it stay with the input; the header and the rest still
// drag. A target that no longer exists counts as draggable.
bool TextGadget::_touchMovesGadget(const engine::Touch& touch) const {
  auto target = touch.target.lock();
  return !(textInput->editable() && target && target->isDescendantOf(textInput.get()));
}

bool TextGadget::update(const engine::Rect& rect) {
  if (!ABaseGadget::update(rect)) return false;
  _updateShape(_border, 0x000000, true);
  // The fill was painted at the old size, so the stored key is applied again.
  setFontBackgroundColour(backgroundColor);
  textInput->setBoxSize(_rect.width, _rect.height);
  return true;
}

void TextGadget::selectGadget(bool selected) {
  if (isDisposed()) return;
  textInput->setEditable(selected);
  // Dropping the focus ends typing before the input moves to the normal look.
  if (!selected) textInput->clearFocus();
  if (selected) {
    selectedContent()->removeChildren();
    selectedContent()->addChild(_background);
    selectedContent()->addChild(_border);
    selectedContent()->addChild(textInput);
  } else {
    normalContent()->removeChildren();
    normalContent()->addChild(_background);
    normalContent()->addChild(textInput);
  }
  ABaseGadget::selectGadget(selected);
}

void TextGadget::setFontColour(const std::string& key) { textInput->setColor(OverlayGadgets::fontColour(key)); }

void TextGadget::setFontBackgroundColour(const std::string& key) {
  backgroundColor = key;
  _background->clear();
  auto& table = OverlayGadgets::fontBackgroundColours();
  auto it = table.find(key);
  // An unknown key counts as see-through, which also keeps the next line from reading through the
  // end iterator.
  _transparent = key == "fontBackgroundColour0" || it == table.end();
  _backgroundColour = _transparent ? 0 : it->second;
  if (!_transparent) _background->fillRect({0, 0, _rect.width, _rect.height}, _backgroundColour);
  // A see-through box still takes touches over its whole rectangle.
  _background->hitTestHook = [this](const engine::Point& p) {
    // The right and bottom edges are outside: at a width of 200, x = 199.9 hits and 200 does not.
    // _rect is read at each test, so the area follows a resize.
    return p.x >= 0 && p.y >= 0 && p.x < _rect.width && p.y < _rect.height;
  };
}

// Bold and italic toggle, so the same key applied twice restores the old style. Size moves in
// steps of 10, for example from 30 to 40, and only if the current size has not reached the limit.
// Other keys do nothing.
void TextGadget::setFontWeight(const std::string& key) {
  const engine::TextFormat& f = textInput->format();
  if (key == "fontWeightBold") {
    textInput->setBold(!f.bold);
  } else if (key == "fontWeightItalic") {
    textInput->setItalic(!f.italic);
  } else if (key == "fontWeightIncrease") {
    if (f.size < MAX_FONT_SIZE) textInput->setFontSize(f.size + 10);
  } else if (key == "fontWeightDecrease") {
    if (f.size > MIN_FONT_SIZE) textInput->setFontSize(f.size - 10);
  }
}

}  // namespace ebook::toolbar
