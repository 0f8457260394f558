#pragma once
// The base panel of the update dialog kit: a nine-slice window background and, with a
// title, a header (nine-slice background, the title, and a close button when a close
// callback is given). Widgets go into the content area below the header; the factories
// make one, add it there and return it. Scrolling is off.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/assets/Texture.hpp"
#include "engine/core/Geometry.hpp"
#include "engine/display/Button.hpp"
#include "engine/display/DisplayObject.hpp"
#include "engine/text/TextField.hpp"
#include "updater/UpdaterGuiButton.hpp"
#include "updater/UpdaterGuiScrollText.hpp"
#include "updater/UpdaterGuiText.hpp"
#include "base/Unloadable.hpp"

namespace ebook::updater {

class UpdaterGuiWindow : public engine::Sprite, public Unloadable {
 public:
  static inline const engine::Rect HEADER_GRID{7, 6, 498, 38};
  static inline const engine::Rect WINDOW_GRID{8, 8, 496, 368};
  static constexpr double TITLE_SIZE = 24;
  static constexpr std::uint32_t TITLE_COLOR = 0xFFFFFF;
  static constexpr double HEADER_PADDING = 5;
  // The header's height when no header texture gives one.
  static constexpr double DEFAULT_HEADER_HEIGHT = 50;

  static std::shared_ptr<UpdaterGuiWindow> create(const std::string& title = "", double width = 768, double height = 576,
                                                  std::function<void()> onClose = {}, engine::TexturePtr header = nullptr,
                                                  engine::TexturePtr window = nullptr, engine::TexturePtr close = nullptr);

  // Fades the panel in over a second.
  void show();
  // Centres the panel on the dialog settings' viewport.
  void guiCenter();

  const std::string& title() const { return _title; }
  double panelWidth() const { return _w; }
  double panelHeight() const { return _h; }
  // None without a title.
  const engine::SpritePtr& header() const { return _header; }
  const engine::TextFieldPtr& titleField() const { return _titleField; }
  const std::shared_ptr<engine::Button>& closeButton() const { return _closeButton; }
  const engine::SpritePtr& content() const { return _content; }
  const engine::DisplayObjectPtr& background() const { return _background; }

  void unload() override;
  std::string className() const override { return "UpdaterGuiWindow"; }

  UpdaterGuiWindow() = default;

 protected:
  void buildWindow(const std::string& title, double width, double height, std::function<void()> onClose,
                   engine::TexturePtr header, engine::TexturePtr window, engine::TexturePtr close);
  // Pivot at the panel's centre, standing at the rectangle's centre.
  void center(const engine::Rect& rect);
  std::shared_ptr<UpdaterGuiText> createText(const std::string& text, double x, double y, double width = 400,
                                             double height = 40, const std::string& fontName = "Verdana",
                                             double fontSize = 22, std::uint32_t fontColor = 0xA6012B, bool bold = false,
                                             const std::string& fontAlign = "left");
  std::shared_ptr<UpdaterGuiScrollText> createScrollText(const std::string& text, double x, double y, double width = 400,
                                                         double height = 40, const std::string& fontName = "Verdana",
                                                         double fontSize = 22, std::uint32_t fontColor = 0xA6012B,
                                                         bool bold = false, const std::string& fontAlign = "left");
  std::shared_ptr<UpdaterGuiButton> createButton(const std::string& label, double x, double y, double width = 400,
                                                 double height = 50, engine::TexturePtr skin = nullptr,
                                                 engine::TexturePtr disabledSkin = nullptr, bool active = false,
                                                 const std::string& fontName = "Verdana", double fontSize = 20,
                                                 std::uint32_t fontColor = 0xFFFFFF, bool bold = false,
                                                 const std::string& fontAlign = "center");

 private:
  std::string _title;
  double _w = 768, _h = 576;
  engine::DisplayObjectPtr _background, _headerSkin;
  engine::SpritePtr _header, _content;
  engine::TextFieldPtr _titleField;
  std::shared_ptr<engine::Button> _closeButton;
};

}  // namespace ebook::updater
