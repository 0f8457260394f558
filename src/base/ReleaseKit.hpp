#pragma once
// The release steps the book's release helpers share, each by its kind of object.
// Every step given no object does nothing, catches its own failure and ends it in its
// trace line; what was done before the failure stays done.
//
// A helper derives from ReleaseKit<itself> and gives the kit what differs between
// helpers:
//   static void dispose(const engine::DisplayObjectPtr&, bool)  its order of kinds, used
//                                                              for the children of a sprite
//   static constexpr const char* clipFailure, assetsFailure      its trace texts
//   static std::string childLabel(const engine::DisplayObject&)  how a child is named
// The kit knows no package of the book, so the network package may build on it.
#include <memory>
#include <string>

#include "base/Guard.hpp"
#include "engine/assets/AssetManager.hpp"
#include "engine/assets/Texture.hpp"
#include "engine/assets/TextureAtlas.hpp"
#include "engine/display/Button.hpp"
#include "engine/display/DisplayObject.hpp"
#include "engine/display/Filter.hpp"
#include "engine/display/FrameClip.hpp"
#include "engine/display/Image.hpp"

namespace ebook {

template <class Kit>
class ReleaseKit {
 public:
  // Filter, listeners, then hidden, detached and disposed.
  static void displayObj(const engine::DisplayObjectPtr& o) {
    if (!o) return;
    guarded("release of a display object", [&] {
      filter(*o);
      o->removeEventListeners();
      hideDetachDispose(*o);
    }, [] { engine::trace("Dispose, displayObject unload error"); });
  }

  // With disposeChildren, each child goes through the helper's `dispose` first.
  static void sprite(const std::shared_ptr<engine::DisplayObjectContainer>& s, bool disposeChildren = true) {
    if (!s) return;
    const std::string prefix = "Dispose, Sprite: " + s->name();
    guarded("release of a sprite", [&] {
      s->removeEventListeners();
      filter(*s);
      if (disposeChildren) releaseChildren(*s, prefix);
      hideDetachDispose(*s);
    }, [&] { engine::trace(prefix, ", unload error"); });
  }

  static void image(const std::shared_ptr<engine::Image>& img, bool disposeTexture = true) {
    if (!img) return;
    guarded("release of an image", [&] {
      img->removeEventListeners();
      filter(*img);
      img->setVisible(false);
      img->removeFromParent();
      if (disposeTexture) texture(img->texture());
      img->dispose();
    }, [] { engine::trace("Dispose, image unload error"); });
  }

  static void atlas(const engine::TextureAtlasPtr& a) {
    if (!a) return;
    guarded("release of an atlas", [&] {
      texture(a->texture());
      a->dispose();
    }, [] { engine::trace("Dispose, atlas unload error"); });
  }

  static void texture(const engine::TexturePtr& t) {
    if (!t) return;
    // Only marks it: the pixels go with the last picture that shows them.
    guarded("release of a texture", [&] { t->dispose(); },
            [] { engine::trace("Dispose, texture unload error"); });
  }

  static void button(const std::shared_ptr<engine::Button>& b) {
    if (!b) return;
    guarded("release of a button", [&] {
      b->removeEventListeners();
      filter(*b);
      b->setVisible(false);
      b->removeFromParent();
      texture(b->upState());
      texture(b->downState());
      b->dispose();
    }, [] { engine::trace("Dispose, button unload error"); });
  }

  // Drops the CPU pixels a picture keeps for pixel hit tests.
  static void bitmap(const engine::TexturePtr& picture) {
    if (!picture) return;
    guarded("release of a picture's pixels", [&] { picture->setPixels(nullptr); },
            [] { engine::trace("Dispose, Bitmap unload error"); });
  }

  static void bitmapData(std::shared_ptr<engine::PixelData>& data) {
    if (!data) return;
    guarded("release of pixel data", [&] { data.reset(); },
            [] { engine::trace("Dispose, BitmapData unload error"); });
  }

  static void filter(engine::DisplayObject& object) {
    guarded("release of a filter", [&] {
      if (object.filter()) {
        object.filter()->dispose();
        object.setFilter(nullptr);
      }
    }, [] { engine::trace("Dispose, Filter unload error"); });
  }

  static void assets(const std::shared_ptr<engine::AssetManager>& manager) {
    if (!manager) return;
    guarded("release of an asset manager", [&] {
      manager->dispose();
      manager->purge();
    }, [] { engine::trace(Kit::assetsFailure); });
  }

 protected:
  static void clip(const std::shared_ptr<engine::FrameClip>& c, bool disposeTextures) {
    if (!c) return;
    guarded("release of a frame clip", [&] {
      c->removeEventListeners();
      filter(*c);
      c->setVisible(false);
      c->removeFromParent();
      if (disposeTextures)
        for (const auto& t : c->frames()) texture(t);
      c->dispose();
    }, [] { engine::trace(Kit::clipFailure); });
  }

  // A scroll pane: listeners off, its children released (with disposeChildren), then
  // hidden, detached and disposed.
  static void scrollPane(const std::shared_ptr<engine::DisplayObjectContainer>& pane, bool disposeChildren) {
    if (!pane) return;
    const std::string prefix = "Dispose, Scroll : " + pane->name();
    guarded("release of a scroll pane", [&] {
      pane->removeEventListeners();
      if (disposeChildren) releaseChildren(*pane, prefix);
      hideDetachDispose(*pane);
    }, [&] { engine::trace(prefix, ", unload error"); });
  }

  // Releases the children one by one, each detached before the next is taken.
  static void releaseChildren(engine::DisplayObjectContainer& parent, const std::string& prefix) {
    if (parent.numChildren() == 0) return;
    engine::trace(prefix, ", Children : ", parent.numChildren());
    while (parent.numChildren() > 0) {
      engine::DisplayObjectPtr child = parent.getChildAt(0);
      engine::trace(prefix, ", Child : ", Kit::childLabel(*child));
      Kit::dispose(child, true);
      // A release that failed before detaching must not make the loop take it again.
      if (child->parent() == &parent) parent.removeChild(child.get());
    }
  }

  // Hide, detach, dispose: the common end of every release.
  static void hideDetachDispose(engine::DisplayObject& o) {
    o.setVisible(false);
    o.removeFromParent();
    o.dispose();
  }
};

}  // namespace ebook
