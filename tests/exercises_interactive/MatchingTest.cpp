#include <gtest/gtest.h>

#include "InteractiveScene.hpp"
#include "exercises/ScoreBox.hpp"
#include "exercises/match/MatchingExercise.hpp"
#include "utilities/Tools.hpp"

using namespace ebook;
using namespace interactive_testing;

namespace {
// Three animals on the left, five sentences on the right; "It is small." belongs with
// the cat and the bird.
const char* kStarts[] = {"cat", "dog", "bird"};
const char* kEnds[] = {"It says miaow.", "It says woof.", "It is small.", "It is big.", "It likes milk."};

struct MatchScene : Scene {
  std::shared_ptr<MatchingExercise> ex;
  std::shared_ptr<ClickBG> catcher = ClickBG::create();
  std::shared_ptr<ScoreBox> box;

  explicit MatchScene(const std::string& screen = "0|1|1|unit|4|2|3", bool colourCall = false,
                      const std::vector<std::vector<int>>& answers = {{1}, {2}, {1, 3}, {2}, {1}})
      : Scene("matching") {
    services.shell.screenID = screen;
    folder.scoreBoxArt();
    using M = MatchingExercise;
    std::vector<Region> art{{"match_start_0", 30, 30, 0x2060C0FF, "disc"}, {"match_start_1", 30, 30, 0xFFC020FF, "disc"},
                            {"match_end_0", 30, 30, 0xE07020FF, "disc"},   {"match_end_1", 30, 30, 0xFFC020FF, "disc"},
                            {"match_end2_0", 30, 30, 0x8040A0FF},          {"match_end2_1", 30, 30, 0xFFC020FF}};
    for (auto& f : checkButtonFrames("match_CheckButton_", 28)) art.push_back(f);
    writeAtlas(folder, M::FOLDER, M::ATLAS, art);
    folder.picture(objectFolder(), "match_BG", 1000, 560, 0xF4F0E0FF);

    ex = M::create();
    ex->setBackgroundExists(true);
    ex->setBackgroundX(12);
    ex->setBackgroundY(10);
    ex->setBackgroundPercent(1);
    std::vector<M::XY> starts, ends, buttons;
    for (int s = 0; s < 3; ++s) {
      double y = 140 + 120 * s;
      Tools::addCustomText(*ex, kStarts[s], 80, y - 20, 140, 40, "Arial", 28, 0x1F3A93, false, "right");
      starts.push_back({250, y});
    }
    for (int e = 0; e < 5; ++e) {
      double y = 100 + 80 * e;
      Tools::addCustomText(*ex, kEnds[e], 620, y - 20, 300, 40, "Arial", 26, 0x1F3A93, false, "left");
      ends.push_back({590, y});
      buttons.push_back({930, y - 14});
    }
    ex->setStartsXY(starts);
    ex->setStartsScale({1, 1, 1});
    ex->setEndsXY(ends);
    ex->setEndsScale({1, 1, 1, 1, 1});
    ex->setEndsCheckButtonsXY(buttons);
    ex->setEndsCheckButtonsScale({1, 1, 1, 1, 1});
    ex->setAnswers(answers);
    ex->addClickBG(catcher);
    if (colourCall) ex->setColorLines();
    page->add(ex);
    box = ScoreBox::create({ex});
    page->add(box);
    app.advance(300);
  }
  MatchingStartObject& start(int s) { return *ex->starts()[s]; }
  MatchingEndObject& end(int e) { return *ex->ends()[e]; }
  ExerciseCheckButton& button(int e) { return *ex->ends()[e]->checkBtn; }
  void join(int s, int e) {
    tapCentre(start(s));
    tapCentre(end(e));
  }
  void tapBackground() { tapPage(420, 540); }
  std::array<int, 4> counters() const { return {ex->activeNum(), ex->checkedNum(), ex->correctNum(), ex->score()}; }
  // The colours of the check lines of an end, by start.
  std::map<int, std::uint32_t> checkColours(int e) const {
    std::map<int, std::uint32_t> out;
    for (auto& line : ex->linesCheck())
      if (line->toIndex() == e) out[line->fromIndex()] = line->color();
    return out;
  }
};
using Counts = std::array<int, 4>;
}  // namespace

