#include <gtest/gtest.h>

#include "InteractiveScene.hpp"
#include "engine/display/Filter.hpp"
#include "exercises/ScoreBox.hpp"
#include "exercises/drag/DragAndDropExercise.hpp"
#include "utilities/Scale9Image.hpp"
#include "utilities/Tools.hpp"

using namespace ebook;
using namespace interactive_testing;

namespace {
// A page of four sentences with a word bank of four words. "bird" is the worked
// example (no copies); "fish" has two copies and two gaps; the third gap starts a
// sentence, so its right text is capitalised.
struct WordScene : Scene {
  std::shared_ptr<DragAndDropExercise> ex;
  std::shared_ptr<ClickBG> catcher = ClickBG::create();
  std::shared_ptr<ScoreBox> box;

  explicit WordScene(bool frameMode = false) : Scene("word-dnd") {
    folder.scoreBoxArt();
    using W = WordDragAndDropBase;
    writeAtlas(folder, W::FOLDER, W::ATLAS,
               [] {
                 std::vector<Region> r{{"dnd_dr0", 120, 40, 0xE8E8E8FF},
                                       {"dnd_dr1", 120, 40, 0xFFE08AFF},
                                       {"dnd_dr2", 120, 40, 0xB8F0B0FF},
                                       {"dnd_dr3", 120, 40, 0xF5B5B5FF},
                                       {"dnd_hitBG", 120, 40, 0x3377DDFF, "ring"}};
                 for (auto& f : checkButtonFrames("dnd_CheckButton_")) r.push_back(f);
                 return r;
               }());
    folder.picture(objectFolder(), "dnd_rubrik", 780, 50, 0x2E86DEFF);

    ex = DragAndDropExercise::create();
    ex->setRubrikExists(true);
    ex->setRubrikX(62);
    ex->setRubrikY(8);
    ex->setRubrikPercent(1);
    ex->addClickBG(catcher);
    ex->setDropMCsXY({{120, 80}, {260, 80}, {400, 80}, {540, 80}});
    ex->setDropMCsDimensions({{110, 36}, {110, 36}, {110, 36}, {110, 36}});
    ex->setDropMCsTexts({"cat", "dog", "fish", "bird"});
    ex->setDropMCsTimes({1, 1, 2, 0});
    ex->setHitMCsXY({{312, 196}, {172, 256}, {84, 316}, {154, 376}});
    ex->setHitMCsDimensions({{110, 36}, {110, 36}, {110, 36}, {110, 36}});
    ex->setAnswers({1, 2, 3, 3});
    ex->setHitButtonsXY({{760, 199}, {760, 259}, {760, 319}, {760, 379}});
    ex->setHitButtonsScale({1, 1, 1, 1});
    ex->setFinalTexts({"cat", "dog", "Fish", "fish"});
    ex->setTextsFormat("Arial", 24);
    ex->setTextsColors(0x000000, 0x123456, 0xE30013, 0x888888, 0x0000FF);
    ex->setDrBackground(frameMode);
    ex->filterColor = 0x0000FF;
    auto text = [&](const char* t, double x, double y) {
      Tools::addCustomText(*ex, t, x, y, 640, 40, "Arial", 24, 0x1F3A93, false, "left");
    };
    text("0. The bird can fly.", 100, 140);
    text("1. I can see a black ________ .", 100, 200);
    text("2. The ________ is very big.", 100, 260);
    text("3. ________ can swim.", 60, 320);
    text("4. A little ________ is in the pond.", 60, 380);
    page->add(ex);
    box = ScoreBox::create({ex});
    page->add(box);
    app.advance(300);
  }

  DragObject& chip(int k, int c = 0) { return *ex->chips()[k][c]; }
  DropObject& gap(int i) { return *ex->gaps()[i]; }
  engine::FrameClip& button(int i) { return *ex->gapButtons()[i]; }
  void tapBackground() { tapPage(960, 560); }

  struct Counters {
    int active, checked, correct, score;
    bool operator==(const Counters&) const = default;
  };
  Counters counters() const { return {ex->activeNum(), ex->checkedNum(), ex->correctNum(), ex->score()}; }
};

std::ostream& operator<<(std::ostream& o, const WordScene::Counters& c) {
  return o << "active " << c.active << ", checked " << c.checked << ", correct " << c.correct << ", score " << c.score;
}
}  // namespace

