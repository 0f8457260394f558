// The comic strip (no page of the book builds it): the progress loader, pages with
// their backgrounds, texts and custom texts, the internal previous and next buttons,
// page turning and lighting by the page audio, taps, hidden texts, help, and an unload
// that releases its own objects and then the base's.
#include <gtest/gtest.h>

#include "ListeningHelpers.hpp"
#include "PresentationFixture.hpp"
#include "declarations/PresentationExerciseAssets.hpp"
#include "exercises/ComicStripExercise.hpp"
#include "exercises/capabilities/ExerciseCapabilities.hpp"
#include "utilities/Tools.hpp"

using namespace ebook;
using namespace presentation_testing;
using Button = ExerciseNaviBar::Button;

namespace {

void declareFolder(Scene& s, int pages) {
  auto& d = s.fixture.declarations;
  const std::string folder = s.fixture.objectFolder();
  for (int p = 0; p < pages; ++p)
    files::declareComicPage(d, folder, ComicStripExercise::BACKGROUND_PREFIX + std::to_string(p), p + 1, 1);
  // Text 4 has no sound.
  for (int t = 0; t < 3; ++t)
    d.sound({.folder = folder, .name = ComicStripExercise::SOUND_PREFIX + std::to_string(t), .minMs = 800});
  d.sound({.folder = folder, .name = "obj1", .minMs = 9000});
}

// Two backgrounds (two pages; the tests that want three add a third): page 1 shows
// background 1 and texts 1 and 2, page 2 keeps it (0) and shows text 3 and custom
// text 1, page 3 shows background 2 and text 4 (and names a text that does not exist).
std::shared_ptr<ComicStripExercise> strip() {
  auto ex = ComicStripExercise::create("Arial");
  ex->setBGImagesXY({{0, 40}, {0, 40}});
  ex->setBGImagesPercent({1, 1});
  ex->setKaraokeTexts("Look, a kite!", 100, 100, 250, 50, "Arial", 24);
  ex->setKaraokeTexts("It is red.", 600, 100, 250, 50, "Arial", 24);
  ex->setKaraokeTexts("Oh no, the wind!", 350, 300, 300, 50, "Arial", 24);
  ex->setKaraokeTexts("Got it!", 400, 200, 200, 50, "Arial", 24);
  ex->setKaraokeTimes({{{0, 1500}}, {{1500, 3000}}, {{3000, 5000}}, {{6000, 7000}}});
  ex->setTextsFormats(24, "center", 0, false, false, 0x0000FF);
  ex->setTextAreasXY({{100, 100}, {600, 100}, {350, 300}, {400, 200}});
  ex->setTextAreasDimensions({{250, 50}, {250, 50}, {300, 50}, {200, 50}});
  ex->setHideImagesXY({{100, 100}, {600, 100}, {350, 300}, {400, 200}});
  ex->setHideImagesPercent({1.25, 1.25, 1.5, 1});
  ex->setHideTextButton(880, 500);
  ex->setPresentParts({{{1}, {1, 2}, {}}, {{0}, {3}, {1}}, {{2}, {4, 8}, {}}});
  ex->setPagesTimes({{{0, 3000}}, {{3000, 5500}}, {{6000, 7500}}});
  Tools::addCustomText(*ex, "Later...", 450, 450, 200, 40, "Arial", 22);
  return ex;
}

bool onScreen(const ComicStripExercise& ex, const engine::DisplayObject* o) { return o && o->parent() == &ex; }

}  // namespace