TEST(Matching, BuildsStartsEndsButtonsAndAnswerLines) {
  MatchScene s;
  ASSERT_EQ(s.ex->ends().size(), 5u);
  EXPECT_EQ(s.ex->totalNum(), 5);
  EXPECT_EQ(s.start(1).x(), 250);
  EXPECT_EQ(s.start(1).y(), 260);
  EXPECT_DOUBLE_EQ(s.start(1).pivotX(), 15) << "a start stands on its centre";
  EXPECT_EQ(s.end(2).clip()->frames()[0], s.ex->assets->getTexture("match_end_0"));
  EXPECT_EQ(s.button(2).id(), 2);
  EXPECT_EQ(s.button(2).state(), "disabled");
  EXPECT_FALSE(s.button(2).isListening());
  EXPECT_EQ(s.ex->linesSolution().size(), 6u) << "one answer line per answer number";
  EXPECT_FALSE(s.ex->linesSolution()[0]->visible());
  EXPECT_EQ(s.ex->lineColors().correct, 0x00FF00u);
  // Background, custom texts, lines, catcher, starts, then each button under its end.
  EXPECT_EQ(s.ex->getChildAt(0)->name(), "match_BG");
  EXPECT_EQ(s.ex->getChildAt(2), s.ex->linesSpr());
  EXPECT_EQ(s.ex->getChildAt(3).get(), s.catcher.get());
  EXPECT_EQ(s.ex->getChildIndex(&s.end(0)), s.ex->getChildIndex(&s.button(0)) + 1);

  MatchScene other("0|1|8|unit|26|1|6", true);
  EXPECT_EQ(other.end(0).clip()->frames()[0], other.ex->assets->getTexture("match_end2_0"));
  EXPECT_EQ(other.ex->lineColors().correct, 0x33A700u);
}

// Joining and taking lines away by touches, and what each end makes of its lines.
TEST(Matching, LinesAreDrawnAndRemovedByTouches) {
  MatchScene s;
  s.tapCentre(s.start(0));
  EXPECT_EQ(s.ex->currStart(), &s.start(0));
  EXPECT_EQ(s.start(0).currentFrame(), 1);
  s.tapCentre(s.end(0));
  ASSERT_EQ(s.ex->lines().size(), 1u);
  EXPECT_EQ(s.ex->lines()[0]->color(), 0x0072BCu);
  EXPECT_TRUE(s.ex->lines()[0]->visible());
  EXPECT_FALSE(s.ex->linesCheck()[0]->visible());
  EXPECT_EQ(s.ex->currStart(), nullptr);
  EXPECT_EQ(s.start(0).currentFrame(), 0);
  EXPECT_EQ(s.button(0).state(), "enabled");
  EXPECT_TRUE(s.button(0).isListening());
  EXPECT_EQ(s.counters(), (Counts{1, 0, 1, 0}));

  // The same pair again draws nothing; the start stays selected, the end is not.
  s.app.traces().clear();
  s.join(0, 0);
  EXPECT_TRUE(s.app.traces().contains("Matching Exercise, Line already exists"));
  EXPECT_EQ(s.ex->lines().size(), 1u);
  EXPECT_EQ(s.ex->currStart(), &s.start(0));
  EXPECT_EQ(s.ex->currEnd(), nullptr);

  // "It is small.": cat and bird make it right, the dog as well makes it wrong.
  s.tapCentre(s.end(2));
  s.join(2, 2);
  EXPECT_TRUE(s.end(2).solved);
  EXPECT_EQ(s.end(2).matchedTo, (std::vector<int>{0, 2}));
  s.join(1, 2);
  EXPECT_FALSE(s.end(2).solved);
  EXPECT_EQ(s.checkColours(2), (std::map<int, std::uint32_t>{{0, 0x00FF00}, {1, 0xDC4C3C}, {2, 0x00FF00}}));
  EXPECT_EQ(s.counters(), (Counts{2, 0, 1, 0}));

  // An end with lines selected, then a start joined to it: that line goes, both are
  // deselected.
  s.tapCentre(s.end(2));
  EXPECT_EQ(s.ex->currEnd(), &s.end(2));
  EXPECT_EQ(s.end(2).clip()->currentFrame(), 1);
  s.tapCentre(s.start(1));
  EXPECT_TRUE(s.end(2).solved);
  EXPECT_EQ(s.ex->currEnd(), nullptr);
  EXPECT_EQ(s.ex->currStart(), nullptr);

  // An end selected and a start not joined to it: both stay selected; another end then
  // gets the line and the first end is deselected.
  s.tapCentre(s.end(0));
  s.tapCentre(s.start(1));
  EXPECT_EQ(s.ex->currEnd(), &s.end(0));
  EXPECT_EQ(s.ex->currStart(), &s.start(1));
  s.tapCentre(s.end(1));
  EXPECT_EQ(s.ex->currEnd(), nullptr);
  EXPECT_EQ(s.end(1).matchedTo, (std::vector<int>{1}));

  // A start carries any number of lines; removing an end's last line disables its
  // button.
  s.join(0, 4);
  EXPECT_EQ(s.ex->lines().size(), 5u);
  s.tapCentre(s.end(4));
  const int activeBefore = s.ex->activeNum();
  s.tapCentre(s.start(0));
  EXPECT_FALSE(s.end(4).matched);
  EXPECT_EQ(s.button(4).state(), "disabled");
  EXPECT_FALSE(s.button(4).isListening());
  EXPECT_EQ(s.ex->activeNum(), activeBefore - 1) << "a line removed by a start recounts";

  // The background takes every line of the selected end, and the counters and the
  // page's check button follow at once.
  int evaluations = s.services.bar.checkButtonEvaluations;
  s.tapCentre(s.end(2));
  int afterSelect = s.services.bar.checkButtonEvaluations;
  EXPECT_EQ(afterSelect, evaluations + 1);
  s.tapBackground();
  EXPECT_TRUE(s.end(2).matchedTo.empty());
  EXPECT_EQ(s.ex->currEnd(), nullptr);
  EXPECT_EQ(s.services.bar.checkButtonEvaluations, afterSelect + 1);
  EXPECT_EQ(s.ex->activeNum(), 2);
}

