/*
 * Gives a picture its placement, glow, glides and pixel-exact touch test. Setting a start place
 * moves the piece at once, while the moves to the start or final place share one glide helper that
 * needs a running runtime. Unloading cancels the glide and turns any later one into a direct jump.
 */
#include "games/puzzle/PuzzlePiece.hpp"

#include <cmath>

#include "engine/anim/Transitions.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/display/Filter.hpp"

namespace ebook {

PuzzlePiece::PuzzlePiece(engine::TexturePtr texture, PuzzlePieceParams params, std::uint32_t selectionColour)
    : engine::Image(std::move(texture)),
      _params(std::move(params)),
      _id(_params.id()),
      _finalX(_params.x().value_or(0)),
      _finalY(_params.y().value_or(0)),
      _selectionColour(selectionColour) {
  setName(_params.name());
  // Scaled only by a scale other than 1; otherwise a given size (and its turn); the
  // start slot gives the position later.
  const auto& scale = _params.scale();
  // A scale of exactly 1 counts as not given, so width and height then apply; one of the two alone
  // is ignored.
  if (scale && *scale != 1) {
    setScale(*scale);
  } else if (_params.width() && _params.height()) {
    setWidth(*_params.width());
    setHeight(*_params.height());
    if (_params.rotation() != 0) setRotation(_params.rotation());
  }
}

void PuzzlePiece::setInitX(double v) {
  _initX = v;
  setX(v);
}

void PuzzlePiece::setInitY(double v) {
  _initY = v;
  setY(v);
}

void PuzzlePiece::setSelected(bool on) {
  _selected = on;
  if (on)
    setFilter(std::make_shared<engine::GlowFilter>(_selectionColour, 1.0, GLOW_BLUR));
  else if (filter()) {
    filter()->dispose();
    setFilter(nullptr);
  }
}

void PuzzlePiece::glideTo(double x, double y) {
  engine::Runtime* rt = engine::Runtime::current();
  if (!rt || _unloaded) {
    setPosition(x, y);
    return;
  }
  // The old glide goes first, or two tweens would write x and y at the same time.
  rt->juggler().removeTweens(this);
  rt->juggler().tween(self(), GLIDE_SECONDS, {{engine::Tween::Prop::X, x}, {engine::Tween::Prop::Y, y}},
                      engine::Transitions::EASE_OUT);
}

void PuzzlePiece::goToFinalPlace() { glideTo(_finalX, _finalY); }
void PuzzlePiece::goToInitPlace() { glideTo(_initX, _initY); }

engine::DisplayObject* PuzzlePiece::hitTest(const engine::Point& local) {
  if (!visible() || !touchable() || !_mask) return nullptr;
  if (!localBounds().contains(local)) return nullptr;
  // Floor maps a local point to its mask pixel: (12.7, 3.2) reads pixel (12, 3). Alpha 10 misses
  // where 11 hits.
  int px = static_cast<int>(std::floor(local.x));
  int py = static_cast<int>(std::floor(local.y));
  return _mask->alphaAt(px, py) > ALPHA_THRESHOLD ? this : nullptr;
}

void PuzzlePiece::unload() {
  if (_unloaded) return;
  _unloaded = true;
  if (engine::Runtime* rt = engine::Runtime::current()) rt->juggler().removeTweens(this);
  _mask.reset();
  removeFromParent(true);
}

}  // namespace ebook
