/*
 * Opens the exit screen over a page and drives it with taps, hovers and clock steps. The fixture
 * puts a touch counter under the screen and swaps the quit action for a counter, so a test can
 * tell whether a touch was caught, closed the screen or asked to quit. The tests follow the screen
 * from opening, which silences sound, through its pointer reactions to yes and no, and end with a
 * scene that cannot load.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "Application.hpp"
#include "NaviBarTestSupport.hpp"
#include "controls/AssetProblemScreen.hpp"
#include "controls/exitScreen/ExitScreen.hpp"
#include "engine/display/Quad.hpp"
#include "engine/events/TouchEvent.hpp"

using ebook::ExitAnimation;
using ebook::ExitScreen;
using navibar_test::BarWorld;

namespace {

// A page in state 6 with room for an exit screen on top. The quit action is reached through a
// static function and shared by the whole process, so the constructor saves it before replacing it
// and the destructor puts it back; otherwise a later call would run a lambda whose world is gone.
struct ExitWorld : BarWorld {
  ExitWorld() {
    shell.openChainFor(6);
    refresh(6);
    // Something below the exit screen that counts the touches reaching it.
    below = engine::Quad::create(1024, 768, 0xFFFFFF);
    // Counting the Ended phase alone makes one tap count as one, whatever began or moved before
    // it.
    below->addEventListener(engine::TouchEvent::TOUCH, [this](engine::Event& e) {
      if (static_cast<engine::TouchEvent&>(e).getTouch(below.get(), engine::TouchPhase::Ended)) ++touchesBelow;
    });
    // Index 0 is the bottom of the stage, so a touch gets here only if nothing above takes it.
    app.stage().addChildAt(below, 0);
    quitSaved = ExitScreen::quitAction();
    ExitScreen::quitAction() = [this] { ++quits; };
  }
  ~ExitWorld() { ExitScreen::quitAction() = quitSaved; }
  // Loading is given up to 60 frames and the loop ends as soon as the screen reports it. The
  // screen is returned even if it never loaded, which the missing-scene test relies on, so callers
  // that need the animation depend on a successful load.
  std::shared_ptr<ExitScreen> open() {
    auto screen = ExitScreen::create();
    app.stage().addChild(screen);
    for (int i = 0; i < 60 && !screen->isLoaded(); ++i) app.frame();
    return screen;
  }
  // Bounds starting at x 100 with width 40 give 120. The clip must exist, since it is dereferenced
  // unchecked.
  engine::Point centreOf(const std::string& clip, const std::shared_ptr<ExitScreen>& s) {
    auto b = s->animation()->clip(clip)->getBounds(nullptr);
    return {b.x + b.width / 2, b.y + b.height / 2};
  }
  std::shared_ptr<engine::Quad> below;
  int touchesBelow = 0;
  int quits = 0;
  std::function<void()> quitSaved;
};

TEST(ExitScreen, OpeningSilencesEverySoundAndStopsThePagePlayer) {
  ExitWorld w;
  auto listening = w.shell.addExercise("KaraokeExercise");
  listening->listening = true;
  auto& player = *w.bar->audioPlayer;
  player.enableAudio(navibar_test::makeTone(5000));
  player.playTouched();
  auto feedback = navibar_test::makeTone(3000)->play();
  // Both tones are far longer than this, so they are still sounding when the screen opens and
  // cannot have stopped by running out.
  w.app.advance(500);
  // Clears what the exercise recorded so far, so that the comparison below sees just the call made
  // by opening.
  listening->calls.clear();
  auto screen = w.open();
  EXPECT_FALSE(feedback->isPlaying());
  EXPECT_FALSE(player.channel()->isPlaying());
  EXPECT_EQ(player.state(), "isStopped");
  EXPECT_EQ(listening->calls, std::vector<std::string>{"resetAudioButtons"});
  // No: the sounds that were stopped stay stopped, and the player offers play again.
  w.app.tap(w.centreOf(ExitAnimation::NO_BTN, screen).x, w.centreOf(ExitAnimation::NO_BTN, screen).y);
  EXPECT_TRUE(screen->isUnloaded());
  EXPECT_EQ(screen->parent(), nullptr);
  EXPECT_EQ(player.state(), "isStopped");
  EXPECT_TRUE(player.playButton()->touchable());
  EXPECT_FALSE(feedback->isPlaying());
}

TEST(ExitScreen, TheSceneIsSetUpWithItsNamedClipsAndTheCatcherBelowTheButtons) {
  ExitWorld w;
  auto screen = w.open();
  ASSERT_TRUE(screen->isLoaded());
  auto& a = *screen->animation();
  for (const char* name : {ExitAnimation::YES_BTN, ExitAnimation::NO_BTN, ExitAnimation::KIDS_EYES,
                           ExitAnimation::YES_LEAVE, ExitAnimation::NO_STAY, ExitAnimation::GO_LEFT, ExitAnimation::GO_RIGHT})
    EXPECT_TRUE(a.clip(name)) << name;
  auto& t = *a.timeline();
  // Negative indexes count from the top of the draw order: no, then yes, then the catcher. Were
  // the catcher above the buttons, it would take their touches.
  EXPECT_EQ(t.getChildAt(-1)->name(), ExitAnimation::NO_BTN);
  EXPECT_EQ(t.getChildAt(-2)->name(), ExitAnimation::YES_BTN);
  EXPECT_EQ(t.getChildAt(-3)->name(), ExitAnimation::CATCHER);
  EXPECT_EQ(a.catcher()->alpha(), 0);
  EXPECT_TRUE(a.clip(ExitAnimation::YES_BTN)->useHandCursor());
  EXPECT_TRUE(a.clip(ExitAnimation::KIDS_EYES)->isPlaying());
  EXPECT_TRUE(a.clip(ExitAnimation::KIDS_EYES)->loop());
  for (const char* r : {ExitAnimation::YES_LEAVE, ExitAnimation::NO_STAY, ExitAnimation::GO_LEFT, ExitAnimation::GO_RIGHT}) {
    EXPECT_FALSE(a.clip(r)->isPlaying()) << r;
    EXPECT_EQ(a.clip(r)->currentFrame(), 1) << r;
  }
  const int eyes = a.clip(ExitAnimation::KIDS_EYES)->currentFrame();
  w.app.advance(600);
  EXPECT_NE(a.clip(ExitAnimation::KIDS_EYES)->currentFrame(), eyes);
  w.app.screenshot("exit_screen.png");
}

TEST(ExitScreen, TheSceneFollowsThePointer) {
  ExitWorld w;
  auto screen = w.open();
  auto& a = *screen->animation();
  auto goRight = a.clip(ExitAnimation::GO_RIGHT);
  auto goLeft = a.clip(ExitAnimation::GO_LEFT);
  // The stage is 1024 wide, so x 200 and 300 lie in the left half and 700 in the right.
  w.app.hover(200, 300);
  EXPECT_EQ(a.currentReaction(), ExitAnimation::GO_LEFT);
  EXPECT_TRUE(goLeft->isPlaying());
  w.app.hover(300, 300);
  w.app.advance(300);
  const int leftFrame = goLeft->currentFrame();
  EXPECT_GT(leftFrame, 1);  // staying on the same half does not start it again
  w.app.hover(700, 300);
  EXPECT_EQ(a.currentReaction(), ExitAnimation::GO_RIGHT);
  EXPECT_TRUE(goRight->isPlaying());
  EXPECT_FALSE(goLeft->visible());
  EXPECT_EQ(goLeft->currentFrame(), 1);
  w.app.screenshot("exit_screen_right.png");

  // Onto yes: highlighted, its reaction; off it: normal again.
  const auto yes = w.centreOf(ExitAnimation::YES_BTN, screen);
  auto yesBtn = a.clip(ExitAnimation::YES_BTN);
  w.app.hover(yes.x, yes.y);
  EXPECT_EQ(yesBtn->currentFrame(), 2);
  EXPECT_EQ(a.currentReaction(), ExitAnimation::YES_LEAVE);
  // Leaving the button upwards gives the left reaction because yes stands in the left half of the
  // scene.
  w.app.hover(yes.x, yes.y - 200);
  EXPECT_EQ(yesBtn->currentFrame(), 1);
  EXPECT_EQ(a.currentReaction(), ExitAnimation::GO_LEFT);
  w.app.advance(300);
  // Coming back to yes is a new entry, so its reaction starts from frame 1, unlike the small move
  // further down, which stays on the button.
  w.app.hover(yes.x, yes.y);
  EXPECT_EQ(a.currentReaction(), ExitAnimation::YES_LEAVE);
  EXPECT_EQ(a.clip(ExitAnimation::YES_LEAVE)->currentFrame(), 1);
  w.app.advance(300);
  // Moving on the same button does not start its reaction again.
  w.app.hover(yes.x + 5, yes.y);
  EXPECT_GT(a.clip(ExitAnimation::YES_LEAVE)->currentFrame(), 1);
  EXPECT_EQ(w.quits, 0);
}

TEST(ExitScreen, YesQuitsNoClosesAndNothingBelowIsTouched) {
  ExitWorld w;
  auto screen = w.open();
  // Both points miss the buttons but lie over the counting quad, so a count of 0 means that the
  // screen took the touches.
  w.app.tap(100, 100);
  w.app.tap(900, 500);
  EXPECT_EQ(w.touchesBelow, 0);
  EXPECT_EQ(w.quits, 0);
  // A press on yes that slides off and ends elsewhere does not quit.
  const auto yes = w.centreOf(ExitAnimation::YES_BTN, screen);
  w.app.press(yes.x, yes.y);
  w.app.move(yes.x, yes.y - 300);
  w.app.release(yes.x, yes.y - 300);
  EXPECT_EQ(w.quits, 0);
  // The replaced action merely counts, so the screen is expected to stay open after yes.
  w.app.tap(yes.x, yes.y);
  EXPECT_EQ(w.quits, 1);
  EXPECT_FALSE(screen->isUnloaded());

  const auto no = w.centreOf(ExitAnimation::NO_BTN, screen);
  // Taken before the tap, so that the timeline can still be asked about its disposal once the
  // screen has unloaded.
  auto timeline = screen->animation()->timeline();
  w.app.tap(no.x, no.y);
  EXPECT_TRUE(screen->isUnloaded());
  EXPECT_TRUE(timeline->isDisposed());
  EXPECT_TRUE(screen->isDisposed());
  // The same point that was caught at the start of the test now reaches the quad.
  w.app.tap(100, 100);
  EXPECT_EQ(w.touchesBelow, 1);
}

TEST(ExitScreen, ASceneThatCannotLoadShowsTheMissingFileMessageOverEverything) {
  ExitWorld w;
  const auto empty = testing_support::HeadlessApp::outputDir() + "/exit-empty";
  std::filesystem::create_directories(empty);
  ebook::Application::applicationDirectory = empty;
  auto screen = w.open();
  // The directory is static, so it goes back to the fixtures as soon as the failed load is over.
  ebook::Application::applicationDirectory = navibar_test::fixtureFolder();
  EXPECT_FALSE(screen->isLoaded());
  EXPECT_TRUE(w.app.traces().contains("ExitScreen, animation error: no description \"exit_animation\""));
  // In full screen the exit screen is the way out: the message names the scene's file
  // and takes every touch (its Quit is tapped in the damaged-book walk).
  auto message = ebook::AssetProblemScreen::current();
  ASSERT_TRUE(message);
  EXPECT_EQ(message->file(), "assets/exitScreen/exit_animation.xml");
  ASSERT_TRUE(message->quitButton());
  w.app.tap(100, 100);
  EXPECT_EQ(w.touchesBelow, 0);
  // The current message is also static and would otherwise outlive this test.
  ebook::AssetProblemScreen::reset();
  screen->unload();
  EXPECT_EQ(screen->parent(), nullptr);
}

}  // namespace
