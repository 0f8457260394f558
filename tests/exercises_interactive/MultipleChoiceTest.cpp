/*
 * Drives a page of five two-choice sentences by taps and checks what the marks, sentence buttons,
 * counters, score box and navigation bar make of them. Each test builds its own ChoiceScene, which
 * writes the art, fills the exercise and adds it to the page. A sentence goes from unanswered to
 * chosen to checked, and its button's frame follows: 0 without an answer, 1 ready to check, 2
 * right, 3 wrong. Steps within a test build on one another, so expected counts depend on all the
 * taps before them.
 */
#include <gtest/gtest.h>

#include "InteractiveScene.hpp"
#include "exercises/ScoreBox.hpp"
#include "exercises/choose/MultipleChoiceExercise.hpp"
#include "utilities/Scale9Image.hpp"
#include "utilities/Tools.hpp"

using namespace ebook;
using namespace interactive_testing;

namespace {
struct Sentence {
  const char* start;
  const char* first;
  const char* second;
  // Counts from 1, as the exercise's choice numbers do: 1 is the first word, 2 the second.
  int correct;
};
// Five sentences, two words to choose between in each.
const Sentence kSentences[] = {{"1. The sun is", "hot", "cold", 1},
                               {"2. A fish can", "fly", "swim", 2},
                               {"3. I have got two", "hands", "tails", 1},
                               {"4. An elephant is", "small", "big", 2},
                               {"5. Snow is", "white", "black", 1}};

// A scene with the exercise and its score box already on the page. The exercise is held here as
// well, so a test can still look at it after the page has been unloaded.
struct ChoiceScene : Scene {
  std::shared_ptr<MultipleChoiceExercise> ex;
  std::shared_ptr<ScoreBox> box;

  explicit ChoiceScene(bool help = false) : Scene("multiple-choice") {
    folder.scoreBoxArt();
    using M = MultipleChoiceExercise;
    // A ring has a clear middle, so a tap on the centre of a mark lands on transparent pixels and
    // shows that the whole rectangle takes touches.
    std::vector<Region> art{{"mc_rectangle_3", 30, 30, 0xE07020FF, "ring"}};
    for (auto& f : checkButtonFrames("mc_CheckButton_", 28)) art.push_back(f);
    // The atlas and the picture are written before the exercise is created, so the files exist by
    // the time it looks for them.
    writeAtlas(folder, M::FOLDER, M::ATLAS, art);
    folder.picture(objectFolder(), "mc_rubrik", 700, 50, 0x2E86DEFF);

    ex = M::create();
    ex->setRubrikExists(true);
    ex->setRubrikX(62);
    ex->setRubrikY(8);
    ex->setRubrikPercent(1);
    std::vector<std::string> types;
    std::vector<std::vector<M::XY>> xy, sizes;
    std::vector<std::vector<int>> colours;
    std::vector<int> correct;
    std::vector<M::XY> buttons;
    // Each pass adds one entry to every list, so the same index means the same sentence in all the
    // setters below. Rows stand 80 apart, from y 100 to y 420.
    for (int i = 0; i < 5; ++i) {
      const Sentence& s = kSentences[i];
      double y = 100 + 80 * i;
      Tools::addCustomText(*ex, s.start, 100, y, 260, 40, "Arial", 26, 0x1F3A93, false, "left");
      Tools::addCustomText(*ex, s.first, 370, y, 90, 40, "Arial", 26, 0x1F3A93, false, "center");
      Tools::addCustomText(*ex, "/", 460, y, 20, 40, "Arial", 26, 0x1F3A93, false, "center");
      Tools::addCustomText(*ex, s.second, 480, y, 90, 40, "Arial", 26, 0x1F3A93, false, "center");
      types.push_back("rectangle");
      // The fractions are deliberate input for the whole-point test: in the first row y - 4.8 is
      // 95.2, which has to end up as 95.
      xy.push_back({{366.75, y - 4.8}, {476.5, y - 4.8}});
      sizes.push_back({{98.5, 40}, {98.9, 40.6}});
      colours.push_back({3, 3});
      correct.push_back(s.correct);
      buttons.push_back({600.5, y + 0.4});
    }
    ex->setSentencesType(types);
    ex->setChoicesXY(xy);
    ex->setChoicesDimensions(sizes);
    ex->setChoicesColors(colours);
    ex->setCorrectSentenceChoices(correct);
    ex->setCheckButtonsXY(buttons);
    ex->setCheckButtonsScale({1.25, 1.25, 1.25, 1.25, 1.25});
    page->add(ex);
    ex->setHelp(help, 2, 1);
    box = ScoreBox::create({ex});
    page->add(box);
    app.advance(300);
  }
  MultipleChoiceSentence& sentence(int i) { return *ex->sentences()[i]; }
  // Sentences count from 0 but choices from 1, so choice(0, 2) is "cold".
  MultipleChoiceChoice& choice(int i, int c) { return *ex->sentences()[i]->choice[c - 1]; }
  engine::FrameClip& button(int i) { return *ex->sentences()[i]->check; }
  // In order: answered, checked, right, and score. An answer that is right but unchecked counts in
  // the third and not in the fourth.
  std::array<int, 4> counters() const { return {ex->activeNum(), ex->checkedNum(), ex->correctNum(), ex->score()}; }
};
using Counts = std::array<int, 4>;
}  // namespace

