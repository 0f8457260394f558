/*
 * Plays an ordering exercise through simulated taps and checks which items still listen, which
 * arrows show, which number is expected next and when the page celebrates. Each test declares the
 * pictures, generates them, builds the exercise with story() and opens it in a Scene, in that
 * order. The Scene's services keep running totals of sounds and shell calls, so an expected count
 * depends on all the taps made before it. The two tests differ in whether the order comes with its
 * first item already taken, which shifts the arrows by one tap.
 */
#include <gtest/gtest.h>

#include "PresentationFixture.hpp"
#include "declarations/ExerciseAssets.hpp"
#include "exercises/ClickShowExercise.hpp"
#include "exercises/FollowExercise.hpp"
#include "exercises/capabilities/ExerciseCapabilities.hpp"

using namespace ebook;
using namespace presentation_testing;

namespace {

// Arrow names are numbered from 1, so arrows = 3 declares the prefix followed by 1, 2 and 3. The
// count has to match the arrow positions that story() sets: 3 with a given start, 2 without.
void declareFolder(Scene& s, int arrows) {
  auto& d = s.fixture.declarations;
  files::declareBackground(d, s.fixture.objectFolder(), FollowExercise::FILES_PREFIX);
  for (int i = 1; i <= arrows; ++i)
    d.picture({.folder = s.fixture.objectFolder(), .name = FollowExercise::ARROW_PREFIX + std::to_string(i), .width = 90,
               .height = 40, .atlas = std::string(FollowExercise::FILES_PREFIX) + "atlas", .label = "->",
               .look = "button"});
}

// A start point off the picture, then three pictures in a row with an arrow between
// each two (as the pages give them: one arrow fewer than items).
std::shared_ptr<FollowExercise> story(bool firstClicked) {
  auto ex = FollowExercise::create(nlohmann::json::array({nlohmann::json::array({"audioPlayer"})}), "");
  ex->setBackgroundExists(true);
  ex->setBackgroundX(62);
  ex->setBackgroundY(60);
  ex->setBackgroundPercent(1);
  if (firstClicked) {
    // The start is a 2 by 2 area at (-10, -10), so it ends at -8 and no tap on the page can reach
    // it.
    ex->setClickMCsXY({{-10, -10}, {120, 220}, {420, 220}, {720, 220}});
    ex->setClickMCsDimensions({{2, 2}, {180, 160}, {180, 160}, {180, 160}});
    ex->setArrowMCsXY({{20, 280}, {315, 280}, {615, 280}});
    ex->setArrowMCsPercent({1, 1, 1});
    // The order counts items from 1 and includes the start, so the first picture is number 2 here
    // and number 1 in the other branch.
    ex->setCorrectOrder({1, 2, 3, 4});
  } else {
    ex->setClickMCsXY({{120, 220}, {420, 220}, {720, 220}});
    ex->setClickMCsDimensions({{180, 160}, {180, 160}, {180, 160}});
    ex->setArrowMCsXY({{315, 280}, {615, 280}});
    ex->setArrowMCsPercent({1, 1});
    ex->setCorrectOrder({1, 2, 3});
  }
  ex->setFirstClicked(firstClicked);
  return ex;
}

// One flag per arrow, in order; an arrow without a picture counts as hidden.
std::vector<bool> arrowsVisible(const FollowExercise& ex) {
  std::vector<bool> out;
  for (auto& a : ex.arrows()) out.push_back(a.picture && a.picture->visible());
  return out;
}
// An item that has been taken loses its touch listener, so false here means taken or switched off
// by show-all.
std::vector<bool> listening(const FollowExercise& ex) {
  std::vector<bool> out;
  for (auto& i : ex.items()) out.push_back(i.click->hasEventListener("touch"));
  return out;
}

}  // namespace