// A strip of one page: the loader shows until the build, the internal buttons stay
// hidden and both disabled.
TEST(ComicStripExerciseScene, OnePageKeepsTheInternalButtonsHidden) {
  Scene s;
  declareFolder(s, 1);
  s.generate();
  auto ex = strip();
  ex->setBGImagesXY({{0, 40}});
  ex->setBGImagesPercent({1});
  ASSERT_TRUE(ex->loader());
  EXPECT_EQ(ex->loader()->parent(), ex.get()) << "a progress loader until the build";
  s.open({ex});
  EXPECT_FALSE(ex->loader());
  EXPECT_EQ(ex->pageCount(), 1);
  EXPECT_FALSE(s.services.bar.buttonVisible(Button::PrevInternal));
  EXPECT_FALSE(s.services.bar.buttonVisible(Button::NextInternal));
  EXPECT_EQ(s.services.bar.stateText(Button::PrevInternal), "disabled");
  EXPECT_EQ(s.services.bar.stateText(Button::NextInternal), "disabled");
  s.page->unload();
}

TEST(ComicStripExerciseScene, ThreePagesByHandAndByTheAudio) {
  Scene s;
  declareFolder(s, 3);
  s.generate();
  auto ex = strip();
  ex->setBGImagesXY({{0, 40}, {0, 40}, {0, 40}});
  ex->setBGImagesPercent({1, 1, 1});
  s.open({ex});
  auto& bar = s.services.bar;
  const auto& texts = ex->texts();
  ASSERT_EQ(ex->pageCount(), 3);
  EXPECT_TRUE(s.app.traces().contains("Comic Strip Exercise, Created"));
  EXPECT_TRUE(bar.buttonVisible(Button::PrevInternal));
  EXPECT_TRUE(bar.buttonVisible(Button::NextInternal));
  EXPECT_EQ(bar.stateText(Button::PrevInternal), "disabled");
  EXPECT_EQ(bar.stateText(Button::NextInternal), "enabled");
  EXPECT_EQ(ex->currentPart(), 1);
  EXPECT_EQ(ex->shownBackground(), 1);
  EXPECT_TRUE(onScreen(*ex, texts.field(0).get()));
  EXPECT_TRUE(onScreen(*ex, ex->area(1)));
  EXPECT_FALSE(onScreen(*ex, texts.field(2).get()));
  EXPECT_FALSE(onScreen(*ex, ex->customTxts[0].get()));
  EXPECT_EQ(ex->getChildAt(ex->numChildren() - 1).get(), ex->hideButton()) << "the hide button on top";
  EXPECT_EQ(ex->area(0)->name(), "hide_area_0");
  EXPECT_DOUBLE_EQ(ex->area(0)->width(), 250);
  EXPECT_EQ(ex->highlightColor(), 0x0000FFu);

  // By hand: page 2 keeps the background, shows its text and its custom text.
  ex->presentPart(ex->changePart(1));
  EXPECT_EQ(ex->currentPart(), 2);
  EXPECT_EQ(ex->shownBackground(), 1);
  EXPECT_EQ(bar.stateText(Button::PrevInternal), "enabled");
  EXPECT_EQ(bar.stateText(Button::NextInternal), "enabled");
  EXPECT_FALSE(onScreen(*ex, texts.field(0).get()));
  EXPECT_TRUE(onScreen(*ex, texts.field(2).get()));
  EXPECT_TRUE(onScreen(*ex, ex->customTxts[0].get()));
  ex->presentPart(ex->changePart(1));
  EXPECT_EQ(ex->currentPart(), 3);
  EXPECT_EQ(ex->shownBackground(), 2);
  EXPECT_FALSE(onScreen(*ex, ex->background(0)));
  EXPECT_TRUE(onScreen(*ex, ex->background(1)));
  EXPECT_TRUE(s.app.traces().contains("page 3 names text 8: skipped."));
  EXPECT_EQ(bar.stateText(Button::NextInternal), "disabled");
  EXPECT_EQ(bar.stateText(Button::PrevInternal), "enabled");
  // Past the last page: an error trace, -1, and both buttons enabled.
  int none = ex->changePart(1);
  EXPECT_EQ(none, -1);
  EXPECT_TRUE(s.app.traces().contains("Comic Strip Exercise, changePart Error!!!"));
  ex->presentPart(none);
  EXPECT_EQ(ex->currentPart(), 3);
  EXPECT_EQ(bar.stateText(Button::NextInternal), "enabled");
  ex->presentPart(ex->changePart(-1));
  ex->presentPart(ex->changePart(-1));
  EXPECT_EQ(ex->currentPart(), 1);
  EXPECT_EQ(bar.stateText(Button::PrevInternal), "disabled");

  // The audio turns the pages by their windows and lights the texts by theirs; taps
  // are refused while it plays or is paused.
  auto& audio = s.services.audio;
  struct Step {
    const char* state;
    double position;
    int page;
    std::set<int> lit;
  };
  const Step steps[] = {
      {"isPlaying", 500, 1, {0}},  {"isPlaying", 2000, 1, {1}}, {"isPlaying", 3500, 2, {2}},
      {"isPaused", 5700, 2, {}},   // between windows: the page stays
      {"isPlaying", 6500, 3, {3}}, {"isPlaying", 1000, 1, {0}},
  };
  for (const auto& step : steps) {
    audio.playerState = step.state;
    audio.position = step.position;
    s.app.frame();
    EXPECT_EQ(ex->currentPart(), step.page) << step.position;
    EXPECT_EQ(litLines(texts), step.lit) << step.position;
    EXPECT_FALSE(ex->areasTappable());
  }
  s.tapOn(*ex->area(0));
  EXPECT_EQ(playingSound(*ex), "");
  audio.playerState = "isStopped";
  audio.position = 0;
  s.app.frame();
  EXPECT_TRUE(ex->areasTappable());
  EXPECT_TRUE(litLines(texts).empty());

  // A tap lights its text until its sound ends; the areas wait for it.
  s.tapOn(*ex->area(1));
  EXPECT_TRUE(s.app.traces().contains("Area 1 Clicked"));
  EXPECT_EQ(playingSound(*ex), "cs_sound_1");
  EXPECT_EQ(litLines(texts), std::set<int>{1});
  EXPECT_FALSE(ex->areasTappable());
  s.app.advance(ex->assets->getSound("cs_sound_1")->length() + 50);
  EXPECT_TRUE(litLines(texts).empty());
  EXPECT_FALSE(ex->tapSoundPlaying());
  EXPECT_TRUE(ex->areasTappable()) << "the next frame at rest";

  // Text 4 has no sound: it stays lit and the areas stay off until a page turn by hand.
  ex->presentPart(3);
  s.tapOn(*ex->area(3));
  s.app.advance(2000);
  EXPECT_EQ(litLines(texts), std::set<int>{3});
  EXPECT_TRUE(ex->tapSoundPlaying());
  EXPECT_FALSE(ex->areasTappable());
  ex->presentPart(ex->changePart(-1));
  EXPECT_TRUE(litLines(texts).empty());
  EXPECT_TRUE(ex->areasTappable());
  s.page->unload();
}

