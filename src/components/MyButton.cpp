#include "components/MyButton.hpp"

#include "engine/core/Trace.hpp"
#include "engine/display/Stage.hpp"
#include "engine/events/TouchEvent.hpp"
#include "utilities/Dispose.hpp"

namespace ebook {

namespace {
constexpr const char* OWN_KEY = "myButton.own";
}

MyButton::MyButton(engine::TexturePtr upState, const std::string& text, engine::TexturePtr downState) {
  setName("MyButton");
  if (!upState) {
    engine::trace("MyButton, Texture cannot be null");
    return;
  }
  mUpState = std::move(upState);
  mScaleWhenDown = downState ? 1 : 0.9;
  mDownState = downState ? std::move(downState) : mUpState;
  mContents = std::make_shared<engine::Sprite>();
  mContents->setName("contents");
  mBackground = engine::Image::create(mUpState);
  mBackground->setName("background");
  mTextBounds = engine::Rect(0, 0, mUpState->width(), mUpState->height());
  mContents->addChild(mBackground);
  DisplayObjectContainer::addChild(mContents);
  attachOwnHandling();
  setText(text);
}

std::shared_ptr<MyButton> MyButton::create(engine::TexturePtr upState, const std::string& text, engine::TexturePtr downState) {
  if (!upState) {
    engine::trace("MyButton, Texture cannot be null");
    return nullptr;
  }
  return std::make_shared<MyButton>(std::move(upState), text, std::move(downState));
}

void MyButton::attachOwnHandling() {
  DisplayObjectContainer::addEventListener(engine::TouchEvent::TOUCH, OWN_KEY, [this](engine::Event& e) { onTouch(e); });
}

void MyButton::detachOwnHandling() { DisplayObjectContainer::removeEventListener(engine::TouchEvent::TOUCH, OWN_KEY); }

void MyButton::showTexture(const engine::TexturePtr& t) {
  if (mBackground && t && mBackground->texture() != t) mBackground->setTexture(t);
}

void MyButton::resetContents() {
  if (!mContents) return;
  mContents->setScale(1);
  mContents->setPosition(0, 0);
}

void MyButton::setPressed(bool on) {
  _pressed = on;
  mIsDown = false;
  showTexture(on ? mDownState : mUpState);
  resetContents();
}

void MyButton::latch() { setPressed(true); }

void MyButton::setEnabled(bool on) {
  if (on == mEnabled) return;
  mEnabled = on;
  if (mContents) mContents->setAlpha(on ? 1 : mAlphaWhenDisabled);
  latch();
}

void MyButton::setEnabled2(bool on) {
  if (on) {
    attachOwnHandling();
    if (mBackground) mBackground->setUseHandCursor(true);
    setAlpha(1);
  } else {
    detachOwnHandling();
    if (mBackground) mBackground->setUseHandCursor(false);
    setAlpha(0.3);
  }
}

void MyButton::onTouch(engine::Event& ev) {
  auto& e = static_cast<engine::TouchEvent&>(ev);
  if (!mEnabled || !mBackground) return;
  const engine::Touch* touch = e.getTouch(this);
  if (!touch) return;
  if (touch->phase == engine::TouchPhase::Began && !mIsDown) {
    showTexture(mDownState);
    mContents->setScale(mScaleWhenDown);
    mContents->setPosition((1 - mScaleWhenDown) / 2 * mBackground->width(), (1 - mScaleWhenDown) / 2 * mBackground->height());
    mIsDown = true;
  } else if (touch->phase == engine::TouchPhase::Moved && mIsDown) {
    engine::Rect b = getBounds(stage());
    double x = touch->globalX, y = touch->globalY;
    if (x < b.left() - MAX_DRAG_DIST || y < b.top() - MAX_DRAG_DIST || x > b.right() + MAX_DRAG_DIST ||
        y > b.bottom() + MAX_DRAG_DIST)
      latch();
  } else if (touch->phase == engine::TouchPhase::Ended && mIsDown) {
    latch();
    dispatchEventWith(engine::Event::TRIGGERED, true);
  }
}

engine::TextField& MyButton::label() {
  if (!mTextField) {
    engine::TextFormat f;
    f.font = "Verdana";
    f.size = 12;
    f.color = 0;
    f.hAlign = engine::HAlign::Center;
    f.vAlign = engine::VAlign::Center;
    mTextField = engine::TextField::create(std::max(1.0, mTextBounds.width), std::max(1.0, mTextBounds.height), "", f);
    mTextField->setName("label");
    mTextField->setTouchable(false);
    mTextField->setAutoScale(true);
  }
  mTextField->setBoxSize(std::max(1.0, mTextBounds.width), std::max(1.0, mTextBounds.height));
  mTextField->setPosition(mTextBounds.x, mTextBounds.y);
  return *mTextField;
}

std::string MyButton::text() const { return mTextField ? mTextField->text() : ""; }

void MyButton::setText(const std::string& text) {
  if (text.empty()) {
    if (mTextField) {
      mTextField->setText("");
      mTextField->removeFromParent();
    }
    return;
  }
  label().setText(text);
  if (mContents && mTextField->parent() != mContents.get()) mContents->addChild(mTextField);
}

std::string MyButton::fontName() const { return mTextField ? mTextField->format().font : "Verdana"; }
void MyButton::setFontName(const std::string& name) { label().setFont(name); }
double MyButton::fontSize() const { return mTextField ? mTextField->format().size : 12; }
void MyButton::setFontSize(double size) { label().setFontSize(size); }
std::uint32_t MyButton::fontColor() const { return mTextField ? mTextField->format().color : 0; }
void MyButton::setFontColor(std::uint32_t colour) { label().setColor(colour); }
bool MyButton::fontBold() const { return mTextField ? mTextField->format().bold : false; }
void MyButton::setFontBold(bool bold) { label().setBold(bold); }
engine::VAlign MyButton::textVAlign() const { return mTextField ? mTextField->format().vAlign : engine::VAlign::Center; }
void MyButton::setTextVAlign(engine::VAlign a) { label().setVAlign(a); }
engine::HAlign MyButton::textHAlign() const { return mTextField ? mTextField->format().hAlign : engine::HAlign::Center; }
void MyButton::setTextHAlign(engine::HAlign a) { label().setHAlign(a); }

void MyButton::setTextBounds(const engine::Rect& r) {
  mTextBounds = r;
  label();
}

void MyButton::setUpState(engine::TexturePtr t) {
  if (!t || t == mUpState) return;
  mUpState = std::move(t);
  if (!mIsDown) showTexture(mUpState);
}

void MyButton::setDownState(engine::TexturePtr t) {
  if (!t || t == mDownState) return;
  mDownState = std::move(t);
  if (mIsDown) showTexture(mDownState);
}

engine::ListenerId MyButton::addEventListener(const std::string& type, engine::Listener fn) {
  auto id = DisplayObjectContainer::addEventListener(type, std::move(fn));
  if (mBackground) mBackground->setUseHandCursor(true);
  return id;
}

engine::ListenerId MyButton::addEventListener(const std::string& type, const std::string& key, engine::Listener fn) {
  auto id = DisplayObjectContainer::addEventListener(type, key, std::move(fn));
  if (mBackground) mBackground->setUseHandCursor(true);
  return id;
}

void MyButton::removeEventListener(const std::string& type, const std::string& key) {
  DisplayObjectContainer::removeEventListener(type, key);
  if (mBackground) mBackground->setUseHandCursor(false);
}

void MyButton::removeEventListener(engine::ListenerId id) {
  DisplayObjectContainer::removeEventListener(id);
  if (mBackground) mBackground->setUseHandCursor(false);
}

void MyButton::dispose() {
  if (isDisposed()) return;
  try {
    removeEventListeners();
    // The pictures are usually shared by several buttons: this one only lets go of them.
    mUpState.reset();
    mDownState.reset();
    Dispose::image(mBackground, false);
    mBackground.reset();
    Dispose::displayObj(mTextField);
    mTextField.reset();
    if (mContents) Dispose::sprite(mContents);
    mContents.reset();
    DisplayObjectContainer::dispose();
  } catch (...) {
    engine::trace(name(), ", unload error");
  }
}

}  // namespace ebook
