/*
 * Joins a tap area to the text and picture it reveals. The constructor builds the parts, but they
 * reach the stage only when the owner passes a container to the add methods. A tap goes through
 * touched, which marks the item active, shows the answers, stops listening and then tells the
 * owner. Text and picture are optional, so the methods test each part before using it.
 */
#include "exercises/ClickShowObject.hpp"

#include <exception>

#include "base/Guard.hpp"
#include "engine/core/Trace.hpp"
#include "engine/events/TouchEvent.hpp"
#include "exercises/ItemChecking.hpp"

namespace ebook {

namespace {
constexpr const char* kListenerKey = "clickShowObject";
}

ClickShowObject::ClickShowObject(const ClickShowClickRecord& click, engine::TexturePtr clickTexture,
                                 const std::optional<ClickShowPictureRecord>& picture, engine::TexturePtr pictureTexture,
                                 const std::optional<ClickShowTextRecord>& text, bool allVisible,
                                 std::function<void()> onComplete)
    : _id(click.id), _onComplete(std::move(onComplete)) {
  setName("exercises.ClickShowObject_" + std::to_string(click.id));
  if (text) {
    engine::TextFormat f;
    f.font = text->font;
    f.size = text->size;
    f.color = text->color;
    f.bold = text->bold;
    f.hAlign = engine::parseHAlign(text->hAlign);
    f.vAlign = engine::parseVAlign(text->vAlign);
    _text = engine::TextField::create(text->width, text->height, text->text, f);
    _text->setAutoScale(true);
    _text->setPosition(text->x, text->y);
    _text->setName(std::to_string(text->id));
    _text->setTouchable(false);
    _text->setVisible(false);
  }
  // Both the record and its texture are needed; if either is missing _picture stays null and later
  // steps pass over it.
  if (picture && pictureTexture) {
    _picture = engine::Image::create(std::move(pictureTexture));
    _picture->setPosition(picture->x, picture->y);
    if (picture->scale != 1) _picture->setScale(picture->scale);
    _picture->setName(std::to_string(picture->id));
    _picture->setTouchable(false);
    _picture->setVisible(false);
  }
  _click = engine::Image::create(std::move(clickTexture));
  _click->setName(std::to_string(click.id));
  _click->setPosition(click.x, click.y);
  _click->setWidth(click.width);
  _click->setHeight(click.height);
  // The area is hidden by alpha and not by visibility, because it has to go on taking taps.
  _click->setAlpha(0);
  addListener();
  // Comes after all parts exist, and overrides the hidden state set above when everything is to be
  // visible. It does not make the item active, so such an item still waits for its tap.
  setShowObject(allVisible);
}

void ClickShowObject::addText(engine::DisplayObjectContainer& c) {
  if (_text) c.addChild(_text);
}
void ClickShowObject::addPicture(engine::DisplayObjectContainer& c) {
  if (_picture) c.addChild(_picture);
}
void ClickShowObject::addClick(engine::DisplayObjectContainer& c) {
  if (_click) c.addChild(_click);
}

void ClickShowObject::setShowObject(bool show) {
  if (_click) _click->setAlpha(show ? 1 : 0);
  setShowAnswers(show);
}

void ClickShowObject::setShowAnswers(bool show) {
  if (_text) _text->setVisible(show);
  if (_picture) _picture->setVisible(show);
}

// Changes the flag and the answers together but leaves the listener alone; touched removes it
// separately.
void ClickShowObject::setActive(bool active) {
  _active = active;
  setShowAnswers(active);
}

void ClickShowObject::addListener() {
  if (!_click) return;
  _click->addEventListener(engine::TouchEvent::TOUCH, kListenerKey, [this](engine::Event& e) { touched(e); });
  _click->setUseHandCursor(true);
  _listening = true;
}

void ClickShowObject::removeListener() {
  if (!_click) return;
  _click->removeEventListener(engine::TouchEvent::TOUCH, kListenerKey);
  _click->setUseHandCursor(false);
  _listening = false;
}

void ClickShowObject::touched(engine::Event& event) {
  if (_unloaded || !ItemChecking::endedTouch(event, _click.get())) return;
  engine::trace("ClickShowObject, object ", _id, " Clicked.");
  if (_active) return;
  setActive(true);
  removeListener();
  // Called last, so that an owner asking active() from the callback already counts this item.
  if (_onComplete) _onComplete();
}

void ClickShowObject::unload() {
  if (_unloaded) return;
  // Set before the release starts, so a second unload returns at once and touched ignores a late
  // event.
  _unloaded = true;
  guarded("ClickShowObject unload", [&] {
    _onComplete = nullptr;
    // The listener holds a bare this pointer and removeListener needs _click, so it is detached
    // before the parts are reset.
    removeListener();
    if (_click) _click->removeFromParent(true);
    if (_picture) _picture->removeFromParent(true);
    if (_text) _text->removeFromParent(true);
    _click.reset();
    _picture.reset();
    _text.reset();
    removeFromParent(true);
  }, [&](const std::exception* e) {
    if (e) engine::trace(name(), ", unload error. ", e->what());
    else engine::trace(name(), ", unload error.");
  });
}

}  // namespace ebook