TEST(MultipleChoice, BuildsMarksAndButtonsAtWholePoints) {
  ChoiceScene s;
  ASSERT_EQ(s.ex->sentences().size(), 5u);
  EXPECT_EQ(s.ex->totalNum(), 5);
  MultipleChoiceChoice& c = s.choice(0, 1);
  // Marks drop their fractions: 366.75 becomes 366 and the width 98.5 becomes 98. Buttons round
  // instead, so 600.5 becomes 601.
  EXPECT_EQ(c.x(), 366);
  EXPECT_EQ(c.y(), 95);
  auto mark = std::dynamic_pointer_cast<Scale9Image>(c.mark());
  ASSERT_NE(mark, nullptr) << "a rectangle mark stretches as a nine-slice picture";
  EXPECT_EQ(mark->width(), 98);
  EXPECT_EQ(mark->height(), 40);
  EXPECT_EQ(s.choice(0, 2).mark()->height(), 40);
  EXPECT_FALSE(c.markShown());
  EXPECT_EQ(s.button(0).name(), "checkBtn_0");
  EXPECT_EQ(s.button(0).x(), 601) << "halves round upward";
  EXPECT_EQ(s.button(0).y(), 100);
  // The 28 point frame at a scale of 1.25.
  EXPECT_EQ(s.button(0).width(), 35);
  EXPECT_EQ(s.button(0).currentFrame(), 0);
  EXPECT_FALSE(s.button(0).touchable());
  // Each sentence holds its button under its marks.
  EXPECT_EQ(s.sentence(0).getChildAt(0).get(), &s.button(0));
  EXPECT_EQ(s.box->text(), "0 / 5");

  // Sizes after scales: refused.
  s.app.traces().clear();
  auto other = MultipleChoiceExercise::create();
  other->setSentencesType({"rectangle"});
  other->setChoicesXY({{{0, 0}}});
  // Percentages are set first, so the dimensions that follow are the call that gets refused with a
  // trace.
  other->setChoicesPercent({{1.5}});
  other->setChoicesDimensions({{{50, 50}}});
  EXPECT_TRUE(s.app.traces().contains("Multiple Choice Exercise,  set Percent or Dimensions not both."));
  other->unload();
}

