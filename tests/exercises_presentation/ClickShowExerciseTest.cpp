/*
 * Drives a ClickShowExercise on a test page and checks how taps, the show-all button, hideAll and
 * help change what the learner sees. Both tests declare the folder, generate its files, build the
 * exercise from the same four records and only then open it, so that the files are there when the
 * page opens. From then on they compare three states of an item: active after a tap, visible on
 * the page, and still listening for taps. Visible alone does not mean tapped.
 */
#include <gtest/gtest.h>

#include "PresentationFixture.hpp"
#include "declarations/ExerciseAssets.hpp"
#include "exercises/CircleExercise.hpp"
#include "exercises/ClickShowExercise.hpp"

using namespace ebook;
using namespace presentation_testing;

namespace {

ClickShowTextRecord label(const std::string& text, double x, double y) {
  ClickShowTextRecord t;
  t.text = text;
  t.x = x;
  t.y = y;
  t.width = 160;
  t.height = 40;
  t.font = "Arial";
  t.size = 28;
  t.color = 0xC0392B;
  t.bold = true;
  return t;
}

// A word and a picture, a word alone, nothing at all, and a picture the atlas lacks.
std::vector<ClickShowItemRecord> items() {
  // All four records start with default values, so whatever is not assigned stays absent: list[1]
  // has no picture, and list[2] has only its tap area.
  std::vector<ClickShowItemRecord> list(4);
  list[0].click = {120, 150, 200, 160, 1};
  list[0].text = label("apple", 140, 320);
  list[0].picture = ClickShowPictureRecord{1, 140, 160, 1};
  list[1].click = {420, 150, 200, 160, 2};
  list[1].text = label("banana", 440, 320);
  list[2].click = {720, 150, 200, 160, 3};
  list[3].click = {420, 380, 200, 120, 4};
  list[3].text = label("grapes", 440, 460);
  // declareFolder puts picture_1 alone into the atlas, so number 9 finds no match and the item has
  // to work with its text only.
  list[3].picture = ClickShowPictureRecord{9, 440, 390, 1};
  return list;
}

void declareFolder(Scene& s) {
  auto& d = s.fixture.declarations;
  files::declareBackground(d, s.fixture.objectFolder(), ClickShowExercise::FILES_PREFIX);
  files::declareRubrik(d, s.fixture.objectFolder(), ClickShowExercise::FILES_PREFIX);
  d.picture({.folder = s.fixture.objectFolder(), .name = "picture_1", .width = 160, .height = 140,
             .atlas = std::string(ClickShowExercise::FILES_PREFIX) + "atlas", .label = "apple", .look = "icon"});
}

std::shared_ptr<ClickShowExercise> exercise(bool help) {
  auto ex = ClickShowExercise::create();
  ex->setBackground({true, 62, 80, 1});
  ex->setRubrik({true, 62, 10, 1});
  ex->setHelp(help);
  // The range-for keeps the temporary vector from items() alive until the loop ends, so each
  // reference stays valid during addItem.
  for (auto& i : items()) ex->addItem(i);
  return ex;
}

// An absent text or picture counts as shown. The item with neither therefore passes even before a
// tap, which is why the tests also look at active() and isListening().
bool shown(const ClickShowObject& item) {
  bool text = !item.text() || item.text()->visible();
  bool picture = !item.picture() || item.picture()->visible();
  return text && picture;
}

}  // namespace

