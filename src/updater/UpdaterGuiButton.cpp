#include "updater/UpdaterGuiButton.hpp"

#include "base/Guard.hpp"
#include "engine/events/TouchEvent.hpp"
#include "updater/Dispose.hpp"
#include "updater/UpdaterGuiSkin.hpp"

namespace ebook::updater {

namespace {
// Boxes shown when the atlas lacks the button textures.
constexpr std::uint32_t kFallbackEnabled = 0x2D6CB5;
constexpr std::uint32_t kFallbackDisabled = 0x5A5A5A;
}  // namespace

std::shared_ptr<UpdaterGuiButton> UpdaterGuiButton::create(const std::string& label, double x, double y, double width,
                                                           double height, engine::TexturePtr skin,
                                                           engine::TexturePtr disabledSkin, bool active,
                                                           const std::string& fontName, double fontSize,
                                                           std::uint32_t fontColor, bool bold, const std::string& fontAlign) {
  auto b = std::make_shared<UpdaterGuiButton>();
  b->build(label, x, y, width, height, std::move(skin), std::move(disabledSkin), active, fontName, fontSize, fontColor, bold,
           fontAlign);
  return b;
}

std::shared_ptr<UpdaterGuiButton> UpdaterGuiButton::fromObject(const Record& r) {
  auto positive = [](const std::optional<double>& v, double fallback) { return v && *v != 0 ? *v : fallback; };
  auto text = [](const std::optional<std::string>& v, const char* fallback) {
    return v && !v->empty() ? *v : std::string(fallback);
  };
  return create(r.label, r.x, r.y, positive(r.width, 400), positive(r.height, 40), r.bgSkinTexture, r.bgSkinTextureDisabled,
                r.active.value_or(false), text(r.fontName, "Verdana"), positive(r.fontSize, 22),
                r.fontColor.value_or(0xA6012B), false, text(r.fontAlign, "center"));
}

void UpdaterGuiButton::build(const std::string& label, double x, double y, double width, double height,
                             engine::TexturePtr skin, engine::TexturePtr disabledSkin, bool active,
                             const std::string& fontName, double fontSize, std::uint32_t fontColor, bool bold,
                             const std::string& fontAlign) {
  setName("UpdaterGuiButton");
  _label = label;
  _w = width;
  _h = height;
  _color = fontColor;

  // The contents shrink about the button's centre while pressed.
  _contents = std::make_shared<engine::Sprite>();
  _contents->setPivotX(_w / 2);
  _contents->setPivotY(_h / 2);
  _contents->setPosition(_w / 2, _h / 2);
  addChild(_contents);

  _skin = UpdaterGuiSkin::make(skin, GRID, _w, _h, kFallbackEnabled);
  // Without a disabled texture the enabled one stands in.
  _disabledSkin = UpdaterGuiSkin::make(disabledSkin ? disabledSkin : skin, GRID, _w, _h,
                                       disabledSkin || skin ? kFallbackEnabled : kFallbackDisabled);
  _contents->addChild(_skin);
  _contents->addChild(_disabledSkin);

  engine::TextFormat f;
  f.font = fontName;
  f.size = fontSize;
  f.color = fontColor;
  f.bold = bold;
  f.hAlign = engine::parseHAlign(fontAlign);
  f.vAlign = engine::VAlign::Center;
  _caption = engine::TextField::create(_w, _h, label, f);
  // A long caption from the update list shrinks rather than being cut.
  _caption->setAutoScale(true);
  _caption->setTouchable(false);
  _contents->addChild(_caption);

  setPivotX(_w / 2);
  setPivotY(_h / 2);
  setPosition(x, y);

  std::weak_ptr<engine::DisplayObject> weak = weak_from_this();
  addEventListener(engine::TouchEvent::TOUCH, "UpdaterGuiButton.onTouch", [weak](engine::Event& e) {
    if (auto me = std::static_pointer_cast<UpdaterGuiButton>(weak.lock())) me->onTouch(e);
  });
  enable(active);
}

void UpdaterGuiButton::enable(bool flag) {
  _enabled = flag;
  setUseHandCursor(flag);
  if (!flag) setPressed(false);
  showState();
}

void UpdaterGuiButton::showState() {
  if (_skin) _skin->setVisible(_enabled);
  if (_disabledSkin) _disabledSkin->setVisible(!_enabled);
  if (_caption) _caption->setColor(_enabled ? _color : DISABLED_COLOR);
}

void UpdaterGuiButton::setPressed(bool on) {
  _pressed = on;
  if (_contents) _contents->setScale(on ? PRESSED_SCALE : 1.0);
}

void UpdaterGuiButton::onTouch(engine::Event& e) {
  if (!_enabled) return;
  auto& te = static_cast<engine::TouchEvent&>(e);
  const engine::Touch* t = te.getTouch(this);
  if (!t) return;
  if (t->phase == engine::TouchPhase::Began) {
    setPressed(true);
  } else if (t->phase == engine::TouchPhase::Moved) {
    setPressed(t->isTouching(this));
  } else if (t->phase == engine::TouchPhase::Ended) {
    const bool over = _pressed && t->isTouching(this);
    setPressed(false);
    if (over) dispatchEventWith(engine::Event::TRIGGERED);
  }
}

void UpdaterGuiButton::unload() {
  guarded("UpdaterGuiButton unload", [&] {
    // The skins' textures belong to the dialog's atlas, which its owner releases.
    Dispose::displayObj(_caption);
    Dispose::displayObj(_skin);
    Dispose::displayObj(_disabledSkin);
    Dispose::displayObj(_contents);
    _caption.reset();
    _skin.reset();
    _disabledSkin.reset();
    _contents.reset();
    Dispose::displayObj(weak_from_this().lock());
  }, silently);
}

}  // namespace ebook::updater
