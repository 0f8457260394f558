/*
 * Drives an audio player through taps on its controls and a clock advanced by hand, then reads
 * back its state, position, button frames and sound channel. PlayerWorld opens the bar, gives the
 * player a tone and supplies the taps, and the tests build their own world, so no playback carries
 * over from one to the next. A tap changes the state, advancing the clock moves the position and
 * the seek handle, and the channel shows whether sound really runs. The channel is null until the
 * first play, so it is read only after one.
 */
#include <gtest/gtest.h>

#include "NaviBarTestSupport.hpp"

using ebook::AudioPlayer;
using navibar_test::BarWorld;
using navibar_test::makeTone;

namespace {

struct PlayerWorld : BarWorld {
  // The tone is handed over last, once the bar has been opened and refreshed for state 6. The
  // default of 12000 ms keeps seek sums simple: a quarter of the bar is 3000 ms and half is 6000
  // ms.
  explicit PlayerWorld(double soundMs = 12000) {
    shell.openChainFor(6);
    refresh(6);
    tone = makeTone(soundMs);
    player().enableAudio(tone);
  }
  AudioPlayer& player() { return *bar->audioPlayer; }
  // A touch on a control of the player, in stage points.
  void tapOn(const engine::DisplayObjectPtr& target, double fraction = 0.5) {
    // Bounds are measured afresh for each tap, so a control that was moved or scaled is still hit.
    // The fraction runs from the left edge, and the height is always the middle.
    auto b = target->getBounds(nullptr);
    app.tap(b.x + b.width * fraction, b.y + b.height / 2);
  }
  void play() { tapOn(player().playButton()); }
  void pause() { tapOn(player().pauseButton()); }
  void stop() { tapOn(player().stopButton()); }
  // Frames of play, pause, stop and whether each takes touches.
  std::string looks() {
    // Builds a frame number and a touch sign per button. "2-0+0+" reads as play on frame 2
    // refusing touches, with pause and stop on frame 0 accepting them.
    std::string s;
    for (const auto& b : {player().playButton(), player().pauseButton(), player().stopButton()})
      s += std::to_string(b->currentFrame()) + (b->touchable() ? "+" : "-");
    return s;
  }
  engine::SoundPtr tone;
};

TEST(AudioPlayer, BuildsStoppedWithOnlyPlayOffered) {
  PlayerWorld w;
  auto& p = w.player();
  EXPECT_EQ(p.state(), "isStopped");
  EXPECT_TRUE(p.visible());
  EXPECT_EQ(w.looks(), "0+1-1-");
  EXPECT_EQ(p.tapescriptButton()->currentFrame(), 1);
  EXPECT_FALSE(p.tapescriptButton()->touchable());
  EXPECT_EQ(p.seekBar()->y() + p.seekBar()->height(), 4);
  EXPECT_EQ(p.seekHandle()->x(), 0);
  EXPECT_EQ(p.pauseButton()->x(), 47);
  EXPECT_EQ(p.stopButton()->x(), 91);
  // The right edges of the tapescript button and the seek bar must coincide.
  EXPECT_EQ(p.tapescriptButton()->x() + p.tapescriptButton()->width(), p.seekBar()->width());
}

TEST(AudioPlayer, PauseKeepsThePositionOfTheLastFrameAndPlayResumesThere) {
  PlayerWorld w;
  auto& p = w.player();
  w.play();
  EXPECT_EQ(p.state(), "isPlaying");
  EXPECT_EQ(w.looks(), "2-0+0+");
  w.app.advance(5000);
  // Read before the pause tap, so the held position is compared with a tolerance of 40 ms rather
  // than exactly.
  const double atPause = p.audioPosition();
  EXPECT_NEAR(atPause, 5000, 50);
  // The handle follows the position.
  EXPECT_NEAR(p.seekHandle()->x(), p.seekBar()->width() * atPause / 12000, 0.5);
  w.pause();
  EXPECT_EQ(p.state(), "isPaused");
  EXPECT_EQ(w.looks(), "0+2-0+");
  const double held = p.audioPosition();
  EXPECT_NEAR(held, atPause, 40);
  w.app.advance(2000);
  // Exact equality is meant here: two seconds of clock must not move a paused position at all.
  EXPECT_EQ(p.audioPosition(), held);
  EXPECT_FALSE(p.channel()->isPlaying());
  w.play();
  EXPECT_EQ(p.state(), "isPlaying");
  // A restart from zero would show up here, since the held position is near 5000 ms.
  EXPECT_NEAR(p.channel()->position(), held, 40);
  w.app.advance(1000);
  EXPECT_NEAR(p.audioPosition(), held + 1000, 50);
  // Every frame refreshes the position from the playback, and asks a window for the
  // next frame a refresh later (the karaoke words follow it); paused, it does not.
  for (int i = 0; i < 5; ++i) {
    // Stepped one frame at a time, so a position refreshed only now and then would be caught.
    w.app.frame();
    EXPECT_NEAR(p.audioPosition(), p.channel()->position(), 20);
    EXPECT_TRUE(w.app.runtime().paceKept());
  }
  w.pause();
  w.app.advance(100);
  EXPECT_FALSE(w.app.runtime().paceKept());
}

TEST(AudioPlayer, SeekAtTheMiddleWhilePausedPlaysFromHalfTheLength) {
  PlayerWorld w;
  auto& p = w.player();
  w.play();
  w.app.advance(1000);
  w.pause();
  // Half of 12000 ms is 6000 ms. The tap alone leaves the paused state and starts playback, with
  // no press of play.
  w.tapOn(p.seekBar(), 0.5);
  EXPECT_EQ(p.state(), "isPlaying");
  EXPECT_NEAR(p.audioPosition(), 6000, 70);
  EXPECT_NEAR(p.channel()->position(), 6000, 70);
  EXPECT_EQ(w.looks(), "2-0+0+");
}

TEST(AudioPlayer, SeekUsesTheBarsOwnPointsUnderZoomAndHoldsToTheBar) {
  PlayerWorld w;
  auto& p = w.player();
  // The whole bar drawn at twice its size, as the toolbar's zoom does.
  w.bar->setScale(2);
  w.bar->setPosition(-824, 0);
  w.play();
  // A quarter of the bar means 3000 ms at any zoom. At double size the touch lies twice as far
  // along in stage points, and using that distance unconverted would give half the bar, 6000 ms.
  w.tapOn(p.seekBar(), 0.25);
  EXPECT_NEAR(p.audioPosition(), 3000, 70);
  // A touch that began on the bar and ends beyond its end seeks to the end, no further.
  p.seekTo(p.seekBar()->width() * 3);
  // Three bar widths would work out at 36000 ms, so the result has to be held to the sound's
  // length of 12000 ms.
  EXPECT_NEAR(p.audioPosition(), 12000, 1);
  p.seekTo(-50);
  EXPECT_NEAR(p.audioPosition(), 0, 1);
}

TEST(AudioPlayer, TouchingTheBarWhileStoppedChangesNothing) {
  PlayerWorld w;
  auto& p = w.player();
  w.tapOn(p.seekBar(), 0.7);
  EXPECT_EQ(p.state(), "isStopped");
  EXPECT_EQ(p.audioPosition(), 0);
  // The ignored touch must not even create a channel.
  EXPECT_EQ(p.channel(), nullptr);
}

TEST(AudioPlayer, TheEndOfTheSoundStopsWithTheHandleAtTheStartAndTheNextPlayStartsAtZero) {
  PlayerWorld w(2000);
  auto& p = w.player();
  w.play();
  // Runs 600 ms past the end of the 2000 ms tone, so the stop comes from the sound finishing and
  // not from a button.
  w.app.advance(2600);
  EXPECT_EQ(p.state(), "isStopped");
  EXPECT_EQ(p.seekHandle()->x(), 0);
  EXPECT_EQ(w.looks(), "0+1-1-");
  // A sound that ends by itself leaves the position near its end, although the handle is back at
  // the start. stopAudio differs: it sets the position to 0. The next play must therefore not
  // resume from this leftover value.
  EXPECT_GT(p.audioPosition(), 1900);
  w.play();
  EXPECT_NEAR(p.channel()->position(), 0, 20);
  w.app.advance(500);
  EXPECT_NEAR(p.audioPosition(), 500, 40);
}

TEST(AudioPlayer, StopBeforeAnythingPlayedAndStopWhilePlaying) {
  PlayerWorld w;
  auto& p = w.player();
  // No channel exists yet, so stopping has to cope without one.
  p.stopAudio();
  EXPECT_EQ(p.state(), "isStopped");
  EXPECT_EQ(p.audioPosition(), 0);
  EXPECT_EQ(p.seekHandle()->x(), 0);
  w.play();
  w.app.advance(3000);
  w.stop();
  EXPECT_EQ(p.state(), "isStopped");
  EXPECT_EQ(p.audioPosition(), 0);
  EXPECT_EQ(p.seekHandle()->x(), 0);
  EXPECT_EQ(w.looks(), "0+1-1-");
  EXPECT_FALSE(p.channel()->isPlaying());
}

TEST(AudioPlayer, StartingThePageSoundSilencesOtherSoundsAndResetsListeningExercises) {
  PlayerWorld w;
  auto listening = w.shell.addExercise("Karaoke");
  listening->listening = true;
  auto other = w.shell.addExercise("Match");
  auto feedback = makeTone(3000)->play();
  // Confirms the other sound is running first; otherwise finding it silent after play would prove
  // nothing.
  ASSERT_TRUE(feedback->isPlaying());
  w.play();
  EXPECT_FALSE(feedback->isPlaying());
  // The listening flag selects who is reset. The Match exercise leaves it unset and receives no
  // call.
  EXPECT_EQ(listening->calls, std::vector<std::string>{"resetAudioButtons"});
  EXPECT_TRUE(other->calls.empty());
  EXPECT_TRUE(w.player().channel()->isPlaying());
  // Without a page the reset is skipped and the sound still plays.
  w.shell.page = false;
  // Stopping first is needed because the play button refuses touches while the sound plays.
  w.player().stopAudio();
  w.play();
  EXPECT_EQ(w.player().state(), "isPlaying");
}

TEST(AudioPlayer, DisableButtonsStopsAndEnableButtonsOffersPlayOnly) {
  PlayerWorld w;
  auto& p = w.player();
  w.play();
  w.app.advance(1000);
  p.disableButtons();
  EXPECT_TRUE(p.deactivatedBtns());
  EXPECT_EQ(p.state(), "isStopped");
  EXPECT_FALSE(p.channel()->isPlaying());
  // This differs from the stopped look "0+1-1-": play is on frame 1 too and refuses touches.
  EXPECT_EQ(w.looks(), "1-1-1-");
  EXPECT_FALSE(p.seekBar()->useHandCursor());
  p.enableButtons();
  EXPECT_FALSE(p.deactivatedBtns());
  // Enabling does not resume the playback that was cut off; it returns to the stopped look.
  EXPECT_EQ(w.looks(), "0+1-1-");
  EXPECT_TRUE(p.seekBar()->useHandCursor());
}

TEST(AudioPlayer, TapescriptOpensAndClosesItsPicture) {
  PlayerWorld w;
  auto& p = w.player();
  EXPECT_FALSE(p.tapescriptButton()->touchable());
  // The world enabled the tone without a picture, so this second call is what supplies one, 160
  // wide and 90 high.
  p.enableAudio(w.tone, engine::Texture::fromColor(160, 90, 0xFFFFFFCC));
  ASSERT_TRUE(p.tapescriptImage());
  EXPECT_FALSE(p.tapescriptImage()->visible());
  EXPECT_EQ(p.tapescriptImage()->x() + 160, p.seekBar()->width());
  // The picture's lower edge ends 10 points above the top of the seek bar, and its right edge
  // lines up with the bar's.
  EXPECT_EQ(p.tapescriptImage()->y() + 90, p.seekBar()->y() - 10);
  w.tapOn(p.tapescriptButton());
  EXPECT_TRUE(p.tapescriptImage()->visible());
  EXPECT_EQ(p.tapescriptButton()->currentFrame(), 2);
  // Switching the buttons off closes the picture; switching them on offers it again.
  p.disableButtons();
  EXPECT_FALSE(p.tapescriptImage()->visible());
  p.enableButtons();
  // The button's frames tell three cases apart: 1 with no picture, 0 with a closed one and 2 with
  // an open one.
  EXPECT_EQ(p.tapescriptButton()->currentFrame(), 0);
  w.tapOn(p.tapescriptButton());
  EXPECT_TRUE(p.tapescriptImage()->visible());
  w.tapOn(p.tapescriptButton());
  EXPECT_FALSE(p.tapescriptImage()->visible());
  // A new page without one leaves the button inactive and drops the old picture.
  p.enableAudio(w.tone);
  EXPECT_FALSE(p.tapescriptImage());
  EXPECT_FALSE(p.tapescriptButton()->touchable());
}

TEST(AudioPlayer, DisableAudioHidesAndLeavesTheStateAsItWas) {
  PlayerWorld w;
  auto& p = w.player();
  w.play();
  w.app.advance(300);
  p.disableAudio();
  EXPECT_FALSE(p.visible());
  // Hiding the player is not stopping it: the sound goes on unseen, whereas disableButtons ends
  // it.
  EXPECT_EQ(p.state(), "isPlaying");
  EXPECT_TRUE(p.channel()->isPlaying());
}

TEST(AudioPlayer, TraceableWritesThePositionEveryFrame) {
  PlayerWorld w;
  auto& p = w.player();
  p.setTraceable(true);
  w.play();
  // Cleared after the tap, so only lines written during the measured frames are counted.
  w.app.traces().clear();
  w.app.advance(100, 20);
  // 100 ms in steps of 20 ms makes 5 frames, with one line for each.
  EXPECT_EQ(w.app.traces().count("audioPlayer, position = "), 5u);
}

}  // namespace
