#pragma once
// A picture button whose pressed look latches: once a press is released (or dragged
// well away) it keeps its down picture until its owner sets `pressed` back to false.
// Tabs, window buttons and the game song toggle use the latch to show the active choice.
// It can carry a centred label; a press that began on it and never went more than
// MAX_DRAG_DIST points beyond its bounds sends the bubbling "triggered" when it ends.
//
// Owners attach their own touch handlers; every attach turns the background picture's
// hand cursor on and every detach turns it off, whatever other handlers remain.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/assets/Texture.hpp"
#include "engine/core/Geometry.hpp"
#include "engine/display/DisplayObject.hpp"
#include "engine/display/Image.hpp"
#include "engine/events/TouchEvent.hpp"
#include "engine/text/TextField.hpp"

namespace ebook {

class MyButton : public engine::DisplayObjectContainer {
 public:
  static constexpr double MAX_DRAG_DIST = 50;

  // Throws std::invalid_argument("Texture cannot be null") without an up picture; use
  // create() where a missing picture should give no button instead.
  explicit MyButton(engine::TexturePtr upState, const std::string& text = "", engine::TexturePtr downState = nullptr);
  // None (and a trace line) when the up picture is missing.
  static std::shared_ptr<MyButton> create(engine::TexturePtr upState, const std::string& text = "",
                                          engine::TexturePtr downState = nullptr);

  bool pressed() const { return _pressed; }
  void setPressed(bool value);
  bool enabled() const { return mEnabled; }
  void setEnabled(bool value);
  // Attaches or detaches the button's own touch handling with the hand cursor, and sets
  // the whole button's opacity to 1 or 0.3; the owners' handlers stay.
  void setEnabled2(bool value);
  double scaleWhenDown() const { return mScaleWhenDown; }
  void setScaleWhenDown(double v) { mScaleWhenDown = v; }
  double alphaWhenDisabled() const { return mAlphaWhenDisabled; }
  void setAlphaWhenDisabled(double v) { mAlphaWhenDisabled = v; }

  // The label: "" when there is none; setting "" takes it out of the button.
  std::string text() const;
  void setText(const std::string& value);
  // Before a label exists: "Verdana", 12, black, not bold. Each setter makes the label
  // (without showing it) when there is none yet.
  std::string fontName() const;
  void setFontName(const std::string& value);
  double fontSize() const;
  void setFontSize(double value);
  std::uint32_t fontColor() const;
  void setFontColor(std::uint32_t value);
  bool fontBold() const;
  void setFontBold(bool value);
  // Before a label exists: centred both ways.
  engine::VAlign textVAlign() const;
  void setTextVAlign(engine::VAlign value);
  engine::HAlign textHAlign() const;
  void setTextHAlign(engine::HAlign value);
  engine::Rect textBounds() const { return mTextBounds; }
  void setTextBounds(const engine::Rect& value);

  const engine::TexturePtr& upState() const { return mUpState; }
  void setUpState(engine::TexturePtr value);
  const engine::TexturePtr& downState() const { return mDownState; }
  void setDownState(engine::TexturePtr value);
  bool useHandCursor() const { return mUseHandCursor; }
  void setUseHandCursor(bool value) { mUseHandCursor = value; }

  // As the display list attaches and detaches, then the hand cursor goes on or off.
  engine::ListenerId addEventListener(const std::string& type, engine::Listener fn);
  engine::ListenerId addEventListener(const std::string& type, const std::string& key, engine::Listener fn);
  void removeEventListener(const std::string& type, const std::string& key);
  void removeEventListener(engine::ListenerId id);

  // Whether a touch is being held on the button.
  bool isDown() const { return mIsDown; }
  const engine::ImagePtr& background() const { return mBackground; }
  const engine::TextFieldPtr& label() const { return mTextField; }
  const std::shared_ptr<engine::Sprite>& contents() const { return mContents; }

  void dispose() override;
  std::string className() const override { return "MyButton"; }

 protected:
  // For a subclass that brings its own pictures and press handling: no picture, no
  // label and no touch handling of this class.
  MyButton() = default;

 private:
  void attachOwnTouch();
  void onTouch(engine::TouchEvent& e);
  void showDown();
  void resetContents();
  engine::TextField& createTextField();
  void refitTextField();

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
