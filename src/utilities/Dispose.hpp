#pragma once
// Releases display objects, textures, atlases, filters, buttons, pixel data and asset
// managers, each by its kind. Nothing escapes: a failure ends in its trace line, and
// what was done before it stays done. Every operation given no object does nothing.
// Textures are reference-counted in the engine, so releasing one twice, or one that
// another owner still shows, is harmless: the pixels go with their last holder.
#include <memory>

#include "engine/assets/AssetManager.hpp"
#include "engine/assets/Texture.hpp"
#include "engine/assets/TextureAtlas.hpp"
#include "engine/display/Button.hpp"
#include "engine/display/DisplayObject.hpp"
#include "engine/display/FrameClip.hpp"
#include "engine/display/Image.hpp"

namespace ebook {

class MyButton;

class Dispose {
 public:
  static void displayObj(engine::DisplayObjectPtr object);
  static void sprite(std::shared_ptr<engine::DisplayObjectContainer> sprite, bool disposeChildren = true);
  static void frameClip(std::shared_ptr<engine::FrameClip> clip, bool disposeTextures = true);
  static void image(std::shared_ptr<engine::Image> image, bool disposeTexture = true);
  static void assets(std::shared_ptr<engine::AssetManager> manager);
  static void atlas(std::shared_ptr<engine::TextureAtlas> atlas);
  static void texture(std::shared_ptr<engine::Texture> texture);
  static void button(std::shared_ptr<engine::Button> button);
  static void myButton(std::shared_ptr<MyButton> button);
  // Drops the CPU pixels a texture carries for pixel hit tests.
  static void bitmap(std::shared_ptr<engine::Texture> picture);
  static void bitmapData(std::shared_ptr<engine::PixelData>& data);
  // A scroll pane: its children are released (or only detached) first.
  static void scroll(std::shared_ptr<engine::DisplayObjectContainer> pane, bool disposeChildren = true);
  static void filter(engine::DisplayObject& object);
  // By kind: frame clip, image, button, MyButton, objects that release themselves
  // (exercises, word-list and word-search rows), sprite, anything else.
  static void dispose(engine::DisplayObjectPtr object, bool disposeTextures = true);

  // "[Image name]": how a child is named in the release traces.
  static std::string describe(const engine::DisplayObject& object);

 private:
  static void releaseChildren(engine::DisplayObjectContainer& parent, const std::string& tracePrefix, bool disposeChildren);
};

}  // namespace ebook
