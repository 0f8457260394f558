#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "MediaClips.hpp"
#include "engine/video/VideoStream.hpp"
#include "support/HeadlessApp.hpp"

using testing_support::HeadlessApp;

namespace {
#define CLIP_OR_SKIP(var, ...)                                       \
  std::string var = media_tests::frameCountingClip(__VA_ARGS__);     \
  if (var.empty()) GTEST_SKIP() << "ffmpeg is needed to write a clip"
}  // namespace

TEST(VideoStream, OpensAClipAndShowsItsFirstPicture) {
  HeadlessApp app;
  CLIP_OR_SKIP(clip, "count.mp4");
  auto s = engine::VideoStream::open(clip);
  ASSERT_TRUE(s->isOpen()) << s->error();
  EXPECT_TRUE(s->hasVideo());
  EXPECT_TRUE(s->hasAudio());
  EXPECT_EQ(s->width(), 64);
  EXPECT_EQ(s->height(), 48);
  EXPECT_NEAR(s->durationMs(), 2000, 60);
  EXPECT_NEAR(s->frameDurationMs(), 40, 1e-6);
  ASSERT_TRUE(s->texture());
  EXPECT_EQ(s->shownFrameIndex(), 0);
  EXPECT_EQ(media_tests::frameShown(*s->texture()), 0);
  EXPECT_FALSE(s->isPlaying());
  app.advance(500);
  EXPECT_EQ(s->shownFrameIndex(), 0) << "nothing moves before play";
}

TEST(VideoStream, PicturesFollowTheVirtualClockWhateverTheFrameLength) {
  HeadlessApp app;
  CLIP_OR_SKIP(clip, "count.mp4");
  for (double frameMs : {1000.0 / 60, 1000.0 / 24, 100.0}) {
    auto s = engine::VideoStream::open(clip);
    s->play();
    app.advance(600, frameMs);
    EXPECT_NEAR(s->position(), 600, 1e-6) << frameMs;
    EXPECT_EQ(s->shownFrameIndex(), 15) << frameMs;  // the picture due at 600 ms
    EXPECT_EQ(media_tests::frameShown(*s->texture()), 15) << frameMs;
    s->close();
  }
}

TEST(VideoStream, PauseHoldsThePictureAndSeekShowsThePictureDueThere) {
  HeadlessApp app;
  CLIP_OR_SKIP(clip, "count.mp4");
  auto s = engine::VideoStream::open(clip);
  s->play();
  app.advance(200);
  s->pause();
  app.advance(500);
  EXPECT_NEAR(s->position(), 200, 1e-6);
  EXPECT_EQ(s->shownFrameIndex(), 5);
  struct Case {
    double ms;
    int frame;
  };
  for (Case c : {Case{1000, 25}, Case{130, 3}, Case{0, 0}, Case{1890, 47}, Case{99999, 49}}) {
    s->seek(c.ms);
    EXPECT_EQ(s->shownFrameIndex(), c.frame) << c.ms;
    EXPECT_EQ(media_tests::frameShown(*s->texture()), std::min(c.frame, 25)) << c.ms;  // red stops at 250
  }
  // Playing on from a seek.
  s->seek(400);
  s->play();
  app.advance(400);
  EXPECT_EQ(s->shownFrameIndex(), 20);
}

TEST(VideoStream, TheEndIsReportedOnceAndPlayStartsOver) {
  HeadlessApp app;
  CLIP_OR_SKIP(clip, "count.mp4");
  auto s = engine::VideoStream::open(clip);
  int completes = 0;
  s->addEventListener(engine::Event::COMPLETE, [&](engine::Event&) { ++completes; });
  s->play();
  app.advance(1900);
  EXPECT_EQ(completes, 0);
  app.advance(400);
  EXPECT_EQ(completes, 1);
  EXPECT_TRUE(s->isEnded());
  EXPECT_FALSE(s->isPlaying());
  EXPECT_DOUBLE_EQ(s->position(), s->durationMs());
  EXPECT_EQ(s->shownFrameIndex(), 49) << "the last picture stays";
  app.advance(1000);
  EXPECT_EQ(completes, 1);
  s->play();
  app.advance(100);
  EXPECT_EQ(s->shownFrameIndex(), 2);
}

