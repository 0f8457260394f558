// A walk down the book and back on the fixture folder: book menu, a unit section, a
// unit, a part, an object, and back up again, with screenshots of the three menus.
#include <gtest/gtest.h>

#include "ScreenWorld.hpp"
#include "engine/anim/Timer.hpp"

using namespace ebook;
using screen_tests::ScreenWorld;

TEST(Walk, DownToAPageAndBackUp) {
  ScreenWorld w;
  w.openBook();
  ASSERT_TRUE(w.waitFor([&] { return w.book()->isActive(); }));
  w.app.advance(400, 10);  // the last fade
  w.app.screenshot("walk-1-book-menu.png");
  EXPECT_EQ(w.home->currentScreenID, "0|1");

  w.tapContent(292, 335);  // unit 7, opened at once by its section
  ASSERT_TRUE(w.waitFor([&] { return w.unit() && w.unit()->isActive(); }));
  w.app.advance(400, 10);
  w.app.screenshot("walk-2-unit-7.png");
  EXPECT_EQ(w.home->state, Constants::UNIT);
  EXPECT_EQ(w.home->currentScreenID, "0|1|8|unit|7");

  w.tapContent(855, 195);  // part 4
  ASSERT_TRUE(w.waitFor([&] { return w.part() && w.part()->sequenceEnded(); }));
  w.app.advance(1200, 10);  // the buttons at the peak of their first pulse
  w.app.screenshot("walk-3-unit-7-part-4.png");
  EXPECT_EQ(w.home->currentScreenID, "0|1|8|unit|7|4");
  ASSERT_EQ(w.part()->exButtons().size(), 3u);

  w.tapContent(320, 250);  // object 2
  ASSERT_NE(w.page(), nullptr);
  EXPECT_EQ(w.page()->name(), "UnitTypes.Unit.Unit7");
  EXPECT_EQ(w.home->currentScreenID, "0|1|8|unit|7|4|2");
  w.app.advance(100, 10);
  w.app.screenshot("walk-4-page.png");

  w.back();
  EXPECT_EQ(w.home->state, Constants::PARTS);
  EXPECT_EQ(w.home->currentScreenID, "0|1|8|unit|7|4");
  w.back();
  EXPECT_EQ(w.home->state, Constants::UNIT);
  w.tapContent(630, 460);  // part 7: one rotating button
  ASSERT_TRUE(w.waitFor([&] { return w.part() && w.part()->sequenceEnded(); }));
  EXPECT_EQ(w.part()->exButtons()[0].button->type(), "rotate");
  w.back();
  w.back();
  EXPECT_EQ(w.home->state, Constants::BOOK);
  EXPECT_EQ(w.home->currentScreenID, "0|1");
  EXPECT_TRUE(w.section()->isUnloaded());
  w.app.advance(500, 10);
  EXPECT_EQ(engine::Timer::runningCount(), 0u);
  w.app.screenshot("walk-5-book-menu-again.png");
}
