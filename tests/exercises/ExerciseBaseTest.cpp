/*
 * Checks how an exercise loads its object folder, hands what it found to the shell, the bar and
 * the audio player, builds its children and lets go of everything on unload. The usual path is to
 * write a fixture folder, install it in the fakes, create the exercise, advance the clock so that
 * the load ends and the build runs, and then read the counters and lists of the fakes. Settings
 * made between creation and the first advance still take part in the build. The last tests look at
 * optional operations and asset declarations, which need no build.
 */
#include <gtest/gtest.h>

#include "ExerciseFakes.hpp"
#include "declarations/AssetDeclarations.hpp"
#include "declarations/ExerciseAssets.hpp"
#include "engine/display/Quad.hpp"
#include "engine/display/Stage.hpp"
#include "exercises/DisplayExercise.hpp"
#include "exercises/ScoreBox.hpp"
#include "exercises/ScoreBoxAssets.hpp"
#include "exercises/ScoreBoxType.hpp"
#include "exercises/VideoExercise.hpp"
#include "exercises/capabilities/ExerciseCapabilities.hpp"
#include "support/HeadlessApp.hpp"

using namespace ebook;
using namespace exercise_testing;
using testing_support::HeadlessApp;
using B = ExerciseNaviBar::Button;

namespace {
// Tests that leave shell.pos alone rely on a default position that leads to this folder, so the
// two have to stay in step.
const char* kObj = "assets/books/book1/unit/1/part1/obj1";

// An object folder with everything the bar can take.
void fullFolder(FixtureFolder& f) {
  f.picture(kObj, "showText", 300, 200, 0xEEEEEEFF);
  f.picture(kObj, "grammar", 300, 200, 0xDDDDFFFF);
  f.picture(kObj, "tapescript", 100, 100, 0xFFFFFFFF);
  f.text(kObj, "video.xml", R"(<videos><video file="../assets/videos/v1.mp4"/></videos>)");
  f.sound(kObj, "obj1");
  f.picture(kObj, "display_rubrik", 600, 50, 0x3399FFFF);
  f.picture(kObj, "display_BG", 400, 300, 0xFFCC66FF);
}

// An exercise that counts its builds and lays items above its custom texts.
class ItemsExercise : public ExerciseBase {
 public:
  int builds = 0;
  explicit ItemsExercise(nlohmann::json list = nullptr, std::string text = "") :
      ExerciseBase("tests.ItemsExercise", std::move(list), std::move(text)) {
    // With this prefix the shared rubric and background steps find display_rubrik and display_BG,
    // the names fullFolder writes.
    _filesPrefix = "display_";
    // The load starts in the constructor, but addToStage runs only once the clock advances, when
    // the object is complete and the test has made its settings.
    loadAssets();
  }
  // The order of the steps is the order of the layers: rubric, background, then what
  // presentExercise adds.
  void addToStage() override {
    ++builds;
    setParameters(*assets);
    addRubrik();
    addBackground();
    presentExercise();
  }
  void presentExercise() override {
    // Has to come before the item is added, or the picture of the texts would cover it.
    initCustomTxts();
    auto item = engine::Quad::create(40, 40, 0xFF0000);
    item->setName("item");
    addChild(item);
    ExerciseBase::presentExercise();
  }
  // Callbacks of every kind, for the unload tests.
  int ran = 0;
  // The delayed call ends after 0.1 s and the tween after 0.2 s, the frame handler repeats, and
  // the sound's end counts only when a sound is given. All of them raise ran, so a single number
  // shows whether any got through.
  void startCallbacks(engine::SoundPtr sound) {
    delayedCall([this] { ++ran; }, 0.1);
    auto box = engine::Quad::create(10, 10);
    addChild(box);
    tween(box, 0.2, {{engine::Tween::Prop::Alpha, 0}}, "linear", 0, [this] { ++ran; });
    addFrameHandler([this](double) { ++ran; });
    if (sound) playSound(sound, [this] { ++ran; });
  }
};

// The width and height are those of the field's box. The tests calculate the picture's bounds from
// these boxes, not from the drawn letters.
engine::TextFieldPtr customText(const std::string& text, double x, double y, double w, double h) {
  engine::TextFormat f;
  f.size = 20;
  f.color = 0x202020;
  auto field = engine::TextField::create(w, h, text, f);
  field->setPosition(x, y);
  return field;
}
}  // namespace

