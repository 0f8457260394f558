#include "utilities/Dispose.hpp"

#include "components/MyButton.hpp"
#include "engine/core/Trace.hpp"
#include "engine/display/Filter.hpp"
#include "utilities/Unloadable.hpp"

namespace ebook {

namespace {
// Hide, detach, dispose: the common end of every release.
void hideDetachDispose(engine::DisplayObject& o) {
  o.setVisible(false);
  o.removeFromParent();
  o.dispose();
}
}  // namespace

std::string Dispose::describe(const engine::DisplayObject& o) {
  return "[" + o.className() + (o.name().empty() ? "" : " " + o.name()) + "]";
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

void Dispose::displayObj(engine::DisplayObjectPtr o) {
  if (!o) return;
  try {
    filter(*o);
    o->removeEventListeners();
    hideDetachDispose(*o);
  } catch (...) {
    engine::trace("Dispose, displayObject unload error");
  }
}

void Dispose::releaseChildren(engine::DisplayObjectContainer& parent, const std::string& prefix, bool disposeChildren) {
  if (parent.numChildren() > 0) engine::trace(prefix, ", Children : ", parent.numChildren());
  while (parent.numChildren() > 0) {
    engine::DisplayObjectPtr child = parent.getChildAt(0);
    if (disposeChildren) {
      engine::trace(prefix, ", Child : ", describe(*child));
      dispose(child, true);
    }
    // Every release detaches its child; one that failed before doing so must not be
    // taken again.
    if (child->parent() == &parent) parent.removeChild(child.get());
  }
}

void Dispose::sprite(std::shared_ptr<engine::DisplayObjectContainer> s, bool disposeChildren) {
  if (!s) return;
  const std::string prefix = "Dispose, Sprite: " + s->name();
  try {
    s->removeEventListeners();
    filter(*s);
    if (disposeChildren) releaseChildren(*s, prefix, true);
    hideDetachDispose(*s);
  } catch (...) {
    engine::trace(prefix, ", unload error");
  }
}

void Dispose::frameClip(std::shared_ptr<engine::FrameClip> clip, bool disposeTextures) {
  if (!clip) return;
  try {
    clip->removeEventListeners();
    filter(*clip);
    clip->setVisible(false);
    clip->removeFromParent();
    if (disposeTextures)
      for (auto& t : clip->frames()) texture(t);
    clip->dispose();
  } catch (...) {
    engine::trace("Dispose, frameClip unload error");
  }
}

void Dispose::image(std::shared_ptr<engine::Image> img, bool disposeTexture) {
  if (!img) return;
  try {
    img->removeEventListeners();
    filter(*img);
    img->setVisible(false);
    img->removeFromParent();
    if (disposeTexture) texture(img->texture());
    img->dispose();
  } catch (...) {
    engine::trace("Dispose, image unload error");
  }
}

void Dispose::assets(std::shared_ptr<engine::AssetManager> manager) {
  if (!manager) return;
  try {
    manager->dispose();
    manager->purge();
  } catch (...) {
    engine::trace("Dispose, assets unload error");
  }
}

void Dispose::atlas(std::shared_ptr<engine::TextureAtlas> a) {
  if (!a) return;
  try {
    texture(a->texture());
    a->dispose();
  } catch (...) {
    engine::trace("Dispose, atlas unload error");
  }
}

void Dispose::texture(std::shared_ptr<engine::Texture> t) {
  if (!t) return;
  try {
    t->dispose();
  } catch (...) {
    engine::trace("Dispose, texture unload error");
  }
}

void Dispose::button(std::shared_ptr<engine::Button> b) {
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

void Dispose::myButton(std::shared_ptr<MyButton> b) {
  if (!b) return;
  try {
    b->removeEventListeners();
    filter(*b);
    hideDetachDispose(*b);
  } catch (...) {
    engine::trace("Dispose, MyButton unload error");
  }
}

void Dispose::bitmap(std::shared_ptr<engine::Texture> picture) {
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

void Dispose::scroll(std::shared_ptr<engine::DisplayObjectContainer> pane, bool disposeChildren) {
  if (!pane) return;
  const std::string prefix = "Dispose, Scroll : " + pane->name();
  try {
    pane->removeEventListeners();
    if (disposeChildren) releaseChildren(*pane, prefix, true);
    hideDetachDispose(*pane);
  } catch (...) {
    engine::trace(prefix, ", unload error");
  }
}

void Dispose::dispose(engine::DisplayObjectPtr o, bool disposeTextures) {
  if (!o) return;
  if (auto clip = std::dynamic_pointer_cast<engine::FrameClip>(o)) return frameClip(clip, disposeTextures);
  if (auto img = std::dynamic_pointer_cast<engine::Image>(o)) return image(img, disposeTextures);
  if (auto btn = std::dynamic_pointer_cast<engine::Button>(o)) return button(btn);
  if (auto mb = std::dynamic_pointer_cast<MyButton>(o)) return myButton(mb);
  if (auto* self = dynamic_cast<Unloadable*>(o.get())) {
    try {
      self->unload();
    } catch (...) {
      engine::trace(describe(*o), ", unload error.");
    }
    return;
  }
  if (auto s = std::dynamic_pointer_cast<engine::DisplayObjectContainer>(o)) return sprite(s, true);
  displayObj(o);
}

}  // namespace ebook