// What the build lays out: the bank, the stacks of copies, the gaps with their buttons
// and the hidden overlays, in the order of the stack.
TEST(WordDragAndDrop, BuildsTheBankGapsButtonsAndOverlays) {
  WordScene s;
  ASSERT_TRUE(s.ex->isBuilt());
  EXPECT_EQ(s.ex->totalNum(), 4);
  ASSERT_EQ(s.ex->slots().size(), 4u) << testing::PrintToString(s.app.traces().lines());
  EXPECT_EQ(s.ex->slots()[2]->name(), "dnd_drop_2");
  EXPECT_EQ(s.ex->chips()[2].size(), 2u);
  EXPECT_EQ(s.ex->chips()[3].size(), 0u) << "the worked example's slot has no copy";
  EXPECT_EQ(s.chip(2, 1).name(), "dnd_drag_2_1");
  EXPECT_EQ(s.chip(2, 1).x(), 400);
  // A chip is the larger picture; the slot's word is grey, the chip's black.
  EXPECT_DOUBLE_EQ(s.chip(0).picture()->width(), 112);
  EXPECT_DOUBLE_EQ(s.ex->slots()[0]->picture()->width(), 110);
  EXPECT_EQ(s.ex->slots()[3]->textField()->format().color, 0x888888u);
  EXPECT_EQ(s.chip(0).textField()->format().color, 0x000000u);
  EXPECT_EQ(s.button(1).name(), "dnd_chkbtn_1_0");
  EXPECT_EQ(s.button(1).currentFrame(), 0);
  EXPECT_FALSE(s.button(1).useHandCursor());
  EXPECT_EQ(s.ex->overlays()[2]->text(), "Fish");
  EXPECT_FALSE(s.ex->overlays()[2]->visible());
  EXPECT_EQ(s.ex->overlayButtons()[2]->name(), "dnd_chkbtn_2");
  EXPECT_EQ(s.ex->correctColor(), 0x33A700u) << "setTextsColors never changes the correct colour";

  // Rubric, custom texts, catcher, slots, chips, then gap and button pairs.
  EXPECT_EQ(s.ex->getChildAt(0)->name(), "dnd_rubrik");
  EXPECT_EQ(s.ex->getChildAt(1)->name(), "customTexts");
  EXPECT_EQ(s.ex->getChildAt(2).get(), s.catcher.get());
  int firstGap = s.ex->getChildIndex(&s.gap(0));
  EXPECT_GT(firstGap, s.ex->getChildIndex(&s.chip(2, 1)));
  EXPECT_EQ(s.ex->getChildIndex(&s.button(0)), firstGap + 1);
  EXPECT_EQ(s.services.bar.stateText(ExerciseNaviBar::Button::Check), "disabled");
  EXPECT_EQ(s.box->text(), "0 / 4");
}

