/*
 * Builds a flash card in two steps: the constructor copies the record, then init() adds the
 * picture, sizes the card and attaches the tap handler. Until init() runs, picture() is null and
 * the grid scales are 1.
 */
#include "exercises/Flashcard.hpp"

#include <cmath>

#include "base/Guard.hpp"
#include "engine/anim/Juggler.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/events/TouchEvent.hpp"

namespace ebook {

namespace {
constexpr const char* kListenerKey = "flashcard";
}

// The casts cut the centre towards zero: 120.7 becomes 120.
Flashcard::Flashcard(const FlashcardRecord& r, std::string pictureFolder, std::string extension)
    : _pictureId(r.id),
      _x(static_cast<int>(r.x)),
      _y(static_cast<int>(r.y)),
      _scale(r.scale),
      _sounds(r.sounds),
      _pictureFolder(std::move(pictureFolder)),
      _extension(std::move(extension)) {
  setName("flashcard_" + image());
}

void Flashcard::init(engine::TexturePtr texture, engine::Listener tapHandler) {
  _picture = engine::Image::create(std::move(texture));
  _picture->setName(image());
  // Half the picture's size as pivot makes the card's position its centre.
  _picture->setPivotX(_picture->width() / 2);
  _picture->setPivotY(_picture->height() / 2);
  addChild(_picture);
  setPosition(_x, _y);
  double w = _picture->width(), h = _picture->height();
  // Whole-point sizes can make the two scales differ: 333 x 200 at 0.5 gives 166 x 100, so about
  // 0.498 and 0.5. An empty picture is left unscaled.
  if (w > 0 && h > 0) {
    setWidth(std::floor(w * _scale));
    setHeight(std::floor(h * _scale));
  }
  _gridScaleX = scaleX();
  _gridScaleY = scaleY();
  _tapHandler = std::move(tapHandler);
  addListener();
}

void Flashcard::addListener() {
  if (!_tapHandler || _unloaded) return;
  addEventListener(engine::TouchEvent::TOUCH, kListenerKey, _tapHandler);
  setUseHandCursor(true);
  _listening = true;
}

void Flashcard::removeListener() {
  removeEventListener(engine::TouchEvent::TOUCH, kListenerKey);
  setUseHandCursor(false);
  _listening = false;
}

void Flashcard::unload() {
  if (_unloaded) return;
  _unloaded = true;
  guarded("Flashcard unload", [&] {
    removeListener();
    _tapHandler = nullptr;
    // Tweens go first, so none keeps moving a released card.
    if (engine::Runtime* rt = engine::Runtime::current()) rt->juggler().removeTweens(this);
    if (_picture) _picture->removeFromParent(true);
    _picture.reset();
    removeFromParent(true);
  });
}

}  // namespace ebook
