#pragma once
#include "engine/display/Image.hpp"

namespace engine {

// A picture button: shows its up picture, the down picture (or a slightly smaller up
// picture) while pressed, and dispatches "triggered" when a touch that began on it ends
// over it. A touch that another object takes over (a list that scrolls) lifts it. A
// label (any display object, usually a text) sits centred on top.
class Button : public DisplayObjectContainer {
 public:
  Button(TexturePtr upState, TexturePtr downState = nullptr);
  static std::shared_ptr<Button> create(TexturePtr up, TexturePtr down = nullptr) {
    return std::make_shared<Button>(std::move(up), std::move(down));
  }

  const TexturePtr& upState() const { return _up; }
  const TexturePtr& downState() const { return _down; }
  void setUpState(TexturePtr t);
  void setDownState(TexturePtr t);
  bool enabled() const { return _enabled; }
  void setEnabled(bool on);
  double scaleWhenDown = 0.9;
  double alphaWhenDisabled = 0.5;
  void setLabel(DisplayObjectPtr label);
  const DisplayObjectPtr& label() const { return _label; }
  bool isDown() const { return _isDown; }
  std::string className() const override { return "Button"; }

 private:
  void onTouch(class TouchEvent& e);
  void showState(bool down);
  TexturePtr _up, _down;
  std::shared_ptr<Image> _body;
  std::shared_ptr<DisplayObjectContainer> _contents;
  DisplayObjectPtr _label;
  bool _enabled = true;
  bool _isDown = false;
};

}  // namespace engine