TEST(ExerciseBase, ObjectFolderOfAPosition) {
  // The values are read as book, section, unit, part and object, so the second case, with its
  // two-digit numbers, catches swapped fields.
  EXPECT_EQ(ExerciseBase::objectFolder({1, "unit", 1, 1, 1}), "assets/books/book1/unit/1/part1/obj1");
  EXPECT_EQ(ExerciseBase::objectFolder({2, "revisionWork", 12, 3, 10}), "assets/books/book2/revisionWork/12/part3/obj10");

  HeadlessApp app;
  FakeServices fakes;
  FixtureFolder f("exercise-position");
  f.picture("assets/books/book1/work/4/part2/obj3", "display_BG", 20, 20, 0x00FF00FF);
  fakes.useFolder(f);
  // Set before the exercise exists, because its constructor already begins to load from this
  // position.
  fakes.shell.pos = {1, "work", 4, 2, 3};
  auto ex = std::make_shared<ItemsExercise>();
  EXPECT_EQ(ex->objectFolder(), "assets/books/book1/work/4/part2/obj3");
  EXPECT_EQ(ex->name(), "tests.ItemsExercise");
  EXPECT_TRUE(app.traces().contains("############ tests.ItemsExercise, Created ############"));
  app.advance(100);
  EXPECT_EQ(ex->builds, 1);
  // The background flag was never set, so the texture is here although the picture is not shown.
  EXPECT_TRUE(ex->assets->hasTexture("display_BG")) << "the whole folder of that position was loaded";
}

TEST(ExerciseBase, FolderWiringWithEverythingPresent) {
  HeadlessApp app;
  FakeServices fakes;
  FixtureFolder f("exercise-wiring-full");
  fullFolder(f);
  fakes.useFolder(f);
  auto ex = DisplayExercise::create(nlohmann::json::array({nlohmann::json::array({"showText"})}), "");
  // The clock has not moved yet, so the request is made on creation and not at the end of the
  // load. The assertion also guards the indexing below.
  ASSERT_EQ(fakes.shell.notifications.size(), 1u);
  EXPECT_EQ(fakes.shell.notifications[0].kinds[0][0], "showText");
  EXPECT_EQ(fakes.shell.notifications[0].x, 219);
  EXPECT_EQ(fakes.shell.notifications[0].font, "GillInfant");
  EXPECT_TRUE(fakes.bar.calls.empty()) << "nothing reaches the bar before the folder has loaded";
  app.advance(100);

  for (const char* line : {"Show Text Found.", "Grammar Found.", "Video Found.", "Audio Found."})
    EXPECT_TRUE(app.traces().contains(line)) << line;
  EXPECT_TRUE(fakes.audio.enabled);
  EXPECT_EQ(fakes.audio.sound, ex->audio);
  EXPECT_EQ(fakes.bar.stateText(B::ShowText), "enabled");
  EXPECT_EQ(fakes.bar.stateText(B::Grammar), "enabled");
  EXPECT_EQ(fakes.bar.stateText(B::Video), "enabled");
  // A button that was never set reads as an empty string, so this proves that the exercise
  // disabled Check itself.
  EXPECT_EQ(fakes.bar.stateText(B::Check), "disabled");
  // Compares pointers: the bar gets the very document the exercise holds.
  EXPECT_EQ(fakes.bar.videoXML, ex->video);
  EXPECT_EQ(fakes.bar.showAllInits, 1);
  EXPECT_EQ(fakes.shell.pageShowText, ex->showText);
  EXPECT_EQ(fakes.shell.pageGrammarRef, ex->grammarRef);
  EXPECT_EQ(fakes.shell.notificationsShown, 1);
}

