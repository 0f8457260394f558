/*
 * Checks MyScrollPane on a headless stage: its layout, its bar, scrolling by drag, by code and by
 * animation, and the release of its children. Most scrolling tests share one setup, a
 * default-sized pane with rows of 200 points, so the scroll range follows from the row count. The
 * rows count the touches that end on them, which tells whether the pane took a drag for itself or
 * left it to the row. Content moves opposite to the scroll value, so a value of 100 puts it at y =
 * -100.
 */
#include <gtest/gtest.h>

#include "components/MyScrollPane.hpp"
#include "engine/display/Quad.hpp"
#include "engine/events/TouchEvent.hpp"
#include "support/HeadlessApp.hpp"

using namespace ebook;
using testing_support::HeadlessApp;

namespace {

// A row that counts the touches that end on it, as the list rows act.
std::shared_ptr<engine::Quad> countingRow(double w, double h, int& taps) {
  auto q = engine::Quad::create(w, h, 0x3366CC);
  // The row is captured as a raw pointer because a shared one, held by the row's own listener,
  // would keep the row alive for ever. The counter is captured by reference and has to outlive the
  // touches sent to the row.
  q->addEventListener(engine::TouchEvent::TOUCH, [&taps, raw = q.get()](engine::Event& e) {
    if (static_cast<engine::TouchEvent&>(e).getTouch(raw, engine::TouchPhase::Ended)) ++taps;
  });
  return q;
}

// A pane of the default place and size on the stage with `rows` rows of 200 points stacked.
std::shared_ptr<MyScrollPane> paneWithRows(HeadlessApp& app, int rows, int& taps) {
  auto pane = std::make_shared<MyScrollPane>(12, 6, 1000, 570, true, 0);
  for (int i = 0; i < rows; ++i) pane->addToContainer(countingRow(900, 200, taps));
  app.stage().addChild(pane);
  app.frame();
  return pane;
}

// Moves in five equal steps, the last exactly at toY: from 400 to 300 they are 380, 360, 340, 320
// and 300. The sum is done in doubles, so i / steps is not cut to 0.
void drag(HeadlessApp& app, double x, double fromY, double toY) {
  app.press(x, fromY);
  const int steps = 5;
  for (int i = 1; i <= steps; ++i) app.move(x, fromY + (toY - fromY) * i / steps);
  app.release(x, toY);
}

// A child that releases itself, as an exercise does.
class SelfReleasing : public engine::Sprite, public Unloadable {
 public:
  // The child leaves its parent and disposes itself in the middle of the pane's own unload, so the
  // pane must cope with a child list that shrinks while it works through it.
  void unload() override {
    ++unloads;
    removeFromParent(true);
  }
  int unloads = 0;
};

}  // namespace

