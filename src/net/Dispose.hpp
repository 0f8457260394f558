#pragma once
// The network package's own release helper: the kinds of object the start-up connection
// screen meets. Every operation given no object does nothing and catches its own
// failure, which it traces; `dispose` asks the object to release itself first and knows
// none of the book's own classes.
#include <memory>

#include "engine/assets/AssetManager.hpp"
#include "engine/assets/Texture.hpp"
#include "engine/assets/TextureAtlas.hpp"
#include "engine/display/Button.hpp"
#include "engine/display/DisplayObject.hpp"
#include "engine/display/FrameClip.hpp"
#include "engine/display/Image.hpp"

namespace ebook::net {

class Dispose {
 public:
  // Filter, listeners, then hidden, detached and disposed.
  static void displayObj(const engine::DisplayObjectPtr& object);
  // With disposeChildren, each child goes through `dispose` first.
  static void sprite(const std::shared_ptr<engine::DisplayObjectContainer>& sprite, bool disposeChildren = true);
  static void movieClip(const std::shared_ptr<engine::FrameClip>& clip, bool textureDisposal = true);
  static void image(const std::shared_ptr<engine::Image>& image, bool textureDisposal = true);
  static void atlas(const engine::TextureAtlasPtr& atlas);
  static void texture(const engine::TexturePtr& texture);
  static void button(const std::shared_ptr<engine::Button>& button);
  // Drops the CPU pixels a picture keeps for pixel hit tests.
  static void bitmap(const engine::TexturePtr& picture);
  static void bitmapData(std::shared_ptr<engine::PixelData>& data);
  static void filter(engine::DisplayObject& object);
  static void assets(const std::shared_ptr<engine::AssetManager>& manager);
  // The object's own unload when it has one; otherwise (or when that fails) by kind:
  // frame clip, image, button, sprite, anything else.
  static void dispose(const engine::DisplayObjectPtr& object, bool textureDisposal = true);

 protected:
  // Releases the children one by one, each detached before the next is taken.
  static void releaseChildren(engine::DisplayObjectContainer& parent, const std::string& prefix);
  static void hideDetachDispose(engine::DisplayObject& object);
};

}  // namespace ebook::net
