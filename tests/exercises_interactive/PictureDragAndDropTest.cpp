#include <gtest/gtest.h>

#include "InteractiveScene.hpp"
#include "exercises/ScoreBox.hpp"
#include "exercises/drag/DragAndDropPicturesExercise.hpp"

using namespace ebook;
using namespace interactive_testing;

namespace {
// Three sources over a page picture: apples (3 copies), balls (2 copies) and a star
// that no target takes; five targets whose answers are apple, ball, apple, apple, ball.
struct PictureScene : Scene {
  using P = DragAndDropPicturesExercise;
  std::shared_ptr<P> ex;
  std::shared_ptr<ClickBG> catcher = ClickBG::create();
  std::shared_ptr<ScoreBox> box;

  explicit PictureScene(bool help = false, bool rewards = false, int bigStar = 0) : Scene("picture-dnd") {
    folder.scoreBoxArt();
    writeAtlas(folder, P::FOLDER, P::ATLAS, checkButtonFrames("dndp_CheckButton_"));
    writeAtlas(folder, objectFolder(), P::OBJECT_ATLAS,
               {{"dndp_drag_0", 80, 80, 0xE04040FF, "disc"},
                {"dndp_drag_1", 80, 80, 0x3060E0FF, "disc"},
                {"dndp_drag_2", 80 + bigStar, 80, 0x40B040FF},
                {"dndp_drop_0", 90, 90, 0x999999FF, "ring"},
                {"dndp_show_0", 60, 40, 0xFFCC00FF},
                {"dndp_show_1", 60, 40, 0xFF8800FF}});
    folder.picture(objectFolder(), "dndp_BG", 1000, 560, 0xF4F0E0FF);

    ex = P::create();
    ex->setBackgroundExists(true);
    ex->setBackgroundX(12);
    ex->setBackgroundY(10);
    ex->setBackgroundPercent(1);
    ex->helpOn(help, false);
    ex->addClickBG(catcher);
    ex->setColors(0x0000FF, 0x6DB31A, 0xE30013);
    ex->setDropMCsXY({{60, 60}, {60, 200}, {60, 340}});
    ex->setDropMCsPercent({1, 1, 1});
    ex->setDropMCsTimes({3, 2, 1});
    ex->setHitMCsXY({{300, 80}, {420, 80}, {540, 80}, {660, 80}, {780, 80}});
    ex->setHitMCsPercent({1, 1, 1, 1, 1});
    ex->setHitMCsCheckButtonsXY({{330, 190}, {450, 190}, {570, 190}, {690, 190}, {810, 190}});
    ex->setHitMCsCheckButtonsPercent({1, 1, 1, 1, 1});
    ex->setAnswers({1, 2, 1, 1, 2});
    ex->showMCsExist = rewards;
    ex->setShowMCsXY({{300, 300}, {420, 300}, {0, 0}});
    ex->setShowMCsPercent({1, 1, 1});
    page->add(ex);
    box = ScoreBox::create({ex});
    page->add(box);
    app.advance(300);
  }
  // The copy that lies on top at a source: the last one not placed.
  DragPictureObject& topCopy(int source) {
    auto& list = ex->copies()[source];
    for (auto it = list.rbegin(); it != list.rend(); ++it)
      if (!(*it)->placed) return **it;
    return *list.front();
  }
  DropPictureObject& target(int t) { return *ex->targets()[t]; }
  ExerciseCheckButton& button(int t) { return *ex->dropBtns()[t]; }
  void put(int source, int t) {
    tapCentre(topCopy(source));
    tapCentre(target(t));
  }
  void tapBackground() { tapPage(960, 540); }
  std::array<int, 4> counters() const { return {ex->activeNum(), ex->checkedNum(), ex->correctNum(), ex->score()}; }
};
using Counts = std::array<int, 4>;
}  // namespace

