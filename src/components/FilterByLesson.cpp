/*
 * Builds the lesson group buttons from the parameters and turns a press into a filtered word list
 * in the owning window. A press first resets caption, buttons and list through init, then either
 * lists the hello words or fills the window's lesson pop-up. A choice in the pop-up comes back
 * through lessonClicked, which resets again, adds the matching rows and sets the caption. The
 * window is held weakly, so each use locks it first.
 */
#include "components/FilterByLesson.hpp"

#include <stdexcept>

#include "base/Guard.hpp"
#include "components/LessonSelector.hpp"
#include "components/WordSearchData.hpp"
#include "components/WordSearchWindow.hpp"
#include "components/WordSearchWindowAssets.hpp"
#include "engine/core/Trace.hpp"
#include "engine/io/Json.hpp"
#include "utilities/Dispose.hpp"

namespace ebook {

namespace {
using A = WordSearchWindowAssets;
namespace json = engine::json;

// Keeps empty parts, and text without the separator comes back as one part: "a__b" gives "a", ""
// and "b".
std::vector<std::string> split(const std::string& s, char sep) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (;;) {
    std::size_t p = s.find(sep, start);
    out.push_back(s.substr(start, p == std::string::npos ? std::string::npos : p - start));
    if (p == std::string::npos) return out;
    start = p + 1;
  }
}
}  // namespace

FilterByLesson::FilterByLesson(const std::shared_ptr<WordSearchWindow>& window, const nlohmann::json& params)
    : _window(window), _params(params) {
  setName(NAME);
  engine::TextFormat f;
  f.font = "Verdana";
  f.size = 23;
  f.bold = true;
  f.color = 0x2795C2;
  f.hAlign = engine::HAlign::Left;
  _caption = engine::TextField::create(10, A::GROUP_HEIGHT, "", f);
  _caption->setAutoSize(engine::AutoSize::Horizontal);
  _caption->setPosition(A::CAPTION_X, A::PANEL_Y);
  _caption->setTouchable(false);
  addChild(_caption);

  const json::Json* groups = json::path(_params, {"params", "buttons"});
  // Without groups, window or atlas the panel consists of the empty caption alone.
  if (!groups || !groups->is_array() || !window || !window->wordsearchAtlas()) return;
  const auto& atlas = window->wordsearchAtlas();
  for (const auto& g : *groups) {
    const int id = static_cast<int>(json::getInt(g, "id"));
    auto up = atlas->getTexture(A::groupButtonName(id, false));
    auto down = atlas->getTexture(A::groupButtonName(id, true));
    auto button = MyButton::create(up, "", down);
    if (!button) continue;
    std::string first, last;
    if (const json::Json* links = json::getArray(g, "links"); links && !links->empty()) {
      first = json::getText(links->front(), "name");
      last = json::getText(links->back(), "name");
    }
    // The name carries the group id, which groupPressed reads back from its second part:
    // "button_3_unit7_unit9" gives 3.
    button->setName("button_" + std::to_string(id) + "_" + first + "_" + last);
    button->setPosition(json::getNumber(g, "x"), json::getNumber(g, "y"));
    const double scale = json::getNumber(g, "scale", 1);
    if (scale != 1) {
      button->setWidth(button->width() * scale);
      button->setHeight(button->height() * scale);
    }
    MyButton* raw = button.get();
    button->addEventListener(engine::TouchEvent::TOUCH, [this, raw](engine::Event& e) {
      auto* t = dynamic_cast<engine::TouchEvent*>(&e);
      if (t && t->getTouch(raw, engine::TouchPhase::Ended)) groupPressed(*raw);
    });
    addChild(button);
    _buttons.push_back(button);
  }
}

void FilterByLesson::init() {
  setLessonDetails("");
  for (auto& b : _buttons) b->setPressed(false);
  if (auto w = _window.lock()) {
    w->initBackgroundSprite();
    w->initClickableSprite();
    if (w->sprLessonClickable()) w->sprLessonClickable()->setVisible(false);
  }
}

// Appends without clearing, so callers run init first or the new rows would follow the old ones.
// The key must match the unit exactly: "unit1" does not bring in "unit10".
void FilterByLesson::getWords(const std::string& key) {
  auto w = _window.lock();
  if (!w || !w->container()) return;
  for (const auto& row : WordSearchData::buttonsArray())
    if (row && row->item() && row->item()->unit() == key) w->container()->addToContainer(row);
}

