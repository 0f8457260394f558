#include "net/LoadingScreen.hpp"

#include "base/Guard.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/display/FrameClip.hpp"
#include "net/Dispose.hpp"

namespace ebook::net {

std::shared_ptr<LoadingScreen> LoadingScreen::create(const engine::Rect& rect, engine::DisplayObjectPtr displayObject,
                                                     const std::string& text, const std::string& fontName, double fontSize,
                                                     std::uint32_t color, bool bold, const std::string& hAlign,
                                                     const std::string& vAlign) {
  auto s = std::make_shared<LoadingScreen>(rect, std::move(displayObject), text, fontName, fontSize, color, bold, hAlign, vAlign);
  s->animate();
  return s;
}

LoadingScreen::LoadingScreen(const engine::Rect& rect, engine::DisplayObjectPtr displayObject, const std::string& text,
                             const std::string& fontName, double fontSize, std::uint32_t color, bool bold,
                             const std::string& hAlign, const std::string& vAlign)
    : _rect(rect), _displayObject(std::move(displayObject)) {
  setName("LoadingScreen");
  setPosition(rect.x, rect.y);
  if (_displayObject) {
    _displayObject->alignPivotCenter();
    _displayObject->setPosition(rect.width / 2, _displayObject->height() / 2);
    addChild(_displayObject);
  }
  if (!text.empty()) {
    engine::TextFormat f;
    f.font = fontName;
    f.size = fontSize;
    f.color = color;
    f.bold = bold;
    f.hAlign = engine::parseHAlign(hAlign);
    f.vAlign = engine::parseVAlign(vAlign);
    _textField = engine::TextField::create(300, 30, "", f);
    _textField->setIsHtml(true);
    // A font wider than the one the line was made for shrinks rather than being cut.
    _textField->setAutoScale(true);
    _textField->setText(text);
    _textField->setPivotX(150);
    _textField->setPivotY(30);
    _textField->setPosition(rect.width / 2, rect.height);
    addChild(_textField);
  }
}

void LoadingScreen::animate() {
  engine::Runtime* rt = engine::Runtime::current();
  if (!rt || !_displayObject) return;
  if (auto clip = std::dynamic_pointer_cast<engine::FrameClip>(_displayObject)) {
    clip->setLoop(true);
    clip->play();
    rt->juggler().add(clip);
    return;
  }
  // A still picture turns once every 2 seconds.
  std::weak_ptr<engine::DisplayObject> weak = _displayObject;
  rt->addStepper(
      [weak](double ms) {
        if (auto o = weak.lock()) o->setRotation(o->rotation() + 2 * engine::kPi * ms / 2000.0);
      },
      _displayObject);
}

void LoadingScreen::setText(const std::string& text) {
  if (_textField) _textField->setText(text);
}

void LoadingScreen::unload() {
  // The caller may hold the last reference: stay alive until the end.
  auto keep = weak_from_this().lock();
  guarded("LoadingScreen unload", [&] {
    // Off the animation clock before the clip goes: the clock must not be the one to drop
    // the last reference to it while it walks its own list.
    if (engine::Runtime* rt = engine::Runtime::current())
      if (auto clip = std::dynamic_pointer_cast<engine::Animatable>(_displayObject)) rt->juggler().remove(clip.get());
    Dispose::displayObj(_displayObject);
    _displayObject.reset();
    Dispose::displayObj(_textField);
    _textField.reset();
    if (keep) {
      Dispose::sprite(std::static_pointer_cast<engine::DisplayObjectContainer>(keep));
    } else {
      removeFromParent();
      dispose();
    }
  });
}

}  // namespace ebook::net
