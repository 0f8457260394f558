#include "updater/UpdaterGuiScrollText.hpp"

#include <algorithm>

#include "base/Guard.hpp"
#include "engine/core/Trace.hpp"
#include "engine/events/TouchEvent.hpp"
#include "updater/Dispose.hpp"

namespace ebook::updater {

std::shared_ptr<UpdaterGuiScrollText> UpdaterGuiScrollText::create(const std::string& text, double x, double y, double width,
                                                                   double height, const std::string& fontName,
                                                                   double fontSize, std::uint32_t fontColor, bool bold,
                                                                   const std::string& fontAlign, std::uint32_t barColor,
                                                                   std::uint32_t trackColor) {
  auto s = std::make_shared<UpdaterGuiScrollText>();
  s->build(text, x, y, width, height, fontName, fontSize, fontColor, bold, fontAlign, barColor, trackColor);
  return s;
}

void UpdaterGuiScrollText::build(const std::string& text, double x, double y, double width, double height,
                                 const std::string& fontName, double fontSize, std::uint32_t fontColor, bool bold,
                                 const std::string& fontAlign, std::uint32_t barColor, std::uint32_t trackColor) {
  setName("UpdaterGuiScrollText");
  _w = std::max(width, BAR_WIDTH + 1);
  _h = std::max(height, 1.0);
  setPosition(x, y);
  const double textWidth = _w - BAR_WIDTH;

  _viewPort = std::make_shared<engine::Sprite>();
  _viewPort->setName("viewPort");
  _viewPort->setClipRect(engine::Rect(0, 0, textWidth, _h));
  addChild(_viewPort);
  // Takes drags between the lines and below a short text.
  _hitArea = engine::Quad::create(textWidth, _h, 0xFFFFFF);
  _hitArea->setAlpha(0);
  _viewPort->addChild(_hitArea);
  _content = std::make_shared<engine::Sprite>();
  _content->setName("content");
  _viewPort->addChild(_content);

  engine::TextFormat f;
  f.font = fontName;
  f.size = fontSize;
  f.color = fontColor;
  f.bold = bold;
  f.hAlign = engine::parseHAlign(fontAlign);
  f.vAlign = engine::VAlign::Top;
  _textField = engine::TextField::create(textWidth, _h, text, f);
  _textField->setWordWrap(true);
  _textField->setAutoSize(engine::AutoSize::Vertical);
  _content->addChild(_textField);

  _scrollBar = std::make_shared<engine::Sprite>();
  _scrollBar->setName("scrollBar");
  _scrollBar->setX(textWidth);
  addChild(_scrollBar);
  _track = std::make_shared<engine::Sprite>();
  _track->setName("track");
  _trackSkin = engine::Quad::create(BAR_WIDTH, BAR_WIDTH, trackColor);
  _trackSkin->setAlpha(TRACK_ALPHA);
  _track->addChild(_trackSkin);
  _scrollBar->addChild(_track);
  _thumb = std::make_shared<engine::Sprite>();
  _thumb->setName("thumb");
  _thumbSkin = engine::Quad::create(BAR_WIDTH, THUMB_HEIGHT, barColor);
  _thumb->addChild(_thumbSkin);
  _scrollBar->addChild(_thumb);

  std::weak_ptr<engine::DisplayObject> weak = weak_from_this();
  auto me = [weak] { return std::static_pointer_cast<UpdaterGuiScrollText>(weak.lock()); };
  _viewPort->addEventListener(engine::TouchEvent::TOUCH, [me](engine::Event& e) {
    if (auto s = me()) s->onTextTouch(e);
  });
  _thumb->addEventListener(engine::TouchEvent::TOUCH, [me](engine::Event& e) {
    if (auto s = me()) s->onThumbTouch(e);
  });
  _track->addEventListener(engine::TouchEvent::TOUCH, [me](engine::Event& e) {
    if (auto s = me()) s->onTrackTouch(e);
  });
  layoutBar();
}

double UpdaterGuiScrollText::maxVerticalScrollPosition() const {
  if (!_textField) return 0;
  return std::max(0.0, _textField->boxHeight() - _h);
}

double UpdaterGuiScrollText::thumbHeight() const {
  const double max = maxVerticalScrollPosition();
  if (max <= 0) return _h;
  // In proportion to the part shown, never shorter than the thumb's own skin.
  return std::clamp(_h * _h / (_h + max), std::min(THUMB_HEIGHT, _h), _h);
}

void UpdaterGuiScrollText::setVerticalScrollPosition(double value) {
  _scroll = std::clamp(value, 0.0, maxVerticalScrollPosition());
  layoutBar();
}

void UpdaterGuiScrollText::refresh() { setVerticalScrollPosition(_scroll); }

void UpdaterGuiScrollText::layoutBar() {
  if (!_content || !_thumbSkin || !_trackSkin) return;
  _content->setY(-_scroll);
  _trackSkin->setSize(BAR_WIDTH, _h);
  const double th = thumbHeight();
  _thumbSkin->setSize(BAR_WIDTH, th);
  const double max = maxVerticalScrollPosition();
  _thumb->setY(max > 0 ? (_h - th) * _scroll / max : 0);
}

void UpdaterGuiScrollText::onTextTouch(engine::Event& e) {
  auto& te = static_cast<engine::TouchEvent&>(e);
  const engine::Touch* t = te.getTouch(_viewPort.get(), engine::TouchPhase::Moved);
  if (!t) return;
  setVerticalScrollPosition(_scroll - t->getMovement(this).y);
}

void UpdaterGuiScrollText::onThumbTouch(engine::Event& e) {
  auto& te = static_cast<engine::TouchEvent&>(e);
  const engine::Touch* t = te.getTouch(_thumb.get(), engine::TouchPhase::Moved);
  if (!t) return;
  const double room = _h - thumbHeight();
  if (room <= 0) return;
  const engine::Point moved = t->getMovement(this);
  setVerticalScrollPosition(_scroll + moved.y * maxVerticalScrollPosition() / room);
}

void UpdaterGuiScrollText::onTrackTouch(engine::Event& e) {
  auto& te = static_cast<engine::TouchEvent&>(e);
  const engine::Touch* t = te.getTouch(_track.get(), engine::TouchPhase::Began);
  if (!t) return;
  const double y = t->getLocation(this).y;
  const double page = _h * 0.9;
  if (y < _thumb->y())
    setVerticalScrollPosition(_scroll - page);
  else if (y > _thumb->y() + thumbHeight())
    setVerticalScrollPosition(_scroll + page);
}

void UpdaterGuiScrollText::unload(bool disposeChildren) {
  guarded("UpdaterGuiScrollText unload", [&] {
    Dispose::displayObj(_track);
    Dispose::displayObj(_trackSkin);
    Dispose::displayObj(_thumbSkin);
    Dispose::displayObj(_thumb);
    Dispose::displayObj(_scrollBar);
    _track.reset();
    _trackSkin.reset();
    _thumbSkin.reset();
    _thumb.reset();
    _scrollBar.reset();
    while (numChildren() > 0) {
      engine::DisplayObjectPtr child = getChildAt(0);
      if (disposeChildren) Dispose::dispose(child);
      if (child->parent() == this) removeChild(child.get());
    }
    _viewPort.reset();
    _content.reset();
    _hitArea.reset();
    _textField.reset();
    if (auto self = std::static_pointer_cast<engine::DisplayObjectContainer>(weak_from_this().lock()))
      Dispose::scroll(self, disposeChildren);
  }, [&] {
    engine::trace(name(), ", unload error.");
  });
}

}  // namespace ebook::updater
