/*
 * Shows a lesson picture over a dim backdrop and lays invisible touch areas on it. The owner
 * supplies the areas through setButtons() and receives the chosen lesson's name through onLesson;
 * a touch on the backdrop only hides the popup, so it can be shown again.
 */
#include "components/LessonSelector.hpp"

#include "base/Guard.hpp"
#include "components/WordSearchWindowAssets.hpp"
#include "engine/core/Trace.hpp"
#include "engine/events/TouchEvent.hpp"
#include "utilities/Dispose.hpp"

namespace ebook {

namespace {
using A = WordSearchWindowAssets;

// Runs fn when a touch that began on the object ends, wherever it ends.
void onTouchEnded(engine::DisplayObject& o, std::function<void()> fn) {
  engine::DisplayObject* target = &o;
  o.addEventListener(engine::TouchEvent::TOUCH, [target, fn](engine::Event& e) {
    auto* t = dynamic_cast<engine::TouchEvent*>(&e);
    if (t && t->getTouch(target, engine::TouchPhase::Ended)) fn();
  });
}
}  // namespace

LessonSelector::LessonSelector(engine::TexturePtr groupPicture, engine::TexturePtr transparent)
    : _transparent(std::move(transparent)) {
  setName("components.WordSearch.LessonSelector");
  _backdrop = engine::Quad::create(A::POPUP_WIDTH, A::POPUP_HEIGHT, 0xCCCCCC);
  _backdrop->setAlpha(0.3);
  _backdrop->setPosition(A::POPUP_X, A::POPUP_Y);
  onTouchEnded(*_backdrop, [this] {
    engine::trace("Lesson Selector Clicked.");
    setVisible(false);
  });
  addChild(_backdrop);
  _picture = engine::Image::create(std::move(groupPicture));
  addChild(_picture);
  placePicture();
}

// Centres the picture in the popup from its current size, so it has to run again after each
// texture change.
void LessonSelector::placePicture() {
  if (!_picture) return;
  _picture->setPosition(A::POPUP_X + (A::POPUP_WIDTH - _picture->width()) / 2,
                        A::POPUP_Y + (A::POPUP_HEIGHT - _picture->height()) / 2);
}

void LessonSelector::setTexture(engine::TexturePtr picture) {
  if (!_picture || !picture) return;
  _picture->setTexture(std::move(picture));
  placePicture();
}

// Replaces the earlier set of areas. The new ones are added after the picture and so lie above it,
// where they receive the touches.
void LessonSelector::setButtons(const std::vector<Lesson>& lessons) {
  for (auto& b : _buttons) Dispose::image(b, false);
  _buttons.clear();
  for (const auto& l : lessons) {
    auto b = engine::Image::create(_transparent);
    b->setName(l.name);
    b->setPosition(l.area.x, l.area.y);
    // The one transparent texture is stretched to each lesson's area.
    b->setWidth(l.area.width);
    b->setHeight(l.area.height);
    b->setUseHandCursor(true);
    // The name is copied because the lesson list belongs to the caller and may be gone when the
    // touch comes.
    const std::string key = l.name;
    onTouchEnded(*b, [this, key] {
      // The handler is looked up at touch time, so it may be set or replaced after the buttons are
      // made, and an empty one is ignored.
      if (onLesson) onLesson(key);
    });
    addChild(b);
    _buttons.push_back(b);
  }
}

void LessonSelector::unload() {
  if (_unloaded) return;
  _unloaded = true;
  // Holds the popup alive while its parts are released; it is null when no shared pointer owns the
  // popup.
  auto keep = weak_from_this().lock();
  guarded("LessonSelector unload", [&] {
    // Dropping the handler first means a late touch can no longer call the owner.
    onLesson = nullptr;
    Dispose::displayObj(_backdrop);
    Dispose::image(_picture, false);
    Dispose::texture(_transparent);
    for (auto& b : _buttons) Dispose::image(b, false);
    _buttons.clear();
    _backdrop.reset();
    _picture.reset();
    _transparent.reset();
    if (keep) Dispose::sprite(std::static_pointer_cast<engine::DisplayObjectContainer>(keep));
  }, [&] {
    engine::trace("WordSearch Lesson Selector unload error.");
  });
}

}  // namespace ebook