// The order with its given start: out-of-order taps, taken items, show-all and hide-all
// in the middle, and the celebration at the end.
TEST(FollowExerciseScene, TapInOrder) {
  Scene s;
  declareFolder(s, 3);
  s.generate();
  auto ex = story(true);
  s.open({ex});

  EXPECT_EQ(s.services.shell.notificationsAdded, 1);
  ASSERT_EQ(ex->items().size(), 4u);
  ASSERT_EQ(ex->arrows().size(), 3u);
  EXPECT_EQ(arrowsVisible(*ex), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(listening(*ex), (std::vector<bool>{false, true, true, true})) << "the start counts as taken";
  // nextMC() counts from 1 and items() from 0: 2 means items()[1].
  EXPECT_EQ(ex->nextMC(), 2);
  // The item is fully transparent and still takes the taps below.
  EXPECT_EQ(ex->items()[1].click->alpha(), 0);
  EXPECT_EQ(ex->getChildAt(0)->name(), "follow_BG");

  // Index 2 is number 3 while number 2 is expected, so this tap is wrong and must leave the order
  // and the arrows as they were.
  s.tapOn(*ex->items()[2].click);
  EXPECT_EQ(s.services.sounds.wrong, 1);
  EXPECT_EQ(ex->nextMC(), 2);
  EXPECT_EQ(arrowsVisible(*ex), (std::vector<bool>{false, false, false}));
  EXPECT_TRUE(s.app.traces().contains("Follow Exercise, MC 3 Clicked"));

  s.tapOn(*ex->items()[1].click);
  EXPECT_EQ(s.services.sounds.correct, 1);
  EXPECT_EQ(arrowsVisible(*ex), (std::vector<bool>{true, false, false})) << "the first tap already shows arrow 1";
  EXPECT_EQ(ex->nextMC(), 3);
  s.tapOn(*ex->items()[1].click);
  EXPECT_EQ(s.services.sounds.correct, 1) << "a taken item does nothing";

  // The button state is set by hand because showAll() is called directly here, not through the
  // bar.
  s.services.bar.states[ExerciseNaviBar::Button::Check] = "pressed";
  ex->showAll();
  EXPECT_EQ(s.services.bar.check(), "enabled");
  EXPECT_EQ(arrowsVisible(*ex), (std::vector<bool>{true, true, true}));
  EXPECT_EQ(listening(*ex), (std::vector<bool>{false, false, false, false}));
  // Hiding returns to the progress made before show-all: one arrow, with numbers 3 and 4 still to
  // tap.
  ex->hideAll();
  EXPECT_EQ(arrowsVisible(*ex), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(listening(*ex), (std::vector<bool>{false, false, true, true}));
  EXPECT_EQ(ex->nextMC(), 3) << "the order goes on from where it stopped";

  // The bar's take-back asks every exercise; this one has no uncheckAll.
  EXPECT_FALSE(ExerciseCapabilities::uncheckAll(ex.get()));
  EXPECT_TRUE(s.app.traces().contains("[object exercises.FollowExercise] uncheckAll error."));

  s.tapOn(*ex->items()[2].click);
  EXPECT_FALSE(ex->isSolved);
  s.tapOn(*ex->items()[3].click);
  EXPECT_TRUE(ex->isSolved);
  EXPECT_EQ(ex->arrowsShown(), 3);
  // With the last item taken there is no next number, so the optional is empty.
  EXPECT_FALSE(ex->nextMC().has_value());
  EXPECT_EQ(listening(*ex), (std::vector<bool>{false, false, false, false}));
  EXPECT_EQ(s.services.shell.bravo, 1);
  EXPECT_EQ(s.services.bar.showAll(), "disabled");
  s.app.advance(100);
  s.shot("follow-exercise.png");
  s.page->unload();
  EXPECT_EQ(s.services.shell.overlayClears, 1) << "the hint banner goes with the page";
}

// Without a given start the first right tap shows no arrow and the second shows
// arrow 1; on a page of two exercises the end celebrates only when forced.
TEST(FollowExerciseScene, WithoutGivenStartAndOnSharedPages) {
  // Each pass builds its own Scene, so the sound and bravo totals start afresh.
  for (bool force : {false, true}) {
    SCOPED_TRACE(force ? "forced" : "not forced");
    Scene s;
    declareFolder(s, 2);
    s.generate();
    auto ex = story(false);
    ex->setForceBravo(force);
    s.open({ex, ClickShowExercise::create()});
    EXPECT_EQ(listening(*ex), (std::vector<bool>{true, true, true}));
    // Three taps show two arrows at most: tap 1 shows none, tap 2 shows arrow 1.
    s.tapOn(*ex->items()[0].click);
    EXPECT_EQ(arrowsVisible(*ex), (std::vector<bool>{false, false}));
    s.tapOn(*ex->items()[1].click);
    EXPECT_EQ(arrowsVisible(*ex), (std::vector<bool>{true, false}));
    s.tapOn(*ex->items()[2].click);
    EXPECT_TRUE(ex->isSolved);
    EXPECT_EQ(s.services.sounds.correct, 3);
    EXPECT_EQ(s.services.shell.bravo, force ? 1 : 0);
    s.page->unload();
  }
}