// Hidden texts: the hide pictures stand in, also on a page turned to; the areas still
// play. A missing sound keeps its text lit and the areas off until a page turn by hand.
TEST(ComicStripExerciseScene, HiddenTextsAndHelp) {
  Scene s;
  declareFolder(s, 2);
  s.generate();
  auto ex = strip();
  s.open({ex});
  const auto& texts = ex->texts();
  s.tapOn(*ex->hideButton());
  EXPECT_TRUE(ex->textsHidden());
  EXPECT_EQ(ex->hideButton()->currentFrame(), 1);
  EXPECT_TRUE(s.app.traces().contains("Comic Strip Exercise, Hide Clicked"));
  EXPECT_FALSE(onScreen(*ex, texts.field(0).get()));
  EXPECT_TRUE(onScreen(*ex, ex->hidePicture(0)));
  EXPECT_GT(ex->getChildIndex(ex->area(0)), ex->getChildIndex(ex->hidePicture(0))) << "the area over its picture";
  s.shot("comic-strip-hidden.png");
  ex->presentPart(ex->changePart(1));
  EXPECT_TRUE(onScreen(*ex, ex->hidePicture(2)));
  EXPECT_FALSE(onScreen(*ex, texts.field(2).get()));
  s.tapOn(*ex->area(2));
  EXPECT_EQ(playingSound(*ex), "cs_sound_2");
  ex->resetAudioButtons();
  EXPECT_EQ(playingSound(*ex), "");
  EXPECT_TRUE(ex->areasTappable());
  s.tapOn(*ex->hideButton());
  EXPECT_FALSE(ex->textsHidden());
  EXPECT_TRUE(onScreen(*ex, texts.field(2).get()));
  EXPECT_FALSE(onScreen(*ex, ex->hidePicture(2)));
  s.shot("comic-strip-page2.png");
  s.page->unload();

  // Help on page 2 with the texts covered: hide pictures over the texts, areas in frame 1.
  Scene h;
  declareFolder(h, 2);
  h.generate();
  auto helped = strip();
  helped->setHelp(true, 2, true);
  h.open({helped});
  EXPECT_EQ(helped->currentPart(), 2);
  EXPECT_TRUE(onScreen(*helped, helped->texts().field(2).get()));
  EXPECT_TRUE(onScreen(*helped, helped->hidePicture(2)));
  EXPECT_EQ(helped->area(2)->currentFrame(), 1);
  h.shot("comic-strip-help.png");
  helped->presentPart(helped->changePart(-1));
  EXPECT_EQ(helped->currentPart(), 1);
  EXPECT_EQ(helped->area(0)->currentFrame(), 1);
  helped->presentPart(3);  // beyond the pages: nothing else
  EXPECT_EQ(helped->currentPart(), 1);
  h.page->unload();
}

