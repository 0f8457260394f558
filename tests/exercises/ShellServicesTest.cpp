/*
 * Runs a real display exercise on a page against the real shell objects, and checks what it leaves
 * there while it lives and after it goes. The fixture fills the static fields of Main and
 * Application and links the screens by hand, so that the exercise can find its folder and the
 * overlays. Adding the page starts the exercise, advancing the app lets it load and build, and
 * unloading the page must take everything back, whether or not the load had finished.
 */
#include <gtest/gtest.h>

#include "Application.hpp"
#include "ExerciseFakes.hpp"
#include "Main.hpp"
#include "components/Notification.hpp"
#include "components/ShowText.hpp"
#include "controls/OnTopSprite.hpp"
#include "controls/naviBar/NaviBar.hpp"
#include "engine/display/Stage.hpp"
#include "exercises/DisplayExercise.hpp"
#include "exercises/ScoreBox.hpp"
#include "screens/BookContainer.hpp"
#include "screens/HomeContainer.hpp"
#include "screens/PartContainer.hpp"
#include "screens/SectionContainer.hpp"
#include "screens/UnitContainer.hpp"
#include "support/HeadlessApp.hpp"
#include "unitTypes/UnitTypeBase.hpp"

using namespace ebook;
using exercise_testing::FixtureFolder;

namespace {
// A page built the way the pages are: exercises added in the constructor, then finished.
class OneExercisePage : public UnitTypeBase {
 public:
  std::shared_ptr<DisplayExercise> display;
  OneExercisePage() : UnitTypeBase("UnitTypes.Test.OneExercisePage") {
    display = DisplayExercise::create(nlohmann::json::array({nlohmann::json::array({"showText"})}), "");
    display->setX(0);
    display->setY(0);
    addChild(display);
    initUnitTypeBase(false, false);
  }
};

// The chain of screens down to an open part screen, on a fixture application folder.
class ShellServices : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = std::make_unique<FixtureFolder>("shell");
    // The path has to agree with the numbers given to the home container below: book 1, unit 2,
    // part 3, object 4. The exercise derives its object folder from those.
    const char* obj = "assets/books/book1/unit/2/part3/obj4";
    folder->picture(obj, "showText", 300, 200, 0xEEEEEEFF);
    folder->text(obj, "video.xml", R"(<videos><video file="../assets/videos/v1.mp4"/></videos>)");
    // The directory is a static field shared by the whole test program, so the old value is kept
    // for TearDown to put back.
    previousDir = Application::applicationDirectory;
    Application::applicationDirectory = folder->appDir();
    home = std::make_shared<HomeContainer>();
    Main::homeContainer = home;
    Main::onTopSprite = OnTopSprite::create(0, 0);
    app.stage().addChild(Main::onTopSprite);
    home->naviBar = std::make_shared<NaviBar>();
    home->bookNo = 1;
    home->unitType = "unit";
    home->unitNo = 2;
    home->partNo = 3;
    home->objNo = 4;
    // Each screen is assigned to its parent's field instead of being opened by navigation; of the
    // chain, only the part screen goes on the stage.
    home->bookContainer = std::make_shared<BookContainer>(1, false);
    home->bookContainer->sectionContainer = std::make_shared<SectionContainer>();
    home->bookContainer->sectionContainer->unitContainer = std::make_shared<UnitContainer>();
    part = std::make_shared<PartContainer>();
    home->bookContainer->sectionContainer->unitContainer->partContainer = part;
    app.stage().addChild(part);
  }
  // GoogleTest also calls this after a failed ASSERT, so the static state does not leak into the
  // next test.
  void TearDown() override {
    Main::shutdown();
    Application::applicationDirectory = previousDir;
  }

  // Declared first, so it is built before and destroyed after the folder and the screens.
  testing_support::HeadlessApp app;
  std::unique_ptr<FixtureFolder> folder;
  std::string previousDir;
  std::shared_ptr<HomeContainer> home;
  std::shared_ptr<PartContainer> part;
};
}  // namespace

// Without fakes the exercise speaks to the shell itself: the position of the home
// container, the global overlay's banner, the open page's overlay, the bar's video slot.
TEST_F(ShellServices, AnExerciseOnAPageReachesTheShell) {
  auto page = std::make_shared<OneExercisePage>();
  part->exerciseContainer = page;
  part->addChild(page);
  auto ex = page->display;
  EXPECT_EQ(ex->objectFolder(), "assets/books/book1/unit/2/part3/obj4");
  ASSERT_TRUE(Main::onTopSprite->notification()) << "the banner waits on the global overlay";
  EXPECT_FALSE(Main::onTopSprite->notification()->visible());
  app.advance(200);
  ASSERT_TRUE(ex->showText);
  // This is the page's own overlay, not the global one that holds the banner; the text waits there
  // hidden.
  EXPECT_EQ(page->onTopSprite->showText(), ex->showText);
  EXPECT_FALSE(page->onTopSprite->showText()->visible());
  EXPECT_EQ(home->naviBar->videoXML, ex->video);
  EXPECT_TRUE(Main::onTopSprite->notification()->visible()) << "shown when the exercise has built";

  // Unloading the page unloads its exercise too. The local pointers keep both alive, so their
  // state can still be read.
  page->unload();
  EXPECT_TRUE(ex->isUnloaded());
  EXPECT_EQ(Main::onTopSprite->notification(), nullptr) << "leaving the page removes the banner";
  EXPECT_TRUE(ex->showText->isDisposed());
  page->unload();
}

// A page unloaded at once, before its exercise has loaded: nothing of it reaches the
// shell afterwards.
TEST_F(ShellServices, APageUnloadedBeforeItsExerciseLoadedLeavesNothing) {
  auto page = std::make_shared<OneExercisePage>();
  part->exerciseContainer = page;
  part->addChild(page);
  auto ex = page->display;
  // No time has passed since the page was added, so the exercise is still loading.
  page->unload();
  part->exerciseContainer.reset();
  // Well beyond the 200 ms in which the same exercise builds in the test above, so a load that
  // survived the unload would show up here.
  app.advance(500);
  EXPECT_EQ(ex->showText, nullptr);
  EXPECT_EQ(home->naviBar->videoXML, nullptr);
  EXPECT_EQ(Main::onTopSprite->notification(), nullptr);
}