// Selecting, placing, moving and returning words by taps, with the counters after
// every step.
TEST(WordDragAndDrop, TapsPlaceMoveAndReturnWords) {
  WordScene s;
  using C = WordScene::Counters;

  s.tapCentre(s.chip(0));  // cat
  EXPECT_EQ(s.ex->currDrag(), &s.chip(0));
  EXPECT_TRUE(s.chip(0).hasFilter());
  s.tapCentre(s.chip(1));  // dog: the selection moves
  EXPECT_EQ(s.ex->currDrag(), &s.chip(1));
  EXPECT_FALSE(s.chip(0).hasFilter());
  EXPECT_TRUE(s.chip(1).hasFilter());

  s.tapCentre(s.gap(0));  // dog into the cat's gap: wrong
  EXPECT_TRUE(s.gap(0).occupied);
  EXPECT_EQ(s.gap(0).text(), "dog");
  EXPECT_FALSE(s.chip(1).visible());
  EXPECT_TRUE(s.chip(1).placed);
  EXPECT_EQ(s.button(0).currentFrame(), 1);
  EXPECT_TRUE(s.button(0).useHandCursor());
  EXPECT_EQ(s.ex->currDrag(), nullptr);
  EXPECT_EQ(s.counters(), (C{1, 0, 0, 0}));
  EXPECT_EQ(s.services.bar.stateText(ExerciseNaviBar::Button::Check), "enabled");

  // An empty gap with nothing selected: nothing but a trace.
  s.app.traces().clear();
  s.tapCentre(s.gap(1));
  EXPECT_TRUE(s.app.traces().contains("Drag And Drop Exercise, Please Click on a Drag Object First"));
  EXPECT_FALSE(s.gap(1).occupied);

  // Re-select the filled gap and move its word to the empty one: two taps.
  s.tapCentre(s.gap(0));
  EXPECT_EQ(s.ex->dropFlag(), 0);
  EXPECT_TRUE(s.gap(0).bgVisible());
  s.tapCentre(s.gap(1));
  EXPECT_FALSE(s.gap(0).occupied);
  EXPECT_EQ(s.gap(0).text(), "");
  EXPECT_FALSE(s.gap(0).bgVisible());
  EXPECT_EQ(s.button(0).currentFrame(), 0);
  EXPECT_FALSE(s.button(0).useHandCursor());
  EXPECT_EQ(s.gap(1).text(), "dog");
  EXPECT_TRUE(s.gap(1).isSolved());
  EXPECT_EQ(s.counters(), (C{1, 0, 1, 0}));

  // With a gap re-selected, a chip of another slot changes nothing ...
  s.tapCentre(s.gap(1));
  s.tapCentre(s.chip(0));
  EXPECT_EQ(s.ex->dropFlag(), 1);
  EXPECT_TRUE(s.gap(1).occupied);
  // ... the background sends the word back to its stack.
  s.tapBackground();
  EXPECT_FALSE(s.gap(1).occupied);
  EXPECT_TRUE(s.chip(1).visible());
  EXPECT_FALSE(s.chip(1).placed);
  EXPECT_EQ(s.ex->dropFlag(), -1);
  EXPECT_EQ(s.counters(), (C{0, 0, 0, 0}));
  EXPECT_EQ(s.services.bar.stateText(ExerciseNaviBar::Button::Check), "disabled");

  // Both fish copies into the two fish gaps: both right; the grey word shows, and a tap
  // on it while a fish gap is re-selected sends that word back.
  s.tapCentre(s.chip(2, 1));
  s.tapCentre(s.gap(2));
  s.tapCentre(s.chip(2, 0));
  s.tapCentre(s.gap(3));
  EXPECT_TRUE(s.gap(2).isSolved());
  EXPECT_TRUE(s.gap(3).isSolved());
  EXPECT_EQ(s.counters(), (C{2, 0, 2, 0}));
  s.tapCentre(s.gap(2));
  s.tapCentre(*s.ex->slots()[2]);
  EXPECT_FALSE(s.gap(2).occupied);
  EXPECT_TRUE(s.chip(2, 1).visible());
  EXPECT_EQ(s.counters(), (C{1, 0, 1, 0}));
  // A chip of the same slot does the same.
  s.tapCentre(s.gap(3));
  s.tapCentre(s.chip(2, 1));
  EXPECT_FALSE(s.gap(3).occupied);
  EXPECT_EQ(s.counters(), (C{0, 0, 0, 0}));

  // A tap on a filled gap while a bank chip is selected re-selects the gap instead.
  s.tapCentre(s.chip(0));
  s.tapCentre(s.gap(0));
  s.tapCentre(s.chip(1));
  s.tapCentre(s.gap(0));
  EXPECT_FALSE(s.chip(1).hasFilter());
  EXPECT_EQ(s.ex->dropFlag(), 0);
  EXPECT_EQ(s.ex->currDrag(), &s.chip(0));
  EXPECT_EQ(s.gap(0).text(), "cat");

  // The worked example's slot offers nothing.
  s.tapBackground();
  s.tapCentre(*s.ex->slots()[3]);
  EXPECT_EQ(s.ex->currDrag(), nullptr);
}