// Taps reveal for good; every tap area lies above every text and picture; show-all and
// hide-all; the show-all button goes once everything is revealed on a one-exercise page.
TEST(ClickShowExerciseScene, TapsRevealForGood) {
  Scene s;
  declareFolder(s);
  s.generate();
  auto ex = exercise(false);
  s.open({ex});

  const auto& list = ex->items();
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(ex->getChildAt(0)->name(), "cShow_BG");
  EXPECT_TRUE(list[0]->picture());
  EXPECT_FALSE(list[3]->picture()) << "a picture the atlas lacks is left out";
  // Both start values are beyond any real child index, so the first area and the first label
  // replace them. Comparing the lowest area with the highest label covers every pair at once.
  int lowestArea = ex->numChildren(), highestLabel = -1;
  for (auto& i : list) {
    lowestArea = std::min(lowestArea, ex->getChildIndex(i->click().get()));
    if (i->text()) highestLabel = std::max(highestLabel, ex->getChildIndex(i->text().get()));
    if (i->picture()) highestLabel = std::max(highestLabel, ex->getChildIndex(i->picture().get()));
  }
  EXPECT_GT(lowestArea, highestLabel);
  for (auto& i : list) {
    EXPECT_FALSE(i->text() && i->text()->visible());
    EXPECT_EQ(i->click()->alpha(), 0);
    EXPECT_TRUE(i->isListening());
  }

  s.tapOn(*list[0]->click());
  EXPECT_TRUE(list[0]->active());
  EXPECT_TRUE(shown(*list[0]));
  EXPECT_FALSE(list[0]->isListening());
  EXPECT_TRUE(s.app.traces().contains("ClickShowObject, object 1 Clicked."));
  EXPECT_EQ(s.services.sounds.correct + s.services.sounds.wrong, 0) << "no sound";

  s.services.bar.touchShowAllButton();
  for (auto& i : list) {
    EXPECT_TRUE(shown(*i));
    EXPECT_FALSE(i->isListening());
  }
  EXPECT_FALSE(list[1]->active()) << "show-all marks nothing revealed";
  // The same button now works as hide-all. list[0] was tapped earlier, so it stays visible and
  // deaf to taps, while list[1] was merely shown and goes back to hidden and listening.
  s.services.bar.touchShowAllButton();
  EXPECT_TRUE(shown(*list[0]));
  EXPECT_FALSE(list[1]->text()->visible());
  EXPECT_TRUE(list[1]->isListening());
  EXPECT_FALSE(list[0]->isListening());

  s.tapOn(*list[1]->click());
  s.tapOn(*list[2]->click());
  EXPECT_TRUE(list[2]->active()) << "an item with neither text nor picture still counts";
  // Three of the four items are active here, so the button must still be enabled; the fourth tap
  // solves the exercise and disables it.
  EXPECT_EQ(s.services.bar.showAll(), "enabled");
  s.tapOn(*list[3]->click());
  EXPECT_TRUE(ex->isSolved());
  EXPECT_EQ(s.services.bar.showAll(), "disabled");
  s.app.advance(100);
  s.shot("click-show-exercise.png");
  s.page->unload();
}

// With help every area and label shows from the start; an item still counts only when
// tapped, and hide-all hides the labels of the items not tapped (the areas stay).
TEST(ClickShowExerciseScene, HelpShowsEverythingButCountsTapsOnly) {
  Scene s;
  declareFolder(s);
  s.generate();
  auto ex = exercise(true);
  s.open({ex, CircleExercise::create()});
  const auto& list = ex->items();
  for (auto& i : list) {
    EXPECT_TRUE(shown(*i));
    EXPECT_EQ(i->click()->alpha(), 1);
    EXPECT_FALSE(i->active());
  }
  s.tapOn(*list[1]->click());
  EXPECT_TRUE(list[1]->active());
  ex->hideAll();
  EXPECT_TRUE(list[1]->text()->visible());
  EXPECT_FALSE(list[0]->text()->visible());
  EXPECT_EQ(list[0]->click()->alpha(), 1);
  // list[1] is already active and is skipped, so three taps remain, among them the item whose
  // label hideAll has just hidden and the one that has no label.
  for (auto& i : list)
    if (!i->active()) s.tapOn(*i->click());
  EXPECT_TRUE(ex->isSolved());
  EXPECT_EQ(s.services.bar.showAll(), "enabled") << "a page of two exercises keeps its show-all button";
  s.page->unload();
}