TEST(ExerciseBase, FolderWiringWithNothingPresent) {
  HeadlessApp app;
  FakeServices fakes;
  FixtureFolder f("exercise-wiring-none");
  // Gives the object folder one file that none of the bar's functions uses.
  f.picture(kObj, "unrelated", 10, 10, 0xFFFFFFFF);
  fakes.useFolder(f);
  auto ex = DisplayExercise::create();
  app.advance(100);
  EXPECT_FALSE(fakes.audio.enabled);
  // The fake starts with enabled false, so only this count shows that the exercise turned the
  // player off, and did it once.
  EXPECT_EQ(fakes.audio.disables, 1);
  EXPECT_EQ(fakes.bar.stateText(B::ShowText), "disabled");
  EXPECT_EQ(fakes.bar.stateText(B::Grammar), "disabled");
  EXPECT_EQ(fakes.bar.stateText(B::Video), "disabled");
  EXPECT_EQ(fakes.bar.videoXML, nullptr);
  EXPECT_EQ(fakes.shell.pageShowText, nullptr);
  EXPECT_TRUE(fakes.shell.notifications.empty());
  EXPECT_FALSE(app.traces().contains("AssetManager, missing")) << "optional files are probed quietly";
}

TEST(ExerciseBase, VideoExerciseKeepsTheVideoButtonDisabled) {
  HeadlessApp app;
  FakeServices fakes;
  FixtureFolder f("exercise-wiring-video");
  fullFolder(f);
  fakes.useFolder(f);
  auto ex = VideoExercise::create(nlohmann::json::array({nlohmann::json::array({"grammarVideo"})}), "");
  app.advance(100);
  // The folder has a video and the bar receives its document, yet the button stays off for this
  // kind of exercise.
  EXPECT_EQ(fakes.bar.stateText(B::Video), "disabled");
  ASSERT_TRUE(fakes.bar.videoXML);
  EXPECT_EQ(fakes.bar.videoXML, ex->video);
  EXPECT_TRUE(fakes.audio.enabled);
  EXPECT_EQ(ex->numChildren(), 0) << "no pictures";
  EXPECT_EQ(ex->name(), "exercises.VideoExercise");
  // The optional operations are there and do nothing.
  EXPECT_TRUE(ExerciseCapabilities::showAll(ex.get()));
  EXPECT_TRUE(ExerciseCapabilities::uncheckAll(ex.get()));
  EXPECT_FALSE(ex->isCheckable());
  EXPECT_FALSE(ex->hasShowAll());
}

TEST(ExerciseBase, TwoExercisesOnOnePageEachBuildTheirOwnPanels) {
  HeadlessApp app;
  FakeServices fakes;
  FixtureFolder f("exercise-two");
  fullFolder(f);
  fakes.useFolder(f);
  auto a = DisplayExercise::create();
  auto b = DisplayExercise::create();
  app.advance(100);
  ASSERT_TRUE(a->showText && b->showText);
  EXPECT_NE(a->showText, b->showText);
  // The exercises made four panels, but the fake shell takes the earlier panel of a kind off the
  // page when the next one arrives, which leaves two.
  EXPECT_EQ(fakes.shell.pageOverlay->numChildren(), 2) << "the page overlay keeps the last show-text and grammar panels";
  a->unload();
  b->unload();
  // Two exercises with two panels each: those of the first are unloaded too, though they had
  // already left the overlay.
  EXPECT_EQ(fakes.shell.panelsUnloaded.size(), 4u);
}

