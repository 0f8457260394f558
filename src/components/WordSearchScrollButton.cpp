/*
 * Makes a text field that shows a record's word and can carry one touch handler. The handler is
 * registered under a fixed key, which is how it can be replaced, queried and removed without
 * touching other listeners; unload() removes it and then disposes the field.
 */
#include "components/WordSearchScrollButton.hpp"

#include "base/Guard.hpp"
#include "engine/core/Trace.hpp"
#include "utilities/Dispose.hpp"

namespace ebook {

namespace {
constexpr const char* CLICK_KEY = "WordSearchScrollButton.onClick";
}

WordSearchScrollButton::WordSearchScrollButton(double width, double height, WordSearchItemPtr item,
                                               const std::string& fontName, double fontSize, std::uint32_t color, bool bold,
                                               const std::string& hAlign, const std::string& vAlign)
    : engine::TextField(width, height), _item(std::move(item)) {
  engine::TextFormat f;
  f.font = fontName;
  f.size = fontSize;
  f.color = color;
  f.bold = bold;
  f.hAlign = engine::parseHAlign(hAlign);
  f.vAlign = engine::parseVAlign(vAlign);
  setFormat(f);
  setAutoScale(true);
  // A row without a record is allowed and shows empty text.
  setText(_item ? _item->word() : std::string());
  setUseHandCursor(true);
  setName(NAME);
}

void WordSearchScrollButton::setOnClickFunction(std::function<void(engine::TouchEvent&)> handler) {
  // Removing the old handler first keeps at most one in place, and passing an empty function
  // simply clears it.
  removeEventListener(engine::TouchEvent::TOUCH, CLICK_KEY);
  if (!handler) return;
  addEventListener(engine::TouchEvent::TOUCH, CLICK_KEY, [handler](engine::Event& e) {
    if (auto* t = dynamic_cast<engine::TouchEvent*>(&e)) handler(*t);
  });
}

bool WordSearchScrollButton::hasOnClickFunction() const {
  return hasEventListener(engine::TouchEvent::TOUCH, CLICK_KEY);
}

void WordSearchScrollButton::unload() {
  guarded("WordSearchScrollButton unload", [&] {
    setOnClickFunction(nullptr);
    // shared_from_this() needs the row to be owned by a shared_ptr, as rows made with make_shared
    // are. The check skips disposal on a repeated unload.
    if (!isDisposed()) Dispose::displayObj(std::static_pointer_cast<engine::DisplayObject>(shared_from_this()));
  }, [&] {
    engine::trace(name(), ", unload error");
  });
}

}  // namespace ebook