// Unload releases the strip's own objects first, then the base's: the internal buttons
// are disabled and hidden, the page audio stopped, and a second unload does nothing.
TEST(ComicStripExerciseScene, UnloadReleasesItsOwnThenTheBase) {
  Scene s;
  declareFolder(s, 2);
  s.generate();
  auto ex = strip();
  s.open({ex});
  s.tapOn(*ex->area(0));
  auto channel = ex->soundChannel;
  ASSERT_TRUE(channel->isPlaying());
  auto field = ex->texts().field(0);
  auto custom = ex->customTxts[0];
  int stops = s.services.audio.stops;
  s.app.traces().clear();
  s.page->unload();
  auto& bar = s.services.bar;
  EXPECT_FALSE(channel->isPlaying());
  EXPECT_GT(s.services.audio.stops, stops);
  EXPECT_EQ(bar.stateText(Button::PrevInternal), "disabled");
  EXPECT_EQ(bar.stateText(Button::NextInternal), "disabled");
  EXPECT_FALSE(bar.buttonVisible(Button::PrevInternal));
  EXPECT_FALSE(bar.buttonVisible(Button::NextInternal));
  EXPECT_TRUE(field->isDisposed());
  EXPECT_TRUE(custom->isDisposed());
  EXPECT_EQ(ex->numChildren(), 0);
  const auto& lines = s.app.traces().lines();
  auto at = [&](const std::string& what) {
    for (std::size_t i = 0; i < lines.size(); ++i)
      if (lines[i].find(what) != std::string::npos) return static_cast<int>(i);
    return -1;
  };
  EXPECT_GE(at("Comic Strip Exercise, unloaded."), 0);
  EXPECT_LT(at("Comic Strip Exercise, unloaded."), at("ExerciseBase, unload"));
  ex->unload();
  EXPECT_EQ(s.app.traces().count("Comic Strip Exercise, unloaded."), 1u);
  s.services.audio.play(4000);
  s.app.advance(1000);
  EXPECT_FALSE(s.app.traces().contains("unload error"));
}
