/*
 * Checks that the generated demo art is enough for five interactive exercises to load, build and
 * be played. Asset declarations are gathered first, partly from short-lived exercises, and the
 * generator writes them into the scene's application folder. Fresh exercises then load from that
 * folder on one page, their traces are searched for complaints, and a few taps play them. The
 * pictures and colouring exercises are configured by the same functions both times, so what is
 * declared matches what is later asked for.
 */
#include <gtest/gtest.h>

#include "InteractiveScene.hpp"
#include "demo/DemoAssetGenerator.hpp"
#include "demo/InteractiveExerciseAssets.hpp"
#include "exercises/choose/MultipleChoiceExercise.hpp"
#include "exercises/colour/ColorClickExercise.hpp"
#include "exercises/drag/DragAndDropExercise.hpp"
#include "exercises/drag/DragAndDropPicturesExercise.hpp"
#include "exercises/match/MatchingExercise.hpp"

using namespace ebook;
using namespace interactive_testing;

namespace {
// Each exercise in its own part of the page.
void configure(DragAndDropPicturesExercise& e) {
  e.setDropMCsXY({{480, 40}, {480, 170}});
  e.setDropMCsPercent({0.7, 0.7});
  e.setDropMCsTimes({1, 1});
  e.setHitMCsXY({{650, 40}, {820, 40}});
  e.setHitMCsPercent({0.7, 0.7});
  e.setHitMCsCheckButtonsXY({{680, 140}, {850, 140}});
  e.setHitMCsCheckButtonsPercent({1, 1});
  // One entry per target, counted from 1: the first target wants picture 2 and the second picture
  // 1.
  e.setAnswers({2, 1});
}
void configure(ColorClickExercise& e) {
  // The last field lists the swatches that are right for the region, by their place in the palette
  // counted from 1.
  e.addColorItem({1, 560, 440, 0.8, {1}});
  e.addColorItem({2, 700, 440, 0.8, {2}});
  e.setColorPalette({880, 400, 80, 160}, {{1, 20, 20, 0xE03030, 40, 40}, {2, 20, 90, 0x3050E0, 40, 40}});
}
}  // namespace

// The demo book's shared art, with the object pictures the exercises' configurations
// declare, is everything the interactive exercises ask for.
TEST(InteractiveDemoArt, TheDemoBookHoldsWhatTheExercisesAsk) {
  Scene s("demo-art");
  AssetDeclarations d;
  // Covers the shared art; the pictures that depend on an exercise's configuration are added to
  // the same declarations below.
  declareInteractiveExerciseAssets(d);
  {
    // These two exist only to declare their object pictures. They are never put on the page and
    // are unloaded before any art is written.
    auto pictures = DragAndDropPicturesExercise::create();
    configure(*pictures);
    pictures->declareAssets(d);
    pictures->unload();
    auto colours = ColorClickExercise::create();
    configure(*colours);
    colours->declareAssets(d);
    colours->unload();
  }
  DemoAssetOptions options;
  // The scene's exercises read from this folder, so the generator has to finish before the ones
  // below are added and start loading.
  options.outDir = s.folder.appDir();
  options.quiet = true;
  DemoAssetResult result = DemoAssetGenerator::run(d, options);
  ASSERT_TRUE(result.ok) << result.summary();
  // Drops what was traced while declaring and generating, so the search further down sees only the
  // exercises on the page.
  s.app.traces().clear();

  auto words = DragAndDropExercise::create();
  words->setDropMCsXY({{100, 40}, {240, 40}});
  words->setDropMCsDimensions({{110, 36}, {110, 36}});
  words->setDropMCsTexts({"red", "blue"});
  words->setDropMCsTimes({1, 1});
  words->setHitMCsXY({{100, 140}, {100, 200}});
  words->setHitMCsDimensions({{110, 36}, {110, 36}});
  words->setAnswers({1, 2});
  words->setHitButtonsXY({{240, 143}, {240, 203}});
  words->setHitButtonsScale({0.75, 0.75});
  words->setFinalTexts({"red", "blue"});
  words->setTextsFormat("Arial", 22);
  words->setDrBackground(true);
  words->filterColor = 0x0000FF;
  auto pictures = DragAndDropPicturesExercise::create();
  configure(*pictures);
  auto match = MatchingExercise::create();
  match->setStartsXY({{600, 330}});
  match->setStartsScale({1});
  match->setEndsXY({{800, 330}});
  match->setEndsScale({1});
  match->setEndsCheckButtonsXY({{840, 315}});
  match->setEndsCheckButtonsScale({1});
  match->setAnswers({{1}});
  auto choice = MultipleChoiceExercise::create();
  choice->setSentencesType({"rectangle"});
  choice->setChoicesXY({{{100, 420}, {220, 420}}});
  choice->setChoicesDimensions({{{100, 40}, {100, 40}}});
  choice->setChoicesColors({{3, 3}});
  choice->setCorrectSentenceChoices({1});
  choice->setCheckButtonsXY({{340, 425}});
  choice->setCheckButtonsScale({0.75});
  auto colours = ColorClickExercise::create();
  configure(*colours);
  // The exercises have different types, so the list is spelled out as base pointers to add them in
  // one loop.
  for (auto e : std::vector<std::shared_ptr<ExerciseBase>>{words, pictures, match, choice, colours}) s.page->add(e);
  s.app.advance(300);

  for (auto& e : s.page->exercisesArray) EXPECT_TRUE(e->isBuilt()) << e->name();
  EXPECT_EQ(words->gaps().size(), 2u);
  EXPECT_EQ(words->gaps()[0]->bgMC()->numFrames(), 4) << "the frame mode's four frames";
  EXPECT_EQ(pictures->targets().size(), 2u);
  EXPECT_EQ(match->ends().size(), 1u);
  EXPECT_EQ(choice->sentences().size(), 1u);
  EXPECT_EQ(colours->colorObj().size(), 2u);
  EXPECT_TRUE(colours->masksReady());
  // An exercise can count as built and still have traced a problem, so the traces are searched as
  // well; a failure prints them in full.
  for (const char* word : {"missing", "not there", "not found", "error"})
    EXPECT_FALSE(s.app.traces().contains(word)) << word << ": " << testing::PrintToString(s.app.traces().lines());
  // Pick first, then place: a chip goes before its gap, a start before its end and a swatch before
  // its region.
  s.tapCentre(*words->chips()[0][0]);
  s.tapCentre(*words->gaps()[0]);
  s.tapCentre(*choice->sentences()[0]->choice[0]->mark());
  s.tapCentre(*match->starts()[0]);
  s.tapCentre(*match->ends()[0]);
  // Indexes count from 0 and answers from 1: this is a copy of picture 2, which the first target
  // wants.
  s.tapCentre(*pictures->copies()[1][0]);
  s.tapCentre(*pictures->targets()[0]);
  // The second swatch for the second region, whose answer list is {2}.
  s.tapCentre(*colours->palette()->colors[1]);
  s.tapCentre(*colours->colorObj()[1]);
  // The word gap is asked only whether it is filled, the other three whether they are right.
  EXPECT_TRUE(words->gaps()[0]->occupied);
  EXPECT_TRUE(match->ends()[0]->solved);
  EXPECT_TRUE(pictures->targets()[0]->solved);
  EXPECT_TRUE(colours->colorObj()[1]->solved);
  s.app.screenshot("interactive-demo-art.png");
  s.page->unload();
}
