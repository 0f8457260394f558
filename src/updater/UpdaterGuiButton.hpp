#pragma once
// A button of the update dialog: a nine-slice background (another one while disabled),
// a caption, its pivot at its centre. It shrinks a little while pressed and dispatches
// "triggered" when a touch that began on it ends over it. Only an active button reacts
// and shows the hand cursor.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/Texture.hpp"
#include "engine/display/DisplayObject.hpp"
#include "engine/text/TextField.hpp"
#include "base/Unloadable.hpp"

namespace ebook::updater {

class UpdaterGuiButton : public engine::Sprite, public Unloadable {
 public:
  // The stretched centre of the background textures, in texture pixels.
  static inline const engine::Rect GRID{7, 6, 136, 28};
  static constexpr std::uint32_t DISABLED_COLOR = 0x888888;
  static constexpr double PRESSED_SCALE = 0.96;

  // A record of a button's settings; an absent (or 0, or empty) value takes its default.
  struct Record {
    std::string label;
    double x = 0, y = 0;
    std::optional<double> width, height;  // 400, 40
    engine::TexturePtr bgSkinTexture, bgSkinTextureDisabled;
    std::optional<bool> active;            // false
    std::optional<std::string> fontName;   // "Verdana"
    std::optional<double> fontSize;        // 22
    std::optional<std::uint32_t> fontColor;  // 0xA6012B
    std::optional<std::string> fontAlign;  // "center"
  };

  static std::shared_ptr<UpdaterGuiButton> create(const std::string& label, double x, double y, double width = 400,
                                                  double height = 50, engine::TexturePtr bgSkinTexture = nullptr,
                                                  engine::TexturePtr bgSkinTextureDisabled = nullptr, bool active = false,
                                                  const std::string& fontName = "Verdana", double fontSize = 20,
                                                  std::uint32_t fontColor = 0xFFFFFF, bool bold = false,
                                                  const std::string& fontAlign = "center");
  static std::shared_ptr<UpdaterGuiButton> fromObject(const Record& record);

  // Enabled and the hand cursor together.
  void enable(bool flag);
  bool enabled() const { return _enabled; }
  bool pressed() const { return _pressed; }
  const std::string& label() const { return _label; }
  const engine::TextFieldPtr& caption() const { return _caption; }
  double buttonWidth() const { return _w; }
  double buttonHeight() const { return _h; }
  // The background shown now (enabled or disabled skin).
  const engine::DisplayObjectPtr& background() const { return _enabled ? _skin : _disabledSkin; }

  void unload() override;
  std::string className() const override { return "UpdaterGuiButton"; }

  UpdaterGuiButton() = default;

 private:
  void build(const std::string& label, double x, double y, double width, double height, engine::TexturePtr skin,
             engine::TexturePtr disabledSkin, bool active, const std::string& fontName, double fontSize,
             std::uint32_t fontColor, bool bold, const std::string& fontAlign);
  void onTouch(engine::Event& e);
  void setPressed(bool on);
  void showState();
  std::string _label;
  double _w = 400, _h = 50;
  bool _enabled = false;
  bool _pressed = false;
  std::uint32_t _color = 0xFFFFFF;
  engine::SpritePtr _contents;
  engine::DisplayObjectPtr _skin, _disabledSkin;
  engine::TextFieldPtr _caption;
};

}  // namespace ebook::updater
