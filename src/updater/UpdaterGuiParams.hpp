#pragma once
// Where the update dialog goes and what it draws with: its container, the area it
// centres in, the alert atlas ("header", "window", "exit", "button_enabled",
// "button_disabled") and its font.
#include <memory>
#include <string>

#include "engine/assets/TextureAtlas.hpp"
#include "engine/core/Geometry.hpp"
#include "engine/display/DisplayObject.hpp"

namespace ebook::updater {

struct UpdaterGuiParams {
  UpdaterGuiParams(std::weak_ptr<engine::DisplayObjectContainer> container, const engine::Rect& viewport,
                   engine::TextureAtlasPtr atlas, std::string font = "Verdana", std::string fontToRegister = "")
      : container(std::move(container)),
        viewport(viewport),
        atlas(std::move(atlas)),
        font(std::move(font)),
        fontToRegister(std::move(fontToRegister)) {}

  std::weak_ptr<engine::DisplayObjectContainer> container;
  engine::Rect viewport;
  engine::TextureAtlasPtr atlas;
  std::string font;
  std::string fontToRegister;
};

}  // namespace ebook::updater