TEST(VideoStream, AFileThatCannotBeReadPlaysAsNothing) {
  HeadlessApp app;
  auto s = engine::VideoStream::open(HeadlessApp::outputDir() + "/no-such-clip.mp4");
  EXPECT_FALSE(s->isOpen());
  EXPECT_FALSE(s->error().empty());
  EXPECT_FALSE(s->texture());
  EXPECT_DOUBLE_EQ(s->durationMs(), 0);
  int completes = 0;
  s->addEventListener(engine::Event::COMPLETE, [&](engine::Event&) { ++completes; });
  s->play();
  app.advance(50);
  EXPECT_EQ(completes, 1);
}

TEST(VideoStream, ASoundTrackAloneStillPlaysAndEnds) {
  HeadlessApp app;
  std::error_code ec;
  if (!std::filesystem::exists("/usr/bin/ffmpeg", ec)) GTEST_SKIP();
  std::string path = HeadlessApp::outputDir() + "/tone-" + std::to_string(getpid()) + ".m4a";
  std::string cmd = "/usr/bin/ffmpeg -nostdin -loglevel error -y -f lavfi -i sine=frequency=300:duration=1 -c:a aac '" + path + "'";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  auto s = engine::VideoStream::open(path);
  ASSERT_TRUE(s->isOpen());
  EXPECT_FALSE(s->hasVideo());
  EXPECT_TRUE(s->hasAudio());
  EXPECT_NEAR(s->durationMs(), 1000, 60);
  bool done = false;
  s->addEventListener(engine::Event::COMPLETE, [&](engine::Event&) { done = true; });
  s->play();
  app.advance(1200);
  EXPECT_TRUE(done);
}

// The sound track comes from a worker: opening does not wait for it, a headless play
// does, and closing at once lets go of the worker.
TEST(VideoStream, TheSoundTrackIsDecodedBesideTheFrameAndJoinsThePictures) {
  HeadlessApp app;
  CLIP_OR_SKIP(clip, "count.mp4");
  {
    auto s = engine::VideoStream::open(clip);
    EXPECT_TRUE(s->hasAudio()) << "known from the file at once";
    s->close();  // the worker is told to stop and joined
    EXPECT_FALSE(s->soundReady());
  }
  auto s = engine::VideoStream::open(clip);
  s->play();
  EXPECT_TRUE(s->soundReady()) << "a headless run waits where the sound is needed";
  EXPECT_NEAR(s->durationMs(), 2000, 60);
  app.advance(400);
  EXPECT_EQ(s->shownFrameIndex(), 10);
}

// A frame that reports less time than really passed (the frame loop caps a stalled
// frame) does not leave the picture behind the sound: it follows the real clock, by
// decoding on after a short stall and by a seek after a long one.
TEST(VideoStream, AfterAStallThePictureCatchesUpWithTheSound) {
  HeadlessApp app;
  CLIP_OR_SKIP(clip, "count-8s.mp4", 8);
  double real = 0;
  engine::VideoStream::setRealClock([&real] { return real; });
  auto s = engine::VideoStream::open(clip);
  s->play();
  for (int i = 0; i < 10; ++i) {
    real += 20;
    app.advance(20, 20);
  }
  EXPECT_NEAR(s->position(), 200, 1e-6);
  // A stall of 600 ms reported as 100.
  real += 600;
  app.advance(100, 100);
  EXPECT_NEAR(s->position(), 800, 1e-6);
  EXPECT_EQ(s->shownFrameIndex(), 20);
  const auto seeks = s->stats().seeks;
  // A stall of 3 s: the picture gets there by a seek.
  real += 3000;
  app.advance(100, 100);
  EXPECT_NEAR(s->position(), 3800, 1e-6);
  EXPECT_EQ(s->shownFrameIndex(), 95);
  EXPECT_EQ(s->stats().seeks, seeks + 1);
  // Steady frames again: the frame clock and the real one agree.
  for (int i = 0; i < 5; ++i) {
    real += 40;
    app.advance(40, 40);
  }
  EXPECT_NEAR(s->position(), 4000, 1e-6);
  engine::VideoStream::setRealClock(nullptr);
  // Without a real clock (headless) the frame clock alone counts.
  real += 5000;
  app.advance(100, 100);
  EXPECT_NEAR(s->position(), 4100, 1e-6);
}
