// Audio buttons: one sound at a time, the playing frame until the sound ends, the page
// audio stopped by a press, the reset, a button without a sound.
#include <gtest/gtest.h>

#include "ListeningHelpers.hpp"
#include "PresentationFixture.hpp"
#include "declarations/ExerciseAssets.hpp"
#include "exercises/AudioButtonExercise.hpp"
#include "exercises/capabilities/ExerciseCapabilities.hpp"

using namespace ebook;
using namespace presentation_testing;

namespace {

void declareFolder(Scene& s) {
  const std::string folder = s.fixture.objectFolder();
  // Button 4 has no sound.
  for (int i = 0; i < 3; ++i)
    s.fixture.declarations.sound({.folder = folder, .name = "ab_sound_" + std::to_string(i), .minMs = 700.0 + 200 * i});
  files::declareBackground(s.fixture.declarations, folder, AudioButtonExercise::FILES_PREFIX);
}

std::vector<int> frames(const AudioButtonExercise& ex) {
  std::vector<int> out;
  for (std::size_t i = 0; i < ex.buttonCount(); ++i) out.push_back(ex.button(i)->currentFrame());
  return out;
}
using F = std::vector<int>;

}  // namespace

TEST(AudioButtonExerciseScene, OneSoundAtATime) {
  Scene s;
  declareFolder(s);
  s.generate();
  auto ex = AudioButtonExercise::create();
  ex->setAudioButtonsXY({{200, 150}, {200, 250}, {200, 350}, {200, 450}});
  ex->setAudioButtonsPercent({1, 1, 1.5, 1});
  ex->setBackgroundExists(true);
  ex->setBackgroundX(112);
  ex->setBackgroundY(100);
  ex->setBackgroundPercent(1);
  s.open({ex});
  ASSERT_EQ(ex->buttonCount(), 4u);
  EXPECT_EQ(ex->getChildAt(0)->name(), "ab_BG");
  EXPECT_EQ(ex->button(2)->name(), "ab_button_2");
  EXPECT_DOUBLE_EQ(ex->button(2)->width(), ex->button(0)->width() * 1.5);
  EXPECT_EQ(frames(*ex), (F{0, 0, 0, 0}));
  EXPECT_FALSE(ex->isCheckable());

  // A press while the page audio plays stops the page audio.
  s.services.audio.play(1000);
  s.tapOn(*ex->button(0));
  EXPECT_EQ(s.services.audio.playerState, "isStopped");
  EXPECT_EQ(playingSound(*ex), "ab_sound_0");
  EXPECT_EQ(frames(*ex), (F{1, 0, 0, 0}));
  EXPECT_TRUE(s.app.traces().contains("Audio Button Exercise, Button 1 pressed"));
  auto first = ex->soundChannel;

  // A second button takes over; the same one again starts over.
  s.tapOn(*ex->button(1));
  EXPECT_FALSE(first->isPlaying());
  EXPECT_EQ(frames(*ex), (F{0, 1, 0, 0}));
  s.app.advance(300);
  auto second = ex->soundChannel;
  s.tapOn(*ex->button(1));
  EXPECT_NE(ex->soundChannel, second);
  EXPECT_LT(ex->soundChannel->position(), 50) << "from the beginning";
  s.shot("audio-buttons-playing.png");
  s.app.advance(ex->assets->getSound("ab_sound_1")->length() + 50);
  EXPECT_EQ(frames(*ex), (F{0, 0, 0, 0}));
  EXPECT_TRUE(s.app.traces().contains("Audio Button Exercise, sound 2 played."));

  // Without a sound: the earlier one stops, every button idle, nothing plays.
  s.tapOn(*ex->button(2));
  s.tapOn(*ex->button(3));
  EXPECT_EQ(playingSound(*ex), "");
  EXPECT_EQ(frames(*ex), (F{0, 0, 0, 0}));

  // The reset silences a playing button.
  s.tapOn(*ex->button(2));
  ASSERT_EQ(frames(*ex), (F{0, 0, 1, 0}));
  EXPECT_TRUE(ExerciseCapabilities::resetAudioButtons(ex.get()));
  EXPECT_EQ(playingSound(*ex), "");
  EXPECT_EQ(frames(*ex), (F{0, 0, 0, 0}));
  s.page->unload();
  EXPECT_FALSE(s.app.traces().contains("unload error"));
}
