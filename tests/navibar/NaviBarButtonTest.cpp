/*
 * Checks how a bar button picks its frames, changes state and answers touches, first on single
 * buttons and then inside a whole bar. The NaviBarButton cases cut an atlas out of a plain
 * texture, and where touches matter they put the button on a headless stage and tap it. The
 * NaviBarListeners cases run on a BarWorld: they open the fake screens, refresh the bar for a
 * state, switch handlers and tap. Which handlers ran is read from the fake shell's log, so the log
 * is cleared after the set-up.
 */
#include <gtest/gtest.h>

#include "NaviBarTestSupport.hpp"
#include "controls/naviBar/NaviBarButton.hpp"
#include "engine/assets/TextureAtlas.hpp"
#include "engine/events/TouchEvent.hpp"

using ebook::NaviBarButton;
using navibar_test::BarWorld;

namespace {

// Regions start 20 apart on a texture 400 wide, so up to 20 names fit. The widths vary (10, 16, 15
// for the first three) but stay below 20, so no two regions overlap. Names are added in the order
// given, which lets a test pass them unsorted.
engine::TextureAtlasPtr atlasWith(const std::vector<std::string>& names) {
  auto atlas = engine::TextureAtlas::create(engine::Texture::fromColor(400, 40, 0xFF336699));
  int x = 0;
  for (const auto& n : names) {
    atlas->addRegion(n, {static_cast<double>(x), 0, 10 + static_cast<double>(x % 7), 20});
    x += 20;
  }
  return atlas;
}

TEST(NaviBarButton, StateTextsRoundTripAndNoOtherTextNamesAState) {
  using ebook::ButtonState;
  for (ButtonState s : {ButtonState::Enabled, ButtonState::Disabled, ButtonState::Pressed}) {
    SCOPED_TRACE(ebook::toText(s));
    EXPECT_EQ(ebook::buttonStateFromText(ebook::toText(s)), s);
  }
  EXPECT_STREQ(ebook::toText(ButtonState::Enabled), "enabled");
  EXPECT_STREQ(ebook::toText(ButtonState::Disabled), "disabled");
  EXPECT_STREQ(ebook::toText(ButtonState::Pressed), "pressed");
  for (const char* other : {"", "Enabled", "enabled ", "disable", "correct", "wrong"}) {
    SCOPED_TRACE(other);
    EXPECT_FALSE(ebook::buttonStateFromText(other).has_value());
  }
}

TEST(NaviBarButton, FramesAreTheKeyFollowedByAFrameIndexOnly) {
  testing_support::HeadlessApp app;
  // All eight names begin with "navibar_next", so matching by prefix alone would give "next" eight
  // frames instead of three. The last two have no number after the key and must be left out as
  // well.
  auto atlas = atlasWith({"navibar_nextInternal0", "navibar_nextInternal1", "navibar_nextInternal2", "navibar_next2",
                          "navibar_next0", "navibar_next1", "navibar_nextx", "navibar_next"});
  auto next = NaviBarButton::create(atlas, "next", "disabled", true);
  auto internal = NaviBarButton::create(atlas, "nextInternal", "disabled", true);
  ASSERT_EQ(next->button->numFrames(), 3);
  ASSERT_EQ(internal->button->numFrames(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(next->button->frames()[i], atlas->getTexture("navibar_next" + std::to_string(i)));
    EXPECT_EQ(internal->button->frames()[i], atlas->getTexture("navibar_nextInternal" + std::to_string(i)));
  }
}

TEST(NaviBarButton, FramesFollowTheirIndexNotTheirSpelling) {
  testing_support::HeadlessApp app;
  // Sorted as text, "a10" would come before "a2" and land at position 2. The gap between 2 and 10
  // is closed up: index 10 becomes the fourth frame.
  auto atlas = atlasWith({"navibar_a10", "navibar_a2", "navibar_a0", "navibar_a1"});
  auto b = NaviBarButton::create(atlas, "a", "enabled", true);
  ASSERT_EQ(b->button->numFrames(), 4);
  EXPECT_EQ(b->button->frames()[2], atlas->getTexture("navibar_a2"));
  EXPECT_EQ(b->button->frames()[3], atlas->getTexture("navibar_a10"));
}

TEST(NaviBarButton, StatesChooseFrameHandlerAndCursorAndAnUnknownStateChangesNothing) {
  testing_support::HeadlessApp app;
  auto atlas = atlasWith({"navibar_home0", "navibar_home1", "navibar_home2"});
  int fired = 0;
  auto b = NaviBarButton::create(atlas, "home", "disabled", true, [&] { ++fired; });
  app.stage().addChild(b);
  struct Case {
    const char* state;
    int frame;
    bool handler;
  };
  // "disabled" stands between the two states that have a handler, so the loop sees the handler
  // attached, removed and attached again.
  for (const Case& c : {Case{"enabled", 0, true}, Case{"disabled", 1, false}, Case{"pressed", 2, true}}) {
    SCOPED_TRACE(c.state);
    b->setState(c.state);
    EXPECT_EQ(b->state(), c.state);
    EXPECT_EQ(b->currentFrame(), c.frame);
    EXPECT_EQ(b->handlerAttached(), c.handler);
    EXPECT_EQ(b->button->useHandCursor(), c.handler);
  }
  // Starts from a known state with an empty trace, so the checks below show that the rejected text
  // left state, frame and handler as they were.
  b->setState("enabled");
  app.traces().clear();
  b->setState("Enabled");
  EXPECT_TRUE(app.traces().contains("NaviBarButton, State does not exist."));
  EXPECT_EQ(b->state(), "enabled");
  EXPECT_EQ(b->currentFrame(), 0);
  EXPECT_TRUE(b->handlerAttached());

  // The handler runs when a touch on the clip ends, once per touch.
  app.tap(b->button->width() / 2, b->button->height() / 2);
  EXPECT_EQ(fired, 1);
  b->setState("disabled");
  app.tap(b->button->width() / 2, b->button->height() / 2);
  EXPECT_EQ(fired, 1);
}

TEST(NaviBarButton, AHiddenClipTakesNoTouchesButTheButtonStaysVisible) {
  testing_support::HeadlessApp app;
  auto atlas = atlasWith({"navibar_home0", "navibar_home1", "navibar_home2"});
  int fired = 0;
  auto b = NaviBarButton::create(atlas, "home", "enabled", false, [&] { ++fired; });
  app.stage().addChild(b);
  EXPECT_TRUE(b->visible());
  EXPECT_FALSE(b->clipVisible());
  // The point (3, 3) lies inside the first frame, which is 10 wide and 20 high, and the same point
  // fires once the clip is shown. The first tap therefore fails because of the hidden clip, not
  // because it misses.
  app.tap(3, 3);
  EXPECT_EQ(fired, 0);
  b->setClipVisible(true);
  app.tap(3, 3);
  EXPECT_EQ(fired, 1);
}

TEST(NaviBarListeners, AttachingTwiceFiresOnceAndDetachingSilencesUntilTheNextState) {
  BarWorld w;
  w.shell.openChainFor(3);
  w.shell.pos.sectionNo = 5;
  w.refresh(3);
  auto home = w.button("naviBar_home");
  ASSERT_EQ(home->state(), "enabled");
  w.bar->listenersActive(true);
  // A handler attached twice would add a second entry, "unload section (none)", because the first
  // run has already closed the section.
  w.bar->listenersActive(true);
  w.shell.log.clear();
  w.tapButton(home);
  EXPECT_EQ(w.shell.joinedLog(), "unload section");

  // The tap above closed the section, so it is opened again for the later tap to have something to
  // unload.
  w.shell.openChainFor(3);
  w.refresh(3);
  w.bar->listenersActive(false);
  w.shell.log.clear();
  w.tapButton(home);
  EXPECT_EQ(w.shell.joinedLog(), "");
  // State and attachment are separate: detaching leaves the button showing "enabled".
  EXPECT_EQ(home->state(), "enabled");
  // Entering "enabled" again attaches the handler again.
  w.refresh(3);
  w.tapButton(home);
  EXPECT_EQ(w.shell.joinedLog(), "unload section");
}

TEST(NaviBarListeners, GroupsSwitchOnlyTheirButtonsAndSkipDisabledOnes) {
  BarWorld w;
  w.shell.openChainFor(6);
  w.shell.pos = {ebook::ScreenState{6}, 5, "unit", 3, 2, 4, 2, 3};
  w.refresh(6);
  // Enabled by hand so that each has a handler for the group calls to keep or remove.
  w.bar->naviBar_check->setState("enabled");
  w.bar->naviBar_showText->setState("enabled");
  w.bar->naviBar_prevInt->setState("enabled");
  // Exercise buttons only, as a panel does.
  w.bar->listenersActive(false, false, true, false);
  EXPECT_FALSE(w.bar->naviBar_check->handlerAttached());
  EXPECT_FALSE(w.bar->naviBar_prevInt->handlerAttached());
  EXPECT_TRUE(w.bar->naviBar_showText->handlerAttached());
  EXPECT_TRUE(w.button("naviBar_next")->handlerAttached());
  EXPECT_TRUE(w.button("naviBar_home")->handlerAttached());
  // A disabled button is never attached by the groups.
  w.bar->listenersActive(true);
  EXPECT_FALSE(w.bar->naviBar_grammar->handlerAttached());
  EXPECT_TRUE(w.bar->naviBar_check->handlerAttached());
  // The first flag attaches or detaches. The second selects the group with previous and next, the
  // third the one with check and the internal previous button.
  w.bar->listenersActive(false, true, false, false);
  EXPECT_FALSE(w.button("naviBar_prev")->handlerAttached());
  EXPECT_FALSE(w.button("naviBar_next")->handlerAttached());
  EXPECT_TRUE(w.bar->naviBar_check->handlerAttached());
}

}  // namespace
