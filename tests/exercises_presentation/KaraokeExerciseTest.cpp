// The karaoke text: lines lit by the page audio's windows (strict bounds, overlaps,
// several windows, pause), taps at rest with the global stop, the sound reset, and
// unload in the middle of a tap sound.
#include <gtest/gtest.h>

#include "ListeningHelpers.hpp"
#include "PresentationFixture.hpp"
#include "declarations/ExerciseAssets.hpp"
#include "engine/audio/Sound.hpp"
#include "exercises/KaraokeExercise.hpp"
#include "exercises/capabilities/ExerciseCapabilities.hpp"

using namespace ebook;
using namespace presentation_testing;

namespace {

constexpr std::uint32_t kRed = 0xDB0600;

// Four lines of a greeting chant; the last has no sound in the folder.
void declareFolder(Scene& s) {
  auto& d = s.fixture.declarations;
  const std::string folder = s.fixture.objectFolder();
  files::declareBackground(d, folder, KaraokeExercise::FILES_PREFIX);
  files::declareRubrik(d, folder, KaraokeExercise::FILES_PREFIX);
  const double lengths[] = {600, 900, 1200};
  for (int i = 0; i < 3; ++i)
    d.sound({.folder = folder, .name = KaraokeExercise::SOUND_PREFIX + std::to_string(i), .minMs = lengths[i]});
  d.sound({.folder = folder, .name = "obj1", .minMs = 6000});
  d.sound({.folder = folder, .name = "ding", .minMs = 3000});
}

std::shared_ptr<KaraokeExercise> chant() {
  auto ex = KaraokeExercise::create("CCW Precursive 4", nlohmann::json::array({nlohmann::json::array({"audioPlayer"})}), "");
  ex->setBackgroundExists(true);
  ex->setBackgroundX(112);
  ex->setBackgroundY(100);
  ex->setBackgroundPercent(1);
  ex->setRubrikExists(true);
  ex->setRubrikX(62);
  ex->setRubrikY(10);
  ex->setRubrikPercent(1);
  ex->setKaraokeTexts("Hello, hello!", 312, 150, 400, 50, "CCW Precursive 4", 23);
  ex->setKaraokeTexts("How are you?", 312, 220, 400, 50, "CCW Precursive 4", 23);
  ex->setKaraokeTexts("I am fine.", 312, 290, 400, 50, "CCW Precursive 4", 23, kRed);
  ex->setKaraokeTexts("Thank you.", 312, 360, 400, 50, "CCW Precursive 4", 23, 0, true, "left");
  // Line 1 follows line 0 back to back; line 2 overlaps line 1; line 3 has no window;
  // a fifth list has no line.
  ex->setKaraokeTimes({{{100, 1000}, {3000, 3500}}, {{1000, 2000}}, {{1500, 2500}}, {}, {{0, 9999}}});
  ex->setAfterFormat("CCW Precursive 4", 23, 0x0000FF);
  return ex;
}

}  // namespace

TEST(KaraokeExerciseScene, BuildsItsLinesOverTheBackground) {
  Scene s;
  declareFolder(s);
  s.generate();
  auto ex = chant();
  ex->showTextFieldBorder = true;
  s.open({ex});
  const auto& texts = ex->txtKaraokeArray();
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(ex->getChildAt(0)->name(), "karaoke_BG") << "the background lies under everything";
  EXPECT_EQ(ex->getChildAt(1)->name(), "karaoke_rubrik");
  EXPECT_EQ(texts.field(0)->parent(), ex.get());
  EXPECT_TRUE(texts.field(0)->autoScale());
  EXPECT_FALSE(texts.field(0)->isHtml());
  EXPECT_DOUBLE_EQ(texts.field(2)->x(), 312);
  EXPECT_DOUBLE_EQ(texts.field(2)->boxWidth(), 400);
  EXPECT_EQ(texts.field(2)->format().color, kRed);
  EXPECT_TRUE(texts.field(3)->format().bold);
  EXPECT_EQ(texts.field(3)->format().hAlign, engine::HAlign::Left);
  EXPECT_EQ(ex->numChildren(), 2 + 4 * 5) << "each line with its four border lines";
  EXPECT_TRUE(s.app.traces().contains("5 window lists for 4 texts"));
  EXPECT_FALSE(ex->isCheckable());
  EXPECT_FALSE(ex->hasShowAll());
  EXPECT_TRUE(ex->textsTappable());
  EXPECT_TRUE(texts.field(0)->useHandCursor());
  EXPECT_EQ(s.services.audio.enables, 1) << "the page sound went to the player";
  for (auto* op : {&ExerciseCapabilities::showAll, &ExerciseCapabilities::hideAll, &ExerciseCapabilities::checkAll,
                   &ExerciseCapabilities::uncheckAll, &ExerciseCapabilities::resetAudioButtons})
    EXPECT_TRUE(op(ex.get()));
  s.page->unload();
}

