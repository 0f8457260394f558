/*
 * Cancels the pawn's tweens before removing it from its parent with disposal.
 */
#include "games/snakesAndLadders/Pawn.hpp"

#include "engine/core/Runtime.hpp"

namespace ebook {

void Pawn::unload() {
  if (engine::Runtime* rt = engine::Runtime::current()) rt->juggler().removeTweens(this);
  removeFromParent(true);
}

}  // namespace ebook
