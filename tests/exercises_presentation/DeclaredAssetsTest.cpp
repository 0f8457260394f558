/*
 * Checks that the files an exercise declares are the files it needs. A table of factories builds
 * each exercise type with a small configuration; the first test lets one instance declare its
 * files, generates them and opens a second, identical instance on them, where a trace that reports
 * trouble is a failure. The other tests look at declarations without opening a page: the demo
 * book's plan must hold the shared art, and the listening types must ask for the right sounds. The
 * last test finds its entries by name and once by position, so the names and the order of the
 * table matter.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "PresentationFixture.hpp"
#include "demo/DemoDeclarers.hpp"
#include "demo/DemoAssetPlan.hpp"
#include "exercises/AudioButtonExercise.hpp"
#include "exercises/AudioTextBalloonExercise.hpp"
#include "exercises/AudioTextExercise.hpp"
#include "exercises/CircleExercise.hpp"
#include "exercises/ComicStripExercise.hpp"
#include "exercises/KaraokeExercise.hpp"
#include "exercises/KaraokeScrollExercise.hpp"
#include "exercises/ClickShowExercise.hpp"
#include "exercises/FlashcardsExercise.hpp"
#include "exercises/FollowExercise.hpp"
#include "exercises/ShowAnswerPicturesExercise.hpp"
#include "exercises/WriteExercise.hpp"

using namespace ebook;
using namespace presentation_testing;

namespace {

// Each exercise type configured as a page would; the same configuration declares the
// files and then opens on them.
struct Kind {
  // Labels failures through SCOPED_TRACE and is the key by which the listening test finds its
  // entry, so it must match the kind strings there exactly.
  const char* name;
  // Every call builds a new exercise, so an instance that has already been unloaded is never
  // opened.
  std::function<std::shared_ptr<ExerciseBase>()> make;
};

// Appending an entry is enough to have a new type checked by the first test. Inserting one before
// "karaoke text" shifts index 6, which the listening test uses directly.
std::vector<Kind> kinds() {
  return {
      {"writing",
       [] {
         auto ex = WriteExercise::create();
         ex->setRubrik({62, 10, 1});
         ex->setBackground({62, 80, 1});
         WriteSentenceRecord s;
         s.id = 1;
         s.button = {700, 120, 1};
         WriteInputRecord in;
         in.x = 300;
         in.y = 120;
         in.answers = {"red"};
         s.texts = {in};
         ex->addSentence(s);
         return std::static_pointer_cast<ExerciseBase>(ex);
       }},
      {"circling",
       [] {
         auto ex = CircleExercise::create();
         ex->setBackgroundExists(true);
         ex->setBackgroundX(62);
         ex->setBackgroundY(80);
         ex->setBackgroundPercent(1);
         ex->addObject({1, 100, 100, 120, 80, true});
         ex->addObject({2, 300, 100, 120, 80, false});
         return std::static_pointer_cast<ExerciseBase>(ex);
       }},
      {"click-to-show",
       [] {
         auto ex = ClickShowExercise::create();
         ex->setBackground({true, 62, 80, 1});
         ex->setRubrik({true, 62, 10, 1});
         ClickShowItemRecord item;
         item.click = {100, 100, 150, 120, 1};
         item.picture = ClickShowPictureRecord{1, 100, 100, 1};
         ex->addItem(item);
         return std::static_pointer_cast<ExerciseBase>(ex);
       }},
      {"follow-the-order",
       [] {
         auto ex = FollowExercise::create();
         ex->setClickMCsXY({{-10, -10}, {100, 100}, {400, 100}});
         ex->setClickMCsDimensions({{2, 2}, {150, 150}, {150, 150}});
         ex->setArrowMCsXY({{20, 150}, {280, 150}});
         ex->setArrowMCsPercent({1, 1});
         ex->setCorrectOrder({1, 2, 3});
         ex->setFirstClicked(true);
         return std::static_pointer_cast<ExerciseBase>(ex);
       }},
      {"answer pictures",
       [] {
         auto ex = ShowAnswerPicturesExercise::create();
         ex->setPicturesXY({{100, 100}, {400, 100}});
         ex->setPicturesPercent({1, 1});
         ex->setAnswerMCsXY({{1100, 100}, {1100, 200}});
         ex->setAnswerMCsDimensions({{100, 40}, {100, 40}});
         ex->setAnswers({"one", "two"});
         ex->setSolutionButtonMCsXY({{300, 80}, {600, 80}});
         ex->setSolutionButtonMCsPercent({1, 1});
         return std::static_pointer_cast<ExerciseBase>(ex);
       }},
      {"flash cards",
       [] {
         auto ex = FlashcardsExercise::create();
         ex->addFlashcard({12, 200, 200, 0.4, {"1"}});
         ex->addFlashcard({13, 500, 200, 0.4, {"2"}});
         return std::static_pointer_cast<ExerciseBase>(ex);
       }},
      {"karaoke text",
       [] {
         auto ex = KaraokeExercise::create("Arial");
         ex->setBackgroundExists(true);
         ex->setBackgroundX(112);
         ex->setBackgroundY(80);
         ex->setBackgroundPercent(1);
         ex->setKaraokeTexts("One, two, three,", 300, 200, 400, 50);
         ex->setKaraokeTexts("<b>four</b>, five!", 300, 260, 400, 50);
         ex->setKaraokeTimes({{{100, 1800}}, {{1800, 6400}}});
         return std::static_pointer_cast<ExerciseBase>(ex);
       }},
      {"scrolling karaoke",
       [] {
         auto pane = std::make_shared<MyScrollPane>(0, 0, 1024, 582);
         auto ex = KaraokeScrollExercise::create("Arial", pane);
         ex->setKaraokeTexts("Once upon a time", 100, 100, 800, 60);
         ex->setKaraokeTimes({{{0, 2000}}});
         // The scroll windows run to 7000 while the only text ends at 2000, so the page sound's
         // length has to follow the scroll times as well as the karaoke times.
         ex->setScrollTimes({{{0, 2000}}, {{2000, 7000}}});
         ex->setScrollYs({0, 100});
         return std::static_pointer_cast<ExerciseBase>(ex);
       }},
      {"audio text",
       [] {
         auto ex = AudioTextExercise::create();
         ex->setKaraokeTexts("red", 300, 200, 100, 40);
         ex->setKaraokeTimes({{{200, 900}}});
         ex->setClickAreasXY({{300, 200}});
         ex->setClickAreasDimensions({{100, 40}});
         ex->connectClickAreasWithTexts({{1}});
         ex->helpOn = true;
         return std::static_pointer_cast<ExerciseBase>(ex);
       }},
      {"balloon",
       [] {
         auto ex = AudioTextBalloonExercise::create();
         ex->setBackgroundExists(true);
         ex->setBackgroundX(112);
         ex->setBackgroundY(80);
         ex->setBackgroundPercent(1);
         ex->setAudioButtonsXY({{100, 400}});
         ex->setAudioButtonsPercent({1});
         ex->setBalloonsXY({{500, 100}});
         ex->setBalloonsPercent({1});
         ex->setTextsFormat("KG Fall For You", 27, 0);
         ex->setTexts({"Happy birthday!"});
         ex->setTextsXY({{520, 130}});
         ex->setTextsDimensions({{260, 60}});
         ex->setTextsTurn({{1}});
         ex->setBalloonsMovement({{1, {500, 100}}});
         return std::static_pointer_cast<ExerciseBase>(ex);
       }},
      {"audio buttons",
       [] {
         auto ex = AudioButtonExercise::create();
         ex->setAudioButtonsXY({{100, 100}, {100, 200}});
         ex->setAudioButtonsPercent({1, 1});
         return std::static_pointer_cast<ExerciseBase>(ex);
       }},
      {"comic strip",
       [] {
         auto ex = ComicStripExercise::create();
         ex->setBGImagesXY({{0, 40}, {0, 40}});
         ex->setBGImagesPercent({1, 1});
         ex->setKaraokeTexts("Hi!", 100, 100, 200, 50);
         ex->setKaraokeTimes({{{0, 1000}}});
         ex->setTextAreasXY({{100, 100}});
         ex->setTextAreasDimensions({{200, 50}});
         ex->setHideImagesXY({{100, 100}});
         ex->setHideImagesPercent({1});
         ex->setHideTextButton(880, 500);
         // Each part lists a background, texts and custom texts, counted from 1: page 1 shows
         // background 1 with text 1, page 2 shows background 2 alone. The page windows below end
         // at 3000, later than the text's 1000, and so set the length wanted from the page sound.
         ex->setPresentParts({{{1}, {1}, {}}, {{2}, {}, {}}});
         ex->setPagesTimes({{{0, 1000}}, {{1000, 3000}}});
         return std::static_pointer_cast<ExerciseBase>(ex);
       }},
  };
}

}  // namespace

// Runs each type through a full cycle in a Scene of its own, so files declared by one type cannot
// hide a gap in another.
TEST(PresentationDeclarations, EachTypeOpensOnWhatItDeclares) {
  for (const auto& kind : kinds()) {
    SCOPED_TRACE(kind.name);
    Scene s;
    {
      // The probe exists just to fill the declarations and is unloaded and released before the
      // real instance is made.
      auto probe = kind.make();
      probe->declareAssets(s.fixture.declarations);
      probe->unload();
    }
    // Fails only when both lists are empty; a type may declare pictures alone or sounds alone.
    EXPECT_FALSE(s.fixture.declarations.pictures.empty() && s.fixture.declarations.sounds.empty());
    s.generate();
    // Drops what the probe and the generation traced, so the search below sees only lines from
    // building and opening the second instance.
    s.app.traces().clear();
    auto ex = kind.make();
    s.open({ex});
    // These are fragments of trace lines, and each matching line is reported as its own failure.
    // The search runs before unload, so traces from unloading are not judged.
    for (const char* bad : {"missing", "not found", "no picture", "has no placement", "error", "cannot"})
      for (const auto& line : s.app.traces().matching(bad)) ADD_FAILURE() << line;
    s.page->unload();
  }
}

// The demo book's own declarations stay free of conflicts with the shared art added.
TEST(PresentationDeclarations, SharedArtIsPartOfTheDemoBook) {
  DemoAssetPlan plan = DemoAssetPlan::make(collectDemoDeclarations());
  for (auto& w : plan.warnings) ADD_FAILURE() << w;
  // Looks for the exact output path, so a file that moves to another folder or changes its
  // extension counts as absent.
  auto has = [&](const std::string& path) {
    return std::find(plan.outputs.begin(), plan.outputs.end(), path) != plan.outputs.end();
  };
  EXPECT_TRUE(has("assets/exercises/Write/Write.xml"));
  EXPECT_TRUE(has("assets/exercises/ClickShow/click.png"));
  EXPECT_TRUE(has("assets/exercises/Follow/Follow.png"));
  EXPECT_TRUE(has("assets/exercises/ShowAnswer/ShowAnswer.xml"));
  EXPECT_TRUE(has("assets/exercises/Flashcards/audio_button.png"));
  EXPECT_TRUE(has("assets/exercises/Flashcards/back_button.png"));
  EXPECT_TRUE(has("assets/exercises/AudioTexts/AudioTexts.xml"));
  EXPECT_TRUE(has("assets/exercises/AudioButtons/AudioButtons.xml"));
  EXPECT_TRUE(has("assets/exercises/ComicStrip/ComicStrip.xml"));
}

// The listening kinds ask for their tap sounds, spoken from their texts, and for a
// page sound in which every window they were given lies strictly; that wish is a
// length alone, so the page's own words stay.
TEST(PresentationDeclarations, ListeningKindsAskForTheirSounds) {
  struct Want {
    const char* kind;
    std::vector<std::string> sounds;  // besides the page sound
    double latestEnd;                 // 0: no page sound asked for
  };
  // The sound names end in the index of the text or button, from 0: two karaoke texts give
  // karaoke_sound_0 and karaoke_sound_1. Each latestEnd is the greatest window end configured in
  // kinds(), such as 900 for the audio text's window of 200 to 900.
  const Want wants[] = {
      {"karaoke text", {"karaoke_sound_0", "karaoke_sound_1"}, 6400},
      {"scrolling karaoke", {"karaoke_sound_0"}, 7000},
      {"audio text", {"at_sound_0"}, 900},
      {"balloon", {"atb_sound_0"}, 0},
      {"audio buttons", {"ab_sound_0", "ab_sound_1"}, 0},
      {"comic strip", {"cs_sound_0"}, 3000},
  };
  auto all = kinds();
  for (const auto& want : wants) {
    SCOPED_TRACE(want.kind);
    std::shared_ptr<ExerciseBase> ex;
    // The std::string makes this a comparison of characters; two const char pointers would be
    // compared by address. If no name matches, ex stays null and the assertion below ends the
    // whole test, leaving the later wants unchecked.
    for (auto& k : all)
      if (std::string(k.name) == want.kind) ex = k.make();
    ASSERT_TRUE(ex);
    AssetDeclarations d;
    ex->declareAssets(d);
    ex->unload();
    // Indexed by name for the lookups below; if two sounds share a name, the later one replaces
    // the earlier.
    std::map<std::string, DeclaredSound> sounds;
    for (auto& snd : d.sounds) sounds[snd.name] = snd;
    for (auto& name : want.sounds) {
      // count comes first because operator[] would insert an empty sound for a name that was not
      // declared.
      ASSERT_TRUE(sounds.count(name)) << name;
      EXPECT_EQ(sounds[name].folder, ExerciseBase::objectFolder({}));
    }
    if (want.latestEnd > 0) {
      ASSERT_TRUE(sounds.count("obj1"));
      // The comparison is strict: for the karaoke text a length of exactly 6400 fails, since the
      // last window would then end together with the sound.
      EXPECT_GT(sounds["obj1"].minMs, want.latestEnd);
      EXPECT_TRUE(sounds["obj1"].words.empty());
    } else {
      // The balloon and the audio buttons are configured without time windows, so they must leave
      // the page sound undeclared.
      EXPECT_FALSE(sounds.count("obj1"));
    }
  }
  AssetDeclarations karaoke;
  // Index 6 is "karaoke text", whose second line is configured as "<b>four</b>, five!"; its spoken
  // words must come out as "four, five!".
  auto ex = all[6].make();
  ex->declareAssets(karaoke);
  ex->unload();
  std::vector<std::string> words;
  for (auto& snd : karaoke.sounds) words.push_back(snd.words);
  EXPECT_NE(std::find(words.begin(), words.end(), "four, five!"), words.end()) << "markup is not spoken";
}