TEST(PictureDragAndDrop, BuildsSourcesCopiesTargetsAndAnswers) {
  PictureScene s;
  ASSERT_EQ(s.ex->sources().size(), 3u);
  EXPECT_EQ(s.ex->totalNum(), 5);
  EXPECT_DOUBLE_EQ(s.ex->sources()[0]->alpha(), 0.4);
  ASSERT_EQ(s.ex->copies()[0].size(), 3u);
  for (auto& copy : s.ex->copies()[0]) {
    EXPECT_EQ(copy->x(), 60);
    EXPECT_EQ(copy->y(), 60);
  }
  EXPECT_EQ(s.ex->copies()[0][2]->j, 3);
  EXPECT_EQ(s.button(0).state(), "disabled");
  EXPECT_FALSE(s.button(0).useHandCursor());
  EXPECT_EQ(s.ex->solutionCopies()[1]->i, 2);
  EXPECT_FALSE(s.ex->solutionCopies()[1]->visible());
  EXPECT_EQ(s.ex->getChildAt(0)->name(), "dndp_BG");
  EXPECT_EQ(s.ex->getChildAt(1).get(), s.catcher.get());
  EXPECT_TRUE(s.app.traces().contains("Drag & Drop Pictures Exercise, Show MCs do not exist"));

  PictureScene help(true);
  EXPECT_EQ(help.ex->copies()[0][0]->y(), 110);
  EXPECT_EQ(help.ex->copies()[0][2]->y(), 210);
}

// Selecting, placing, moving and sending back copies, with the counters at each step.
TEST(PictureDragAndDrop, TapsPlaceMoveAndReturnCopies) {
  PictureScene s;
  s.app.traces().clear();
  s.tapCentre(s.target(0));  // nothing selected
  EXPECT_TRUE(s.app.traces().contains("Drag And Drop Exercise, Please Click on a Drag Object First"));

  DragPictureObject& apple = s.topCopy(0);
  s.tapCentre(apple);
  EXPECT_EQ(s.ex->currDrag(), &apple);
  EXPECT_EQ(apple.glowColor(), 0x0000FFu);
  s.tapCentre(s.target(0));
  EXPECT_TRUE(apple.placed);
  EXPECT_EQ(apple.x(), 300);
  EXPECT_EQ(s.target(0).alpha(), 0);
  EXPECT_EQ(s.button(0).state(), "enabled");
  EXPECT_TRUE(s.button(0).useHandCursor());
  EXPECT_FALSE(apple.glowColor());
  EXPECT_EQ(s.counters(), (Counts{1, 0, 1, 0}));

  // Through the occupied target the copy is selected again; an empty target takes it,
  // and the first target is empty again.
  s.tapCentre(s.target(0));
  EXPECT_EQ(s.ex->dropFlag(), 1);
  EXPECT_EQ(apple.glowColor(), 0x0000FFu);
  s.tapCentre(s.target(1));
  EXPECT_EQ(s.target(0).alpha(), 1);
  EXPECT_EQ(s.button(0).state(), "disabled");
  EXPECT_EQ(apple.x(), 420);
  EXPECT_FALSE(s.target(1).solved);
  EXPECT_EQ(s.counters(), (Counts{1, 0, 0, 0}));

  // A copy of another source leaves the selection; one of the same source sends the
  // placed copy home.
  s.tapCentre(s.target(1));
  s.tapCentre(s.topCopy(1));
  EXPECT_EQ(s.ex->dropFlag(), 2);
  EXPECT_TRUE(apple.placed);
  s.tapCentre(s.topCopy(0));
  EXPECT_FALSE(apple.placed);
  EXPECT_EQ(apple.x(), 60);
  EXPECT_EQ(apple.y(), 60);
  EXPECT_EQ(s.ex->dropFlag(), -1);
  EXPECT_EQ(s.counters(), (Counts{0, 0, 0, 0}));

  // The star (one copy) placed: its source shows faint, and a tap on it sends the copy
  // back while the copy is selected through its target.
  s.put(2, 4);
  s.tapCentre(s.target(4));
  s.tapCentre(*s.ex->sources()[2]);
  EXPECT_FALSE(s.target(4).occupied);
  EXPECT_EQ(s.ex->copies()[2][0]->x(), 60);

  // The background: a placed copy selected through its target goes home; a copy at its
  // source only loses the selection.
  s.put(1, 1);
  s.tapCentre(s.target(1));
  s.tapBackground();
  EXPECT_FALSE(s.target(1).occupied);
  s.tapCentre(s.topCopy(1));
  s.tapBackground();
  EXPECT_EQ(s.ex->currDrag(), nullptr);
  EXPECT_FALSE(s.topCopy(1).glowColor());
  EXPECT_EQ(s.counters(), (Counts{0, 0, 0, 0}));
}

