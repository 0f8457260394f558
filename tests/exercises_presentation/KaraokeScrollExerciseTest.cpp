// The scrolling karaoke: everything in the page's pane, HTML lines, the rest step on
// the first frame, the stops' scrolls one frame after a window is entered, the pane
// locked while the audio plays or is paused, the return to the rest position, and
// unload during a scroll.
#include <gtest/gtest.h>

#include "ListeningHelpers.hpp"
#include "PresentationFixture.hpp"
#include "declarations/ExerciseAssets.hpp"
#include "exercises/KaraokeScrollExercise.hpp"

using namespace ebook;
using namespace presentation_testing;

namespace {

void declareFolder(Scene& s) {
  auto& d = s.fixture.declarations;
  const std::string folder = s.fixture.objectFolder();
  files::declareBackground(d, folder, KaraokeScrollExercise::FILES_PREFIX);
  for (int i = 0; i < 3; ++i)
    d.sound({.folder = folder, .name = KaraokeScrollExercise::SOUND_PREFIX + std::to_string(i), .minMs = 700});
  d.sound({.folder = folder, .name = "obj1", .minMs = 9000});
}

// A story of three lines down a page twice the content area's height, in a pane the
// page adds first; three stops (the third without a position).
struct Story {
  std::shared_ptr<MyScrollPane> pane = std::make_shared<MyScrollPane>(0, 0, 1024, 582);
  std::shared_ptr<KaraokeScrollExercise> ex;
  explicit Story(Scene& s) {
    auto sheet = engine::Quad::create(1000, 1200, 0xFFFFFF);
    pane->addToContainer(sheet);
    s.page->add(pane);
    ex = KaraokeScrollExercise::create("KG Fall For You", pane);
    ex->setBackgroundExists(true);
    ex->setBackgroundX(100);
    ex->setBackgroundY(20);
    ex->setBackgroundPercent(1);
    ex->setKaraokeTexts("Once upon a <b>time</b>...", 100, 100, 800, 60, "KG Fall For You", 28);
    ex->setKaraokeTexts("a cat lived in a hat.", 100, 700, 800, 60, "KG Fall For You", 28);
    ex->setKaraokeTexts("The end.", 100, 1000, 800, 60, "KG Fall For You", 28, 0xDB0600);
    ex->setKaraokeTimes({{{0, 2000}}, {{2000, 4000}}, {{4000, 6000}}});
    ex->setScrollTimes({{{0, 2000}, {6000, 7000}}, {{2000, 6000}}, {{7000, 8000}}});
    ex->setScrollYs({0, 495});
  }
};

}  // namespace