TEST(ExerciseBase, CustomTextsBecomeOnePictureAboveRubricAndBackgroundBelowItems) {
  HeadlessApp app;
  FakeServices fakes;
  FixtureFolder f("exercise-custom-texts");
  fullFolder(f);
  fakes.useFolder(f);
  auto ex = std::make_shared<ItemsExercise>();
  ex->setRubrikExists(true);
  ex->setRubrikX(20);
  ex->setRubrikY(10);
  ex->setRubrikPercent(1);
  ex->setBackgroundExists(true);
  ex->setBackgroundX(100);
  ex->setBackgroundY(90);
  // Half of the 400 by 300 picture gives the 200 by 150 expected below.
  ex->setBackgroundPercent(0.5);
  // This text sets the left and top edges of the common bounds. The next one sets the right edge,
  // 400 + 150 = 550, and the bottom edge, 420.5 + 30 = 450.5.
  ex->customTxts.push_back(customText("Hello", 110.2, 300, 200.5, 40));
  ex->customTxts.push_back(customText("Goodbye", 400, 420.5, 150, 30));
  app.stage().addChild(ex);
  app.advance(100);

  ASSERT_EQ(ex->numChildren(), 4);
  EXPECT_EQ(ex->getChildAt(0)->name(), "display_rubrik");
  EXPECT_EQ(ex->getChildAt(1)->name(), "display_BG");
  EXPECT_EQ(ex->getChildAt(2), ex->customTextImage);
  EXPECT_EQ(ex->getChildAt(3)->name(), "item");
  // Rubric and background placed and scaled.
  EXPECT_EQ(ex->getChildAt(0)->x(), 20);
  EXPECT_DOUBLE_EQ(ex->getChildAt(1)->width(), 200);
  EXPECT_DOUBLE_EQ(ex->getChildAt(1)->height(), 150);
  // One picture at the common bounds: from (110.2, 300) to (550, 450.5).
  auto img = ex->customTextImage;
  ASSERT_TRUE(img);
  EXPECT_DOUBLE_EQ(img->x(), 110.2);
  EXPECT_DOUBLE_EQ(img->y(), 300);
  EXPECT_EQ(img->texture()->width(), 440);   // ceil(549.99.. - 110.2)
  EXPECT_EQ(img->texture()->height(), 151);  // ceil(450.5 - 300)
  // Something was drawn into it.
  auto px = ex->customTextBitmapData->readPixels();
  ASSERT_TRUE(px);
  int opaque = 0;
  // Pixels are four bytes with alpha last, so the loop starts at 3 and steps by 4. The comparison
  // adds 1 for each pixel that is not fully transparent.
  for (std::size_t i = 3; i < px->rgba.size(); i += 4) opaque += px->rgba[i] > 0;
  EXPECT_GT(opaque, 20);
}

TEST(ExerciseBase, NoCustomTextsNoPicture) {
  HeadlessApp app;
  FakeServices fakes;
  FixtureFolder f("exercise-no-custom");
  f.picture(kObj, "x", 4, 4, 0xFFFFFFFF);
  fakes.useFolder(f);
  auto ex = std::make_shared<ItemsExercise>();
  app.advance(100);
  // Without texts there is no picture at all, rather than an empty one.
  EXPECT_EQ(ex->customTextImage, nullptr);
  EXPECT_EQ(ex->numChildren(), 1) << "only the item";
}

// A page that flags a picture the folder lacks still gets the rest of its exercise.
TEST(ExerciseBase, MissingRubricOrBackgroundIsSkippedWithATrace) {
  HeadlessApp app;
  FakeServices fakes;
  FixtureFolder f("exercise-missing-pictures");
  // The folder holds just a sound, so both flags set below point to pictures that are not there.
  f.sound(kObj, "obj1");
  fakes.useFolder(f);
  auto ex = DisplayExercise::create();
  ex->setRubrikExists(true);
  ex->setRubrikX(0);
  ex->setRubrikY(0);
  ex->setRubrikPercent(1);
  ex->setBackgroundExists(true);
  ex->customTxts.push_back(customText("Still here", 10, 10, 200, 40));
  app.advance(100);
  EXPECT_TRUE(app.traces().contains("exercises.DisplayExercise, display_rubrik not found"));
  EXPECT_TRUE(app.traces().contains("exercises.DisplayExercise, display_BG not found"));
  // Texts and audio come through although both pictures failed, so a missing picture does not stop
  // the later steps.
  EXPECT_TRUE(ex->customTextImage);
  EXPECT_TRUE(fakes.audio.enabled);
  EXPECT_EQ(fakes.bar.showAllInits, 1) << "the build went to its end";
}

