#pragma once
// The start-up connection screen: an animation (a frame clip that loops, or a still
// picture that turns) with one status line under it, at a rectangle's top-left corner.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Geometry.hpp"
#include "engine/display/DisplayObject.hpp"
#include "engine/text/TextField.hpp"
#include "base/Unloadable.hpp"

namespace ebook::net {

class LoadingScreen : public engine::Sprite, public Unloadable {
 public:
  LoadingScreen(const engine::Rect& rect, engine::DisplayObjectPtr displayObject, const std::string& text = "",
                const std::string& fontName = "Verdana", double fontSize = 12, std::uint32_t color = 0x000000, bool bold = false,
                const std::string& hAlign = "center", const std::string& vAlign = "center");
  static std::shared_ptr<LoadingScreen> create(const engine::Rect& rect, engine::DisplayObjectPtr displayObject,
                                               const std::string& text = "", const std::string& fontName = "Verdana",
                                               double fontSize = 12, std::uint32_t color = 0x000000, bool bold = false,
                                               const std::string& hAlign = "center", const std::string& vAlign = "center");

  // Replaces the status line (simple HTML); nothing when the screen has none.
  void setText(const std::string& text);
  std::string text() const { return _textField ? _textField->text() : std::string(); }
  const engine::TextFieldPtr& textField() const { return _textField; }
  const engine::DisplayObjectPtr& displayObject() const { return _displayObject; }
  // Releases the animation, the status line and the screen; errors are swallowed.
  void unload() override;
  std::string className() const override { return "LoadingScreen"; }

 private:
  void animate();
  engine::Rect _rect;
  engine::DisplayObjectPtr _displayObject;
  engine::TextFieldPtr _textField;
};

}  // namespace ebook::net
