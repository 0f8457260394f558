#include <gtest/gtest.h>

#include "InteractiveScene.hpp"
#include "exercises/ScoreBox.hpp"
#include "exercises/drag/DragAndDropCategoriesExercise.hpp"
#include "exercises/drag/DropCategoryObject.hpp"
#include "utilities/Scale9Image.hpp"
#include "utilities/Tools.hpp"

using namespace ebook;
using namespace interactive_testing;

namespace {
// Two categories, animals and food, two gaps each. "cat" has two copies; "fish" is the
// worked example (no copies). The second animal gap lists the dog twice.
struct CategoryScene : Scene {
  std::shared_ptr<DragAndDropCategoriesExercise> ex;
  std::shared_ptr<ClickBG> catcher = ClickBG::create();
  std::shared_ptr<ScoreBox> box;

  CategoryScene() : Scene("category-dnd") {
    folder.scoreBoxArt();
    using W = WordDragAndDropBase;
    std::vector<Region> art{{"dnd_dr0", 120, 40, 0xE8E8E8FF},
                            {"dnd_dr1", 120, 40, 0xFFE08AFF},
                            {"dnd_hitBG", 120, 40, 0x3377DDFF, "ring"}};
    for (auto& f : checkButtonFrames("dnd_CheckButton_")) art.push_back(f);
    writeAtlas(folder, W::FOLDER, W::ATLAS, art);

    ex = DragAndDropCategoriesExercise::create();
    ex->addClickBG(catcher);
    ex->setDropMCsXY({{100, 40}, {230, 40}, {360, 40}, {490, 40}, {620, 40}});
    ex->setDropMCsDimensions({{110, 36}, {110, 36}, {110, 36}, {110, 36}, {110, 36}});
    ex->setDropMCsTexts({"cat", "apple", "dog", "bread", "fish"});
    ex->setDropMCsTimes({2, 1, 1, 1, 0});
    ex->setHitMCsXY({{120, 200}, {120, 260}, {520, 200}, {520, 260}});
    ex->setHitMCsDimensions({{110, 36}, {110, 36}, {110, 36}, {110, 36}});
    ex->setAnswers({{1, 3}, {3, 1, 3}, {2, 4}, {2, 4}});
    ex->setHitButtonsXY({{250, 203}, {250, 263}, {650, 203}, {650, 263}});
    ex->setHitButtonsScale({1, 1, 1, 1});
    ex->setFinalDragTexts({{"Cat", "Dog"}, {"Dog", "Cat", "DOG"}, {"Apple", "Bread"}, {"Apple", "Bread"}});
    ex->setFinalTexts({{"cat"}, {"dog"}, {"apple"}, {"bread", "jam"}});
    ex->setTextsFormat("Arial", 24);
    ex->filterColor = 0x0000FF;
    Tools::addCustomText(*ex, "Animals", 120, 150, 200, 40, "Arial", 28, 0x1F3A93, true, "left");
    Tools::addCustomText(*ex, "Food", 520, 150, 200, 40, "Arial", 28, 0x1F3A93, true, "left");
    Tools::addCustomText(*ex, "fish", 120, 320, 200, 40, "Arial", 24, 0x666666, false, "left");
    page->add(ex);
    box = ScoreBox::create({ex});
    page->add(box);
    app.advance(300);
  }
  DragObject& chip(int k, int c = 0) { return *ex->chips()[k][c]; }
  DropCategoryObject& gap(int i) { return static_cast<DropCategoryObject&>(*ex->gaps()[i]); }
  engine::FrameClip& button(int i) { return *ex->gapButtons()[i]; }
  void put(int k, int c, int i) {
    tapCentre(chip(k, c));
    tapCentre(gap(i));
  }
};
}  // namespace

