#pragma once
// Releases display objects, textures, atlases, filters, buttons, pixel data and asset
// managers, each by its kind. Nothing escapes: a failure ends in its trace line, and
// what was done before it stays done. Every operation given no object does nothing.
// Textures are reference-counted in the engine, so releasing one twice, or one that
// another owner still shows, is harmless: the pixels go with their last holder.
// The steps shared with the network package's helper are in base/ReleaseKit.hpp.
#include <memory>

#include "base/ReleaseKit.hpp"

namespace ebook {

class MyButton;

class Dispose : public ReleaseKit<Dispose> {
 public:
  // Also: displayObj, sprite, image, atlas, texture, button, bitmap (drops the CPU
  // pixels a texture carries for pixel hit tests), bitmapData, filter, assets.
  static void frameClip(const std::shared_ptr<engine::FrameClip>& clip, bool disposeTextures = true) {
    ReleaseKit::clip(clip, disposeTextures);
  }
  static void myButton(std::shared_ptr<MyButton> button);
  // A scroll pane: its children are released (or only detached) first.
  static void scroll(const std::shared_ptr<engine::DisplayObjectContainer>& pane, bool disposeChildren = true) {
    scrollPane(pane, disposeChildren);
  }
  // By kind: frame clip, image, button, MyButton, objects that release themselves
  // (exercises, word-list and word-search rows), sprite, anything else.
  static void dispose(const engine::DisplayObjectPtr& object, bool disposeTextures = true);

  // "[Image name]": how a child is named in the release traces.
  static std::string describe(const engine::DisplayObject& object);

  static constexpr const char* clipFailure = "Dispose, frameClip unload error";
  static constexpr const char* assetsFailure = "Dispose, assets unload error";
  static std::string childLabel(const engine::DisplayObject& child) { return describe(child); }
};

}  // namespace ebook