// The gaps' own check buttons: frames, colours, sounds, the lock, the capitalised final
// text and the score box, which moves only on a check.
TEST(WordDragAndDrop, ItemCheckButtonsCheckAndUncheck) {
  WordScene s;
  s.tapCentre(s.chip(2, 1));
  s.tapCentre(s.gap(2));  // fish, right: shows "Fish" once checked
  s.tapCentre(s.chip(0));
  s.tapCentre(s.gap(1));  // cat in the dog's gap: wrong
  EXPECT_EQ(s.box->text(), "0 / 4") << "answering does not move the score box";

  s.tapCentre(s.button(3));  // an empty gap's button does nothing
  EXPECT_EQ(s.services.sounds.correct + s.services.sounds.wrong, 0);

  s.tapCentre(s.button(2));
  EXPECT_EQ(s.button(2).currentFrame(), 2);
  EXPECT_EQ(s.gap(2).text(), "Fish");
  EXPECT_EQ(s.gap(2).textField()->format().color, 0x33A700u);
  EXPECT_EQ(s.services.sounds.correct, 1);
  EXPECT_EQ(s.box->text(), "1 / 4");
  s.tapCentre(s.button(1));
  EXPECT_EQ(s.button(1).currentFrame(), 3);
  EXPECT_EQ(s.gap(1).text(), "cat");
  EXPECT_EQ(s.gap(1).textField()->format().color, 0xE30013u);
  EXPECT_EQ(s.services.sounds.wrong, 1);
  EXPECT_EQ((WordScene::Counters{s.ex->activeNum(), s.ex->checkedNum(), s.ex->correctNum(), s.ex->score()}),
            (WordScene::Counters{2, 2, 1, 1}));
  EXPECT_EQ(s.services.bar.stateText(ExerciseNaviBar::Button::Check), "pressed");

  // A checked gap takes no touches: its word stays.
  s.tapCentre(s.gap(1));
  EXPECT_EQ(s.ex->dropFlag(), -1);
  s.tapBackground();
  EXPECT_TRUE(s.gap(1).occupied);

  // Unchecking: frame 1, the normal colour; the right gap keeps its final text.
  s.tapCentre(s.button(2));
  EXPECT_EQ(s.button(2).currentFrame(), 1);
  EXPECT_EQ(s.gap(2).text(), "Fish");
  EXPECT_EQ(s.gap(2).textField()->format().color, 0x000000u);
  EXPECT_EQ(s.services.sounds.correct, 1) << "unchecking is silent";
  EXPECT_EQ(s.box->text(), "0 / 4");
  // Moving the word on shows the chip's own form again.
  s.tapCentre(s.gap(2));
  s.tapCentre(s.gap(3));
  EXPECT_EQ(s.gap(3).text(), "fish");
}

// The navigation bar's calls: checkAll and uncheckAll are silent and recount, the page
// completes on the last check, show-all changes nothing the learner made.
TEST(WordDragAndDrop, CheckAllUncheckAllShowAllHideAll) {
  WordScene s;
  s.tapCentre(s.chip(0));
  s.tapCentre(s.gap(0));
  s.tapCentre(s.chip(1));
  s.tapCentre(s.gap(1));
  s.tapCentre(s.chip(2, 1));
  s.tapCentre(s.gap(3));
  // A pending selection (gap 3 re-selected) ends with the check.
  s.tapCentre(s.gap(3));
  ASSERT_EQ(s.ex->dropFlag(), 3);

  EXPECT_TRUE(s.services.bar.pressCheck(s.services.sounds));
  EXPECT_EQ(s.services.sounds.correct, 1) << "one overall sound, no item sounds";
  EXPECT_EQ(s.ex->dropFlag(), -1);
  EXPECT_FALSE(s.gap(3).bgVisible());
  EXPECT_EQ(s.ex->checkedNum(), 3);
  EXPECT_EQ(s.ex->score(), 3);
  EXPECT_EQ(s.box->text(), "3 / 4");
  EXPECT_EQ(s.services.shell.bravos, 0) << "one gap is still empty";
  EXPECT_EQ(s.services.bar.stateText(ExerciseNaviBar::Button::Check), "pressed");
  s.tapBackground();
  EXPECT_TRUE(s.gap(3).occupied) << "nothing was left selected to send back";

  s.ex->uncheckAll();
  EXPECT_EQ(s.ex->checkedNum(), 0);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(s.button(i == 2 ? 3 : i).currentFrame(), 1);
  EXPECT_EQ(s.services.sounds.correct + s.services.sounds.wrong, 1);

  // Show all: overlays and their disabled buttons, no chips, the bank untouchable.
  s.tapCentre(s.chip(2, 0));
  s.ex->showAll();
  EXPECT_EQ(s.ex->currDrag(), nullptr);
  for (int i = 0; i < 4; ++i) {
    EXPECT_FALSE(s.gap(i).visible());
    EXPECT_TRUE(s.ex->overlays()[i]->visible());
    EXPECT_EQ(s.ex->overlayButtons()[i]->currentFrame(), 0);
  }
  EXPECT_FALSE(s.chip(2, 0).visible());
  s.tapCentre(*s.ex->slots()[2]);
  s.tapPage(360, 214);
  EXPECT_FALSE(s.gap(2).occupied);
  std::string shown = s.app.screenshot("word-dnd-show-all.png");
  s.ex->hideAll();
  EXPECT_TRUE(s.gap(2).visible());
  EXPECT_FALSE(s.ex->overlays()[2]->visible());
  EXPECT_TRUE(s.chip(2, 0).visible());
  EXPECT_FALSE(s.chip(2, 1).visible()) << "a placed chip stays hidden";
  EXPECT_EQ(s.gap(3).text(), "fish");
  EXPECT_EQ(s.ex->activeNum(), 3);

  // The last word, checked by its own button, completes the page there and then.
  s.tapCentre(s.chip(2, 0));
  s.tapCentre(s.gap(2));
  s.ex->checkAll();
  EXPECT_EQ(s.services.shell.bravos, 1);
  EXPECT_EQ(s.services.bar.stateText(ExerciseNaviBar::Button::Check), "disabled");
  EXPECT_EQ(s.services.bar.stateText(ExerciseNaviBar::Button::ShowAll), "disabled");
  s.ex->uncheckAll();
  s.tapCentre(s.button(2));
  EXPECT_EQ(s.services.shell.bravos, 1);
  for (int i : {0, 1, 3}) s.tapCentre(s.button(i));
  EXPECT_EQ(s.services.shell.bravos, 2) << "checking the last gap by its button completes the page again";
  EXPECT_EQ(s.box->text(), "4 / 4");
  s.app.screenshot("word-dnd-solved.png");
}

