#include <gtest/gtest.h>

#include <functional>

#include "PresentationFixture.hpp"
#include "demo/DemoDeclarers.hpp"
#include "demo/DemoAssetPlan.hpp"
#include "exercises/CircleExercise.hpp"
#include "exercises/ClickShowExercise.hpp"
#include "exercises/FlashcardsExercise.hpp"
#include "exercises/FollowExercise.hpp"
#include "exercises/ShowAnswerPicturesExercise.hpp"
#include "exercises/WriteExercise.hpp"

using namespace ebook;
using namespace presentation_testing;

namespace {

// Each exercise type configured as a page would; the same configuration declares the
// files and then opens on them.
struct Kind {
  const char* name;
  std::function<std::shared_ptr<ExerciseBase>()> make;
};

std::vector<Kind> kinds() {
  return {
      {"writing",
       [] {
         auto ex = WriteExercise::create();
         ex->setRubrik({62, 10, 1});
         ex->setBackground({62, 80, 1});
         WriteSentenceRecord s;
         s.id = 1;
         s.button = {700, 120, 1};
         WriteInputRecord in;
         in.x = 300;
         in.y = 120;
         in.answers = {"red"};
         s.texts = {in};
         ex->addSentence(s);
         return std::static_pointer_cast<ExerciseBase>(ex);
       }},
      {"circling",
       [] {
         auto ex = CircleExercise::create();
         ex->setBackgroundExists(true);
         ex->setBackgroundX(62);
         ex->setBackgroundY(80);
         ex->setBackgroundPercent(1);
         ex->addObject({1, 100, 100, 120, 80, true});
         ex->addObject({2, 300, 100, 120, 80, false});
         return std::static_pointer_cast<ExerciseBase>(ex);
       }},
      {"click-to-show",
       [] {
         auto ex = ClickShowExercise::create();
         ex->setBackground({true, 62, 80, 1});
         ex->setRubrik({true, 62, 10, 1});
         ClickShowItemRecord item;
         item.click = {100, 100, 150, 120, 1};
         item.picture = ClickShowPictureRecord{1, 100, 100, 1};
         ex->addItem(item);
         return std::static_pointer_cast<ExerciseBase>(ex);
       }},
      {"follow-the-order",
       [] {
         auto ex = FollowExercise::create();
         ex->setClickMCsXY({{-10, -10}, {100, 100}, {400, 100}});
         ex->setClickMCsDimensions({{2, 2}, {150, 150}, {150, 150}});
         ex->setArrowMCsXY({{20, 150}, {280, 150}});
         ex->setArrowMCsPercent({1, 1});
         ex->setCorrectOrder({1, 2, 3});
         ex->setFirstClicked(true);
         return std::static_pointer_cast<ExerciseBase>(ex);
       }},
      {"answer pictures",
       [] {
         auto ex = ShowAnswerPicturesExercise::create();
         ex->setPicturesXY({{100, 100}, {400, 100}});
         ex->setPicturesPercent({1, 1});
         ex->setAnswerMCsXY({{1100, 100}, {1100, 200}});
         ex->setAnswerMCsDimensions({{100, 40}, {100, 40}});
         ex->setAnswers({"one", "two"});
         ex->setSolutionButtonMCsXY({{300, 80}, {600, 80}});
         ex->setSolutionButtonMCsPercent({1, 1});
         return std::static_pointer_cast<ExerciseBase>(ex);
       }},
      {"flash cards",
       [] {
         auto ex = FlashcardsExercise::create();
         ex->addFlashcard({12, 200, 200, 0.4, {"1"}});
         ex->addFlashcard({13, 500, 200, 0.4, {"2"}});
         return std::static_pointer_cast<ExerciseBase>(ex);
       }},
  };
}

}  // namespace

TEST(PresentationDeclarations, EachTypeOpensOnWhatItDeclares) {
  for (const auto& kind : kinds()) {
    SCOPED_TRACE(kind.name);
    Scene s;
    {
      auto probe = kind.make();
      probe->declareAssets(s.fixture.declarations);
      probe->unload();
    }
    EXPECT_FALSE(s.fixture.declarations.pictures.empty());
    s.generate();
    s.app.traces().clear();
    auto ex = kind.make();
    s.open({ex});
    for (const char* bad : {"missing", "not found", "no picture", "has no placement", "error", "cannot"})
      for (const auto& line : s.app.traces().matching(bad)) ADD_FAILURE() << line;
    s.page->unload();
  }
}

// The demo book's own declarations stay free of conflicts with the shared art added.
TEST(PresentationDeclarations, SharedArtIsPartOfTheDemoBook) {
  DemoAssetPlan plan = DemoAssetPlan::make(collectDemoDeclarations());
  for (auto& w : plan.warnings) ADD_FAILURE() << w;
  auto has = [&](const std::string& path) {
    return std::find(plan.outputs.begin(), plan.outputs.end(), path) != plan.outputs.end();
  };
  EXPECT_TRUE(has("assets/exercises/Write/Write.xml"));
  EXPECT_TRUE(has("assets/exercises/ClickShow/click.png"));
  EXPECT_TRUE(has("assets/exercises/Follow/Follow.png"));
  EXPECT_TRUE(has("assets/exercises/ShowAnswer/ShowAnswer.xml"));
  EXPECT_TRUE(has("assets/exercises/Flashcards/audio_button.png"));
  EXPECT_TRUE(has("assets/exercises/Flashcards/back_button.png"));
}