// Choosing through the transparent marks, changing a choice, the sentence's own check
// button and a change of a checked sentence.
TEST(MultipleChoice, ChoosingAndCheckingSentences) {
  ChoiceScene s;
  s.tapCentre(*s.choice(0, 2).mark());  // "cold": wrong
  EXPECT_EQ(s.services.bar.stateText(ExerciseNaviBar::Button::Check), "enabled");
  EXPECT_TRUE(s.choice(0, 2).markShown());
  EXPECT_EQ(s.sentence(0).currChoice(), 2);
  EXPECT_EQ(s.button(0).currentFrame(), 1);
  EXPECT_TRUE(s.button(0).touchable());
  s.tapCentre(*s.choice(0, 1).mark());  // "hot": right
  EXPECT_FALSE(s.choice(0, 2).markShown());
  EXPECT_TRUE(s.choice(0, 1).markShown());
  // One answered, none checked, one right: the score stays 0 until the sentence is checked.
  EXPECT_EQ(s.counters(), (Counts{1, 0, 1, 0}));

  s.tapCentre(s.button(0));
  EXPECT_EQ(s.button(0).currentFrame(), 2);
  EXPECT_EQ(s.services.sounds.correct, 1);
  EXPECT_EQ(s.box->text(), "1 / 5");
  // A second tap takes the check back without a sound; the third, below, checks again and plays
  // the correct sound a second time.
  s.tapCentre(s.button(0));
  EXPECT_EQ(s.button(0).currentFrame(), 1);
  EXPECT_EQ(s.services.sounds.correct, 1);
  s.tapCentre(s.button(0));

  // Touching another choice of a checked sentence unchecks it.
  s.tapCentre(*s.choice(0, 2).mark());
  EXPECT_EQ(s.button(0).currentFrame(), 1);
  EXPECT_FALSE(s.sentence(0).isChecked());
  EXPECT_EQ(s.counters(), (Counts{1, 0, 0, 0}));
  s.tapCentre(s.button(0));
  EXPECT_EQ(s.button(0).currentFrame(), 3);
  EXPECT_EQ(s.services.sounds.wrong, 1);

  // An unanswered sentence's button ignores touches.
  s.tapCentre(s.button(1));
  EXPECT_EQ(s.button(1).currentFrame(), 0);
  // Two correct sounds and one wrong one from sentence 0; the tap on the unanswered sentence adds
  // none.
  EXPECT_EQ(s.services.sounds.correct + s.services.sounds.wrong, 3);
}

// checkAll and uncheckAll recount every counter (without the score box, which the bar
// refreshes after its checkAll); show-all shows the right marks and takes every touch
// away until hide-all.
TEST(MultipleChoice, CheckAllUncheckAllShowAllHideAll) {
  ChoiceScene s;
  s.tapCentre(*s.choice(0, 1).mark());  // right
  s.tapCentre(*s.choice(1, 1).mark());  // wrong
  s.tapCentre(*s.choice(2, 1).mark());  // right
  s.ex->checkAll();
  EXPECT_EQ(s.button(0).currentFrame(), 2);
  EXPECT_EQ(s.button(1).currentFrame(), 3);
  EXPECT_EQ(s.button(3).currentFrame(), 0);
  EXPECT_FALSE(s.button(3).touchable());
  // Three answered and checked, two of them right. The two unanswered sentences stay out of every
  // count.
  EXPECT_EQ(s.counters(), (Counts{3, 3, 2, 2}));
  // checkAll is silent, since the bar plays one overall sound for the whole page when its button
  // is pressed.
  EXPECT_EQ(s.services.sounds.correct + s.services.sounds.wrong, 0);
  EXPECT_EQ(s.box->text(), "0 / 5") << "the bar refreshes the box, not the exercise";
  s.box->updateScore();
  EXPECT_EQ(s.box->text(), "2 / 5");

  s.ex->uncheckAll();
  EXPECT_EQ(s.button(0).currentFrame(), 1);
  EXPECT_EQ(s.counters(), (Counts{3, 0, 2, 0}));
  EXPECT_EQ(s.services.bar.stateText(ExerciseNaviBar::Button::Check), "enabled");
  EXPECT_EQ(s.box->text(), "2 / 5") << "the score box keeps the check's score";
  s.tapCentre(*s.choice(3, 2).mark());  // an unanswered sentence still takes a choice
  EXPECT_EQ(s.counters(), (Counts{4, 0, 3, 0}));

  // Sentence 0 is checked again before the answers show, so that hideAll has one checked, some
  // unchecked and one unanswered sentence to restore.
  s.tapCentre(s.button(0));
  s.ex->showAll();
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(s.button(i).currentFrame(), 0);
    EXPECT_EQ(s.choice(i, kSentences[i].correct).markShown(), true);
    // 3 minus the right choice gives the other one: 1 becomes 2 and 2 becomes 1.
    EXPECT_EQ(s.choice(i, 3 - kSentences[i].correct).markShown(), false);
  }
  s.app.screenshot("multiple-choice-show-all.png");
  s.tapCentre(*s.choice(1, 2).mark());
  s.tapCentre(s.button(0));
  // Sentence 1 keeps its wrong first choice; had the tap on the second mark got through, this
  // would be 2.
  EXPECT_EQ(s.sentence(1).currChoice(), 1) << "no touches while the answers show";
  EXPECT_TRUE(s.sentence(0).isChecked());
  s.ex->hideAll();
  EXPECT_TRUE(s.choice(1, 1).markShown());
  // Sentence 4 was never answered, so the mark that showAll put on its right word has to go again.
  EXPECT_FALSE(s.choice(4, 1).markShown());
  EXPECT_EQ(s.button(0).currentFrame(), 2);
  EXPECT_EQ(s.button(1).currentFrame(), 1);
  EXPECT_EQ(s.button(4).currentFrame(), 0);
  EXPECT_TRUE(s.button(1).touchable());
  EXPECT_FALSE(s.button(4).touchable());

  // Every sentence right and checked: the page completes.
  s.tapCentre(*s.choice(1, 2).mark());
  s.tapCentre(*s.choice(4, 1).mark());
  // Starts at 1 because sentence 0 is still checked and a tap would uncheck it. Five are answered
  // throughout, so the checked count catches up only with the last tap, and the page celebrates
  // once.
  for (int i = 1; i < 5; ++i) s.tapCentre(s.button(i));
  EXPECT_EQ(s.services.shell.bravos, 1);
  EXPECT_EQ(s.box->text(), "5 / 5");
  s.app.screenshot("multiple-choice-solved.png");
}

