#pragma once
// A picture button with an optional centred label whose pressed look latches: once a
// press is released (or dragged more than MAX_DRAG_DIST points away) the button keeps
// showing its down picture until its owner sets `pressed` back to false. Owners react
// to the bubbling "triggered" event, or to their own touch handler at the touch's end,
// and then set `pressed` to the look they want.
//
// Looks: idle (up picture, full size), held (down picture, contents scaled by
// scaleWhenDown about their centre: 0.9 without a down picture, 1 with one), latched
// (down picture, full size).
#include <cstdint>
#include <memory>
#include <string>

#include "engine/assets/Texture.hpp"
#include "engine/core/Geometry.hpp"
#include "engine/display/DisplayObject.hpp"
#include "engine/display/Image.hpp"
#include "engine/text/TextField.hpp"

namespace ebook {

class MyButton : public engine::DisplayObjectContainer {
 public:
  static constexpr double MAX_DRAG_DIST = 50;

  // Without an up picture the button traces "MyButton, Texture cannot be null" and
  // stays empty; create() gives none then.
  explicit MyButton(engine::TexturePtr upState = nullptr, const std::string& text = "", engine::TexturePtr downState = nullptr);
  static std::shared_ptr<MyButton> create(engine::TexturePtr upState, const std::string& text = "",
                                          engine::TexturePtr downState = nullptr);

  bool pressed() const { return _pressed; }
  void setPressed(bool on);
  bool enabled() const { return mEnabled; }
  void setEnabled(bool on);
  // Attaches (true) or detaches the button's own touch handling, with the hand cursor,
  // and sets the whole button's opacity to 1 or 0.3; owners' handlers stay.
  void setEnabled2(bool on);

  double scaleWhenDown() const { return mScaleWhenDown; }
  void setScaleWhenDown(double s) { mScaleWhenDown = s; }
  double alphaWhenDisabled() const { return mAlphaWhenDisabled; }
  void setAlphaWhenDisabled(double a) { mAlphaWhenDisabled = a; }

  std::string text() const;
  void setText(const std::string& text);
  std::string fontName() const;
  void setFontName(const std::string& name);
  double fontSize() const;
  void setFontSize(double size);
  std::uint32_t fontColor() const;
  void setFontColor(std::uint32_t colour);
  bool fontBold() const;
  void setFontBold(bool bold);
  engine::VAlign textVAlign() const;
  void setTextVAlign(engine::VAlign a);
  engine::HAlign textHAlign() const;
  void setTextHAlign(engine::HAlign a);
  engine::Rect textBounds() const { return mTextBounds; }
  void setTextBounds(const engine::Rect& r);

  const engine::TexturePtr& upState() const { return mUpState; }
  void setUpState(engine::TexturePtr t);
  const engine::TexturePtr& downState() const { return mDownState; }
  void setDownState(engine::TexturePtr t);

  // Stored only.
  bool useHandCursor() const { return mUseHandCursor; }
  void setUseHandCursor(bool on) { mUseHandCursor = on; }

  // As the display list does, then the background picture's hand cursor on (after any
  // attach) or off (after any detach), whatever remains attached.
  engine::ListenerId addEventListener(const std::string& type, engine::Listener fn);
  engine::ListenerId addEventListener(const std::string& type, const std::string& key, engine::Listener fn);
  void removeEventListener(const std::string& type, const std::string& key);
  void removeEventListener(engine::ListenerId id);

  bool isDown() const { return mIsDown; }
  const std::shared_ptr<engine::Sprite>& contents() const { return mContents; }
  const engine::ImagePtr& background() const { return mBackground; }
  const engine::TextFieldPtr& textField() const { return mTextField; }

  void dispose() override;
  std::string className() const override { return "MyButton"; }

 private:
  void attachOwnHandling();
  void detachOwnHandling();
  void onTouch(engine::Event& e);
  void latch();
  void resetContents();
  engine::TextField& label();
  void showTexture(const engine::TexturePtr& t);

  engine::TexturePtr mUpState;
  engine::TexturePtr mDownState;
  std::shared_ptr<engine::Sprite> mContents;
  engine::ImagePtr mBackground;
  engine::TextFieldPtr mTextField;
  engine::Rect mTextBounds;
  double mScaleWhenDown = 0.9;
  double mAlphaWhenDisabled = 0.5;
  bool mEnabled = true;
  bool mIsDown = false;
  bool mUseHandCursor = true;
  bool _pressed = false;
};

using MyButtonPtr = std::shared_ptr<MyButton>;

}  // namespace ebook