// Frame mode: the gap's four-frame background follows its state, and a re-selected gap
// glows as a whole.
TEST(WordDragAndDrop, FrameModeFollowsTheGapState) {
  WordScene s(true);
  ASSERT_TRUE(s.gap(0).frameMode());
  EXPECT_EQ(s.gap(0).bgMC()->numFrames(), 4);
  EXPECT_EQ(s.gap(0).bgMC()->currentFrame(), 0);
  s.tapCentre(s.chip(1));
  s.tapCentre(s.gap(0));
  EXPECT_EQ(s.gap(0).bgMC()->currentFrame(), 1);
  s.tapCentre(s.gap(0));
  EXPECT_NE(dynamic_cast<engine::GlowFilter*>(s.gap(0).filter().get()), nullptr);
  s.tapCentre(s.button(0));
  EXPECT_EQ(s.gap(0).filter(), nullptr);
  EXPECT_EQ(s.gap(0).bgMC()->currentFrame(), 3);
  s.tapCentre(s.button(0));
  EXPECT_EQ(s.gap(0).bgMC()->currentFrame(), 1);
  s.tapCentre(s.gap(0));
  s.tapBackground();
  EXPECT_EQ(s.gap(0).bgMC()->currentFrame(), 0);
  EXPECT_EQ(s.gap(0).filter(), nullptr);
  s.app.screenshot("word-dnd-frame-mode.png");
}

// Leaving the page with a chip selected and a gap re-selected: everything goes, and
// touches afterwards reach nothing of it.
TEST(WordDragAndDrop, UnloadWithASelectionPendingReleasesEverything) {
  std::size_t objectsBefore = engine::DisplayObject::liveCount();
  {
    WordScene s;
    s.tapCentre(s.chip(0));
    s.tapCentre(s.gap(0));
    s.tapCentre(s.gap(0));
    s.tapCentre(s.chip(1));
    ASSERT_EQ(s.ex->dropFlag(), 0);
    double gapX = s.gap(0).x() + 20, gapY = s.gap(0).y() + 20;
    // A finger already down on a chip when the page goes.
    engine::Rect chip = s.chip(2, 1).getBounds(nullptr);
    s.app.press(chip.x + 20, chip.y + 10);
    s.app.traces().clear();
    s.page->unload();
    s.app.release(chip.x + 20, chip.y + 10);
    s.app.advance(100);
    EXPECT_FALSE(s.app.traces().contains("unload error")) << testing::PrintToString(s.app.traces().lines());
    EXPECT_TRUE(s.ex->isUnloaded());
    EXPECT_EQ(s.ex->numChildren(), 0);
    EXPECT_EQ(s.ex->parent(), nullptr);
    EXPECT_TRUE(s.catcher->isDisposed()) << "the catcher the exercise added goes with it";
    s.tapPage(gapX, gapY);
    s.tapPage(960, 560);
    EXPECT_EQ(s.services.sounds.correct + s.services.sounds.wrong, 0);
    s.ex->unload();  // a second unload does nothing
  }
  EXPECT_EQ(engine::DisplayObject::liveCount(), objectsBefore);
}
