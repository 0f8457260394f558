// The countdown timer.
#include "ToolbarFixture.hpp"
#include "engine/audio/Sound.hpp"
#include "toolbar/gadgets/TimerGadget.hpp"

namespace toolbar_test {
namespace {

// Runs the countdown gadget in a started toolbar and moves time on by advancing the app's clock in
// milliseconds. Start values are written straight into the minutes and seconds displays, which the
// countdown takes up when it is started, and the same two texts are read back as the time left.
// The fixture shows the gadget through the facade before each test, so that its buttons can be
// tapped on the stage.
class Timer : public ToolbarTest {
 protected:
  void SetUp() override {
    ToolbarTest::SetUp();
    start();
    facade().showTimer(true);
  }
  TimerGadget& timer() { return *facade().timerGadget(); }
  std::string shows() { return timer().minutesDisplay->text() + ":" + timer().secondsDisplay->text(); }
  void set(int minutes, int seconds) {
    timer().minutesDisplay->setText(TimerCounter::twoDigits(minutes));
    timer().secondsDisplay->setText(TimerCounter::twoDigits(seconds));
  }
  bool enabled(const std::shared_ptr<engine::Button>& b) { return b->enabled(); }
};

TEST_F(Timer, OneMinuteCountsDownAndRings) {
  EXPECT_EQ(timer().name(), "Toolbar Timer Gadget");
  EXPECT_EQ(timer().rect(), engine::Rect(50, 50, 216, 113));
  EXPECT_EQ(shows(), "00:00");
  EXPECT_TRUE(enabled(timer().startButton()));
  EXPECT_FALSE(enabled(timer().pauseButton()));
  EXPECT_TRUE(enabled(timer().resetButton()));
  set(1, 0);
  tapAt(*timer().startButton());
  EXPECT_FALSE(enabled(timer().startButton()));
  EXPECT_TRUE(enabled(timer().pauseButton()));
  EXPECT_FALSE(enabled(timer().resetButton()));
  EXPECT_FALSE(timer().minutesDisplay->upButton()->enabled());
  app->advance(1000);
  EXPECT_EQ(shows(), "00:59");
  // With the 1000 ms above this makes 60000 ms, the whole minute: the ring starts, and the buttons
  // and arrows go back to their stopped state.
  app->advance(59000);
  EXPECT_EQ(shows(), "00:00");
  ASSERT_TRUE(timer().ringChannel());
  EXPECT_TRUE(timer().ringChannel()->isPlaying());
  EXPECT_TRUE(enabled(timer().startButton()));
  EXPECT_TRUE(enabled(timer().resetButton()));
  EXPECT_FALSE(enabled(timer().pauseButton()));
  EXPECT_TRUE(timer().secondsDisplay->downButton()->enabled());
}

TEST_F(Timer, TheArrowsWrapEachCounterOnItsOwn) {
  tapAt(*timer().minutesDisplay->downButton());
  EXPECT_EQ(shows(), "59:00");
  set(3, 59);
  // 59 goes round to 00 without a carry, so 03:59 becomes 03:00 and not 04:00; the down arrow then
  // returns to 03:59 without borrowing a minute.
  tapAt(*timer().secondsDisplay->upButton());
  EXPECT_EQ(shows(), "03:00");
  tapAt(*timer().secondsDisplay->downButton());
  EXPECT_EQ(shows(), "03:59");
  EXPECT_EQ(TimerCounter::twoDigits(5), "05");
  EXPECT_EQ(TimerCounter::twoDigits(59), "59");
  // A number of three digits is cut to its first two.
  EXPECT_EQ(TimerCounter::twoDigits(123), "12");
}

TEST_F(Timer, PauseKeepsTheTimeLeftAndResetAfterAPauseRunsWithoutLimit) {
  set(2, 5);
  timer().start();
  // 02:05 is 125 s, so after 83.01 s there are 41.99 s left, shown as 00:42: a second that has
  // begun to run out still counts as whole.
  app->advance(83010);
  EXPECT_EQ(shows(), "00:42");
  timer().pause();
  app->advance(5000);
  EXPECT_EQ(shows(), "00:42");
  EXPECT_TRUE(enabled(timer().startButton()));
  timer().start();
  app->advance(2010);
  EXPECT_EQ(shows(), "00:40");
  timer().pause();
  timer().reset();
  EXPECT_EQ(shows(), "00:00");
  timer().start();
  app->advance(10000);
  EXPECT_EQ(shows(), "00:00");
  EXPECT_TRUE(timer().running()) << "a start at 00:00 has no limit";
  EXPECT_FALSE(timer().ringChannel());
  EXPECT_TRUE(enabled(timer().pauseButton()));
  EXPECT_FALSE(enabled(timer().startButton()));
}

TEST_F(Timer, HidingItDoesNotStopTheCountdownAndNothingElseChangesIt) {
  set(59, 59);
  timer().start();
  app->advance(2010);
  EXPECT_EQ(shows(), "59:57");
  facade().showTimer(false);
  EXPECT_TRUE(timer().running());
  goTo("0|1");
  press("ClearScreen");
  app->advance(3000);
  facade().showTimer(true);
  // 59:59 is 3599 s; about 2 s ran before the hiding and 3 s after it, which leaves 3594 s, or
  // 59:54.
  EXPECT_EQ(shows(), "59:54");
  EXPECT_TRUE(timer().window()->visible());
  // The header's delete button hides it; the zoom leaves it where it is.
  tapAt(*timer().window()->headerButton("Delete"));
  EXPECT_FALSE(facade().timerVisible);
  EXPECT_TRUE(timer().running());
}

TEST_F(Timer, ItMovesByDragUnderTheMouse) {
  drag(150, 60, 250, 160);
  EXPECT_DOUBLE_EQ(timer().x(), 150);
  EXPECT_DOUBLE_EQ(timer().y(), 150);
  EXPECT_FALSE(timer().resizeHandle());
}

}  // namespace
}  // namespace toolbar_test
