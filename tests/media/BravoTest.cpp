/*
 * Checks the celebration overlay by itself, without a book around it. It picks a sound name when
 * constructed, loads its media once on the stage, waits about two seconds after showBravo(), then
 * shows itself until its sound or a fallback time ends. Folder decides whether the media can be
 * found, and app.advance() moves the time along.
 */
#include <gtest/gtest.h>

#include <set>

#include "Application.hpp"
#include "MediaClips.hpp"
#include "components/BravoBase.hpp"
#include "engine/display/Stage.hpp"
#include "support/HeadlessApp.hpp"

using namespace ebook;
using testing_support::HeadlessApp;

namespace {
// Redirects the global application directory for one scope and puts the old value back at the end,
// so later tests are not affected. The old value is saved before the constructor body overwrites
// it.
struct Folder {
  std::string previous = Application::applicationDirectory;
  explicit Folder(const std::string& dir) { Application::applicationDirectory = dir; }
  ~Folder() { Application::applicationDirectory = previous; }
};
}  // namespace

TEST(BravoBase, EachPagePicksOneOfTheSixSounds) {
  HeadlessApp app;
  Folder folder(HeadlessApp::outputDir() + "/no-such-book");
  std::set<std::string> heard;
  // The loop ends once all six have been heard. The cap of 200 only guards against running
  // forever: with even picks, the chance of missing one by then is below one in a trillion.
  for (int i = 0; i < 200 && heard.size() < 6; ++i) {
    BravoBase b;
    heard.insert(b.soundName());
    EXPECT_EQ(b.soundFilenames(), BravoBase::soundNames());
  }
  EXPECT_EQ(heard, std::set<std::string>({"bravo1", "bravo2", "bravo3", "bravo4", "bravo5", "bravo6"}));
}

TEST(BravoBase, BuildsHiddenOverTheContentAreaAndLoadsItsAnimation) {
  HeadlessApp app;
  Folder folder(media_tests::mediaFolder());
  auto b = std::make_shared<BravoBase>();
  app.stage().addChild(b);
  EXPECT_FALSE(b->visible());
  EXPECT_TRUE(b->useHandCursor());
  auto cover = std::dynamic_pointer_cast<engine::Quad>(b->getChildAt(0));
  ASSERT_TRUE(cover);
  EXPECT_DOUBLE_EQ(cover->width(), 1024);
  EXPECT_DOUBLE_EQ(cover->height(), 582);
  app.advance(300);
  ASSERT_TRUE(b->animation());
  ASSERT_TRUE(b->sound());
  // Loaded clips must rest on frame 1, or the animation would be partly over when it is first
  // shown.
  for (const auto& clip : b->animation()->clips()) {
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_FALSE(clip->isPlaying());
  }
  b->showBravo();
  app.advance(2050);
  ASSERT_TRUE(b->visible());
  // A clip that has already stopped counts as well, provided it has left frame 1.
  for (const auto& clip : b->animation()->clips()) EXPECT_TRUE(clip->isPlaying() || clip->currentFrame() > 1);
  b->unload();
  EXPECT_TRUE(b->isDisposed());
  EXPECT_FALSE(app.traces().contains("Bravo unload error."));
}

TEST(BravoBase, APageLeftDuringTheWaitNeverShowsItsCelebration) {
  HeadlessApp app;
  Folder folder(media_tests::mediaFolder());
  auto b = std::make_shared<BravoBase>();
  app.stage().addChild(b);
  app.advance(100);
  b->showBravo();
  app.advance(1000);
  b->unload();
  // Passes the moment at which the celebration would have appeared, so a wait left running would
  // show here.
  app.advance(2000);
  EXPECT_FALSE(b->visible());
  EXPECT_EQ(b->phase(), BravoBase::Phase::Hidden);
}

TEST(BravoBase, WithoutASoundItHidesByItself) {
  HeadlessApp app;
  Folder folder(HeadlessApp::outputDir() + "/no-such-book");
  auto b = std::make_shared<BravoBase>();
  app.stage().addChild(b);
  app.advance(100);
  EXPECT_FALSE(b->sound());
  EXPECT_FALSE(b->animation());
  b->showBravo();
  app.advance(2100);
  EXPECT_TRUE(b->visible()) << "the cover alone";
  // With no sound there is no end to wait for, so a fixed time hides it. It became visible before
  // this point, so one full period is enough.
  app.advance(BravoBase::SILENT_SHOW_MS);
  EXPECT_FALSE(b->visible());
  EXPECT_EQ(b->phase(), BravoBase::Phase::Hidden);
}