// Item check buttons, checkAll, uncheckAll, show-all and completion.
TEST(Matching, ChecksShowAllAndCompletion) {
  MatchScene s;
  s.join(0, 0);
  s.join(0, 1);  // wrong
  // The check of an end that is selected ends that selection, so the background cannot
  // take its lines while it is locked.
  s.tapCentre(s.end(0));
  s.tapCentre(s.button(0));
  EXPECT_EQ(s.button(0).state(), "correct");
  EXPECT_EQ(s.services.sounds.correct, 1);
  EXPECT_EQ(s.ex->currEnd(), nullptr);
  EXPECT_FALSE(s.ex->lines()[0]->visible());
  EXPECT_TRUE(s.ex->linesCheck()[0]->visible());
  EXPECT_EQ(s.box->text(), "1 / 5");
  s.tapBackground();
  EXPECT_TRUE(s.end(0).matched);
  s.join(2, 0);
  EXPECT_EQ(s.end(0).matchedTo.size(), 1u) << "a checked end takes no touches";
  s.tapCentre(s.button(0));
  EXPECT_EQ(s.button(0).state(), "enabled");
  EXPECT_TRUE(s.ex->lines()[0]->visible());
  EXPECT_FALSE(s.ex->linesCheck()[0]->visible());

  s.ex->checkAll();
  EXPECT_EQ(s.button(0).state(), "correct");
  EXPECT_EQ(s.button(1).state(), "wrong");
  EXPECT_EQ(s.button(2).state(), "disabled");
  EXPECT_EQ(s.counters(), (Counts{2, 2, 1, 1}));
  EXPECT_EQ(s.box->text(), "0 / 5") << "the bar refreshes the box after its checkAll, not the exercise";
  s.box->updateScore();
  EXPECT_EQ(s.box->text(), "1 / 5");
  EXPECT_EQ(s.services.sounds.correct + s.services.sounds.wrong, 1);
  s.join(2, 2);  // an end without lines still takes one
  EXPECT_TRUE(s.end(2).matched);

  s.ex->uncheckAll();
  EXPECT_EQ(s.button(1).state(), "enabled");
  EXPECT_EQ(s.counters(), (Counts{3, 0, 1, 0})) << "uncheckAll recounts";
  EXPECT_EQ(s.services.bar.stateText(ExerciseNaviBar::Button::Check), "enabled");
  EXPECT_EQ(s.box->text(), "1 / 5") << "the score box keeps the check's score";

  s.tapCentre(s.button(1));  // checked wrong again
  s.ex->showAll();
  for (auto& line : s.ex->linesSolution()) EXPECT_TRUE(line->visible());
  for (auto& line : s.ex->lines()) EXPECT_FALSE(line->visible());
  for (auto& copy : s.ex->solutionBtns()) EXPECT_EQ(copy->state(), "disabled");
  s.app.screenshot("matching-show-all.png");
  s.join(1, 3);
  s.tapCentre(s.button(0));
  EXPECT_FALSE(s.end(3).matched) << "no touches on starts and ends while the answers show";
  EXPECT_EQ(s.button(0).state(), "enabled");
  s.ex->hideAll();
  EXPECT_TRUE(s.ex->lines()[0]->visible());
  EXPECT_FALSE(s.ex->lines()[1]->visible()) << "end 1 is checked: its check line shows";
  EXPECT_TRUE(s.ex->linesCheck()[1]->visible());
  for (auto& line : s.ex->linesSolution()) EXPECT_FALSE(line->visible());

  // Put everything right and check it all by the ends' buttons.
  s.tapCentre(s.button(1));
  s.tapCentre(s.end(1));
  s.tapCentre(s.start(0));
  s.join(1, 1);
  s.join(0, 2);
  s.join(1, 3);
  s.join(0, 4);
  EXPECT_EQ(s.counters(), (Counts{5, 0, 5, 0}));
  for (int e = 0; e < 5; ++e) s.tapCentre(s.button(e));
  EXPECT_EQ(s.services.shell.bravos, 1);
  EXPECT_EQ(s.box->text(), "5 / 5");
  s.app.screenshot("matching-solved.png");
}

