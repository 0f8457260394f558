/*
 * Opens an exercise with three pictures, answers and buttons in a test scene and drives it by
 * taps, show-all and hide-all. declareFolder describes the art, Scene generates it, and exercise()
 * builds the object that goes on the page, in that order, so the files exist when the page opens.
 * After a step, open() reads one answer's state and also checks that its button, text and picture
 * agree.
 */
#include <gtest/gtest.h>

#include "PresentationFixture.hpp"
#include "declarations/ExerciseAssets.hpp"
#include "exercises/ShowAnswerPicturesExercise.hpp"

using namespace ebook;
using namespace presentation_testing;

namespace {

void declareFolder(Scene& s) {
  auto& d = s.fixture.declarations;
  files::declareBackground(d, s.fixture.objectFolder(), ShowAnswerPicturesExercise::FILES_PREFIX);
  const char* labels[] = {"a red ball", "a big tree", "my house"};
  // Picture names count from 1 and labels from 0, hence i - 1: picture 1 is "a red ball".
  for (int i = 1; i <= 3; ++i)
    d.picture({.folder = s.fixture.objectFolder(), .name = ShowAnswerPicturesExercise::PICTURE_PREFIX + std::to_string(i),
               .width = 200, .height = 150, .label = labels[i - 1], .look = "photo"});
}

std::shared_ptr<ShowAnswerPicturesExercise> exercise(bool help) {
  auto ex = ShowAnswerPicturesExercise::create();
  ex->setBackgroundExists(true);
  ex->setBackgroundX(62);
  ex->setBackgroundY(60);
  ex->setBackgroundPercent(1);
  ex->setPicturesXY({{100, 200}, {400, 200}, {700, 200}});
  // The 0.5 turns the third picture's 200 wide art into the 100 that the first test expects.
  ex->setPicturesPercent({1, 1, 0.5});
  ex->setAnswerMCsXY({{100, 370}, {400, 370}, {1100, 370}});
  ex->setAnswerMCsDimensions({{200, 40}, {200, 40}, {200, 40}});
  ex->setAnswers({"a ball", "a tree", "a house"});
  ex->setSolutionButtonMCsXY({{300, 150}, {600, 150}, {900, 150}});
  ex->setSolutionButtonMCsPercent({1, 1, 1.5});
  ex->setTextsFormat("Arial", 26);
  ex->helpOn = help;
  return ex;
}

// The button's frame decides the result; text and picture are only compared with it. A mismatch
// fails the test without stopping it, so the later steps still run.
bool open(const ShowAnswerPicturesExercise& ex, std::size_t i) {
  const auto& a = ex.answers()[i];
  bool byButton = a.button->currentFrame() == ShowAnswerPicturesExercise::SHOWN_FRAME;
  EXPECT_EQ(byButton, a.field->text() == a.text) << "answer " << i + 1;
  EXPECT_EQ(byButton, ex.pictures()[i].image->visible()) << "answer " << i + 1;
  return byButton;
}

}  // namespace

// A button shows and hides its answer; show-all opens everything without marking it,
// hide-all closes only what the user had not opened.
TEST(ShowAnswerPicturesExerciseScene, ButtonsToggleTheirAnswers) {
  Scene s;
  declareFolder(s);
  s.generate();
  auto ex = exercise(false);
  s.open({ex});

  ASSERT_EQ(ex->answers().size(), 3u);
  EXPECT_EQ(ex->totalNum(), 3);
  EXPECT_FALSE(ex->isCheckable());
  // Solved is true before the first tap, false once only some answers are open, and true again
  // when taps have opened all three.
  EXPECT_TRUE(ex->isSolved);
  EXPECT_EQ(ex->answers()[0].button->name(), "sa_chkbtn_0");
  EXPECT_DOUBLE_EQ(ex->pictures()[2].image->width(), 100);
  EXPECT_DOUBLE_EQ(ex->answers()[2].button->width(), 66);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_FALSE(open(*ex, i));

  s.tapOn(*ex->answers()[0].button);
  EXPECT_TRUE(open(*ex, 0));
  EXPECT_FALSE(ex->isSolved);
  EXPECT_TRUE(s.app.traces().contains("Show Answer Pictures Exercise, Hit Button 1 Clicked"));
  s.tapOn(*ex->answers()[0].button);
  EXPECT_FALSE(open(*ex, 0));
  // The third tap leaves this answer opened by the user, which hide-all has to respect; the other
  // two are opened by show-all alone.
  s.tapOn(*ex->answers()[0].button);

  ex->showAll();
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_TRUE(open(*ex, i));
    EXPECT_FALSE(ex->answers()[i].button->useHandCursor());
  }
  s.tapOn(*ex->answers()[1].button);
  EXPECT_TRUE(open(*ex, 1)) << "buttons are deaf while all is shown";
  ex->hideAll();
  EXPECT_TRUE(open(*ex, 0));
  // Closed although its button was tapped during show-all: that tap was not remembered as the
  // user's.
  EXPECT_FALSE(open(*ex, 1));
  EXPECT_FALSE(open(*ex, 2));

  s.tapOn(*ex->answers()[1].button);
  s.tapOn(*ex->answers()[2].button);
  EXPECT_TRUE(ex->isSolved);
  EXPECT_EQ(s.services.sounds.correct + s.services.sounds.wrong, 0);
  s.app.advance(100);
  s.shot("show-answer-pictures-exercise.png");
  s.page->unload();
}

// With help every answer is open from the start and the buttons wait for hide-all,
// which closes them all, since none was opened by a tap.
TEST(ShowAnswerPicturesExerciseScene, HelpOpensEverything) {
  Scene s;
  declareFolder(s);
  s.generate();
  auto ex = exercise(true);
  s.open({ex});
  for (std::size_t i = 0; i < 3; ++i) EXPECT_TRUE(open(*ex, i));
  s.tapOn(*ex->answers()[0].button);
  EXPECT_TRUE(open(*ex, 0));
  ex->hideAll();
  for (std::size_t i = 0; i < 3; ++i) EXPECT_FALSE(open(*ex, i));
  // After hide-all the buttons react again, so the same tap that did nothing under help now opens
  // the answer.
  s.tapOn(*ex->answers()[0].button);
  EXPECT_TRUE(open(*ex, 0));
  s.page->unload();
}
