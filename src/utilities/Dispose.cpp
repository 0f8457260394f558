/*
 * Chooses a release routine by an object's run-time kind and names objects for the release traces.
 * Kinds are tried in a fixed order and the first match ends the call.
 */
#include "utilities/Dispose.hpp"

#include "base/Unloadable.hpp"
#include "components/MyButton.hpp"
#include "engine/core/Trace.hpp"

namespace ebook {

std::string Dispose::describe(const engine::DisplayObject& o) {
  return "[" + o.className() + (o.name().empty() ? "" : " " + o.name()) + "]";
}

// Taking the pointer by value keeps the button alive to the end of the call, even if detaching
// drops its parent's hold.
void Dispose::myButton(std::shared_ptr<MyButton> b) {
  if (!b) return;
  guarded("release of a MyButton", [&] {
    b->removeEventListeners();
    filter(*b);
    hideDetachDispose(*b);
  }, [] { engine::trace("Dispose, MyButton unload error"); });
}

void Dispose::dispose(const engine::DisplayObjectPtr& o, bool disposeTextures) {
  if (!o) return;
  // An object may match several of these casts, so a narrower kind has to be tested before a wider
  // one.
  if (auto clip = std::dynamic_pointer_cast<engine::FrameClip>(o)) return frameClip(clip, disposeTextures);
  if (auto img = std::dynamic_pointer_cast<engine::Image>(o)) return image(img, disposeTextures);
  if (auto btn = std::dynamic_pointer_cast<engine::Button>(o)) return button(btn);
  if (auto mb = std::dynamic_pointer_cast<MyButton>(o)) return myButton(mb);
  if (auto* self = dynamic_cast<Unloadable*>(o.get())) {
    guarded("an object's own unload", [&] { self->unload(); },
            [&] { engine::trace(describe(*o), ", unload error."); });
    return;
  }
  if (auto s = std::dynamic_pointer_cast<engine::DisplayObjectContainer>(o)) return sprite(s, true);
  displayObj(o);
}

}  // namespace ebook