// A start named more than once for an end counts once: such an end is solved by its
// one line, and shows one answer line.
TEST(Matching, RepeatedAnswerNumbersStillLetTheEndBeSolved) {
  MatchScene s("0|1|1|unit|4|2|3", false, {{1, 1}, {2, 2, 2}, {1, 3, 1}, {2}, {1}});
  EXPECT_EQ(s.end(0).answers, (std::vector<int>{1}));
  EXPECT_EQ(s.end(2).answers, (std::vector<int>{1, 3}));
  EXPECT_EQ(s.ex->linesSolution().size(), 6u);
  s.join(0, 0);
  s.join(1, 1);
  s.join(0, 2);
  s.join(2, 2);
  s.join(1, 3);
  s.join(0, 4);
  EXPECT_EQ(s.counters(), (std::array<int, 4>{5, 0, 5, 0}));
  for (int e = 0; e < 5; ++e) s.tapCentre(s.button(e));
  EXPECT_EQ(s.button(0).state(), "correct");
  EXPECT_EQ(s.button(1).state(), "correct");
  EXPECT_EQ(s.services.sounds.wrong, 0);
  EXPECT_EQ(s.services.shell.bravos, 1);
}

TEST(Matching, UnloadWithSelectionsPendingReleasesEverything) {
  std::size_t before = engine::DisplayObject::liveCount();
  {
    MatchScene s;
    s.join(0, 0);
    s.tapCentre(s.end(0));
    s.tapCentre(s.start(1));
    ASSERT_NE(s.ex->currEnd(), nullptr);
    s.app.traces().clear();
    s.page->unload();
    EXPECT_FALSE(s.app.traces().contains("unload Error"));
    s.tapBackground();
    EXPECT_TRUE(s.catcher->isDisposed());
    EXPECT_EQ(s.ex->numChildren(), 0);
  }
  EXPECT_EQ(engine::DisplayObject::liveCount(), before);
}

// Under a scaled and moved page (a zoomed screen) the touches still find the items and
// lines join the items' own centres.
TEST(Matching, WorksUnderAScaledPage) {
  MatchScene s;
  s.page->setScale(0.6);
  s.page->setPosition(180, 140);
  s.join(2, 2);
  s.join(0, 2);
  ASSERT_EQ(s.ex->lines().size(), 2u);
  EXPECT_TRUE(s.end(2).solved);
  engine::Rect line = s.ex->lines()[0]->getBounds(s.ex.get());
  EXPECT_NEAR(line.x, 250 - MatchingLine::THICKNESS, 2);
  EXPECT_NEAR(line.right(), 590 + MatchingLine::THICKNESS, 2);
  s.tapCentre(s.button(2));
  EXPECT_EQ(s.button(2).state(), "correct");
  s.app.screenshot("matching-scaled.png");
}