TEST(ExerciseBase, UnloadDuringTheLoadLeavesNothingToRun) {
  HeadlessApp app;
  FakeServices fakes;
  FixtureFolder f("exercise-unload-early");
  fullFolder(f);
  fakes.useFolder(f);
  auto page = std::make_shared<TestPage>();
  app.stage().addChild(page);
  auto ex = std::make_shared<ItemsExercise>();
  page->add(ex);
  // No time has passed since creation, so the load is still open when the exercise goes.
  ex->unload();
  // Unloading may itself call the bar and the player. Clearing the list and noting the count here
  // leaves only what happens afterwards to be measured.
  fakes.bar.calls.clear();
  int enables = fakes.audio.enables;
  // Ten times the 100 ms in which other tests finish their build, so a load that was still alive
  // would show.
  app.advance(1000);
  EXPECT_EQ(ex->builds, 0);
  EXPECT_TRUE(fakes.bar.calls.empty());
  EXPECT_EQ(fakes.audio.enables, enables);
  EXPECT_EQ(fakes.shell.pageOverlay->numChildren(), 0);
  EXPECT_EQ(page->numChildren(), 0) << "the exercise left its page";
}

TEST(ExerciseBase, UnloadCancelsEveryCallbackItStarted) {
  HeadlessApp app;
  FakeServices fakes;
  FixtureFolder f("exercise-unload-callbacks");
  f.sound(kObj, "obj1", 200);
  fakes.useFolder(f);
  auto ex = std::make_shared<ItemsExercise>();
  app.stage().addChild(ex);
  app.advance(100);
  ASSERT_EQ(ex->builds, 1);
  ex->startCallbacks(ex->audio);
  ex->unload();
  // Well past the 0.1 s call, the 0.2 s tween and the 200 ms sound, so a callback left behind
  // would have run by now.
  app.advance(2000);
  EXPECT_EQ(ex->ran, 0);

  // Without the unload the same callbacks do run.
  auto other = std::make_shared<ItemsExercise>();
  app.stage().addChild(other);
  app.advance(100);
  other->startCallbacks(nullptr);
  app.advance(500);
  // One from the delayed call, one from the end of the tween and at least one from the frame
  // handler. The number of frames is left open, hence the lower bound.
  EXPECT_GE(other->ran, 3);
  other->unload();
}

TEST(ExerciseBase, UnloadReleasesWhatItHoldsOnceAndOnlyOnce) {
  HeadlessApp app;
  FakeServices fakes;
  FixtureFolder f("exercise-unload");
  fullFolder(f);
  fakes.useFolder(f);
  auto page = std::make_shared<TestPage>();
  app.stage().addChild(page);
  auto ex = DisplayExercise::create();
  ex->setRubrikExists(true);
  page->add(ex);
  app.advance(100);
  // Gives the unload a player to close; the folder has a video.xml, so the exercise holds a video.
  fakes.bar.videoPlayerOpen = true;
  ex->unload();
  EXPECT_TRUE(app.traces().contains("ExerciseBase, unload"));
  EXPECT_EQ(fakes.bar.videoPlayerUnloads, 1);
  EXPECT_EQ(fakes.audio.stops, 1);
  EXPECT_EQ(fakes.audio.hides, 1);
  EXPECT_EQ(fakes.shell.globalOverlayCleared, 1);
  // One show-text panel and one grammar panel, both made from pictures of the full folder.
  EXPECT_EQ(fakes.shell.panelsUnloaded.size(), 2u);
  EXPECT_EQ(ex->assets->numQueuedAssets(), 0u);
  EXPECT_FALSE(ex->assets->hasTexture("display_rubrik"));
  EXPECT_EQ(ex->parent(), nullptr);
  EXPECT_TRUE(ex->isDisposed());
  // The second unload (the page's own release, say) changes nothing.
  ex->unload();
  EXPECT_EQ(fakes.audio.stops, 1);
  EXPECT_EQ(fakes.shell.globalOverlayCleared, 1);
  EXPECT_EQ(app.traces().count("ExerciseBase, unload"), 1u);
}

TEST(ExerciseBase, NoVideoPlayerIsTouchedWithoutAVideo) {
  HeadlessApp app;
  FakeServices fakes;
  FixtureFolder f("exercise-unload-novideo");
  f.picture(kObj, "showText", 30, 30, 0xFFFFFFFF);
  fakes.useFolder(f);
  auto ex = DisplayExercise::create();
  app.advance(100);
  // The folder has no video.xml, so an open player is not this exercise's concern and has to stay
  // open when it unloads.
  fakes.bar.videoPlayerOpen = true;
  ex->unload();
  EXPECT_EQ(fakes.bar.videoPlayerUnloads, 0);
}

