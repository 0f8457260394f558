/*
 * Opens pages with a circle exercise on them and checks, through taps and show-all presses, which
 * marks are visible, which still listen and when the page celebrates. One list of records feeds
 * both the declared pictures and the exercise's objects, so the two agree on ids. Each scene
 * declares its pictures first, then generates, then opens the page. Results are read from the
 * marks themselves and from the counters and states of the scene's services.
 */
#include <gtest/gtest.h>

#include "PresentationFixture.hpp"
#include "declarations/ExerciseAssets.hpp"
#include "exercises/CircleExercise.hpp"
#include "exercises/ClickShowExercise.hpp"

using namespace ebook;
using namespace presentation_testing;

namespace {

// The last value tells a right place from a wrong one; mark 3 is the only wrong one. Ids start at
// 1 but objects() is indexed from 0, so mark 3 is objects()[2].
const std::vector<CircleRecord> kMarks{
    {1, 180, 200, 120, 80, true},
    {2, 420, 200, 120, 80, true},
    {3, 660, 200, 120, 80, false},
    {4, 420, 360, 120, 80, true},
};

// The background and rubrik are declared too because circles() switches both on. The picture size
// is fixed at 120 by 80, so a record of another size would no longer match its picture.
void declareCircles(Scene& s, const std::vector<CircleRecord>& marks) {
  auto& d = s.fixture.declarations;
  files::declareBackground(d, s.fixture.objectFolder(), CircleExercise::FILES_PREFIX);
  files::declareRubrik(d, s.fixture.objectFolder(), CircleExercise::FILES_PREFIX);
  for (const auto& m : marks)
    d.picture({.folder = s.fixture.objectFolder(), .name = CircleExercise::MARK_PREFIX + std::to_string(m.id),
               .width = 120, .height = 80, .atlas = std::string(CircleExercise::FILES_PREFIX) + "atlas", .label = "O",
               .look = "icon"});
}

std::shared_ptr<CircleExercise> circles(const std::vector<CircleRecord>& marks) {
  auto ex = CircleExercise::create();
  ex->setBackgroundExists(true);
  ex->setBackgroundX(62);
  ex->setBackgroundY(80);
  ex->setBackgroundPercent(1);
  ex->setRubrikExists(true);
  ex->setRubrikX(62);
  ex->setRubrikY(10);
  ex->setRubrikPercent(1);
  for (const auto& m : marks) ex->addObject(m);
  return ex;
}

// One flag per mark in objects() order, so a comparison also catches a change in a mark that was
// not tapped.
std::vector<bool> listening(const CircleExercise& ex) {
  std::vector<bool> out;
  for (auto& o : ex.objects()) out.push_back(o->isListening());
  return out;
}
std::vector<double> alphas(const CircleExercise& ex) {
  std::vector<double> out;
  for (auto& o : ex.objects()) out.push_back(o->alpha());
  return out;
}

}  // namespace