// The per-frame rule, frame by frame: window bounds are strict, back-to-back windows
// leave their shared millisecond dark, overlapping lines light together, a line lights
// in each of its windows, pause keeps the lit lines and the taps stay off.
TEST(KaraokeExerciseScene, LinesFollowThePageAudio) {
  Scene s;
  declareFolder(s);
  s.generate();
  auto ex = chant();
  s.open({ex});
  const auto& texts = ex->txtKaraokeArray();
  auto& audio = s.services.audio;
  struct Step {
    const char* state;
    double position;
    std::set<int> lit;
  };
  const Step steps[] = {
      {"isPlaying", 100, {}},   {"isPlaying", 101, {0}},    {"isPlaying", 999, {0}},
      {"isPlaying", 1000, {}},  {"isPlaying", 1001, {1}},   {"isPlaying", 1600, {1, 2}},
      {"isPaused", 1600, {1, 2}}, {"isPlaying", 2200, {2}}, {"isPlaying", 3200, {0}},
      {"isPaused", 3200, {0}},  {"isPlaying", 8000, {}},
  };
  for (const auto& step : steps) {
    audio.playerState = step.state;
    audio.position = step.position;
    s.app.frame();
    EXPECT_EQ(litLines(texts), step.lit) << step.state << " at " << step.position;
    EXPECT_TRUE(coloursAgree(texts)) << step.position;
    EXPECT_FALSE(ex->textsTappable());
    EXPECT_FALSE(texts.field(0)->useHandCursor());
  }
  audio.play(1600);
  s.app.frame();
  s.shot("karaoke-text-lit.png");

  // No tap while the audio is active.
  s.tapOn(*texts.field(3));
  EXPECT_EQ(playingSound(*ex), "");
  EXPECT_FALSE(s.app.traces().contains("Karaoke Exercise, text"));

  // Stopped: own colours, taps back, at the next frame.
  audio.playerState = "isStopped";
  audio.position = 0;
  s.app.frame();
  EXPECT_TRUE(litLines(texts).empty());
  EXPECT_EQ(texts.field(2)->format().color, kRed);
  EXPECT_TRUE(ex->textsTappable());
  EXPECT_TRUE(texts.field(1)->useHandCursor());
  s.page->unload();
}

// Taps at rest: every sound stops (a feedback sound too), the tapped line lights while
// its sound plays, a second tap takes over, a line without a sound stays lit until the
// next tap or reset.
TEST(KaraokeExerciseScene, TapsPlayTheLinesOwnSounds) {
  Scene s;
  declareFolder(s);
  s.generate();
  auto ex = chant();
  s.open({ex});
  const auto& texts = ex->txtKaraokeArray();
  auto other = ex->assets->getSound("ding")->play();
  ASSERT_TRUE(other->isPlaying());

  s.tapOn(*texts.field(1));
  EXPECT_FALSE(other->isPlaying()) << "the global stop";
  EXPECT_EQ(playingSound(*ex), "karaoke_sound_1");
  EXPECT_EQ(litLines(texts), std::set<int>{1});
  EXPECT_TRUE(s.app.traces().contains("Karaoke Exercise, text 2 pressed"));
  auto first = ex->soundChannel;

  s.tapOn(*texts.field(2));
  EXPECT_FALSE(first->isPlaying());
  EXPECT_EQ(playingSound(*ex), "karaoke_sound_2");
  EXPECT_EQ(litLines(texts), std::set<int>{2});
  s.app.advance(1300);
  EXPECT_TRUE(litLines(texts).empty()) << "the sound's end restores the line";
  EXPECT_TRUE(s.app.traces().contains("Karaoke Exercise, sound 3 played."));
  EXPECT_FALSE(s.app.traces().contains("Karaoke Exercise, sound 2 played.")) << "a stopped sound never completes";

  // The fourth line has no sound: it lights and stays lit.
  s.tapOn(*texts.field(3));
  EXPECT_EQ(playingSound(*ex), "");
  s.app.advance(500);
  EXPECT_EQ(litLines(texts), std::set<int>{3});

  // The bar's reset: own colours, the line's sound stopped, taps on.
  s.tapOn(*texts.field(0));
  auto tap = ex->soundChannel;
  ASSERT_TRUE(tap->isPlaying());
  ex->resetAudioButtons();
  EXPECT_FALSE(tap->isPlaying());
  EXPECT_TRUE(litLines(texts).empty());
  EXPECT_TRUE(ex->textsTappable());
  // While the audio is active the next frame takes the taps back.
  s.services.audio.play(150);
  ex->resetAudioButtons();
  EXPECT_TRUE(ex->textsTappable());
  s.app.frame();
  EXPECT_FALSE(ex->textsTappable());
  EXPECT_EQ(litLines(texts), std::set<int>{0});
  s.page->unload();
}

// Leaving the page during a tap sound: the sound stops and its end never comes, the
// page audio the exercise followed is stopped, a second unload changes nothing.
TEST(KaraokeExerciseScene, UnloadDuringATapSound) {
  Scene s;
  declareFolder(s);
  s.generate();
  auto ex = chant();
  s.open({ex});
  auto field = ex->txtKaraokeArray().field(2);
  s.tapOn(*field);
  auto channel = ex->soundChannel;
  ASSERT_TRUE(channel->isPlaying());
  int stops = s.services.audio.stops;
  s.page->unload();
  EXPECT_GT(s.services.audio.stops, stops);
  EXPECT_FALSE(channel->isPlaying());
  EXPECT_EQ(field->parent(), nullptr);
  EXPECT_EQ(ex->numChildren(), 0);
  ex->unload();
  s.services.audio.play(1600);
  s.app.advance(1500);
  EXPECT_FALSE(s.app.traces().contains("sound 3 played."));
  EXPECT_FALSE(s.app.traces().contains("unload error"));
}
