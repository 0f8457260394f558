/*
 * Moves a simulated pointer over buttons and steps the clock to check when their tooltips appear,
 * fade and hide. The delay counts from the moment the pointer comes onto the button, and leaving
 * ends both the wait and the display. The navigation bar's tooltip belongs to its button and
 * stands above it; the exit tooltip is a separate object that is given its button and stands to
 * the left.
 */
#include <gtest/gtest.h>

#include "components/ExitToolTip.hpp"
#include "components/ToolTip.hpp"
#include "controls/naviBar/NaviBarButton.hpp"
#include "engine/display/Quad.hpp"
#include "engine/display/Stage.hpp"
#include "support/HeadlessApp.hpp"

using namespace ebook;
using testing_support::HeadlessApp;

namespace {
// An atlas with one button's three frames and the tooltip's picture.
engine::TextureAtlasPtr atlas() {
  // Static, so the element handed to the atlas stays valid after the return, until the next call
  // loads the document anew.
  static pugi::xml_document doc;
  doc.load_string(
      "<TextureAtlas imagePath=\"a.png\">"
      "<SubTexture name=\"navibar_test0\" x=\"0\" y=\"0\" width=\"40\" height=\"40\"/>"
      "<SubTexture name=\"navibar_test1\" x=\"40\" y=\"0\" width=\"40\" height=\"40\"/>"
      "<SubTexture name=\"navibar_test2\" x=\"80\" y=\"0\" width=\"40\" height=\"40\"/>"
      "<SubTexture name=\"navibar_tooltip\" x=\"0\" y=\"40\" width=\"110\" height=\"40\"/></TextureAtlas>");
  return engine::TextureAtlas::create(engine::Texture::fromColor(128, 128, 0xFFFFFFFF), doc.document_element());
}

std::shared_ptr<NaviBarButton> button(HeadlessApp& app, const std::string& state) {
  auto b = NaviBarButton::create(atlas(), "test", state, true, [] {}, {"Grammar\nReference", 1.4, 1.5});
  b->setPosition(500, 600);
  app.stage().addChild(b);
  return b;
}
}  // namespace

TEST(ToolTip, ShowsAfterASecondsRestAndIsGoneTwoSecondsLater) {
  HeadlessApp app;
  auto b = button(app, "enabled");
  auto& tip = *b->toolTip;
  EXPECT_FALSE(tip.visible());
  EXPECT_DOUBLE_EQ(tip.alpha(), 0);
  // Over the button's top edge, centred.
  auto bounds = tip.getBounds(&app.stage());
  // The button is 40 wide at x = 500, so its centre is 520; its top edge is at y = 600.
  EXPECT_DOUBLE_EQ(bounds.x + bounds.width / 2, 520);
  EXPECT_DOUBLE_EQ(bounds.bottom(), 600);
  EXPECT_DOUBLE_EQ(bounds.width, 110 * 1.4);

  app.hover(520, 620);
  app.advance(900);
  // Leaving drops the time already waited. Otherwise the next 1000 ms would bring the total to 1.9
  // s and the tip would show.
  app.hover(100, 100);  // left after 0.9 s
  app.advance(1000);
  EXPECT_FALSE(tip.visible());

  app.hover(520, 620);
  app.advance(1050);
  EXPECT_TRUE(tip.visible());
  app.advance(400);
  EXPECT_DOUBLE_EQ(tip.alpha(), 1);
  app.advance(1100);  // 2.55 s: fading out
  EXPECT_TRUE(tip.visible());
  app.advance(500);   // 3.05 s: gone
  EXPECT_FALSE(tip.visible());
  app.hover(522, 621);  // still resting on the button
  app.advance(1500);
  EXPECT_FALSE(tip.visible()) << "not again until the pointer has left";
  app.hover(100, 100);
  app.hover(520, 620);
  app.advance(1100);
  EXPECT_TRUE(tip.visible());
  app.hover(100, 100);
  EXPECT_FALSE(tip.visible()) << "leaving hides it at once";
}

TEST(ToolTip, ADisabledButtonShowsNoneAPressedOneDoes) {
  HeadlessApp app;
  for (const char* state : {"disabled", "pressed"}) {
    auto b = button(app, state);
    app.hover(520, 620);
    app.advance(1200);
    EXPECT_EQ(b->toolTip->visible(), std::string(state) == "pressed") << state;
    // The pointer is parked away and the button removed because the next one stands in the same
    // place and needs a fresh arrival of the pointer.
    app.hover(100, 100);
    b->removeFromParent(true);
  }
}

TEST(ExitToolTip, StandsLeftOfItsButtonInEighteenPoints) {
  HeadlessApp app;
  auto bar = std::make_shared<engine::Sprite>();
  app.stage().addChild(bar);
  auto exit = engine::Quad::create(50, 50, 0x3366CC);
  exit->setPosition(960, 10);
  // The tip takes the button by reference and lines up with it: right edge on the button's left
  // edge at 960, middle at 10 + 50 / 2 = 35.
  auto tip = std::make_shared<ExitToolTip>(*exit, engine::Texture::fromColor(90, 36, 0xFFEEEEEE), "Exit", 1, 1, "Arial", 40);
  bar->addChild(tip);
  bar->addChild(exit);
  auto b = tip->getBounds(&app.stage());
  EXPECT_DOUBLE_EQ(b.right(), 960);
  EXPECT_DOUBLE_EQ(b.y + b.height / 2, 35);
  EXPECT_EQ(tip->text(), "Exit");
  EXPECT_DOUBLE_EQ(tip->textField()->format().size, 18) << "whatever size was asked";
  EXPECT_DOUBLE_EQ(tip->textField()->boxWidth(), 75);
  app.hover(985, 35);
  app.advance(1100);
  EXPECT_TRUE(tip->visible());
  app.hover(500, 500);
  EXPECT_FALSE(tip->visible());
}