// Right and wrong places, a second tap on a found circle, show-all and hide-all, and the
// celebration once every right place is found on a page of one exercise.
TEST(CircleExerciseScene, FindEveryRightPlace) {
  Scene s;
  declareCircles(s, kMarks);
  s.generate();
  auto ex = circles(kMarks);
  s.open({ex});

  ASSERT_EQ(ex->objects().size(), 4u);
  EXPECT_EQ(ex->getChildAt(0)->name(), "circle_BG");
  EXPECT_EQ(ex->getChildAt(1)->name(), "circle_rubrik");
  EXPECT_EQ(alphas(*ex), (std::vector<double>{0, 0, 0, 0}));
  EXPECT_EQ(listening(*ex), (std::vector<bool>{true, true, true, true}));
  EXPECT_TRUE(ex->objects()[0]->useHandCursor());
  EXPECT_FALSE(ex->isCheckable());
  EXPECT_TRUE(ex->hasShowAll());
  EXPECT_EQ(s.services.bar.showAll(), "enabled");

  // A wrong place stays hidden and keeps listening, so it can be tapped again.
  s.tapOn(*ex->objects()[2]);
  EXPECT_EQ(s.services.sounds.wrong, 1);
  EXPECT_EQ(ex->objects()[2]->alpha(), 0);
  EXPECT_TRUE(ex->objects()[2]->isListening());
  EXPECT_TRUE(s.app.traces().contains("Circle Exercise, Circle Object 3 Clicked"));

  s.tapOn(*ex->objects()[0]);
  EXPECT_EQ(s.services.sounds.correct, 1);
  EXPECT_EQ(ex->objects()[0]->alpha(), 1);
  EXPECT_TRUE(ex->objects()[0]->solved());
  EXPECT_FALSE(ex->objects()[0]->isListening());
  s.tapOn(*ex->objects()[0]);
  EXPECT_EQ(s.services.sounds.correct, 1) << "a found circle does nothing";

  // Show-all reveals the right places only: mark 3 stays at 0, yet it stops listening like the
  // others.
  s.services.bar.touchShowAllButton();
  EXPECT_EQ(alphas(*ex), (std::vector<double>{1, 1, 0, 1}));
  EXPECT_EQ(listening(*ex), (std::vector<bool>{false, false, false, false}));
  s.shot("circle-exercise-show-all.png");
  // The second press returns to the state before the first: mark 1, found by a tap, stays visible
  // and deaf, while the other three are hidden and listen again. Revealed marks do not count as
  // found, so there is no bravo yet.
  s.services.bar.touchShowAllButton();
  EXPECT_EQ(alphas(*ex), (std::vector<double>{1, 0, 0, 0}));
  EXPECT_EQ(listening(*ex), (std::vector<bool>{false, true, true, true}));
  EXPECT_EQ(s.services.shell.bravo, 0);

  // Mark 1 is already found, so marks 2 and 4 complete the three right places. The celebration
  // then silences the wrong mark 3 as well.
  s.tapOn(*ex->objects()[1]);
  s.tapOn(*ex->objects()[3]);
  EXPECT_TRUE(ex->isComplete());
  EXPECT_EQ(s.services.shell.bravo, 1);
  EXPECT_EQ(s.services.bar.showAll(), "disabled");
  EXPECT_EQ(listening(*ex), (std::vector<bool>{false, false, false, false}));
  s.app.advance(100);
  s.shot("circle-exercise-found.png");
  s.page->unload();
}

// Who celebrates: a page of one exercise, or a page of two only with forceBravo; an
// exercise without right places is complete at its first tap.
TEST(CircleExerciseScene, CelebrationRules) {
  struct Case {
    const char* what;
    bool secondExercise;
    bool forceBravo;
    bool rightPlaces;
    int bravo;
  };
  const Case cases[] = {
      {"one exercise", false, false, true, 1},
      {"two exercises", true, false, true, 0},
      {"two exercises, forced", true, true, true, 1},
      {"no right places", false, false, false, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new scene for each case starts the sound and bravo counters afresh.
    Scene s;
    // With right places the list is marks 1 and 3, so one tap on objects()[0] completes it;
    // otherwise mark 3 stands alone and that same tap hits a wrong place. The last object is a
    // wrong place either way, which the listening check below relies on.
    std::vector<CircleRecord> marks = c.rightPlaces ? std::vector<CircleRecord>{kMarks[0], kMarks[2]}
                                                    : std::vector<CircleRecord>{kMarks[2]};
    declareCircles(s, marks);
    s.generate();
    auto ex = circles(marks);
    ex->setForceBravo(c.forceBravo);
    std::vector<std::shared_ptr<ExerciseBase>> exercises{ex};
    if (c.secondExercise) exercises.push_back(ClickShowExercise::create());
    s.open(exercises);
    if (c.rightPlaces) {
      s.tapOn(*ex->objects()[0]);
    } else {
      s.tapOn(*ex->objects()[0]);
      EXPECT_EQ(s.services.sounds.wrong, 1) << "the wrong place still sounds wrong";
    }
    EXPECT_TRUE(ex->isComplete());
    EXPECT_EQ(s.services.shell.bravo, c.bravo);
    // Without the celebration the wrong places keep answering.
    bool wrongListens = ex->objects().back()->isListening();
    EXPECT_EQ(wrongListens, c.bravo == 0);
    s.page->unload();
  }
}
