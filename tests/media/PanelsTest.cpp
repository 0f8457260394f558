#include <gtest/gtest.h>

#include "components/GrammarReference.hpp"
#include "components/ShowText.hpp"
#include "support/HeadlessApp.hpp"

using namespace ebook;
using testing_support::HeadlessApp;

TEST(Panels, PlacePicturesByTheirSize) {
  HeadlessApp app;
  struct Case {
    int w, h;
    bool grammar;
    engine::Rect shown;  // in the pane's content
  };
  // Both panels show a picture within the pane's view, 990 points wide beside the
  // scroll bar: a wider one is scaled down to it, so nothing is cut off.
  const double view = 990;
  const Case cases[] = {
      {1200, 900, false, {0, 0, view, 900 * view / 1200}},  // wider, then taller than the pane: at the top
      {1200, 900, true, {0, 0, view, 900 * view / 1200}},
      {800, 400, false, {95, 85, 800, 400}},  // fits: centred both ways in the view
      {800, 400, true, {95, 85, 800, 400}},
      {990, 570, false, {0, 0, 990, 570}},  // exactly the view's width: unscaled
      {1000, 570, false, {0, (570 - 570 * 0.99) / 2, view, 570 * 0.99}},  // the pane's width is wider than the view
      {1001, 300, true, {0, (570 - 300 * view / 1001) / 2, view, 300 * view / 1001}},
  };
  for (const auto& c : cases) {
    auto texture = engine::Texture::fromColor(c.w, c.h, 0xFF3366AA);
    std::shared_ptr<PicturePanel> panel;
    if (c.grammar)
      panel = std::make_shared<GrammarReference>(texture);
    else
      panel = std::make_shared<ShowText>(texture);
    ASSERT_TRUE(panel->picture());
    auto b = panel->picture()->getBounds(panel->scrollPane()->content().get());
    EXPECT_NEAR(b.x, c.shown.x, 1e-6) << c.w << "x" << c.h << " " << c.grammar;
    EXPECT_NEAR(b.y, c.shown.y, 1e-6) << c.w << "x" << c.h << " " << c.grammar;
    EXPECT_NEAR(b.width, c.shown.width, 1e-6) << c.w << "x" << c.h << " " << c.grammar;
    EXPECT_NEAR(b.height, c.shown.height, 1e-6) << c.w << "x" << c.h << " " << c.grammar;
    // A white cover of the content area under a default pane holding the picture alone.
    EXPECT_EQ(panel->getChildAt(0), panel->cover());
    EXPECT_DOUBLE_EQ(panel->cover()->width(), 1024);
    EXPECT_DOUBLE_EQ(panel->cover()->height(), 582);
    EXPECT_EQ(panel->cover()->color(), 0xFFFFFFu);
    EXPECT_EQ(panel->getChildAt(1), panel->scrollPane());
    EXPECT_DOUBLE_EQ(panel->scrollPane()->x(), 12);
    EXPECT_EQ(panel->scrollPane()->numContent(), 1);
    EXPECT_TRUE(panel->picture()->smoothing());
  }
}

TEST(Panels, ATallPictureScrollsAndUnloadReleasesEverything) {
  HeadlessApp app;
  auto panel = std::make_shared<ShowText>(engine::Texture::fromColor(1200, 900, 0xFF3366AA));
  app.stage().addChild(panel);
  app.frame();
  EXPECT_DOUBLE_EQ(panel->scrollPane()->maxVerticalScrollPosition(), 900 * 990.0 / 1200 - 570);
  app.press(500, 400);
  for (int y = 380; y >= 200; y -= 30) app.move(500, y);
  app.release(500, 200);
  EXPECT_GT(panel->scrollPane()->scrollValue(), 150);
  auto picture = panel->picture();
  auto pane = panel->scrollPane();
  panel->unload();
  EXPECT_TRUE(picture->isDisposed());
  EXPECT_TRUE(pane->isDisposed());
  EXPECT_EQ(panel->parent(), nullptr);
  panel->unload();
}

TEST(Panels, WithoutAutoAlignThePictureStandsWhereItIsTold) {
  HeadlessApp app;
  GrammarReference panel(engine::Texture::fromColor(1200, 900, 0xFF3366AA), false, 30, 40, 0.5);
  EXPECT_DOUBLE_EQ(panel.picture()->x(), 30);
  EXPECT_DOUBLE_EQ(panel.picture()->y(), 40);
  EXPECT_DOUBLE_EQ(panel.picture()->scaleX(), 0.5);
  EXPECT_DOUBLE_EQ(panel.picture()->scaleY(), 0.5);
  ShowText empty;
  EXPECT_FALSE(empty.picture());
}
