/*
 * Checks the updater's window, button, text and scroll text one by one, without running an update
 * check. Each test creates its HeadlessApp first, then builds widgets through create() or
 * fromObject() and reads back their geometry, formats and state. Widgets that are to be tapped go
 * on the stage first, and the taps use stage coordinates. The window and the scroll text are also
 * unloaded, to see that they leave their parent and dispose of what they held.
 */
#include <gtest/gtest.h>

#include "UpdaterFixture.hpp"
#include "engine/display/Quad.hpp"
#include "updater/UpdaterGUI.hpp"
#include "updater/UpdaterGuiButton.hpp"
#include "updater/UpdaterGuiScrollText.hpp"
#include "updater/UpdaterGuiText.hpp"
#include "updater/UpdaterGuiWindow.hpp"

using namespace ebook::updater;
using testing_support::HeadlessApp;

TEST(UpdaterWidgets, AWindowWithoutATitleHasNoHeader) {
  HeadlessApp app;
  auto atlas = updater_fixture::alertAtlas();
  ASSERT_TRUE(atlas);
  // The header texture is passed here too, yet without a title no header is built and the content
  // starts at the top.
  auto plain = UpdaterGuiWindow::create("", 300, 200, {}, atlas->getTexture("header"), atlas->getTexture("window"));
  EXPECT_FALSE(plain->header());
  EXPECT_DOUBLE_EQ(plain->content()->y(), 0);
  int closed = 0;
  auto titled = UpdaterGuiWindow::create("Hello", 300, 200, [&closed] { ++closed; }, atlas->getTexture("header"),
                                         atlas->getTexture("window"), atlas->getTexture("exit"));
  ASSERT_TRUE(titled->header());
  EXPECT_DOUBLE_EQ(titled->content()->y(), 50);  // the header texture's height
  ASSERT_TRUE(titled->closeButton());
  app.stage().addChild(titled);
  engine::Rect c = titled->closeButton()->getBounds(&app.stage());
  EXPECT_GT(c.x, 200);  // at the header's right
  // The position comes from the button's bounds on the stage, so the tap hits its centre wherever
  // the header places it.
  app.tap(c.x + c.width / 2, c.y + c.height / 2);
  EXPECT_EQ(closed, 1);
  titled->unload();
  EXPECT_EQ(titled->parent(), nullptr);
  EXPECT_TRUE(titled->isDisposed());
}

TEST(UpdaterWidgets, AnInactiveButtonShowsItsDisabledSkinAndDoesNotReact) {
  HeadlessApp app;
  auto atlas = updater_fixture::alertAtlas();
  auto button = UpdaterGuiButton::create("Go", 200, 100, 150, 40, atlas->getTexture("button_enabled"),
                                         atlas->getTexture("button_disabled"), false);
  app.stage().addChild(button);
  int triggered = 0;
  button->addEventListener(engine::Event::TRIGGERED, [&triggered](engine::Event&) { ++triggered; });
  EXPECT_FALSE(button->enabled());
  EXPECT_FALSE(button->useHandCursor());
  EXPECT_EQ(button->caption()->format().color, UpdaterGuiButton::DISABLED_COLOR);
  EXPECT_TRUE(button->background()->visible());
  // This is the button's centre, so the tap misses nothing; only the inactive state keeps the
  // count at zero.
  app.tap(200, 100);
  EXPECT_EQ(triggered, 0);

  button->enable(true);
  EXPECT_TRUE(button->useHandCursor());
  EXPECT_EQ(button->caption()->format().color, 0xFFFFFFu);
  // Its centre stands at (x, y).
  engine::Rect b = button->getBounds(&app.stage());
  // At 150 by 40 the button covers x 125 to 275 and y 80 to 120, which puts the later move to
  // (500, 500) well outside.
  EXPECT_DOUBLE_EQ(b.x + b.width / 2, 200);
  EXPECT_DOUBLE_EQ(b.y + b.height / 2, 100);
  // Press and release are separate here so that the pressed state can be seen in between.
  app.press(200, 100);
  EXPECT_TRUE(button->pressed());
  app.release(200, 100);
  EXPECT_EQ(triggered, 1);
  // A touch that leaves the button before it ends does nothing.
  app.press(200, 100);
  app.move(500, 500);
  app.release(500, 500);
  // The counter is never reset, so 1 is still the click before.
  EXPECT_EQ(triggered, 1);
}

TEST(UpdaterWidgets, RecordsFillTheirGapsWithTheKitsDefaults) {
  HeadlessApp app;
  UpdaterGuiButton::Record r;
  r.label = "OK";
  // A width of zero counts as not given and becomes 400. Height, size and the active flag aren't
  // set at all and show the record's own defaults.
  r.width = 0;
  r.fontName = "";
  auto b = UpdaterGuiButton::fromObject(r);
  EXPECT_DOUBLE_EQ(b->buttonWidth(), 400);
  EXPECT_DOUBLE_EQ(b->buttonHeight(), 40);
  EXPECT_FALSE(b->enabled());
  EXPECT_EQ(b->caption()->format().font, "Verdana");
  EXPECT_DOUBLE_EQ(b->caption()->format().size, 22);
  EXPECT_EQ(b->caption()->format().color, UpdaterGuiButton::DISABLED_COLOR);  // inactive
  r.active = true;
  EXPECT_EQ(UpdaterGuiButton::fromObject(r)->caption()->format().color, 0xA6012Bu);

  UpdaterGuiText::Record t;
  t.text = "Hello";
  t.x = 100;
  t.y = 50;
  auto text = UpdaterGuiText::fromObject(t);
  EXPECT_DOUBLE_EQ(text->boxWidth(), 400);
  EXPECT_DOUBLE_EQ(text->boxHeight(), 40);
  EXPECT_EQ(text->format().hAlign, engine::HAlign::Center);
  EXPECT_EQ(text->format().vAlign, engine::VAlign::Top);
  // Half the default width of 400, so with x at 100 the box reaches from -100 to 300.
  EXPECT_DOUBLE_EQ(text->pivotX(), 200);  // its centre stands at (x, y)
  EXPECT_DOUBLE_EQ(text->x(), 100);
}

TEST(UpdaterWidgets, TheScrollTextReleasesEverything) {
  HeadlessApp app;
  auto s = UpdaterGuiScrollText::create("Some words", 0, 0, 200, 100);
  app.stage().addChild(s);
  // Fetched before unload(), so that its disposal can be checked once the scroll text has let go
  // of its children.
  auto field = s->textField();
  EXPECT_DOUBLE_EQ(field->boxWidth(), 190);  // room for the scroll bar
  EXPECT_DOUBLE_EQ(s->thumb()->height(), 100);  // the text fits: the thumb fills the track
  // Capturing starts just before unload(), so the final check concerns the release and not the
  // building.
  testing_support::TraceCapture traces;
  s->unload();
  EXPECT_EQ(s->numChildren(), 0);
  EXPECT_EQ(s->parent(), nullptr);
  EXPECT_TRUE(field->isDisposed());
  EXPECT_FALSE(traces.contains("unload error"));
}
