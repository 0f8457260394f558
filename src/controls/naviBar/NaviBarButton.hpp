#pragma once
// A button of the navigation bar: a frame clip of the atlas frames "navibar_" + key +
// frame index (0 enabled, 1 disabled, 2 pressed) that the state chooses, its touch
// handler, attached while the state is "enabled" or "pressed", and its tooltip text.
// Created in two steps (construct, then init with the start state), so that a subclass's
// state setter already runs for the start state.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "controls/naviBar/ButtonState.hpp"
#include "engine/assets/TextureAtlas.hpp"
#include "engine/display/DisplayObject.hpp"
#include "engine/display/FrameClip.hpp"
#include "engine/events/Event.hpp"

namespace ebook {

class ToolTip;

// A tooltip's text and look.
struct NaviBarToolTipSettings {
  std::string text = "Tooltip";
  double scaleX = 1;
  double scaleY = 1;
  std::string font = "Arial";
  double fontSize = 16;
  std::uint32_t colour = 0x000000;
  bool bold = false;
};

class NaviBarButton : public engine::Sprite {
 public:
  static constexpr ButtonState ENABLED = ButtonState::Enabled;
  static constexpr ButtonState DISABLED = ButtonState::Disabled;
  static constexpr ButtonState PRESSED = ButtonState::Pressed;
  static constexpr const char* FRAME_PREFIX = "navibar_";
  static constexpr const char* TOOLTIP_TEXTURE = "navibar_tooltip";

  // Runs when a touch on the clip ends.
  using Handler = std::function<void()>;

  using ToolTipSettings = NaviBarToolTipSettings;

  static std::shared_ptr<NaviBarButton> create(engine::TextureAtlasPtr atlas, const std::string& key,
                                               const std::string& startState, bool clipShown, Handler handler = {},
                                               ToolTipSettings toolTip = {});
  NaviBarButton(engine::TextureAtlasPtr atlas, std::string key, Handler handler, ToolTipSettings toolTip);
  ~NaviBarButton() override;

  // The second step: the state setter for the start state, the clip's visibility, the
  // tooltip.
  void init(const std::string& startState, bool clipShown);

  // The state; none until a state was set.
  std::optional<ButtonState> stateValue() const { return _state; }
  bool is(ButtonState state) const { return _state == state; }
  // The state's text ("" until a state was set), for dumps and scripts.
  std::string state() const { return _state ? toText(*_state) : ""; }
  // Setting a state runs the whole setter even when the state stays the same.
  virtual void setState(ButtonState state);
  // "enabled", "disabled" or "pressed"; any other text is traced and changes nothing.
  void setState(const std::string& state);

  // Shows or hides the clip only (the button itself stays visible); a hidden clip
  // takes no touches and is not drawn.
  void setClipVisible(bool shown);
  bool clipVisible() const;

  // Attaches or detaches the handler on the clip. Attaching twice keeps one handler.
  void attachHandler();
  void detachHandler();
  bool handlerAttached() const;
  bool hasHandler() const { return static_cast<bool>(_handler); }

  // Listeners of the clip's touches (the tooltip follows the clip with these).
  void addClipListener(const std::string& key, engine::Listener fn);
  void removeClipListener(const std::string& key);

  const std::string& key() const { return _key; }
  const std::string& named() const { return _named; }
  void setNamed(std::string text) { _named = std::move(text); }
  const ToolTipSettings& toolTipSettings() const { return _toolTip; }
  const std::string& toolTipText() const { return _toolTip.text; }
  void setToolTipText(const std::string& text);
  std::shared_ptr<ToolTip> toolTip;

  // The frame clip; it never plays, the state chooses its frame.
  std::shared_ptr<engine::FrameClip> button;
  int currentFrame() const { return button ? button->currentFrame() : -1; }

  // Hides, removes and disposes the clip and the button. Nothing calls it in this
  // edition.
  void unloadNaviBarButton();

  std::string className() const override { return "NaviBarButton"; }
  std::string describe() const override;

 protected:
  // The clip's frame, handler and hand cursor.
  void showFrame(int frame);
  void setStateValue(ButtonState state) { _state = state; }
  // Subclasses with a handler of their own set it in their constructor; it runs only
  // while the button is alive.
  void setHandler(Handler handler) { _handler = std::move(handler); }
  void setHandCursor(bool on);
  virtual const char* stateErrorTrace() const { return "NaviBarButton, State does not exist."; }

  engine::TextureAtlasPtr _atlas;

 private:
  static constexpr const char* HANDLER_KEY = "naviBarButton.handler";
  std::string _key;
  Handler _handler;
  ToolTipSettings _toolTip;
  std::optional<ButtonState> _state;
  std::string _named;
};

using NaviBarButtonPtr = std::shared_ptr<NaviBarButton>;

}  // namespace ebook
