/*
 * Shows and hides a word's highlight picture together with a check field that the caller made. The
 * field is not a child of this sprite, so hiding or removing the sprite alone would leave it on
 * show.
 */
#include "exercises/wordGrid/CryptexAnswer.hpp"

#include "base/Guard.hpp"
#include "engine/core/Trace.hpp"

namespace ebook {

CryptexAnswer::CryptexAnswer(engine::TexturePtr texture, int id, double x, double y, double /*width*/,
                             double /*height*/, int from, int to, engine::TextFieldPtr check)
    : _id(id), _from(from), _to(to), _check(std::move(check)) {
  setName(QUALIFIED_NAME);
  setPosition(x, y);
  _picture = engine::Image::create(std::move(texture));
  addChild(_picture);
  setSolved(false);
}

void CryptexAnswer::setSolved(bool on) {
  _solved = on;
  setVisible(on);
  if (_check) _check->setVisible(on);
}

void CryptexAnswer::unload() {
  guarded("CryptexAnswer unload", [&] {
    // The check mark has its own parent, so it is taken off separately.
    if (_check) _check->removeFromParent(true);
    _check.reset();
    removeFromParent(true);
  }, [&] {
    engine::trace(QUALIFIED_NAME, ", unload Error");
  });
}

}  // namespace ebook