TEST(MyScrollPane, DefaultsPlaceTheBarAtTheRightEdgeAndLeaveChildrenWhereTheyAre) {
  HeadlessApp app;
  MyScrollPane pane;
  EXPECT_DOUBLE_EQ(pane.x(), 12);
  EXPECT_DOUBLE_EQ(pane.y(), 6);
  EXPECT_DOUBLE_EQ(pane.boxWidth(), 1000);
  EXPECT_DOUBLE_EQ(pane.boxHeight(), 570);
  ASSERT_TRUE(pane.scrollBar());
  EXPECT_DOUBLE_EQ(pane.scrollBar()->x(), 990);
  EXPECT_DOUBLE_EQ(pane.scrollBar()->width(), 10);
  EXPECT_DOUBLE_EQ(pane.scrollBar()->height(), 570);
  EXPECT_DOUBLE_EQ(pane.viewWidth(), 990);
  auto thumb = pane.scrollBar()->thumb();
  EXPECT_DOUBLE_EQ(thumb->width(), 10);
  // The bar's 570 points less two step buttons of 1 point each leave 568.
  EXPECT_DOUBLE_EQ(thumb->height(), 568) << "nothing to scroll: the thumb fills the track between the step buttons";
  EXPECT_EQ(std::static_pointer_cast<engine::Quad>(thumb)->color(), 0x666666u);
  EXPECT_DOUBLE_EQ(pane.scrollBar()->track()->alpha(), 0.2);
  EXPECT_DOUBLE_EQ(pane.scrollBar()->decrementButton()->height(), 1);
  // No layout: children keep their own places.
  auto a = engine::Quad::create(10, 10);
  a->setPosition(40, 300);
  auto b = engine::Quad::create(10, 10);
  b->setPosition(5, 7);
  pane.addToContainer(a);
  pane.addToContainer(b);
  pane.refresh();
  EXPECT_DOUBLE_EQ(a->y(), 300);
  EXPECT_DOUBLE_EQ(b->y(), 7);
  EXPECT_EQ(pane.content()->getChildAt(1), b);  // appended on top
  EXPECT_FALSE(pane.isScrollable());            // nothing written yet
  EXPECT_TRUE(pane.verticalScrollEnabled());    // although it scrolls
  // The thumb shrinks with the share in view, down to its own 50 points.
  auto tall = engine::Quad::create(10, 1140);
  pane.addToContainer(tall);
  // Half of the 1140 points is in view, so the thumb takes half the track, 284 points.
  EXPECT_NEAR(thumb->height(), 568 * 570.0 / 1140, 1e-9);
  tall->setHeight(20000);
  // The height was changed on the child itself, after it was added, so the pane is told to measure
  // again. The share in view would give 568 * 570 / 20000, about 16 points, and the minimum of 50
  // applies.
  pane.refresh();
  EXPECT_DOUBLE_EQ(thumb->height(), 50);
}

TEST(MyScrollPane, AVerticalLayoutStacksRowsWithTheGap) {
  HeadlessApp app;
  for (double gap : {0.0, 1.0, 20.0}) {
    MyScrollPane pane(0, 0, 300, 100, true, gap);
    std::vector<std::shared_ptr<engine::Quad>> rows;
    for (int i = 0; i < 3; ++i) {
      rows.push_back(engine::Quad::create(50, 30 + i * 10));
      pane.addToContainer(rows.back());
    }
    // The gap lies between rows and not after the last: with a gap of 20 the rows of 30, 40 and 50
    // points start at 0, 50 and 110, and the content is 160 high.
    EXPECT_DOUBLE_EQ(rows[0]->y(), 0) << gap;
    EXPECT_DOUBLE_EQ(rows[1]->y(), 30 + gap) << gap;
    EXPECT_DOUBLE_EQ(rows[2]->y(), 30 + 40 + 2 * gap) << gap;
    EXPECT_DOUBLE_EQ(pane.contentHeight(), 30 + 40 + 50 + 2 * gap) << gap;
  }
}

TEST(MyScrollPane, DraggingScrollsClampsAtBothEndsAndTracesTheValue) {
  HeadlessApp app;
  int taps = 0;
  auto pane = paneWithRows(app, 5, taps);  // 1000 points of rows in a 570-point view
  // The range is content less view: 1000 - 570 = 430.
  EXPECT_DOUBLE_EQ(pane->maxVerticalScrollPosition(), 430);
  drag(app, 500, 400, 300);
  EXPECT_DOUBLE_EQ(pane->scrollValue(), 100);
  EXPECT_DOUBLE_EQ(pane->content()->y(), -100);
  EXPECT_TRUE(app.traces().contains("value = 100"));
  // Starting from 100, a drag of 500 upwards would reach 600 and stops at 430; the next one, 510
  // downwards, would reach -80 and stops at 0.
  drag(app, 500, 500, 0);
  EXPECT_DOUBLE_EQ(pane->scrollValue(), 430);
  drag(app, 500, 50, 560);
  EXPECT_DOUBLE_EQ(pane->scrollValue(), 0);
  EXPECT_EQ(taps, 0) << "a drag is no tap on the row it began on";
  app.tap(500, 300);
  EXPECT_EQ(taps, 1);
  // The thumb follows the value: at the end it touches the bottom of the track.
  pane->setScrollValue(430);
  auto thumb = pane->scrollBar()->thumb();
  EXPECT_NEAR(thumb->y() + thumb->height(), 570 - 1, 1e-9);
}