void FilterByLesson::setLessonDetails(const std::string& text) {
  if (_caption) _caption->setText(text);
}

const std::string& FilterByLesson::lessonDetails() const {
  // The function returns a reference, so the empty text needs storage that outlives the call once
  // the caption is gone.
  static const std::string none;
  return _caption ? _caption->text() : none;
}

std::string FilterByLesson::captionFor(const std::string& key) {
  auto [kind, number] = WordSearchWindow::getUnitAndNumber(key);
  if (kind == "hello") return "Hello!";
  if (kind != "unit" || number.empty()) return "";
  int n = 0;
  try {
    n = std::stoi(number);
  } catch (const std::logic_error&) {  // not a number, or out of range
    return "";
  }
  // Units hold three lessons each. For 7, q = 7 / 3 + 1 = 3 and r = 1, giving "Unit 3 - Lesson 1".
  // For 6 the remainder is 0 and q is 3, one unit too far, so it is corrected to "Unit 2 - Lesson
  // 3".
  int q = n / 3 + 1, r = n % 3;
  if (r == 0) {
    q -= 1;
    r = 3;
  }
  return "Unit " + std::to_string(q) + " - Lesson " + std::to_string(r);
}

void FilterByLesson::groupPressed(MyButton& button) {
  if (_unloaded) return;
  // A failing step ends the handler; what it did before stays done.
  guarded("FilterByLesson groupPressed", [&] {
    // init releases every button, so it has to come before the latch; that order leaves just the
    // pressed one down.
    init();
    button.setPressed(true);
    engine::trace("Section Button ", button.name(), " pressed");
    const auto parts = split(button.name(), '_');
    // A name without an id part gives -1, which the range check below turns away; a part that is
    // not a number throws and ends the handler.
    const int id = parts.size() > 1 ? std::stoi(parts[1]) : -1;
    auto w = _window.lock();
    if (!w) return;
    // Group 0 needs no choice of lesson: its words are listed at once and the pop-up stays hidden,
    // as init left it.
    if (id == 0) {
      getWords("hello1");
      setLessonDetails("Hello!");
      return;
    }
    auto popup = w->sprLessonClickable();
    const json::Json* groups = json::path(_params, {"params", "buttons"});
    // The id also serves as the index into the groups array, so a group's id must equal its
    // position there. With 9 groups, ids 1 to 8 pass this point.
    if (!popup || !groups || !groups->is_array() || id < 0 || id >= static_cast<int>(groups->size())) return;
    popup->setTexture(w->wordsearchAtlas()->getTexture(A::selectorName(id)));
    std::vector<LessonSelector::Lesson> lessons;
    if (const json::Json* links = json::getArray((*groups)[static_cast<std::size_t>(id)], "links"))
      for (const auto& l : *links)
        lessons.push_back({json::getText(l, "name"), engine::Rect(json::getNumber(l, "x"), json::getNumber(l, "y"),
                                                                  json::getNumber(l, "width"), json::getNumber(l, "height"))});
    popup->setButtons(lessons);
    popup->setVisible(true);
  }, silently);
}

void FilterByLesson::lessonClicked(const std::string& key) {
  if (_unloaded) return;
  engine::trace("Lesson Clicked: ", key);
  // Has to precede the next two calls, because it empties both the list and the caption they fill.
  // It also hides the pop-up the choice came from.
  init();
  getWords(key);
  setLessonDetails(captionFor(key));
}

void FilterByLesson::unload() {
  if (_unloaded) return;
  // Set before anything is released, so a press or lesson choice arriving during the teardown
  // returns at once.
  _unloaded = true;
  // Keeps the panel alive while its parts and then the panel itself are disposed; null if no
  // shared pointer owns it.
  auto keep = weak_from_this().lock();
  guarded("FilterByLesson unload", [&] {
    Dispose::displayObj(_caption);
    _caption.reset();
    for (auto& b : _buttons) Dispose::myButton(b);
    _buttons.clear();
    if (keep) Dispose::sprite(std::static_pointer_cast<engine::DisplayObjectContainer>(keep));
  }, [&] {
    engine::trace(name(), ", unload Error.");
  });
}

}  // namespace ebook
