#include "net/Dispose.hpp"

#include <exception>

#include "engine/core/Trace.hpp"
#include "engine/display/Filter.hpp"
#include "utilities/Unloadable.hpp"

namespace ebook::net {

void Dispose::hideDetachDispose(engine::DisplayObject& o) {
  o.setVisible(false);
  o.removeFromParent();
  o.dispose();
}

void Dispose::filter(engine::DisplayObject& object) {
  try {
    if (object.filter()) {
      object.filter()->dispose();
      object.setFilter(nullptr);
    }
  } catch (...) {
    engine::trace("Dispose, Filter unload error");
  }
}

void Dispose::displayObj(const engine::DisplayObjectPtr& o) {
  if (!o) return;
  try {
    filter(*o);
    o->removeEventListeners();
    hideDetachDispose(*o);
  } catch (...) {
    engine::trace("Dispose, displayObject unload error");
  }
}

void Dispose::releaseChildren(engine::DisplayObjectContainer& parent, const std::string& prefix) {
  if (parent.numChildren() == 0) return;
  engine::trace(prefix, ", Children : ", parent.numChildren());
  while (parent.numChildren() > 0) {
    engine::DisplayObjectPtr child = parent.getChildAt(0);
    engine::trace(prefix, ", Child : ", child->className(), child->name().empty() ? "" : " " + child->name());
    dispose(child, true);
    // A release that failed before detaching must not make the loop take it again.
    if (child->parent() == &parent) parent.removeChild(child.get());
  }
}

void Dispose::sprite(const std::shared_ptr<engine::DisplayObjectContainer>& s, bool disposeChildren) {
  if (!s) return;
  const std::string prefix = "Dispose, Sprite: " + s->name();
  try {
    s->removeEventListeners();
    filter(*s);
    if (disposeChildren) releaseChildren(*s, prefix);
    hideDetachDispose(*s);
  } catch (...) {
    engine::trace(prefix, ", unload error");
  }
}

void Dispose::movieClip(const std::shared_ptr<engine::FrameClip>& clip, bool textureDisposal) {
  if (!clip) return;
  try {
    clip->removeEventListeners();
    filter(*clip);
    clip->setVisible(false);
    clip->removeFromParent();
    if (textureDisposal)
      for (const auto& t : clip->frames()) texture(t);
    clip->dispose();
  } catch (...) {
    engine::trace("Dispose, MovieClip unload error");
  }
}

void Dispose::image(const std::shared_ptr<engine::Image>& img, bool textureDisposal) {
  if (!img) return;
  try {
    img->removeEventListeners();
    filter(*img);
    img->setVisible(false);
    img->removeFromParent();
    if (textureDisposal) texture(img->texture());
    img->dispose();
  } catch (...) {
    engine::trace("Dispose, image unload error");
  }
}

void Dispose::atlas(const engine::TextureAtlasPtr& a) {
  if (!a) return;
  try {
    texture(a->texture());
    a->dispose();
  } catch (...) {
    engine::trace("Dispose, atlas unload error");
  }
}

void Dispose::texture(const engine::TexturePtr& t) {
  if (!t) return;
  try {
    // Only marks it: the pixels go with the last picture that shows them.
    t->dispose();
  } catch (...) {
    engine::trace("Dispose, texture unload error");
  }
}

void Dispose::button(const std::shared_ptr<engine::Button>& b) {
  if (!b) return;
  try {
    b->removeEventListeners();
    filter(*b);
    b->setVisible(false);
    b->removeFromParent();
    texture(b->upState());
    texture(b->downState());
    b->dispose();
  } catch (...) {
    engine::trace("Dispose, button unload error");
  }
}

void Dispose::bitmap(const engine::TexturePtr& picture) {
  if (!picture) return;
  try {
    picture->setPixels(nullptr);
  } catch (...) {
    engine::trace("Dispose, Bitmap unload error");
  }
}

void Dispose::bitmapData(std::shared_ptr<engine::PixelData>& data) {
  if (!data) return;
  try {
    data.reset();
  } catch (...) {
    engine::trace("Dispose, BitmapData unload error");
  }
}

void Dispose::assets(const std::shared_ptr<engine::AssetManager>& manager) {
  if (!manager) return;
  try {
    manager->dispose();
    manager->purge();
  } catch (...) {
    engine::trace("Dispose, Assets unload error.");
  }
}

void Dispose::dispose(const engine::DisplayObjectPtr& o, bool textureDisposal) {
  if (!o) return;
  if (auto* self = dynamic_cast<Unloadable*>(o.get())) {
    try {
      self->unload();
      engine::trace("Dispose.dispose(DisplayObject).unload()");
      return;
    } catch (...) {
      // Taken apart by kind below.
    }
  }
  if (auto clip = std::dynamic_pointer_cast<engine::FrameClip>(o)) return movieClip(clip, textureDisposal);
  if (auto img = std::dynamic_pointer_cast<engine::Image>(o)) return image(img, textureDisposal);
  if (auto btn = std::dynamic_pointer_cast<engine::Button>(o)) return button(btn);
  if (auto s = std::dynamic_pointer_cast<engine::DisplayObjectContainer>(o)) return sprite(s, true);
  displayObj(o);
}

}  // namespace ebook::net
