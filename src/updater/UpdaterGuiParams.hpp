#pragma once
// Where the update dialog goes and what it draws with: the container it is added on
// top of, the rectangle it centres in, the alert atlas ("header", "window", "exit",
// "button_enabled", "button_disabled") and the font of all its texts.
#include <memory>
#include <string>

#include "engine/assets/TextureAtlas.hpp"
#include "engine/core/Geometry.hpp"
#include "engine/display/DisplayObject.hpp"

namespace ebook::updater {

class UpdaterGuiParams {
 public:
  UpdaterGuiParams(std::weak_ptr<engine::DisplayObjectContainer> container, const engine::Rect& viewPort,
                   engine::TextureAtlasPtr textureAtlas, std::string font = "Verdana")
      : _container(std::move(container)), _viewPort(viewPort), _atlas(std::move(textureAtlas)), _font(std::move(font)) {}

  std::shared_ptr<engine::DisplayObjectContainer> container() const { return _container.lock(); }
  const engine::Rect& viewPort() const { return _viewPort; }
  const engine::TextureAtlasPtr& textureAtlas() const { return _atlas; }
  const std::string& font() const { return _font; }
  // Texts always go through the font registry (a publisher's font file, else a stand-in).
  bool useEmbbededFont() const { return true; }
  // A texture of the atlas by name, or none.
  engine::TexturePtr texture(const std::string& name) const { return _atlas ? _atlas->getTexture(name) : nullptr; }

 private:
  std::weak_ptr<engine::DisplayObjectContainer> _container;
  engine::Rect _viewPort;
  engine::TextureAtlasPtr _atlas;
  std::string _font;
};

}  // namespace ebook::updater
