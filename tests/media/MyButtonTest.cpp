/*
 * Plays simulated touches on a MyButton on a headless stage and checks what it shows and which
 * state it keeps. Holding and latching are separate: isDown() lasts as long as the touch holds,
 * while pressed() stays set afterwards until setPressed(false). The last test sends no touches and
 * looks at listeners, fonts, labels, a null picture and disposal.
 */
#include <gtest/gtest.h>

#include "components/MyButton.hpp"
#include "engine/display/Stage.hpp"
#include "engine/events/TouchEvent.hpp"
#include "support/HeadlessApp.hpp"

using namespace ebook;
using testing_support::HeadlessApp;

namespace {
engine::TexturePtr up() { return engine::Texture::fromColor(100, 40, 0xFF3366CC); }
engine::TexturePtr down() { return engine::Texture::fromColor(100, 40, 0xFFCC6633); }
}  // namespace

TEST(MyButton, WithoutADownPictureItShrinksWhileHeldAndLatchesOnRelease) {
  HeadlessApp app;
  auto b = MyButton::create(up(), "Lesson 1");
  b->setPosition(100, 100);
  app.stage().addChild(b);
  int triggered = 0;
  b->addEventListener(engine::Event::TRIGGERED, [&](engine::Event&) { ++triggered; });
  EXPECT_DOUBLE_EQ(b->scaleWhenDown(), 0.9);
  app.press(150, 120);
  EXPECT_TRUE(b->isDown());
  EXPECT_DOUBLE_EQ(b->contents()->scaleX(), 0.9);
  // The contents shrink about their centre: (100 - 90) / 2 = 5 across and (40 - 36) / 2 = 2 down.
  EXPECT_DOUBLE_EQ(b->contents()->x(), 5);
  EXPECT_DOUBLE_EQ(b->contents()->y(), 2);
  app.release(150, 120);
  EXPECT_EQ(triggered, 1);
  EXPECT_TRUE(b->pressed());
  EXPECT_DOUBLE_EQ(b->contents()->scaleX(), 1);
  EXPECT_EQ(b->background()->texture(), b->downState());
  EXPECT_EQ(b->downState(), b->upState()) << "its down picture is its up picture";
  b->setPressed(false);
  EXPECT_FALSE(b->pressed());
  EXPECT_EQ(b->text(), "Lesson 1");
}

TEST(MyButton, ADownPictureShowsWithoutShrinkingAndADragAwayLatchesWithoutTriggering) {
  HeadlessApp app;
  auto b = MyButton::create(up(), "", down());
  b->setPosition(100, 100);
  app.stage().addChild(b);
  int triggered = 0;
  b->addEventListener(engine::Event::TRIGGERED, [&](engine::Event&) { ++triggered; });
  app.press(150, 120);
  EXPECT_DOUBLE_EQ(b->contents()->scaleX(), 1);
  EXPECT_EQ(b->background()->texture(), b->downState());
  app.move(150, 190);  // 50 below the bottom edge: still held
  EXPECT_TRUE(b->isDown());
  // The bottom edge is at 100 + 40 = 140, so 191 is 51 below it and ends the hold. The button
  // latches at this move, which is why the later release raises no TRIGGERED.
  app.move(150, 191);
  EXPECT_FALSE(b->isDown());
  EXPECT_TRUE(b->pressed());
  app.release(150, 191);
  EXPECT_EQ(triggered, 0);
  b->setPressed(false);
  EXPECT_EQ(b->background()->texture(), b->upState());
  b->setPressed(true);
  EXPECT_EQ(b->background()->texture(), b->downState());
}

TEST(MyButton, HandCursorFollowsTheLastAttachOrDetachAndLabelsComeAndGo) {
  HeadlessApp app;
  auto b = MyButton::create(up());
  EXPECT_EQ(b->text(), "");
  EXPECT_FALSE(b->textField());
  EXPECT_EQ(b->fontName(), "Verdana");
  EXPECT_DOUBLE_EQ(b->fontSize(), 12);
  b->addEventListener(engine::TouchEvent::TOUCH, "a", [](engine::Event&) {});
  b->addEventListener(engine::TouchEvent::TOUCH, "b", [](engine::Event&) {});
  EXPECT_TRUE(b->background()->useHandCursor());
  b->removeEventListener(engine::TouchEvent::TOUCH, "a");
  EXPECT_FALSE(b->background()->useHandCursor()) << "although the other handler stays";
  // Setting the font is enough to create the field, but it hangs in the contents just while the
  // text is not empty; setText("") takes it out and keeps the object.
  b->setFontName("Arial");
  EXPECT_TRUE(b->textField());
  EXPECT_EQ(b->textField()->parent(), nullptr) << "a font alone shows no label";
  b->setText("Hello");
  EXPECT_EQ(b->textField()->parent(), b->contents().get());
  EXPECT_EQ(b->textField()->format().font, "Arial");
  b->setText("");
  EXPECT_EQ(b->textField()->parent(), nullptr);
  EXPECT_EQ(b->text(), "");
  // A null picture gives an empty pointer and a trace, so callers must test the result.
  EXPECT_FALSE(MyButton::create(nullptr));
  EXPECT_TRUE(app.traces().contains("Texture cannot be null"));
  b->dispose();
  EXPECT_TRUE(b->isDisposed());
}
