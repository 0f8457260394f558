/*
 * Builds a bar button from atlas frames and lets its state decide three things together: the frame
 * shown, whether a touch runs the handler, and the hand cursor. create() constructs the button and
 * then calls init(), which sets the start state, adds the clip and makes the tooltip on top of it.
 * Later changes go through setState(), whose text form only translates to the enum form. Touches
 * arrive at the clip, not at the button, so a hidden clip silences the handler whatever the state
 * is.
 */
#include "controls/naviBar/NaviBarButton.hpp"

#include "components/ToolTip.hpp"
#include "engine/core/Trace.hpp"
#include "engine/display/ClipAnimationFrames.hpp"
#include "engine/events/TouchEvent.hpp"

namespace ebook {

std::shared_ptr<NaviBarButton> NaviBarButton::create(engine::TextureAtlasPtr atlas, const std::string& key,
                                                     const std::string& startState, bool clipShown, Handler handler,
                                                     ToolTipSettings toolTip) {
  // init() must wait until make_shared has returned: attachHandler() uses weak_from_this(), which
  // is empty inside a constructor, and a handler attached there would never run.
  auto b = std::make_shared<NaviBarButton>(std::move(atlas), key, std::move(handler), std::move(toolTip));
  b->init(startState, clipShown);
  return b;
}

NaviBarButton::NaviBarButton(engine::TextureAtlasPtr atlas, std::string key, Handler handler, ToolTipSettings toolTip)
    : _atlas(std::move(atlas)), _key(std::move(key)), _handler(std::move(handler)), _toolTip(std::move(toolTip)) {
  // The two prefixes differ in case: key "home" names the button "naviBar_home", while its clip
  // and its atlas frames use "navibar_home". Without an atlas or matching frames the button is
  // still made, after a trace.
  setName("naviBar_" + _key);
  std::vector<engine::TexturePtr> frames;
  if (_atlas) frames = engine::indexedFrames(*_atlas, FRAME_PREFIX + _key);
  if (frames.empty()) engine::trace("NaviBarButton, no frames for ", _key);
  button = engine::FrameClip::create(std::move(frames));
  button->setName(FRAME_PREFIX + _key);
  button->pause();
  button->setSmoothing(true);
}

NaviBarButton::~NaviBarButton() = default;

// An unknown start text leaves the button without a state and with no handler attached. The
// tooltip is made only if there is none yet, so a second call does not add another.
void NaviBarButton::init(const std::string& startState, bool clipShown) {
  setState(startState);
  addChild(button);
  setClipVisible(clipShown);
  // Over the top edge of the clip, centred; it shows after a hover over a shown button
  // that reacts.
  if (!toolTip) {
    engine::TexturePtr background = _atlas ? _atlas->getTexture(TOOLTIP_TEXTURE) : nullptr;
    toolTip = std::make_shared<ToolTip>(*this, background, _toolTip.text, _toolTip.scaleX, _toolTip.scaleY, _toolTip.font,
                                        _toolTip.fontSize, _toolTip.colour, _toolTip.bold);
    addChild(toolTip);
  }
}

void NaviBarButton::setState(const std::string& state) {
  if (auto s = buttonStateFromText(state)) setState(*s);
  else engine::trace(stateErrorTrace());
}

// Pressed keeps the handler and the hand cursor, so a second touch on a pressed button still runs
// the handler; only Disabled takes both away. The new state is stored last, so code running during
// the switch still reads the former one.
void NaviBarButton::setState(ButtonState state) {
  switch (state) {
    case ButtonState::Enabled:
      showFrame(0);
      attachHandler();
      setHandCursor(true);
      break;
    case ButtonState::Disabled:
      showFrame(1);
      detachHandler();
      setHandCursor(false);
      break;
    case ButtonState::Pressed:
      showFrame(2);
      attachHandler();
      setHandCursor(true);
      break;
  }
  _state = state;
}

void NaviBarButton::showFrame(int frame) {
  // An index the clip lacks is ignored and the former frame stays: with two frames, Pressed asks
  // for frame 2 and the picture does not change.
  if (button && frame >= 0 && frame < button->numFrames()) button->setCurrentFrame(frame);
}

void NaviBarButton::setHandCursor(bool on) {
  if (button) button->setUseHandCursor(on);
}

void NaviBarButton::setClipVisible(bool shown) {
  if (button) button->setVisible(shown);
}

bool NaviBarButton::clipVisible() const { return button && button->visible(); }

void NaviBarButton::attachHandler() {
  if (!button || !_handler) return;
  // The clip belongs to the button and holds this listener, so a shared pointer here would form a
  // cycle and neither would be freed.
  std::weak_ptr<engine::DisplayObject> weakSelf = weak_from_this();
  button->addEventListener(engine::TouchEvent::TOUCH, HANDLER_KEY, [weakSelf](engine::Event& e) {
    auto self = std::static_pointer_cast<NaviBarButton>(weakSelf.lock());
    if (!self || !self->button) return;
    auto& touch = static_cast<engine::TouchEvent&>(e);
    if (!touch.getTouch(self->button.get(), engine::TouchPhase::Ended)) return;
    // The locked pointer and the copied function keep both alive to the end of the call, even if
    // the handler releases the bar or replaces itself.
    auto fn = self->_handler;
    if (fn) fn();
  });
}

void NaviBarButton::detachHandler() {
  if (button) button->removeEventListener(engine::TouchEvent::TOUCH, HANDLER_KEY);
}

// Asks the clip and not the state, so it is false for an enabled button after detachHandler().
bool NaviBarButton::handlerAttached() const {
  return button && button->hasEventListener(engine::TouchEvent::TOUCH, HANDLER_KEY);
}

void NaviBarButton::addClipListener(const std::string& key, engine::Listener fn) {
  if (button) button->addEventListener(engine::TouchEvent::TOUCH, key, std::move(fn));
}

void NaviBarButton::removeClipListener(const std::string& key) {
  if (button) button->removeEventListener(engine::TouchEvent::TOUCH, key);
}

void NaviBarButton::setToolTipText(const std::string& text) {
  // Stored even before init() has made the tooltip, which then starts with this text.
  _toolTip.text = text;
  if (toolTip) toolTip->setToolTip(text);
}

void NaviBarButton::unloadNaviBarButton() {
  if (isDisposed()) return;
  if (button) {
    button->setVisible(false);
    if (auto t = button->texture()) t->dispose();
    button->removeFromParent(true);
  }
  removeFromParent(true);
}

// A disabled button whose clip is hidden gives "state=disabled frame=1 clipHidden".
std::string NaviBarButton::describe() const {
  return "state=" + state() + " frame=" + std::to_string(currentFrame()) + (clipVisible() ? "" : " clipHidden");
}

}  // namespace ebook
