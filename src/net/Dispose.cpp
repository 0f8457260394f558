/*
 * Releases one display object through its own unload where it has one that succeeds, and otherwise
 * by a release step chosen from the object's kind.
 */
#include "net/Dispose.hpp"

#include "base/Unloadable.hpp"
#include "engine/core/Trace.hpp"

namespace ebook::net {

void Dispose::dispose(const engine::DisplayObjectPtr& o, bool textureDisposal) {
  if (!o) return;
  if (auto* self = dynamic_cast<Unloadable*>(o.get())) {
    // An object whose own unload fails is taken apart by kind below.
    if (guarded("an object's own unload", [&] { self->unload(); }, silently)) {
      engine::trace("Dispose.dispose(DisplayObject).unload()");
      return;
    }
  }
  // The first cast that matches decides the release, so the specific kinds are tried before the
  // general container.
  if (auto clip = std::dynamic_pointer_cast<engine::FrameClip>(o)) return movieClip(clip, textureDisposal);
  if (auto img = std::dynamic_pointer_cast<engine::Image>(o)) return image(img, textureDisposal);
  if (auto btn = std::dynamic_pointer_cast<engine::Button>(o)) return button(btn);
  if (auto s = std::dynamic_pointer_cast<engine::DisplayObjectContainer>(o)) return sprite(s, true);
  displayObj(o);
}

}  // namespace ebook::net