// Help marks every choice at the start; a choice leaves only its own mark in its
// sentence, and hide-all clears the marks of the sentences without one.
TEST(MultipleChoice, HelpShowsEveryMarkUntilHideAll) {
  ChoiceScene s(true);
  for (int i = 0; i < 5; ++i) {
    EXPECT_TRUE(s.choice(i, 1).markShown());
    EXPECT_TRUE(s.choice(i, 2).markShown());
    // A mark shown as help is not an answer: it is visible while the choice stays unselected.
    EXPECT_FALSE(s.choice(i, 1).selected());
  }
  s.tapCentre(*s.choice(2, 2).mark());
  EXPECT_FALSE(s.choice(2, 1).markShown());
  EXPECT_TRUE(s.choice(3, 1).markShown());
  // Going through showAll and back leaves just the marks of real choices: sentence 2 keeps its
  // second one, while sentence 3, never answered, loses both help marks.
  s.ex->showAll();
  s.ex->hideAll();
  EXPECT_TRUE(s.choice(2, 2).markShown());
  EXPECT_FALSE(s.choice(3, 1).markShown());
  EXPECT_FALSE(s.choice(3, 2).markShown());
}

TEST(MultipleChoice, UnloadReleasesEverything) {
  // Counted before the scene exists and compared after the inner block has destroyed it, so any
  // display object still held somewhere shows up as a difference.
  std::size_t before = engine::DisplayObject::liveCount();
  {
    ChoiceScene s;
    s.tapCentre(*s.choice(0, 1).mark());
    // Clears the messages from setting up, so that the check below sees only what unload reports.
    s.app.traces().clear();
    s.page->unload();
    EXPECT_FALSE(s.app.traces().contains("unload error"));
    // This point lies inside the first mark of sentence 0, which ran from x 366 and y 95; after
    // the unload a tap there must do no harm.
    s.tapPage(400, 110);
    EXPECT_EQ(s.ex->numChildren(), 0);
  }
  EXPECT_EQ(engine::DisplayObject::liveCount(), before);
}
