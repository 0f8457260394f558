/*
 * Builds one display exercise from generated pictures and a short sound, shows it on a white page
 * and checks the finished scene. The fixture folder and the position go in before the exercise is
 * created, while its settings and texts can follow, because the build waits for the clock to
 * advance.
 */
#include <gtest/gtest.h>

#include "ExerciseFakes.hpp"
#include "engine/display/Quad.hpp"
#include "engine/display/Stage.hpp"
#include "exercises/DisplayExercise.hpp"
#include "support/HeadlessApp.hpp"
#include "utilities/Tools.hpp"

using namespace ebook;
using namespace exercise_testing;
using testing_support::HeadlessApp;

// A test page with one display exercise on a fixture object folder: the rubric strip,
// the picture above it and the page's texts drawn as one picture.
TEST(DisplayExerciseScene, OpensWithRubricBackgroundAndCustomTexts) {
  HeadlessApp app;
  FakeServices fakes;
  FixtureFolder f("display-scene");
  const char* obj = "assets/books/book1/unit/3/part2/obj1";
  f.picture(obj, "display_rubrik", 900, 56, 0x2E86DEFF);
  f.picture(obj, "display_BG", 520, 360, 0xF6C453FF);
  f.sound(obj, "obj1", 400);
  fakes.useFolder(f);
  // Has to name the same folder as obj: book 1, unit 3, part 2, object 1.
  fakes.shell.pos = {1, "unit", 3, 2, 1};

  auto page = std::make_shared<TestPage>();
  page->setY(70);
  page->addChild(engine::Quad::create(1024, 582, 0xFFFFFF));
  app.stage().setColor(0x404040);
  app.stage().addChild(page);

  auto ex = DisplayExercise::create();
  ex->setRubrikExists(true);
  ex->setRubrikX(62);
  ex->setRubrikY(12);
  ex->setRubrikPercent(1);
  ex->setBackgroundExists(true);
  ex->setBackgroundX(70);
  ex->setBackgroundY(100);
  ex->setBackgroundPercent(1);
  // Queued by the page as the pages do, HTML markup included.
  Tools::addCustomText(*ex, "Look at the picture.", 620, 130, 360, 40, "Arial", 26, 0x1F3A93, false, "left");
  Tools::addCustomText(*ex, "Say the <b>words</b>.", 620, 190, 360, 40, "Arial", 26, 0x1F3A93, false, "left");
  Tools::addCustomText(*ex, "<font color=\"#C0392B\">cat   dog   sun</font>", 620.4, 260, 360, 40, "Arial", 30, 0, true,
                       "left");
  page->add(ex);
  app.advance(200);

  ASSERT_EQ(ex->numChildren(), 3);
  EXPECT_EQ(ex->getChildAt(0)->name(), "display_rubrik");
  EXPECT_EQ(ex->getChildAt(1)->name(), "display_BG");
  EXPECT_EQ(ex->getChildAt(2), ex->customTextImage);
  // The common left edge is min(620, 620, 620.4) = 620, and the top is the first text's 130.
  engine::Rect texts = ex->customTextImage->getBounds(page.get());
  EXPECT_DOUBLE_EQ(texts.x, 620);
  EXPECT_DOUBLE_EQ(texts.y, 130);
  EXPECT_TRUE(fakes.audio.enabled);
  EXPECT_FALSE(app.traces().contains("not found"));

  std::string path = app.screenshot("display-exercise-scene.png");
  EXPECT_FALSE(path.empty());
  // Locals are destroyed in reverse order, so fakes ends before app, whose stage still has the
  // page; the exercise lets go of the fakes here.
  ex->unload();
}
