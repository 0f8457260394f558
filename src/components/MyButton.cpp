/*
 * Builds a picture button from one background image and an optional label, both inside a contents
 * sprite that can shrink without moving the button itself. A touch runs through onTouch: its start
 * calls showDown, its end or a long drag calls setPressed, and just the end dispatches the
 * triggered event. Two flags are kept apart: mIsDown is true while a press is held, _pressed is
 * the look last set through setPressed. The label's text field is made on first need by
 * createTextField, which the label setters share. Most methods test the parts for null because
 * dispose clears them.
 */
#include "components/MyButton.hpp"

#include <stdexcept>

#include "base/Guard.hpp"
#include "engine/core/Trace.hpp"
#include "engine/display/Stage.hpp"
#include "utilities/Dispose.hpp"

namespace ebook {

namespace {
constexpr const char* OWN_TOUCH = "MyButton.onTouch";
}

// Throws on a null up picture, so callers that may lack one go through create, which turns the
// exception into a trace and a null pointer.
MyButton::MyButton(engine::TexturePtr upState, const std::string& text, engine::TexturePtr downState) {
  if (!upState) throw std::invalid_argument("Texture cannot be null");
  setName("components.MyButton");
  // Without a picture of its own for the press, the button shows it by shrinking.
  mScaleWhenDown = downState ? 1.0 : 0.9;
  // The scale above is chosen first because downState is moved from here on and would then read as
  // null. Without a down picture both states share the up texture.
  mUpState = std::move(upState);
  mDownState = downState ? std::move(downState) : mUpState;
  mContents = std::make_shared<engine::Sprite>();
  mBackground = engine::Image::create(mUpState);
  mContents->addChild(mBackground);
  addChild(mContents);
  // The label's box starts as the whole up picture and has to be set before setText, which may
  // create the field from it.
  mTextBounds = engine::Rect(0, 0, mUpState->width(), mUpState->height());
  attachOwnTouch();
  setText(text);
}

std::shared_ptr<MyButton> MyButton::create(engine::TexturePtr upState, const std::string& text,
                                           engine::TexturePtr downState) {
  try {
    return std::make_shared<MyButton>(std::move(upState), text, std::move(downState));
  } catch (const std::exception& e) {
    engine::trace("MyButton, ", e.what());
    return nullptr;
  }
}

// Calls the base class's version by name, so attaching the button's own handler does not switch
// the hand cursor as the overloads of this class do. The key lets setEnabled2 remove just this
// handler.
void MyButton::attachOwnTouch() {
  EventDispatcher::addEventListener(engine::TouchEvent::TOUCH, OWN_TOUCH,
                                    [this](engine::Event& e) { onTouch(static_cast<engine::TouchEvent&>(e)); });
}

void MyButton::setPressed(bool value) {
  _pressed = value;
  // Clearing mIsDown ends a press under way: after a drag too far, the touch's end finds it false
  // and triggers nothing.
  mIsDown = false;
  if (mBackground) mBackground->setTexture(value ? mDownState : mUpState);
  resetContents();
}

void MyButton::setEnabled(bool value) {
  if (value == mEnabled) return;
  mEnabled = value;
  // The opacity is read at the moment of the switch, so a later setAlphaWhenDisabled does not
  // change a button that is already disabled.
  if (mContents) mContents->setAlpha(value ? 1.0 : mAlphaWhenDisabled);
  setPressed(true);
}

// Works apart from setEnabled: mEnabled stays as it is, and the opacity is set on the button
// rather than on its contents, so neither switch undoes the other's opacity.
void MyButton::setEnabled2(bool value) {
  if (value) {
    attachOwnTouch();
    if (mBackground) mBackground->setUseHandCursor(true);
    setAlpha(1);
  } else {
    EventDispatcher::removeEventListener(engine::TouchEvent::TOUCH, OWN_TOUCH);
    if (mBackground) mBackground->setUseHandCursor(false);
    setAlpha(0.3);
  }
}

std::string MyButton::text() const { return mTextField ? mTextField->text() : std::string(); }

void MyButton::setText(const std::string& value) {
  if (value.empty()) {
    if (mTextField) {
      mTextField->setText("");
      // The field leaves the display list but is kept, so its font settings are still there when a
      // text is set again.
      if (mContents) mContents->removeChild(mTextField.get());
    }
    return;
  }
  createTextField().setText(value);
  if (mContents && !mContents->contains(mTextField.get())) mContents->addChild(mTextField);
}

// Until a field exists, the font name, size and alignment getters answer with the values
// createTextField would give it. The setters create the field but do not display it; that happens
// in setText with a non-empty text.
std::string MyButton::fontName() const { return mTextField ? mTextField->format().font : "Verdana"; }
void MyButton::setFontName(const std::string& value) { createTextField().setFont(value); }
double MyButton::fontSize() const { return mTextField ? mTextField->format().size : 12; }
void MyButton::setFontSize(double value) { createTextField().setFontSize(value); }
std::uint32_t MyButton::fontColor() const { return mTextField ? mTextField->format().color : 0; }
void MyButton::setFontColor(std::uint32_t value) { createTextField().setColor(value); }
bool MyButton::fontBold() const { return mTextField && mTextField->format().bold; }
void MyButton::setFontBold(bool value) { createTextField().setBold(value); }
engine::VAlign MyButton::textVAlign() const { return mTextField ? mTextField->format().vAlign : engine::VAlign::Center; }
void MyButton::setTextVAlign(engine::VAlign value) { createTextField().setVAlign(value); }
engine::HAlign MyButton::textHAlign() const { return mTextField ? mTextField->format().hAlign : engine::HAlign::Center; }
void MyButton::setTextHAlign(engine::HAlign value) { createTextField().setHAlign(value); }

void MyButton::setTextBounds(const engine::Rect& value) {
  mTextBounds = value;
  // Called for its side effect: it fits an existing field to the new bounds, or creates one with
  // them.
  createTextField();
}

void MyButton::setUpState(engine::TexturePtr value) {
  if (!value || value == mUpState) return;
  mUpState = std::move(value);
  // While the button is held the new picture is only stored, and the down picture stays on show.
  if (!mIsDown && mBackground) mBackground->setTexture(mUpState);
}

void MyButton::setDownState(engine::TexturePtr value) {
  if (!value || value == mDownState) return;
  mDownState = std::move(value);
  if (mIsDown && mBackground) mBackground->setTexture(mDownState);
}

engine::ListenerId MyButton::addEventListener(const std::string& type, engine::Listener fn) {
  auto id = EventDispatcher::addEventListener(type, std::move(fn));
  if (mBackground) mBackground->setUseHandCursor(true);
  return id;
}

engine::ListenerId MyButton::addEventListener(const std::string& type, const std::string& key, engine::Listener fn) {
  auto id = EventDispatcher::addEventListener(type, key, std::move(fn));
  if (mBackground) mBackground->setUseHandCursor(true);
  return id;
}

void MyButton::removeEventListener(const std::string& type, const std::string& key) {
  EventDispatcher::removeEventListener(type, key);
  if (mBackground) mBackground->setUseHandCursor(false);
}

void MyButton::removeEventListener(engine::ListenerId id) {
  EventDispatcher::removeEventListener(id);
  if (mBackground) mBackground->setUseHandCursor(false);
}

// Returns the one label field, creating it on the first call, and refits it to mTextBounds on each
// call.
engine::TextField& MyButton::createTextField() {
  if (!mTextField) {
    engine::TextFormat format;
    format.font = "Verdana";
    format.size = 12;
    format.hAlign = engine::HAlign::Center;
    format.vAlign = engine::VAlign::Center;
    mTextField = engine::TextField::create(mTextBounds.width, mTextBounds.height, "", format);
    mTextField->setTouchable(false);
    mTextField->setAutoScale(true);
  }
  refitTextField();
  return *mTextField;
}

void MyButton::refitTextField() {
  mTextField->setBoxSize(mTextBounds.width, mTextBounds.height);
  mTextField->setPosition(mTextBounds.x, mTextBounds.y);
}

void MyButton::showDown() {
  if (mBackground) mBackground->setTexture(mDownState);
  if (mContents && mBackground) {
    mContents->setScale(mScaleWhenDown);
    // Half of the lost size on each side keeps the contents centred. At scale 0.9 a 200 by 100
    // picture moves by 10 and 5; at scale 1 the offset is 0.
    mContents->setPosition((1 - mScaleWhenDown) / 2 * mBackground->width(), (1 - mScaleWhenDown) / 2 * mBackground->height());
  }
  mIsDown = true;
}

void MyButton::resetContents() {
  if (!mContents) return;
  mContents->setScale(1);
  mContents->setPosition(0, 0);
}

void MyButton::onTouch(engine::TouchEvent& e) {
  if (!mEnabled || isDisposed()) return;
  const engine::Touch* t = e.getTouch(this);
  if (!t) return;
  if (t->phase == engine::TouchPhase::Began && !mIsDown) {
    showDown();
  } else if (t->phase == engine::TouchPhase::Moved && mIsDown) {
    // The bounds are compared with the touch's global position, and the limit itself still holds
    // the press: with a right edge at 300 and 50 points of tolerance, x = 350 keeps it and 351
    // ends it.
    engine::Rect b = getBounds(nullptr);
    if (t->globalX < b.left() - MAX_DRAG_DIST || t->globalY < b.top() - MAX_DRAG_DIST ||
        t->globalX > b.right() + MAX_DRAG_DIST || t->globalY > b.bottom() + MAX_DRAG_DIST)
      setPressed(true);
  } else if (t->phase == engine::TouchPhase::Ended && mIsDown) {
    // The look is latched before the event goes out, so a listener that sets pressed to false has
    // the last word.
    setPressed(true);
    dispatchEventWith(engine::Event::TRIGGERED, true);
  }
}

void MyButton::dispose() {
  if (isDisposed()) return;
  const bool released = guarded("MyButton dispose", [&] {
    removeEventListeners();
    Dispose::texture(mUpState);
    Dispose::texture(mDownState);
    Dispose::image(mBackground, false);
    // The field needs a release of its own, since with an empty text it is not a child of the
    // contents.
    Dispose::displayObj(mTextField);
    Dispose::sprite(mContents);
    mBackground.reset();
    mTextField.reset();
    mContents.reset();
  }, [&] {
    engine::trace(name(), ", unload error");
  });
  // After a failed release the base class's dispose is not run.
  if (!released) return;
  DisplayObjectContainer::dispose();
}

}  // namespace ebook