TEST(KaraokeScrollExerciseScene, FollowsTheAudioAndScrollsItsPane) {
  Scene s;
  declareFolder(s);
  s.generate();
  Story story(s);
  auto& ex = story.ex;
  auto& pane = *story.pane;
  s.open({ex});
  const auto& texts = ex->txtKaraokeArray();
  EXPECT_EQ(ex->numChildren(), 0) << "the exercise itself stays empty";
  EXPECT_EQ(pane.content()->getChildAt(0)->name(), "karaoke_BG") << "the background at the bottom of the pane";
  EXPECT_EQ(texts.field(0)->parent(), pane.content().get());
  EXPECT_TRUE(texts.field(0)->isHtml());
  EXPECT_TRUE(s.app.traces().contains("3 scroll stops for 2 positions"));
  // The first frame at rest made the texts tappable and scrolled to the rest position.
  EXPECT_TRUE(ex->atRest());
  EXPECT_TRUE(ex->textsTappable());
  EXPECT_TRUE(pane.isScrollable());

  // The user scrolls at rest; the audio's start brings the pane back to the rest
  // position and locks it.
  pane.setVerticalScrollPosition(300);
  auto& audio = s.services.audio;
  audio.play(500);
  s.app.frame();
  EXPECT_FALSE(ex->atRest());
  EXPECT_FALSE(ex->textsTappable());
  EXPECT_FALSE(pane.isScrollable());
  EXPECT_EQ(litLines(texts), std::set<int>{0});
  s.app.advance(1100);
  EXPECT_DOUBLE_EQ(pane.verticalScrollPosition(), 0);

  // Into stop 2's window: the pane moves one frame later, over one second.
  audio.position = 2500;
  s.app.frame();
  EXPECT_EQ(litLines(texts), std::set<int>{1});
  EXPECT_NE(ex->lastScrollTarget(), std::optional<double>(495)) << "not yet";
  s.app.frame();
  EXPECT_EQ(ex->lastScrollTarget(), std::optional<double>(495));
  EXPECT_TRUE(pane.isAnimating());
  EXPECT_FALSE(pane.isScrollable()) << "the animation runs on, the user may not scroll";
  s.app.advance(400);
  double midway = pane.verticalScrollPosition();
  EXPECT_GT(midway, 0);
  EXPECT_LT(midway, 495);
  s.app.advance(700);
  EXPECT_DOUBLE_EQ(pane.verticalScrollPosition(), 495);
  s.shot("karaoke-scroll-stop2.png");

  // Paused: the lit line stays, the pane stays locked.
  audio.playerState = "isPaused";
  s.app.advance(100);
  EXPECT_EQ(litLines(texts), std::set<int>{1});
  EXPECT_FALSE(pane.isScrollable());
  // A seek back into stop 1's second window while paused scrolls back.
  audio.position = 6500;
  s.app.advance(1200);
  EXPECT_DOUBLE_EQ(pane.verticalScrollPosition(), 0);
  EXPECT_TRUE(litLines(texts).empty());
  // The third stop has no position: nothing moves.
  audio.position = 7500;
  s.app.advance(1200);
  EXPECT_DOUBLE_EQ(pane.verticalScrollPosition(), 0);

  // Back into stop 2, then the audio stops: rest position, scrollable, taps back.
  audio.playerState = "isPlaying";
  audio.position = 3000;
  s.app.advance(1200);
  ASSERT_DOUBLE_EQ(pane.verticalScrollPosition(), 495);
  audio.playerState = "isStopped";
  audio.position = 0;
  s.app.frame();
  EXPECT_TRUE(ex->atRest());
  EXPECT_TRUE(ex->textsTappable());
  EXPECT_TRUE(pane.isScrollable());
  EXPECT_TRUE(litLines(texts).empty());
  s.app.advance(1100);
  EXPECT_DOUBLE_EQ(pane.verticalScrollPosition(), 0);

  // A tap at rest plays the line's sound; the reset leaves the taps as they are.
  s.tapOn(*texts.field(0));
  EXPECT_EQ(playingSound(*ex), "karaoke_sound_0");
  EXPECT_TRUE(s.app.traces().contains("Karaoke Scroll Exercise, text 1 pressed"));
  ex->resetAudioButtons();
  EXPECT_EQ(playingSound(*ex), "");
  EXPECT_TRUE(litLines(texts).empty());
  EXPECT_TRUE(ex->textsTappable());
  s.page->unload();
}

// Unloading while the pane glides: the pane goes with the exercise, its animation
// stops, nothing of the story is left.
TEST(KaraokeScrollExerciseScene, UnloadDuringAScroll) {
  Scene s;
  declareFolder(s);
  s.generate();
  Story story(s);
  s.open({story.ex});
  s.services.audio.play(3000);
  s.app.advance(100);
  ASSERT_TRUE(story.pane->isAnimating());
  auto field = story.ex->txtKaraokeArray().field(1);
  s.page->unload();
  EXPECT_TRUE(story.pane->isDisposed());
  EXPECT_FALSE(story.pane->isAnimating());
  EXPECT_EQ(story.ex->scrollPane(), nullptr);
  EXPECT_EQ(field->parent(), nullptr);
  story.ex->unload();
  s.app.advance(1500);
  EXPECT_FALSE(s.app.traces().contains("unload error"));
}
