// The balloon: a press glides its balloon for a second and then plays its lines, each
// text shown as its sound starts; the same press again starts over; a press during an
// earlier glide wins; the reset ends a line but not a glide; bad turns and movements
// are skipped; unload during a glide starts nothing later.
#include <gtest/gtest.h>

#include "ListeningHelpers.hpp"
#include "PresentationFixture.hpp"
#include "declarations/PresentationExerciseAssets.hpp"
#include "exercises/AudioTextBalloonExercise.hpp"

using namespace ebook;
using namespace presentation_testing;

namespace {

// Three lines of 600, 800 and 1000 ms (the fourth text has no sound) and two balloons.
void declareFolder(Scene& s) {
  auto& d = s.fixture.declarations;
  const std::string folder = s.fixture.objectFolder();
  files::declareBalloonAtlas(d, folder, {files::BalloonArt{}, files::BalloonArt{}});
  const double lengths[] = {600, 800, 1000};
  for (int i = 0; i < 3; ++i)
    d.sound({.folder = folder, .name = AudioTextBalloonExercise::SOUND_PREFIX + std::to_string(i), .minMs = lengths[i]});
}

// Button 1 moves balloon 1 to (400.7, 100.2) and plays texts 1, 2 and 3; button 2
// moves balloon 2 onto its own place and plays text 4 (no sound), then text 3; button 3
// names a balloon that does not exist and a text beyond the last.
std::shared_ptr<AudioTextBalloonExercise> dialogue() {
  auto ex = AudioTextBalloonExercise::create("KG Fall For You");
  ex->setAudioButtonsXY({{100, 450}, {250, 450}, {400, 450}});
  ex->setAudioButtonsPercent({1, 1, 1});
  ex->setBalloonsXY({{100, 300}, {600, 100}});
  ex->setBalloonsPercent({1, 1});
  ex->setTextsFormat("KG Fall For You", 27, 0, false, "center");
  ex->setTexts({"Hello!", "What is your name?", "My name is Tom.", "Goodbye!"});
  ex->setTextsXY({{420, 110}, {420, 150}, {420, 190}, {620, 110}});
  ex->setTextsDimensions({{220, 36}, {220, 36}, {220, 36}, {220, 36}});
  ex->setTextsTurn({{1, 2, 3}, {4, 3}, {7, 1}});
  ex->setBalloonsMovement({{1, {400.7, 100.2}}, {2, {600, 100}}, {5, {0, 0}}});
  return ex;
}

std::vector<bool> shownTexts(const AudioTextBalloonExercise& ex) {
  std::vector<bool> out;
  for (std::size_t i = 0; i < ex.textCount(); ++i) out.push_back(ex.text(i)->visible());
  return out;
}
using V = std::vector<bool>;

}  // namespace

TEST(AudioTextBalloonExerciseScene, APressGlidesThenPlaysItsLinesInTurn) {
  Scene s;
  declareFolder(s);
  s.generate();
  auto ex = dialogue();
  s.open({ex});
  ASSERT_EQ(ex->buttonCount(), 3u);
  ASSERT_EQ(ex->balloonCount(), 2u);
  EXPECT_EQ(shownTexts(*ex), (V{false, false, false, false}));
  EXPECT_EQ(ex->button(0)->currentFrame(), 0);
  EXPECT_EQ(ex->button(0)->name(), "atb_button_0");
  EXPECT_GT(ex->getChildIndex(ex->button(0).get()), ex->getChildIndex(ex->balloon(1).get()));
  EXPECT_GT(ex->getChildIndex(ex->text(0).get()), ex->getChildIndex(ex->button(2).get()));
  auto balloon = ex->balloon(0);

  s.services.audio.play(100);  // the page audio is left alone by a press
  s.tapOn(*ex->button(0));
  EXPECT_EQ(s.services.audio.stops, 0);
  EXPECT_EQ(ex->button(0)->currentFrame(), 1);
  EXPECT_TRUE(ex->gliding());
  EXPECT_EQ(playingSound(*ex), "");
  s.app.advance(500);
  EXPECT_GT(balloon->x(), 100);
  EXPECT_LT(balloon->x(), 400);
  EXPECT_EQ(shownTexts(*ex), (V{false, false, false, false})) << "nothing before the balloon arrives";
  s.app.advance(520);
  EXPECT_DOUBLE_EQ(balloon->x(), 400) << "cut to whole points";
  EXPECT_DOUBLE_EQ(balloon->y(), 100);
  EXPECT_EQ(playingSound(*ex), "atb_sound_0");
  EXPECT_EQ(shownTexts(*ex), (V{true, false, false, false}));
  auto length = [&](int i) { return ex->assets->getSound("atb_sound_" + std::to_string(i))->length(); };
  s.app.advance(length(0) + 50);
  EXPECT_EQ(playingSound(*ex), "atb_sound_1");
  EXPECT_EQ(shownTexts(*ex), (V{true, true, false, false}));
  s.shot("balloon-second-line.png");
  s.app.advance(length(1) + 50);
  EXPECT_EQ(playingSound(*ex), "atb_sound_2");
  s.app.advance(length(2) + 50);
  EXPECT_EQ(playingSound(*ex), "");
  EXPECT_EQ(shownTexts(*ex), (V{true, true, true, false})) << "played texts stay";
  EXPECT_EQ(ex->button(0)->currentFrame(), 0);
  EXPECT_TRUE(s.app.traces().contains("Audio Text Balloon Exercise, playing sound 2."));
  EXPECT_TRUE(s.app.traces().contains("Audio Text Balloon Exercise, sound 2 played."));
  EXPECT_TRUE(s.app.traces().contains("All sounds played"));

  // Button 2: its balloon's target is its own place, so the first line waits a second
  // without any movement; that line has no sound, so the sequence ends there.
  s.tapOn(*ex->button(1));
  EXPECT_EQ(shownTexts(*ex), (V{false, false, false, false})) << "a press hides the shown texts";
  s.app.advance(500);
  EXPECT_DOUBLE_EQ(ex->balloon(1)->x(), 600);
  EXPECT_EQ(shownTexts(*ex), (V{false, false, false, false}));
  s.app.advance(550);
  EXPECT_EQ(shownTexts(*ex), (V{false, false, false, true}));
  s.app.advance(2000);
  EXPECT_EQ(shownTexts(*ex), (V{false, false, false, true})) << "the missing line ends the sequence";
  EXPECT_EQ(ex->button(1)->currentFrame(), 1) << "and the button stays on its playing frame";

  // Button 3: the balloon it names does not exist and its first text neither: both
  // are skipped, text 1 plays at once.
  s.tapOn(*ex->button(2));
  EXPECT_TRUE(s.app.traces().contains("button 3 moves balloon 5 of 2: skipped"));
  EXPECT_TRUE(s.app.traces().contains("button 3 names text 7 of 4: skipped."));
  EXPECT_EQ(playingSound(*ex), "atb_sound_0");
  EXPECT_EQ(ex->button(1)->currentFrame(), 0);
  s.page->unload();
}

