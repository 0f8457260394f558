/*
 * Builds the flash card window and runs it from touch and trigger events. Previous, next and a
 * tapped row all lead to activate(), which moves the highlight, scrolls the list, prepares the
 * sound, starts the picture load and rewrites the caption and counter. Rows, card ids and
 * positions share one numbering from 1, set up by fill(). After unload() the handlers and
 * activate() return at once, because they test the same flag.
 */
#include "components/FlashCardsWindow.hpp"

#include <cmath>

#include "base/Guard.hpp"
#include "components/FlashCardsAtlas.hpp"
#include "controls/naviBar/NaviBar.hpp"
#include "engine/anim/Transitions.hpp"
#include "engine/anim/Tween.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/Trace.hpp"
#include "engine/host/Host.hpp"
#include "screens/BookContainer.hpp"
#include "screens/HomeContainer.hpp"
#include "screens/ScreenContext.hpp"
#include "utilities/Dispose.hpp"
#include "utilities/Tools.hpp"

namespace ebook {

namespace {
using A = FlashCardsAtlas;
// A touch on a row that moved further than this scrolled the list instead of choosing.
constexpr double kTapSlop = 12;

// The listener holds a plain pointer to the object it is attached to; a shared pointer there would
// make the object keep itself alive.
void onTouchEnded(engine::DisplayObject& o, std::function<void()> fn) {
  engine::DisplayObject* target = &o;
  o.addEventListener(engine::TouchEvent::TOUCH, [target, fn](engine::Event& e) {
    auto* t = dynamic_cast<engine::TouchEvent*>(&e);
    if (t && t->getTouch(target, engine::TouchPhase::Ended)) fn();
  });
}

void setEnabledLook(engine::Button& b, bool on) {
  b.setEnabled(on);
  b.setUseHandCursor(on);
}
}  // namespace

FlashCardsWindow::FlashCardsWindow() {
  engine::trace("Flashcards screen entered.");
  setName(NAME);
}

FlashCardsWindow::~FlashCardsWindow() = default;

// The window is put under a shared pointer before it is built; unload() relies on that ownership
// to obtain a strong reference to itself.
std::shared_ptr<FlashCardsWindow> FlashCardsWindow::create() {
  auto w = std::make_shared<FlashCardsWindow>();
  w->build();
  return w;
}

// Returns null when the atlas has no such texture, so callers test the result before attaching a
// listener.
std::shared_ptr<engine::Button> FlashCardsWindow::button(const char* texture, double x, double y) {
  auto t = _atlas ? _atlas->getTexture(texture) : nullptr;
  if (!t) return nullptr;
  auto b = engine::Button::create(t);
  b->setName(std::string("flashCards_") + texture);
  b->setPosition(x, y);
  b->setUseHandCursor(true);
  addChild(b);
  return b;
}

void FlashCardsWindow::build() {
  _atlas = A::atlas().makeAtlas();
  if (!_atlas) {
    engine::trace("FlashCardsWindow, no pictures to build with");
    return;
  }
  _background = engine::Image::create(_atlas->getTexture("background"));
  _background->setName("flashCards_background");
  addChild(_background);

  _container = std::make_shared<MyScrollPane>(A::LIST_X, A::LIST_Y, A::LIST_WIDTH, A::LIST_HEIGHT, true, A::LIST_GAP,
                                                     0x505050);
  _container->setIsScrollable(true);
  addChild(_container);
  // This second pane has the list's exact place and gets no rows; it stands in for the list while
  // that is hidden.
  _containerHide = std::make_shared<MyScrollPane>(A::LIST_X, A::LIST_Y, A::LIST_WIDTH, A::LIST_HEIGHT, true, 0,
                                                         0x505050);
  addChild(_containerHide);

  _showHide = MyButton::create(_atlas->getTexture("hide_show_hide"), "", _atlas->getTexture("hide_show_show"));
  if (_showHide) {
    _showHide->setName("flashCards_show_hide");
    _showHide->setPosition(A::SHOW_HIDE_X, A::SHOW_HIDE_Y);
    MyButton* raw = _showHide.get();
    _showHide->addEventListener(engine::TouchEvent::TOUCH, [this, raw](engine::Event& e) {
      auto* t = dynamic_cast<engine::TouchEvent*>(&e);
      if (t && t->getTouch(raw, engine::TouchPhase::Ended)) showHideTouched();
    });
    addChild(_showHide);
  }

  _prev = button("prev", A::PREV_X, A::CONTROLS_Y);
  _next = button("next", A::NEXT_X, A::CONTROLS_Y);
  _sound = button("audio", A::SOUND_X, A::CONTROLS_Y);
  _video = button("video", A::VIDEO_X, A::CONTROLS_Y);
  // A failing step leaves the window as it got; the window stays usable.
  auto step = [this](int d) {
    // The enabled test matters because these buttons are driven by raw touch events; activate()
    // disables previous on the first card and next on the last.
    guarded("FlashCardsWindow step", [&] {
      auto& b = d < 0 ? _prev : _next;
      if (_unloaded || !b || !b->enabled()) return;
      // A card without a picture starts no load, so the last card's picture would stay on show if
      // it were not cleared first.
      showPlaceholder();
      activate(_position + d);
    }, silently);
  };
  // The step function is captured by value since the local one ends with build().
  if (_prev) onTouchEnded(*_prev, [step] { step(-1); });
  if (_next) onTouchEnded(*_next, [step] { step(1); });
  if (_sound) onTouchEnded(*_sound, [this] { playSound(); });
  if (_video) _video->addEventListener(engine::Event::TRIGGERED, [this](engine::Event&) { videoTriggered(); });

  engine::TextFormat captionFormat;
  captionFormat.font = "Arial";
  captionFormat.size = 24;
  captionFormat.bold = true;
  captionFormat.color = CURRENT_COLOUR;
  captionFormat.hAlign = engine::HAlign::Left;
  captionFormat.vAlign = engine::VAlign::Center;
  _caption = engine::TextField::create(A::CAPTION_WIDTH, A::CAPTION_HEIGHT, "", captionFormat);
  _caption->setAutoScale(true);
  _caption->setTouchable(false);
  _caption->setPosition(A::CAPTION_X, A::CAPTION_Y);
  addChild(_caption);

  _counterBg = engine::Image::create(_atlas->getTexture("counter_bg"));
  _counterBg->setPosition(A::COUNTER_X, A::COUNTER_Y);
  addChild(_counterBg);
  engine::TextFormat counterFormat;
  counterFormat.font = "Arial";
  counterFormat.size = 24;
  counterFormat.color = 0xFFFFFF;
  _counter = engine::TextField::create(A::COUNTER_WIDTH, A::COUNTER_HEIGHT, "", counterFormat);
  _counter->setTouchable(false);
  _counter->setPosition(A::COUNTER_X, A::COUNTER_Y);
  addChild(_counter);

  _placeholder = _atlas->getTexture("image_transparent");
  _image = engine::Image::create(_placeholder);
  _image->setName("flashCards_image");
  _image->alignPivotCenter();
  _image->setPosition(A::IMAGE_CENTRE_X, A::IMAGE_CENTRE_Y);
  addChild(_image);
  _assets = std::make_unique<FlashCardsAssets>();

  _exit = button("exit", A::EXIT_X, A::EXIT_Y);
  if (_exit) _exit->addEventListener(engine::Event::TRIGGERED, [this](engine::Event&) { exitTriggered(); });

  // The data object is a temporary, so its vector is copied here; the card objects themselves are
  // shared, not duplicated.
  items = FlashCardsData().data();
  // Has to follow the creation of the caption, counter, picture box and loader, because filling
  // the list activates the first card, which uses them without a null test.
  fill();
  // Opening: the card on its own, the list and caption waiting for the teacher.
  _container->setVisible(false);
  _containerHide->setVisible(false);
  _caption->setVisible(false);
  // Pressed stands for a hidden list, the same pairing that showHideTouched() keeps.
  if (_showHide) _showHide->setPressed(true);
}

// Rebuilds the list from items. The counter must return to zero first, since each added row takes
// its card's id from it.
void FlashCardsWindow::fill() {
  _container->removeContent();
  for (auto& r : _rows) Dispose::button(r);
  _rows.clear();
  _current.reset();
  containerWords = 0;
  for (const auto& card : items) addItemToScrollContainer(card);
  if (!items.empty()) activate(1);
}

void FlashCardsWindow::addItemToScrollContainer(const FlashCardsItemPtr& card, int) {
  if (!card || !_atlas) return;
  ++containerWords;
  // Cards read with ids 5 and 9 become 1 and 2, which lets rowTouched() pass a card's id straight
  // to activate() as a position.
  card->setId(containerWords);
  auto row = std::make_shared<FlashCardsScrollButton>(_atlas->getTexture("button_transparent"), card);
  row->setLabelColor(0x000000);
  FlashCardsScrollButton* raw = row.get();
  row->addEventListener(engine::TouchEvent::TOUCH, [this, raw](engine::Event& e) {
    if (auto* t = dynamic_cast<engine::TouchEvent*>(&e)) rowTouched(*raw, *t);
  });
  _rows.push_back(row);
  _container->addToContainer(row);
}

// Choosing happens on release, not on press, so that a drag that began on a row can scroll the
// list. The press only records the row and the point.
void FlashCardsWindow::rowTouched(FlashCardsScrollButton& row, engine::TouchEvent& e) {
  if (_unloaded) return;
  if (const engine::Touch* t = e.getTouch(&row, engine::TouchPhase::Began)) {
    _pressedRow = &row;
    _pressedAt = {t->globalX, t->globalY};
    return;
  }
  const engine::Touch* t = e.getTouch(&row, engine::TouchPhase::Ended);
  if (!t) return;
  // Distance is measured in a straight line: a move of 7 by 9 is about 11.4 and still chooses the
  // card, one of 9 by 9 is about 12.7 and does not.
  const bool dragged = _pressedRow == &row && std::hypot(t->globalX - _pressedAt.x, t->globalY - _pressedAt.y) > kTapSlop;
  _pressedRow = nullptr;
  if (dragged || !row.item) return;
  guarded("FlashCardsWindow rowTouched", [&] {
    _caption->setText("");
    _counter->setText("");
    showPlaceholder();
    activate(row.item->id());
  }, silently);
}

void FlashCardsWindow::showPlaceholder() {
  if (!_image || !_placeholder) return;
  _image->setTexture(_placeholder);
  // Scale and pivot are set again after the texture change, so the box is centred on its position
  // whatever picture it held before.
  _image->setScale(1);
  _image->alignPivotCenter();
}

void FlashCardsWindow::stopSound() {
  if (_channel) _channel->stop();
  _channel.reset();
}

// Positions outside 1 to the number of rows are ignored, which also covers an empty list. The old
// card then stays current.
void FlashCardsWindow::activate(int p) {
  if (_unloaded || p < 1 || p > static_cast<int>(_rows.size())) return;
  const int last = static_cast<int>(_rows.size());
  // With a single card both tests fail and both buttons are disabled.
  if (_prev) setEnabledLook(*_prev, p != 1);
  if (_next) setEnabledLook(*_next, p != last);
  // The old row has to lose its highlight before _current is replaced, or two rows would stay
  // coloured.
  if (_current) _current->setLabelColor(0x000000);
  _position = p;
  _current = _rows[static_cast<std::size_t>(p - 1)];
  _current->setLabelColor(CURRENT_COLOUR);
  const auto& card = _current->item;
  engine::trace(card->info());
  // Scrolling is guarded on its own so that a failure in it does not keep the caption, sound and
  // picture from changing.
  guarded("FlashCardsWindow activate", [&] {
    scrollFor(p);
  }, silently);
  _caption->setText(std::to_string(card->num()) + ". " + card->text());
  // The playing channel is stopped before the sound it came from is closed.
  stopSound();
  if (_snd) _snd->close();
  _snd.reset();
  if (!card->sound().empty()) {
    const std::string path = Tools::append2AppURL(soundPath(card->sound()));
    // If the file is absent _snd stays empty. The sound button still shows, as its visibility
    // follows the card's sound name, and pressing it plays nothing.
    if (engine::Host::instance().fileExists(path)) _snd = engine::Sound::fromFile(path);
    else engine::trace("FlashCardsWindow, no sound ", soundPath(card->sound()));
  }
  if (_sound) _sound->setVisible(!card->sound().empty());
  if (_video) _video->setVisible(card->hasVideo());
  if (!card->image().empty()) {
    guarded("FlashCardsWindow activate", [&] {
      _assets->getTexture(card->image(), _image);
    }, silently);
  }
  _counter->setText(std::to_string(p) + "/" + std::to_string(containerWords));
}

// Keeps the current row near the middle of the list. With 11 rows in view half is 5, so positions
// 1 to 5 scroll to the top. Further down nothing moves if the row's top edge is already inside the
// view; otherwise the row five places earlier goes to the top, for example row 15 for position 20.
void FlashCardsWindow::scrollFor(int p) {
  const int half = ROWS_IN_VIEW % 2 ? (ROWS_IN_VIEW - 1) / 2 : ROWS_IN_VIEW / 2;
  double target = 0;
  if (p > half) {
    const double top = _current->y();
    const double at = _container->scrollValue();
    if (top > at && top < at + _container->boxHeight()) return;
    target = _rows[static_cast<std::size_t>(p - 1 - half)]->y();
  }
  auto* rt = engine::Runtime::current();
  // With no runtime there is no juggler to run an animation, so the list jumps to its target.
  if (!rt) {
    _container->setScrollValue(target);
    return;
  }
  std::weak_ptr<MyScrollPane> pane = _container;
  auto tween = std::make_shared<engine::Tween>(_container.get(), pane, SCROLL_SECONDS, engine::Transitions::EASE_OUT);
  // The tween's functions use this plain pointer, which is why unload() removes the pane's tweens
  // before it releases the pane.
  MyScrollPane* raw = _container.get();
  tween->animate([raw] { return raw->scrollValue(); }, [raw](double v) { raw->setScrollValue(v); }, target);
  // Removing comes before adding: quick steps would otherwise leave several tweens pulling at the
  // same pane, and the reverse order would drop the new one too.
  rt->juggler().removeTweens(raw);
  rt->juggler().add(tween);
}

void FlashCardsWindow::showHideTouched() {
  if (_unloaded || !_showHide) return;
  guarded("FlashCardsWindow showHideTouched", [&] {
    if (!_container->visible()) {
      _container->setVisible(true);
      _caption->setVisible(true);
      _containerHide->setVisible(false);
      _showHide->setPressed(false);
    } else {
      _container->setVisible(false);
      _caption->setVisible(false);
      _containerHide->setVisible(true);
      _showHide->setPressed(true);
    }
  }, silently);
}

void FlashCardsWindow::playSound() {
  if (_unloaded) return;
  // Pressing again restarts the sound instead of laying a second one over it.
  stopSound();
  if (_snd) _channel = _snd->play();
}

// The hasVideo() test is what makes it valid to dereference the optional path below. The card's
// sound is stopped before the video is requested.
void FlashCardsWindow::videoTriggered() {
  if (_unloaded || !_current || !_current->item || !_current->item->hasVideo()) return;
  stopSound();
  guarded("FlashCardsWindow videoTriggered", [&] {
    if (NaviBar* bar = ScreenContext::naviBar()) bar->loadFlashcardsVideo(*_current->item->video());
  }, silently);
}

void FlashCardsWindow::exitTriggered() {
  if (_unloaded) return;
  engine::trace("FlashCardsWindow, Exit Button Clicked");
  unload();
}

void FlashCardsWindow::unload() {
  if (_unloaded) return;
  // Set before any release, so a repeated call or an event arriving during the teardown does
  // nothing.
  _unloaded = true;
  // This reference keeps the window alive to the end of the method, even when the book container
  // drops its own pointer below. It is null if no shared pointer owns the window, and the last
  // disposal step is then skipped.
  auto keep = weak_from_this().lock();
  const bool released = guarded("FlashCardsWindow unload", [&] {
    stopSound();
    if (_snd) _snd->close();
    _snd.reset();
    if (_assets) _assets->unload();
    _assets.reset();
    if (auto* rt = engine::Runtime::current(); rt && _container) rt->juggler().removeTweens(_container.get());
    Dispose::image(_image, false);
    Dispose::image(_background, false);
    Dispose::image(_counterBg, false);
    Dispose::displayObj(_caption);
    Dispose::displayObj(_counter);
    for (auto* b : {&_prev, &_next, &_sound, &_video, &_exit}) {
      Dispose::button(*b);
      b->reset();
    }
    Dispose::myButton(_showHide);
    _showHide.reset();
    _current.reset();
    if (_container) _container->unload(true);
    if (_containerHide) _containerHide->unload(true);
    _rows.clear();
    // The placeholder came from the atlas, so it is let go before the atlas itself.
    Dispose::texture(_placeholder);
    _placeholder.reset();
    Dispose::atlas(_atlas);
    _atlas.reset();
    if (keep) Dispose::sprite(std::static_pointer_cast<engine::DisplayObjectContainer>(keep));
  }, [] {
    engine::trace("FlashCards, unload error.");
  });
  // After a failed release the book container keeps its pointer to the window, and _unloaded stays
  // true, so a second call will not retry.
  if (!released) return;
  if (auto* home = ScreenContext::home())
    if (home->bookContainer && home->bookContainer->flashCards.get() == this) home->bookContainer->flashCards.reset();
  engine::trace("FlashCards, unloaded.");
}

}  // namespace ebook
