/*
 * Walks the demo book as a whole and checks that videos, celebrations, panels, tooltips and
 * banners share the screen properly with the navigation bar. Each test builds its own Book, goes
 * to an object or menu and, where something loads late, waits for it before acting. The actions
 * are taps on the bar and the stage or direct calls into the components. Most checks come in
 * pairs: what a medium blocks while it is on, and what it gives back when it ends.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Constants.hpp"
#include "Main.hpp"
#include "MediaClips.hpp"
#include "components/BravoBase.hpp"
#include "components/GrammarReference.hpp"
#include "components/MyVideoPlayer.hpp"
#include "components/Notification.hpp"
#include "components/ShowText.hpp"
#include "components/ToolTip.hpp"
#include "components/VideoSkin.hpp"
#include "controls/OnTopSprite.hpp"
#include "controls/naviBar/NaviBar.hpp"
#include "engine/display/Stage.hpp"
#include "screens/BookContainer.hpp"
#include "screens/HomeContainer.hpp"
#include "screens/PartContainer.hpp"
#include "screens/SectionContainer.hpp"
#include "screens/UnitContainer.hpp"
#include "support/BookWalk.hpp"
#include "toolbar/ToolbarMain.hpp"
#include "unitTypes/UnitTypeBase.hpp"
#include "utilities/Tools.hpp"

using namespace ebook;

namespace {

// The demo book, walked by touches like a user does.
struct Book : testing_support::BookWalk {
  using BookWalk::BookWalk;
  // The open player is the top child of a static layer, and null means that no video is open. The
  // pointer does not own the player, so after a video closes ask again instead of using an old
  // one.
  MyVideoPlayer* player() {
    auto layer = MyVideoPlayer::nativeLayer();
    return layer->numChildren() ? dynamic_cast<MyVideoPlayer*>(layer->getChildAt(-1).get()) : nullptr;
  }
};

}  // namespace

TEST(MediaScene, APageVideoFromTheBarPlaysWithCaptionsAndSkinAndItsExitRestoresTheBar) {
  Book w;
  ASSERT_TRUE(w.openObject(2));
  // The button becomes usable only some time after the page has opened, so a tap before that would
  // prove nothing.
  ASSERT_TRUE(w.waitFor([&] { return w.bar().naviBar_video->state() == "enabled"; }));
  w.tapBar("naviBar_video");
  EXPECT_EQ(w.bar().naviBar_video->state(), "pressed");
  MyVideoPlayer* player = w.player();
  ASSERT_TRUE(player);
  EXPECT_FALSE(w.home().touchable());
  EXPECT_TRUE(w.bar().audioPlayer->deactivatedBtns());
  ASSERT_TRUE(player->exitButton()) << "a video over a display page gets an exit button";
  w.app.advance(700);
  EXPECT_TRUE(player->exitButton()->visible());
  auto exit = player->exitButton()->getBounds(&w.app.headless().stage());
  // The button keeps 5 units from the right and top edges of the content area, which is 1024 wide
  // and starts at y 70.
  EXPECT_DOUBLE_EQ(exit.right(), 1024 - 5);
  EXPECT_DOUBLE_EQ(exit.y, 70 + 5);
  ASSERT_TRUE(player->captions());
  EXPECT_FALSE(player->captions()->currentText().empty()) << "the demo clip's first caption";
  EXPECT_TRUE(player->captions()->captionField()->visible());
  ASSERT_TRUE(player->skin());
  EXPECT_TRUE(player->playback()->isPlaying());
  std::string shot = w.app.screenshot("media-page-video.png");
  EXPECT_FALSE(shot.empty());
  // The bar under the player still works; the page under it takes nothing.
  EXPECT_EQ(w.app.headless().stage().hitTest({512, 300})->isDescendantOf(MyVideoPlayer::nativeLayer().get()), true);

  w.tapObject(*player->exitButton());
  EXPECT_EQ(w.player(), nullptr);
  EXPECT_TRUE(w.home().touchable());
  EXPECT_EQ(w.bar().naviBar_video->state(), "enabled");
  EXPECT_FALSE(w.bar().audioPlayer->deactivatedBtns());
  // Whether a page offers a check button depends on the page, so either a working or a disabled
  // one counts as restored.
  EXPECT_TRUE(w.bar().naviBar_check->handlerAttached() || w.bar().naviBar_check->state() == "disabled");
  auto* pageLayer = testing_support::findByName(&w.app.root(), ToolbarMain::PAGE_LAYER);
  ASSERT_TRUE(pageLayer);
  EXPECT_TRUE(pageLayer->visible());
  // Errors during the teardown show up as traces, so the state checks above could pass without
  // revealing them.
  EXPECT_FALSE(w.app.traces().contains("unload error"));

  // Opening again and closing with the bar's own button.
  w.tapBar("naviBar_video");
  ASSERT_TRUE(w.player());
  w.app.advance(300);
  // The same button opens and closes: a tap while it is pressed ends the video.
  w.tapBar("naviBar_video");
  EXPECT_EQ(w.player(), nullptr);
  EXPECT_EQ(w.bar().naviBar_video->state(), "enabled");
  EXPECT_TRUE(w.home().touchable());
}

TEST(MediaScene, OnTheLargeStageTheVideoFillsTheContentArea) {
  Book w(2560, 1600);
  ASSERT_TRUE(w.bookMenu());
  // Called directly instead of through the video button, which is why that button never becomes
  // pressed in this test.
  w.bar().loadFlashcardsVideo("assets/flashcards/videos/a");
  MyVideoPlayer* player = w.player();
  ASSERT_TRUE(player);
  EXPECT_DOUBLE_EQ(player->settings().videoWidth, 2048);
  EXPECT_DOUBLE_EQ(player->settings().videoHeight, 1080);
  auto& stage = w.app.headless().stage();
  auto area = player->playback()->getBounds(&stage);
  // Everything is doubled on this stage: the width 1024 becomes 2048 and the top 70 becomes 140.
  // The video is 1080 high while the content area is 2 * 582 = 1164, so the background has to
  // cover the remaining 84.
  EXPECT_EQ(area, engine::Rect(0, 140, 2048, 1080));
  ASSERT_TRUE(player->background());
  EXPECT_EQ(player->background()->getBounds(&stage), engine::Rect(0, 140, 2048, 1164));
  ASSERT_TRUE(player->exitButton()) << "the book menu: the description's exit button";
  w.app.advance(100);
  auto exit = player->exitButton()->getBounds(&stage);
  EXPECT_DOUBLE_EQ(exit.right(), 2048 - 10);
  EXPECT_EQ(w.bar().naviBar_video->state(), "disabled") << "a flash-card video leaves the video button alone";
  w.tapObject(*player->exitButton());
  EXPECT_EQ(w.player(), nullptr);
  EXPECT_TRUE(w.home().touchable());
}

TEST(MediaScene, ClosingWithTheIntroFlagLeavesTheBarAlone) {
  Book w;
  ASSERT_TRUE(w.openObject(2));
  ASSERT_TRUE(w.waitFor([&] { return w.bar().naviBar_video->state() == "enabled"; }));
  // The player is created directly below, so the test first puts the bar by hand into the state it
  // has during a video opened from it.
  w.bar().naviBar_video->setState("pressed");
  w.bar().audioPlayer->disableButtons();
  auto player = MyVideoPlayer::create(w.bar().videoXML, engine::Rect(0, 70, 1024, 582));
  EXPECT_FALSE(w.home().touchable());
  // With true the page takes touches again, but the video button and the audio buttons stay as
  // they were.
  player->unload(true);
  EXPECT_TRUE(w.home().touchable());
  EXPECT_EQ(w.bar().naviBar_video->state(), "pressed");
  EXPECT_TRUE(w.bar().audioPlayer->deactivatedBtns());
  // The player has left the audio buttons off on purpose, so the test switches them back on
  // itself.
  w.bar().audioPlayer->enableButtons();
}

TEST(MediaScene, TheCelebrationWaitsShowsOnceAndGivesTheBarBack) {
  Book w;
  ASSERT_TRUE(w.openObject(1));
  auto bravo = w.page()->bravo;
  ASSERT_TRUE(bravo);
  ASSERT_TRUE(w.waitFor([&] { return bravo->animation() != nullptr; })) << "the animation loads with the page";
  // The page audio plays; the celebration stops it at once.
  w.tapObject(*w.bar().audioPlayer->playButton());
  ASSERT_EQ(w.bar().audioPlayer->state(), "isPlaying");
  // A static call without a target: it reaches the celebration of the page that is open.
  Tools::playBravo();
  EXPECT_EQ(w.bar().audioPlayer->state(), "isStopped");
  EXPECT_EQ(bravo->phase(), BravoBase::Phase::Waiting);
  // A locked bar button shows itself by having no handler attached.
  EXPECT_FALSE(w.bar().button("naviBar_home")->handlerAttached()) << "the bar is locked";
  Tools::playBravo();  // one at a time
  EXPECT_TRUE(w.app.traces().contains("BravoBase, a celebration is on already"));
  // Together with the 200 ms further down this brackets the wait: still hidden after 1900 ms,
  // visible by 2100 ms.
  w.app.advance(1900);
  EXPECT_FALSE(bravo->visible());
  w.app.headless().tap(512, 300);  // nothing to tap yet
  EXPECT_EQ(bravo->phase(), BravoBase::Phase::Waiting);
  w.app.advance(200);
  EXPECT_TRUE(bravo->visible());
  ASSERT_TRUE(bravo->soundChannel());
  EXPECT_TRUE(bravo->soundChannel()->isPlaying());
  w.app.advance(500);
  w.app.screenshot("media-celebration.png");
  // Kept to compare with the second showing, since the name is picked once per page and not for
  // each celebration.
  std::string sound = bravo->soundName();
  // The sound's end hides it and the bar works again.
  w.app.advance(bravo->sound()->length() + 100);
  // The full length was added to the 500 ms already played, so the sound has surely ended by now.
  EXPECT_FALSE(bravo->visible());
  EXPECT_TRUE(w.bar().button("naviBar_home")->handlerAttached());
  // A second time, ended by a touch; the same sound.
  Tools::playBravo();
  w.app.advance(2100);
  ASSERT_TRUE(bravo->visible());
  EXPECT_EQ(bravo->soundName(), sound);
  w.app.headless().tap(512, 300);
  EXPECT_TRUE(w.app.traces().contains("Notification Pressed"));
  EXPECT_FALSE(bravo->visible());
  // A touch ends the show before the sound is over, so the channel has to be dropped along with
  // the picture.
  EXPECT_EQ(bravo->soundChannel(), nullptr);
  EXPECT_TRUE(w.bar().button("naviBar_home")->handlerAttached());
}

TEST(MediaScene, PanelsTooltipAndBannerOnAPage) {
  Book w;
  ASSERT_TRUE(w.openObject(3));  // the object with a text, a grammar panel and a video
  ASSERT_TRUE(w.waitFor([&] { return w.bar().naviBar_showText->state() == "enabled"; }));
  auto text = w.page()->onTopSprite->showText();
  ASSERT_TRUE(text);
  ASSERT_TRUE(text->picture());
  w.tapBar("naviBar_showText");
  EXPECT_TRUE(text->visible());
  w.app.advance(100);
  w.app.screenshot("media-show-text.png");
  w.tapBar("naviBar_showText");
  EXPECT_FALSE(text->visible());
  // The tap armed the show-text button's own tip; it comes and goes by itself.
  w.app.advance(3200);
  EXPECT_FALSE(w.bar().naviBar_showText->toolTip->visible());

  // The grammar button's tooltip after a rest of the pointer.
  auto grammar = w.bar().naviBar_grammar;
  // The bounds are used directly as pointer coordinates, and the hover goes to the middle of the
  // button.
  auto b = grammar->button->getBounds(nullptr);
  w.app.headless().hover(b.x + b.width / 2, b.y + b.height / 2);
  w.app.advance(1500);
  ASSERT_TRUE(grammar->toolTip);
  EXPECT_TRUE(grammar->toolTip->visible());
  w.app.screenshot("media-tooltip.png");
  // No time is advanced after this move: leaving the button hides the tip at once, while showing
  // it needed a rest.
  w.app.headless().hover(600, 300);
  EXPECT_FALSE(grammar->toolTip->visible());

  // A banner with the audio player's hint.
  auto banner = Main::onTopSprite->addNotification(nlohmann::json::array({nlohmann::json::array({"audioPlayer"})}), "",
                                                    219, 153, 592, 200, "GillInfant", 26, 0xFFFFFF);
  // The banner is not ready as soon as it is added, so the test waits until it is built before
  // showing it.
  ASSERT_TRUE(w.waitFor([&] { return banner->built(); }));
  banner->showNotification();
  // Long enough for the fade-in to finish, hence the full alpha.
  w.app.advance(800);
  EXPECT_DOUBLE_EQ(banner->alpha(), 1);
  w.app.screenshot("media-notification.png");
  w.app.advance(3200);  // 4 s after it began to show
  EXPECT_TRUE(banner->visible()) << "fading out";
  // The banner began to fade at about 4000 ms and is gone by 4800 ms. Until the fade ends it still
  // counts as visible.
  w.app.advance(800);
  EXPECT_FALSE(banner->visible());
}