TEST(MyScrollPane, ContentThatFitsDoesNotScrollAndRowsStillTakeTaps) {
  HeadlessApp app;
  int taps = 0;
  auto pane = paneWithRows(app, 2, taps);
  drag(app, 500, 300, 100);
  EXPECT_DOUBLE_EQ(pane->scrollValue(), 0);
  EXPECT_EQ(taps, 1) << "nothing to scroll: the touch stays the row's";
}

TEST(MyScrollPane, IsScrollableSwitchesUserScrollingOffAndOnAgain) {
  HeadlessApp app;
  int taps = 0;
  auto pane = paneWithRows(app, 5, taps);
  pane->setIsScrollable(false);
  EXPECT_FALSE(pane->isScrollable());
  drag(app, 500, 400, 200);
  EXPECT_DOUBLE_EQ(pane->scrollValue(), 0);
  // The pane stands at x = 12 and its bar at 990 inside it, so the track spans 1002 to 1012 on the
  // stage and 1007 is its middle.
  app.tap(1007, 500);  // on the track
  EXPECT_DOUBLE_EQ(pane->scrollValue(), 0);
  pane->setIsScrollable(true);
  EXPECT_TRUE(pane->isScrollable());
  drag(app, 500, 400, 200);
  EXPECT_DOUBLE_EQ(pane->scrollValue(), 200);
  // Code still scrolls a pane the user cannot.
  pane->setIsScrollable(false);
  pane->setScrollValue(50);
  EXPECT_DOUBLE_EQ(pane->scrollValue(), 50);
  EXPECT_DOUBLE_EQ(pane->content()->y(), -50);
}

TEST(MyScrollPane, AnimatedScrollRunsToItsEndWhenScrollingIsSwitchedOffMeanwhile) {
  HeadlessApp app;
  int taps = 0;
  auto pane = paneWithRows(app, 5, taps);
  pane->scrollToPosition(0, 300, 1.0);
  app.advance(400);
  double mid = pane->scrollValue();
  EXPECT_GT(mid, 0);
  EXPECT_LT(mid, 300);
  EXPECT_GT(mid, 300 * 0.4) << "eases out: more than the linear share early on";
  // The switch stops the user's scrolling but not a scroll already running. 600 ms of the
  // animation are left here, and the 700 ms below let it finish.
  pane->setIsScrollable(false);
  app.advance(700);
  EXPECT_DOUBLE_EQ(pane->scrollValue(), 300);
  EXPECT_FALSE(pane->isAnimating());
  // A target beyond the end stops at the end.
  pane->scrollToPosition(0, 5000, 0.2);
  app.advance(300);
  EXPECT_DOUBLE_EQ(pane->scrollValue(), 430);
}

TEST(MyScrollPane, UnloadDetachesOrReleasesTheChildren) {
  HeadlessApp app;
  {
    auto pane = std::make_shared<MyScrollPane>();
    auto kept = engine::Quad::create(10, 10);
    pane->addToContainer(kept);
    app.stage().addChild(pane);
    // With false the children are taken out but stay usable by whoever else holds them; the call
    // without an argument below disposes them too.
    pane->unload(false);
    EXPECT_EQ(kept->parent(), nullptr);
    EXPECT_FALSE(kept->isDisposed());
    EXPECT_EQ(pane->parent(), nullptr);
    EXPECT_TRUE(pane->isDisposed());
    pane->unload(false);  // again: nothing left to do
  }
  {
    auto pane = std::make_shared<MyScrollPane>();
    auto picture = engine::Quad::create(10, 10);
    auto exercise = std::make_shared<SelfReleasing>();
    pane->addToContainer(picture);
    pane->addToContainer(exercise);
    app.stage().addChild(pane);
    // The plain picture is disposed by the pane, while the Unloadable child gets its own unload()
    // once and removes itself. The trace check shows that this raised no error on the way.
    pane->unload();
    EXPECT_TRUE(picture->isDisposed());
    EXPECT_EQ(exercise->unloads, 1);
    EXPECT_EQ(pane->content()->numChildren(), 0);
    EXPECT_EQ(pane->parent(), nullptr);
    EXPECT_FALSE(app.traces().contains("unload error"));
  }
}