TEST(CategoryDragAndDrop, BuildsCategoryGapsAndSizes) {
  CategoryScene s;
  ASSERT_EQ(s.ex->gaps().size(), 4u);
  EXPECT_EQ(s.ex->totalNum(), 4);
  EXPECT_EQ(s.gap(1).answers, (std::vector<int>{3, 1, 3}));
  // Here the slot's picture is the larger one and the chip the slot's own size.
  EXPECT_DOUBLE_EQ(s.ex->slots()[0]->picture()->width(), 112);
  EXPECT_DOUBLE_EQ(s.chip(0).picture()->width(), 110);
  EXPECT_DOUBLE_EQ(s.ex->slots()[0]->textField()->boxWidth(), 110);
  // Overlays: a list of one word shows the word; a longer list its words joined by ",".
  EXPECT_EQ(s.ex->overlays()[0]->text(), "cat");
  EXPECT_EQ(s.ex->overlays()[3]->text(), "bread,jam");
  EXPECT_TRUE(s.ex->chips()[4].empty());
}

// Any word of a category is right in any of its gaps; the right text follows the slot
// that fills the gap; a word of the other category is wrong and keeps its own form.
TEST(CategoryDragAndDrop, EveryGapOfACategoryTakesAnyOfItsWords) {
  CategoryScene s;
  s.app.traces().clear();
  s.put(0, 1, 0);  // cat (the top copy) into animals 1
  s.put(0, 0, 1);  // the other cat into animals 2
  EXPECT_TRUE(s.gap(0).isSolved());
  EXPECT_TRUE(s.gap(1).isSolved());
  EXPECT_EQ(s.gap(0).currentCorrectAnswer(), "Cat");
  EXPECT_EQ(s.gap(1).currentCorrectAnswer(), "Cat") << "slot 1 stands second in the gap's list";
  EXPECT_TRUE(s.app.traces().contains("DropCategoryObject, isSolved = true"));
  s.put(1, 0, 2);  // apple into food 1
  EXPECT_EQ(s.ex->correctNum(), 3);

  // The second cat goes back; bread among the animals is wrong.
  s.tapCentre(s.gap(1));
  s.tapPage(960, 560);
  EXPECT_FALSE(s.gap(1).occupied);
  EXPECT_TRUE(s.app.traces().contains("DropCategoryObject, isSolved = false"));
  s.put(3, 0, 1);
  EXPECT_FALSE(s.gap(1).isSolved());
  EXPECT_EQ(s.gap(1).currentCorrectAnswer(), "");
  s.tapCentre(s.button(1));
  EXPECT_EQ(s.button(1).currentFrame(), 3);
  EXPECT_EQ(s.gap(1).text(), "bread");
  EXPECT_EQ(s.services.sounds.wrong, 1);
  s.tapCentre(s.button(1));

  // Bread back through its slot's grey word; the dog, listed twice, takes the text of
  // its first place.
  s.tapCentre(s.gap(1));
  s.tapCentre(*s.ex->slots()[3]);
  EXPECT_FALSE(s.gap(1).occupied);
  s.put(2, 0, 1);
  s.tapCentre(s.button(1));
  EXPECT_EQ(s.gap(1).text(), "Dog");
  EXPECT_EQ(s.gap(1).textField()->format().color, 0x33A700u);
  s.tapCentre(s.button(0));
  EXPECT_EQ(s.gap(0).text(), "Cat");
  EXPECT_EQ(s.box->text(), "2 / 4");

  s.put(3, 0, 3);  // bread into food 2
  EXPECT_TRUE(s.services.bar.pressCheck(s.services.sounds));
  EXPECT_EQ(s.ex->score(), 4);
  EXPECT_EQ(s.box->text(), "4 / 4");
  // Asked for from the recount inside checkAll and again by the button; the overlay
  // shows it once.
  EXPECT_EQ(s.services.shell.bravos, 2);
  EXPECT_EQ(s.gap(3).text(), "Bread");
  s.app.screenshot("category-dnd-checked.png");

  s.ex->showAll();
  EXPECT_EQ(s.ex->overlays()[3]->text(), "bread,jam");
  EXPECT_TRUE(s.ex->overlays()[1]->visible());
  EXPECT_FALSE(s.gap(1).visible());
  s.ex->hideAll();
  EXPECT_EQ(s.gap(1).text(), "Dog");
  EXPECT_TRUE(s.gap(1).visible());
  s.page->unload();
}