// Item check buttons, the check glows, the lock, checkAll, uncheckAll, show-all and the
// completion of two sources serving five targets.
TEST(PictureDragAndDrop, ChecksShowAllAndCompletion) {
  PictureScene s;
  s.put(0, 0);
  s.put(2, 2);  // the star on an apple target: wrong

  // Checking a target whose copy is selected through it ends the selection.
  s.tapCentre(s.target(0));
  s.tapCentre(s.button(0));
  EXPECT_EQ(s.ex->dropFlag(), -1);
  EXPECT_EQ(s.button(0).state(), "correct");
  EXPECT_EQ(s.ex->copies()[0][2]->glowColor(), 0x6DB31Au);
  EXPECT_EQ(s.services.sounds.correct, 1);
  EXPECT_EQ(s.box->text(), "1 / 5");
  s.tapBackground();
  EXPECT_TRUE(s.target(0).occupied) << "nothing was selected any more";
  s.tapCentre(s.target(0));
  EXPECT_EQ(s.ex->dropFlag(), -1) << "a checked target takes no touches";
  s.tapCentre(s.button(0));
  EXPECT_EQ(s.button(0).state(), "enabled");
  EXPECT_FALSE(s.ex->copies()[0][2]->glowColor());

  // checkAll: the two occupied targets, silently; the empty ones keep their buttons.
  s.ex->checkAll();
  EXPECT_EQ(s.button(0).state(), "correct");
  EXPECT_EQ(s.button(2).state(), "wrong");
  EXPECT_EQ(s.ex->copies()[2][0]->glowColor(), 0xE30013u);
  EXPECT_EQ(s.button(1).state(), "disabled");
  EXPECT_EQ(s.services.sounds.correct + s.services.sounds.wrong, 1);
  EXPECT_EQ(s.counters(), (Counts{2, 2, 1, 1}));
  s.put(1, 1);  // an empty target still takes a copy
  EXPECT_TRUE(s.target(1).occupied);

  // uncheckAll recounts at once, so the page's check button never counts checks that
  // were taken back; the score box keeps the check's score until the next refresh.
  if (auto b = s.ex->scoreBox()) b->updateScore();
  int evaluations = s.services.bar.checkButtonEvaluations;
  s.ex->uncheckAll();
  EXPECT_EQ(s.button(0).state(), "enabled");
  EXPECT_EQ(s.counters(), (Counts{3, 0, 2, 0}));
  EXPECT_EQ(s.services.bar.checkButtonEvaluations, evaluations + 1);
  EXPECT_EQ(s.services.bar.stateText(ExerciseNaviBar::Button::Check), "enabled");
  EXPECT_EQ(s.box->text(), "1 / 5");
  s.tapCentre(s.target(2));
  s.tapBackground();  // the star goes home: recount
  EXPECT_EQ(s.counters(), (Counts{2, 0, 2, 0}));

  // Show all hides the learner's copies and targets and shows the answers.
  s.ex->showAll();
  for (int t = 0; t < 5; ++t) {
    EXPECT_FALSE(s.target(t).visible());
    EXPECT_TRUE(s.ex->solutionCopies()[t]->visible());
    EXPECT_EQ(s.ex->solutionButtons()[t]->state(), "disabled");
  }
  EXPECT_FALSE(s.ex->copies()[0][2]->visible());
  s.app.screenshot("picture-dnd-show-all.png");
  s.tapCentre(*s.ex->solutionButtons()[0]);
  EXPECT_EQ(s.services.sounds.correct, 1);
  s.ex->hideAll();
  EXPECT_TRUE(s.target(0).visible());
  EXPECT_TRUE(s.ex->copies()[0][2]->visible());
  EXPECT_EQ(s.ex->copies()[0][2]->x(), 300);

  // Fill every target with its own source's copies and check them one by one.
  s.put(0, 2);
  s.put(0, 3);
  s.put(1, 4);
  EXPECT_EQ(s.counters(), (Counts{5, 0, 5, 0}));
  for (int t = 0; t < 5; ++t) s.tapCentre(s.button(t));
  EXPECT_EQ(s.services.shell.bravos, 1);
  EXPECT_EQ(s.box->text(), "5 / 5");
  EXPECT_EQ(s.services.bar.stateText(ExerciseNaviBar::Button::Check), "disabled");
  s.app.screenshot("picture-dnd-solved.png");
}

