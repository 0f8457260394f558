#pragma once
// The network package's own release helper: the kinds of object the start-up connection
// screen meets. Every operation given no object does nothing and catches its own
// failure, which it traces; `dispose` asks the object to release itself first and knows
// none of the book's own classes. The steps it shares with the book's helper are in
// base/ReleaseKit.hpp, which knows no package of the book either.
#include <memory>

#include "base/ReleaseKit.hpp"

namespace ebook::net {

class Dispose : public ReleaseKit<Dispose> {
 public:
  // Also: displayObj, sprite, image, atlas, texture, button, bitmap (drops the CPU
  // pixels a picture keeps for pixel hit tests), bitmapData, filter, assets.
  static void movieClip(const std::shared_ptr<engine::FrameClip>& clip, bool textureDisposal = true) {
    ReleaseKit::clip(clip, textureDisposal);
  }
  // The object's own unload when it has one; otherwise (or when that fails) by kind:
  // frame clip, image, button, sprite, anything else.
  static void dispose(const engine::DisplayObjectPtr& object, bool textureDisposal = true);

  static constexpr const char* clipFailure = "Dispose, MovieClip unload error";
  static constexpr const char* assetsFailure = "Dispose, Assets unload error.";
  static std::string childLabel(const engine::DisplayObject& child) {
    return child.className() + (child.name().empty() ? "" : " " + child.name());
  }
};

}  // namespace ebook::net
