// The latched picture button: its three looks, the drag limit, labels and handlers.
#include <gtest/gtest.h>

#include "components/MyButton.hpp"
#include "support/HeadlessApp.hpp"

using namespace ebook;
using testing_support::HeadlessApp;

namespace {

struct ButtonWorld {
  HeadlessApp app;
  engine::TexturePtr up = engine::Texture::fromColor(100, 40, 0xFF3366CC);
  engine::TexturePtr down = engine::Texture::fromColor(100, 40, 0xFFCC6633);
  int triggered = 0;

  MyButtonPtr make(bool withDown) {
    auto b = MyButton::create(up, "", withDown ? down : nullptr);
    b->setPosition(100, 100);
    b->addEventListener(engine::Event::TRIGGERED, [this](engine::Event&) { ++triggered; });
    app.stage().addChild(b);
    return b;
  }
};

}  // namespace

TEST(MyButton, WithoutADownPictureItShrinksWhileHeldAndLatchesOnRelease) {
  ButtonWorld w;
  auto b = w.make(false);
  EXPECT_EQ(b->name(), "components.MyButton");
  EXPECT_DOUBLE_EQ(b->scaleWhenDown(), 0.9);
  w.app.press(150, 120);
  EXPECT_TRUE(b->isDown());
  EXPECT_DOUBLE_EQ(b->contents()->scaleX(), 0.9);
  EXPECT_DOUBLE_EQ(b->contents()->x(), 5);  // about its centre
  EXPECT_DOUBLE_EQ(b->contents()->y(), 2);
  w.app.release(150, 120);
  EXPECT_EQ(w.triggered, 1);
  EXPECT_TRUE(b->pressed());
  EXPECT_FALSE(b->isDown());
  EXPECT_EQ(b->background()->texture(), w.up);  // its down picture is its up picture
  EXPECT_DOUBLE_EQ(b->contents()->scaleX(), 1);
  EXPECT_DOUBLE_EQ(b->contents()->x(), 0);

  // A latched button still takes touches and sends "triggered" again.
  w.app.tap(150, 120);
  EXPECT_EQ(w.triggered, 2);
  EXPECT_TRUE(b->pressed());
}

TEST(MyButton, WithADownPictureOnlyThePictureChanges) {
  ButtonWorld w;
  auto b = w.make(true);
  EXPECT_DOUBLE_EQ(b->scaleWhenDown(), 1);
  w.app.press(150, 120);
  EXPECT_EQ(b->background()->texture(), w.down);
  EXPECT_DOUBLE_EQ(b->contents()->scaleX(), 1);
  w.app.release(150, 120);
  EXPECT_EQ(b->background()->texture(), w.down);

  b->setPressed(false);
  EXPECT_EQ(b->background()->texture(), w.up);
  b->setPressed(true);  // no touch needed
  EXPECT_EQ(b->background()->texture(), w.down);
  EXPECT_EQ(w.triggered, 1);

  // A new up picture shows at once while latched; a new down picture only while held.
  auto other = engine::Texture::fromColor(100, 40, 0xFF00FF00);
  b->setPressed(false);
  b->setDownState(other);
  EXPECT_EQ(b->background()->texture(), w.up);
  b->setUpState(other);
  EXPECT_EQ(b->background()->texture(), other);
}

TEST(MyButton, ADragOfMoreThanFiftyPointsLatchesWithoutTriggered) {
  ButtonWorld w;
  auto b = w.make(true);
  // The bounds on the stage run from x 100 to 200 and y 100 to 140.
  w.app.press(150, 120);
  w.app.move(250, 120);  // 50 beyond the right edge: still held
  EXPECT_TRUE(b->isDown());
  EXPECT_FALSE(b->pressed());
  w.app.move(251, 120);
  EXPECT_FALSE(b->isDown());
  EXPECT_TRUE(b->pressed());
  w.app.release(251, 120);
  EXPECT_EQ(w.triggered, 0);

  w.app.press(150, 120);
  w.app.move(150, 49);  // above: 51 beyond the top edge
  EXPECT_FALSE(b->isDown());
  w.app.release(150, 120);
  EXPECT_EQ(w.triggered, 0);

  // Setting the latch during a hold ends it: its end sends nothing.
  w.app.press(150, 120);
  b->setPressed(false);
  w.app.release(150, 120);
  EXPECT_EQ(w.triggered, 0);
}