// The distractor is wrong everywhere; reward images show with a right check.
TEST(PictureDragAndDrop, DistractorAndRewardImages) {
  PictureScene s(false, true);
  s.put(2, 1);
  s.tapCentre(s.button(1));
  EXPECT_EQ(s.button(1).state(), "wrong");
  EXPECT_FALSE(s.target(1).reward->visible());
  s.tapCentre(s.button(1));
  s.tapCentre(s.target(1));
  s.tapBackground();
  s.put(1, 1);
  s.tapCentre(s.button(1));
  EXPECT_TRUE(s.target(1).reward->visible());
  EXPECT_EQ(s.target(1).reward->name(), "dndp_show_1");
  s.ex->showAll();
  EXPECT_TRUE(s.target(0).reward->visible());
  s.ex->hideAll();
  EXPECT_FALSE(s.target(0).reward->visible());
  EXPECT_TRUE(s.target(1).reward->visible());
}

// A copy wider than its target: a touch on the part outside counts as a touch on the
// target, so the copy is never taken as if it lay at its source.
TEST(PictureDragAndDrop, APlacedCopyOutsideItsTargetActsAsTheTarget) {
  PictureScene s(false, false, 60);
  s.put(2, 0);
  DragPictureObject& star = *s.ex->copies()[2][0];
  ASSERT_GT(star.width(), s.target(0).width());
  engine::Rect b = star.getBounds(nullptr);
  // Between the end of the first target (90 wide) and the start of the next.
  s.app.tap(b.x + 105, b.y + b.height / 2);
  EXPECT_EQ(s.ex->dropFlag(), 1);
  s.tapCentre(s.target(1));
  EXPECT_FALSE(s.target(0).occupied);
  ASSERT_TRUE(s.target(1).occupied);
  EXPECT_EQ(s.target(1).occupiedBy->source, 3);
}

TEST(PictureDragAndDrop, UnloadWithASelectionPendingReleasesEverything) {
  std::size_t before = engine::DisplayObject::liveCount();
  {
    PictureScene s;
    s.put(0, 0);
    s.tapCentre(s.target(0));
    ASSERT_EQ(s.ex->dropFlag(), 1);
    s.app.traces().clear();
    s.page->unload();
    s.app.advance(50);
    EXPECT_FALSE(s.app.traces().contains("unload Error")) << testing::PrintToString(s.app.traces().lines());
    EXPECT_TRUE(s.catcher->isDisposed());
    s.tapPage(340, 120);
    s.tapBackground();
    EXPECT_EQ(s.services.sounds.correct + s.services.sounds.wrong, 0);
  }
  EXPECT_EQ(engine::DisplayObject::liveCount(), before);
}

// Under a scaled and moved page the copies still land on their targets' corners.
TEST(PictureDragAndDrop, WorksUnderAScaledPage) {
  PictureScene s;
  s.page->setScale(1.25);
  s.page->setPosition(-100, 40);
  s.put(1, 1);
  EXPECT_TRUE(s.target(1).occupied);
  EXPECT_EQ(s.ex->copies()[1][1]->x(), 420);
  s.tapCentre(s.target(1));
  s.tapPage(700, 450);  // the background, inside the screen
  EXPECT_FALSE(s.target(1).occupied);
}