// The same press again starts over, glide included; a press during a glide wins; the
// reset ends the running line and leaves the texts, and a glide runs on through it.
TEST(AudioTextBalloonExerciseScene, PressesResetsAndGlides) {
  Scene s;
  declareFolder(s);
  s.generate();
  auto ex = dialogue();
  s.open({ex});
  s.tapOn(*ex->button(0));
  s.app.advance(1100);
  ASSERT_EQ(playingSound(*ex), "atb_sound_0");
  auto line = ex->soundChannel;
  ex->resetAudioButtons();
  EXPECT_FALSE(line->isPlaying());
  EXPECT_EQ(ex->button(0)->currentFrame(), 0);
  EXPECT_EQ(shownTexts(*ex), (V{true, false, false, false})) << "shown texts stay";
  s.app.advance(3000);
  EXPECT_EQ(playingSound(*ex), "") << "the stopped line never completes: the sequence is over";

  // Again: the balloon already stands at its target; the lines start a second later.
  s.tapOn(*ex->button(0));
  EXPECT_EQ(shownTexts(*ex), (V{false, false, false, false}));
  s.app.advance(300);
  ex->resetAudioButtons();  // the reset does not stop the glide
  s.app.advance(750);
  EXPECT_EQ(playingSound(*ex), "atb_sound_0");

  // A press while button 2's glide runs: button 1's glide takes over, button 2's
  // lines never start.
  s.tapOn(*ex->button(1));
  s.app.advance(300);
  s.tapOn(*ex->button(0));
  s.app.advance(1100);
  EXPECT_EQ(shownTexts(*ex), (V{true, false, false, false}));
  EXPECT_EQ(playingSound(*ex), "atb_sound_0");
  EXPECT_EQ(ex->button(1)->currentFrame(), 0);

  // uniqueBalloon: no glide, the first line at once.
  ex->uniqueBalloon = true;
  double before = ex->balloon(0)->x();
  s.tapOn(*ex->button(1));
  EXPECT_EQ(shownTexts(*ex), (V{false, false, false, true}));
  EXPECT_DOUBLE_EQ(ex->balloon(0)->x(), before);
  s.page->unload();
}

TEST(AudioTextBalloonExerciseScene, UnloadDuringAGlide) {
  Scene s;
  declareFolder(s);
  s.generate();
  auto ex = dialogue();
  ex->helpOn = {true, {2, 9}};
  s.open({ex});
  EXPECT_EQ(ex->getChildIndex(ex->text(1).get()), ex->numChildren() - 1) << "the help's text is raised";
  EXPECT_TRUE(s.app.traces().contains("help names text 9 of 4: skipped."));
  s.tapOn(*ex->button(0));
  s.app.advance(400);
  auto balloon = ex->balloon(0);
  double x = balloon->x();
  s.page->unload();
  s.app.advance(2000);
  EXPECT_DOUBLE_EQ(balloon->x(), x) << "the glide went with the exercise";
  EXPECT_FALSE(s.app.traces().contains("playing sound"));
  EXPECT_FALSE(s.app.traces().contains("unload error"));
  ex->unload();
}