TEST(MyButton, HandlersTurnTheHandCursorOnAndAnyDetachTurnsItOff) {
  ButtonWorld w;
  auto b = w.make(false);  // the test's own "triggered" handler is attached already
  EXPECT_TRUE(b->background()->useHandCursor());
  int a = 0, c = 0;
  b->addEventListener(engine::TouchEvent::TOUCH, "a", [&](engine::Event&) { ++a; });
  b->addEventListener(engine::TouchEvent::TOUCH, "c", [&](engine::Event&) { ++c; });
  b->removeEventListener(engine::TouchEvent::TOUCH, "a");
  EXPECT_FALSE(b->background()->useHandCursor());
  w.app.tap(150, 120);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(c, 2);  // began and ended
  b->setUseHandCursor(false);  // stored only
  EXPECT_FALSE(b->useHandCursor());
}

TEST(MyButton, DisabledButtonsFadeAndIgnoreTouchesButOwnersHandlersStay) {
  ButtonWorld w;
  auto b = w.make(true);
  int owner = 0;
  b->addEventListener(engine::TouchEvent::TOUCH, "owner", [&](engine::Event& e) {
    if (static_cast<engine::TouchEvent&>(e).getTouch(b.get(), engine::TouchPhase::Ended)) ++owner;
  });
  b->setEnabled(false);
  EXPECT_DOUBLE_EQ(b->contents()->alpha(), 0.5);
  EXPECT_TRUE(b->pressed());  // a change of the switch latches, as a release does
  b->setPressed(false);
  w.app.tap(150, 120);
  EXPECT_EQ(w.triggered, 0);
  EXPECT_EQ(owner, 1);
  EXPECT_EQ(b->background()->texture(), w.up);
  b->setEnabled(true);
  EXPECT_DOUBLE_EQ(b->contents()->alpha(), 1);

  b->setEnabled2(false);
  EXPECT_DOUBLE_EQ(b->alpha(), 0.3);
  EXPECT_FALSE(b->background()->useHandCursor());
  w.app.tap(150, 120);
  EXPECT_EQ(w.triggered, 0);
  EXPECT_EQ(owner, 2);
  b->setEnabled2(true);
  EXPECT_DOUBLE_EQ(b->alpha(), 1);
  w.app.tap(150, 120);
  EXPECT_EQ(w.triggered, 1);
}

TEST(MyButton, LabelsAppearWithTheirFontAndGoWithAnEmptyText) {
  ButtonWorld w;
  auto b = w.make(false);
  EXPECT_EQ(b->text(), "");
  EXPECT_EQ(b->fontName(), "Verdana");
  EXPECT_EQ(b->fontSize(), 12);
  EXPECT_EQ(b->fontColor(), 0u);
  EXPECT_FALSE(b->fontBold());
  EXPECT_EQ(b->label(), nullptr);

  b->setFontName("Arial");  // makes the label without showing it
  ASSERT_NE(b->label(), nullptr);
  EXPECT_FALSE(b->contents()->contains(b->label().get()));
  b->setText("All");
  EXPECT_TRUE(b->contents()->contains(b->label().get()));
  EXPECT_EQ(b->label()->format().font, "Arial");
  EXPECT_FALSE(b->label()->touchable());
  EXPECT_TRUE(b->label()->autoScale());
  EXPECT_EQ(b->label()->boxWidth(), 100);
  b->setTextBounds({10, 5, 60, 30});
  EXPECT_EQ(b->label()->x(), 10);
  EXPECT_EQ(b->label()->boxWidth(), 60);
  EXPECT_EQ(b->textBounds(), engine::Rect(10, 5, 60, 30));
  b->setText("");
  EXPECT_EQ(b->text(), "");
  EXPECT_FALSE(b->contents()->contains(b->label().get()));
}

TEST(MyButton, NoUpPictureGivesNoButtonAndDisposeReleasesEverything) {
  testing_support::TraceCapture traces;
  EXPECT_EQ(MyButton::create(nullptr), nullptr);
  EXPECT_TRUE(traces.contains("Texture cannot be null"));
  EXPECT_THROW(MyButton(nullptr), std::invalid_argument);

  ButtonWorld w;
  auto b = w.make(false);
  b->setText("Go");
  auto label = b->label();
  auto background = b->background();
  b->dispose();
  EXPECT_TRUE(b->isDisposed());
  EXPECT_TRUE(label->isDisposed());
  EXPECT_TRUE(background->isDisposed());
  EXPECT_EQ(b->numListeners(), 0u);
  EXPECT_FALSE(traces.contains("unload error"));
  b->dispose();
}