TEST(ExerciseBase, ExistsInArrayUsesLooseEquality) {
  // The using declaration makes the function reachable from the test. It is static, so no exercise
  // has to be created.
  struct Probe : ExerciseBase {
    using ExerciseBase::existsInArray;
  };
  // Numbers and numeric strings match both ways: the number 2 finds "2", and "4.5" finds 4.5.
  // Plain text needs the same text.
  nlohmann::json list = {1, "2", "cat", 4.5};
  EXPECT_TRUE(Probe::existsInArray(list, 1));
  EXPECT_TRUE(Probe::existsInArray(list, "1"));
  EXPECT_TRUE(Probe::existsInArray(list, 2));
  EXPECT_TRUE(Probe::existsInArray(list, "4.5"));
  EXPECT_TRUE(Probe::existsInArray(list, "cat"));
  EXPECT_FALSE(Probe::existsInArray(list, "dog"));
  EXPECT_FALSE(Probe::existsInArray(list, 3));
  EXPECT_FALSE(Probe::existsInArray(nlohmann::json::array(), 1));
}

TEST(ExerciseCapabilities, AMissingOperationIsTracedAndSkipped) {
  HeadlessApp app;
  FakeServices fakes;
  FixtureFolder f("exercise-capabilities");
  fakes.useFolder(f);
  auto ex = std::make_shared<ItemsExercise>();
  EXPECT_FALSE(ExerciseCapabilities::showAll(ex.get()));
  EXPECT_FALSE(ExerciseCapabilities::checkAll(ex.get()));
  EXPECT_FALSE(ExerciseCapabilities::resetAudioButtons(ex.get()));
  // changePart takes this variable as an argument, but the call is expected to fail, so its value
  // is not checked.
  int part = 0;
  EXPECT_FALSE(ExerciseCapabilities::changePart(ex.get(), 1, part));
  // The text in brackets carries the name given to the ExerciseBase constructor.
  EXPECT_TRUE(app.traces().contains("[object tests.ItemsExercise] showAll error."));
  EXPECT_TRUE(app.traces().contains("[object tests.ItemsExercise] checkAll error."));
  EXPECT_TRUE(app.traces().contains("[object tests.ItemsExercise] changePart error."));
  ex->unload();
}

TEST(ExerciseBase, DeclaresThePicturesItsSettingsFlag) {
  HeadlessApp app;
  FakeServices fakes;
  // No folder is installed and the clock never advances: the declarations come from the position
  // and the flags alone.
  fakes.shell.pos = {1, "unit", 5, 2, 3};
  auto plain = DisplayExercise::create();
  AssetDeclarations none;
  plain->declareAssets(none);
  EXPECT_TRUE(none.pictures.empty());

  auto flagged = DisplayExercise::create();
  flagged->setRubrikExists(true);
  flagged->setBackgroundExists(true);
  AssetDeclarations d;
  flagged->declareAssets(d);
  ASSERT_EQ(d.pictures.size(), 2u);
  // The folder follows the position set above, and the rubric is declared before the background.
  EXPECT_EQ(d.pictures[0].folder, "assets/books/book1/unit/5/part2/obj3");
  EXPECT_EQ(d.pictures[0].name, "display_rubrik");
  EXPECT_EQ(d.pictures[1].name, "display_BG");
  EXPECT_TRUE(d.pictures[1].atlas.empty()) << "loose pictures of the object folder";
}

TEST(ExerciseAssets, TheScoreBoxArtIsDeclaredWhereTheBoxLoadsIt) {
  AssetDeclarations d;
  files::declareExerciseFrameworkAssets(d);
  ASSERT_EQ(d.pictures.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(d.pictures[i].folder, ScoreBoxAssets::FOLDER);
    EXPECT_EQ(d.pictures[i].atlas, ScoreBoxAssets::ATLAS);
    // Pairs by index, so the declarations have to keep the order of ScoreBoxType::ALL.
    EXPECT_EQ(d.pictures[i].name, std::string("scoreBox_") + ScoreBoxType::ALL[i]);
    EXPECT_GE(d.pictures[i].width, 104);
    EXPECT_GE(d.pictures[i].height, 44);
  }
}
