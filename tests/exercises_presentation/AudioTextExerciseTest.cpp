// The audio text: click areas over printed words, invisible unless help is on; a tap at
// rest plays the area's sound and lights its linked texts; the page audio lights the
// texts by their windows and takes the areas' taps away.
#include <gtest/gtest.h>

#include "ListeningHelpers.hpp"
#include "PresentationFixture.hpp"
#include "exercises/AudioTextExercise.hpp"
#include "exercises/capabilities/ExerciseCapabilities.hpp"

using namespace ebook;
using namespace presentation_testing;

namespace {

constexpr std::uint32_t kGrey = 0x969696;

void declareFolder(Scene& s) {
  auto& d = s.fixture.declarations;
  const std::string folder = s.fixture.objectFolder();
  // Area 2 ("cats") has no sound.
  d.sound({.folder = folder, .name = "at_sound_0", .minMs = 700});
  d.sound({.folder = folder, .name = "at_sound_1", .minMs = 900});
  d.sound({.folder = folder, .name = "obj1", .minMs = 5000});
}

// "a" "cat", "dog" and "cat" "s": three areas, the first over an article and its word.
std::shared_ptr<AudioTextExercise> words(bool help) {
  auto ex = AudioTextExercise::create(nlohmann::json::array({nlohmann::json::array({"audioPlayer"})}), "");
  ex->setKaraokeTexts("a", 300, 200, 40, 40, "VAG Rounded Std Light", 28, kGrey);
  ex->setKaraokeTexts("cat", 340, 200, 80, 40, "VAG Rounded Std Light", 28);
  ex->setKaraokeTexts("dog", 500, 200, 80, 40, "VAG Rounded Std Light", 28);
  ex->setKaraokeTexts("cat", 300, 300, 60, 40, "VAG Rounded Std Light", 28);
  ex->setKaraokeTexts("s", 360, 300, 30, 40, "VAG Rounded Std Bold", 28, kGrey);
  ex->setKaraokeTimes({{{500, 1500}}, {{500, 1500}}, {{1600, 2500}}, {{2600, 3500}}, {{2600, 3500}}});
  ex->setClickAreasXY({{300, 200}, {500, 200}, {300, 300}});
  ex->setClickAreasDimensions({{120, 40}, {80, 40}, {90, 40}});
  ex->connectClickAreasWithTexts({{1, 2}, {3, 9}, {4, 5}});
  ex->helpOn = help;
  return ex;
}

}  // namespace

TEST(AudioTextExerciseScene, AreasPlayTheirSoundsAndLightTheirTexts) {
  Scene s;
  declareFolder(s);
  s.generate();
  auto ex = words(false);
  s.open({ex});
  const auto& texts = ex->txtKaraokeArray();
  ASSERT_EQ(ex->areaCount(), 3u);
  EXPECT_EQ(ex->area(0)->alpha(), 0) << "invisible without help, still tappable";
  EXPECT_EQ(ex->area(0)->name(), "at_click_0");
  EXPECT_DOUBLE_EQ(ex->area(0)->width(), 120);
  EXPECT_TRUE(ex->area(0)->useHandCursor());
  EXPECT_FALSE(texts.field(0)->touchable()) << "the texts themselves are never tapped";
  EXPECT_TRUE(s.app.traces().contains("click area 2 names text 9 of 5: skipped."));
  EXPECT_EQ(ex->getChildIndex(ex->area(0).get()), ex->numChildren() - 3) << "the areas lie above the texts";

  // An area of an article and its word lights both, until its sound ends.
  s.tapOn(*ex->area(0));
  EXPECT_EQ(playingSound(*ex), "at_sound_0");
  EXPECT_EQ(litLines(texts), (std::set<int>{0, 1}));
  EXPECT_TRUE(s.app.traces().contains("Audio Text Exercise, Button 1 pressed"));
  auto first = ex->soundChannel;
  // Another area stops the first sound and lights its own text; its bad link is skipped.
  s.tapOn(*ex->area(1));
  EXPECT_FALSE(first->isPlaying());
  EXPECT_EQ(litLines(texts), std::set<int>{2});
  s.app.advance(1000);
  EXPECT_TRUE(litLines(texts).empty());
  EXPECT_TRUE(s.app.traces().contains("Audio Text Exercise, sound 2 played."));
  EXPECT_TRUE(coloursAgree(texts));
  EXPECT_EQ(texts.field(0)->format().color, kGrey);

  // A missing sound: nothing plays and nothing lights.
  s.tapOn(*ex->area(0));
  s.tapOn(*ex->area(2));
  EXPECT_EQ(playingSound(*ex), "");
  EXPECT_TRUE(litLines(texts).empty());

  // The reset stops the sound and restores the colours; the areas keep their taps.
  s.tapOn(*ex->area(1));
  ASSERT_EQ(playingSound(*ex), "at_sound_1");
  ExerciseCapabilities::resetAudioButtons(ex.get());
  EXPECT_EQ(playingSound(*ex), "");
  EXPECT_TRUE(litLines(texts).empty());
  EXPECT_TRUE(ex->areasTappable());
  s.page->unload();
}

TEST(AudioTextExerciseScene, ThePageAudioLightsTheTextsAndStopsTheTaps) {
  Scene s;
  declareFolder(s);
  s.generate();
  auto ex = words(true);
  s.open({ex});
  const auto& texts = ex->txtKaraokeArray();
  EXPECT_EQ(ex->area(1)->alpha(), 1) << "help draws the areas";
  auto& audio = s.services.audio;
  struct Step {
    const char* state;
    double position;
    std::set<int> lit;
  };
  const Step steps[] = {{"isPlaying", 500, {}},      {"isPlaying", 501, {0, 1}}, {"isPlaying", 1550, {}},
                        {"isPlaying", 2000, {2}},   {"isPaused", 3000, {3, 4}}, {"isPaused", 3500, {}}};
  for (const auto& step : steps) {
    audio.playerState = step.state;
    audio.position = step.position;
    s.app.frame();
    EXPECT_EQ(litLines(texts), step.lit) << step.state << " at " << step.position;
    EXPECT_FALSE(ex->areasTappable());
    EXPECT_FALSE(ex->area(0)->useHandCursor());
  }
  audio.position = 3000;
  s.app.frame();
  s.shot("audio-text-help.png");
  s.tapOn(*ex->area(0));
  EXPECT_EQ(playingSound(*ex), "") << "no taps while the audio is active";
  audio.playerState = "isStopped";
  s.app.frame();
  EXPECT_TRUE(ex->areasTappable());
  EXPECT_TRUE(litLines(texts).empty());
  int stops = audio.stops;
  s.page->unload();
  EXPECT_GT(audio.stops, stops);
  EXPECT_FALSE(s.app.traces().contains("unload error"));
}
