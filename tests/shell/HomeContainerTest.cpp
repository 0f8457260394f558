/*
 * Takes the home screen through its life on a headless stage: showing book buttons, opening a book
 * by tap, by timer or by itself, replacing an open book, and unloading. The fixture prepares the
 * folder and Main's static layers before a container exists, because opening a book places its bar
 * in Main::naviBarSprite. The tests then move time on with app.advance and, where they need
 * buttons and timer live, call addBookListeners and start the timer themselves.
 */
#include <gtest/gtest.h>

#include "Application.hpp"
#include "Constants.hpp"
#include "Main.hpp"
#include "ShellFixture.hpp"
#include "controls/TopBar.hpp"
#include "controls/naviBar/NaviBar.hpp"
#include "screens/BookContainer.hpp"
#include "screens/HomeContainer.hpp"
#include "support/HeadlessApp.hpp"

using namespace ebook;

namespace {

// A home container of its own on the stage, with the layers that loadBook uses.
class Home : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = shell_fixture::prepareBook("home");
    // Two book pictures side by side in the home atlas.
    shell_fixture::writePng(dir + "/assets/home/home_atlas.png", 400, 260, 0x3A7BD5, 2);
    // The two regions halve the 400 pixel wide picture, so each book is 200 by 260. That is where
    // the pivot of 100 expected further down comes from.
    shell_fixture::writeFile(dir + "/assets/home/home_atlas.xml",
                             "<TextureAtlas imagePath=\"home_atlas.png\">"
                             "<SubTexture name=\"home_book_1\" x=\"0\" y=\"0\" width=\"200\" height=\"260\"/>"
                             "<SubTexture name=\"home_book_2\" x=\"200\" y=\"0\" width=\"200\" height=\"260\"/>"
                             "</TextureAtlas>");
    Application::applicationDirectory = dir;
    Main::naviBarSprite = std::make_shared<engine::Sprite>();
    Main::topBar = std::make_shared<TopBar>();
  }
  void TearDown() override {
    // Main's members are static and would otherwise carry this test's container and layers into
    // the next one.
    Main::shutdown();
    Application::applicationDirectory.clear();
  }

  // init comes last: with autoLoadBook1 the book is already open when this returns, so Main and
  // the stage must know the container by then.
  std::shared_ptr<HomeContainer> start(const HomeContainerParams::Record& table) {
    auto h = std::make_shared<HomeContainer>(table);
    Main::homeContainer = h;
    app.stage().addChild(h);
    h->init();
    return h;
  }

  static HomeContainerParams::Record twoBooks() {
    HomeContainerParams::Record r;
    r.booksNo = 2;
    r.booksXY = {{300, 300}, {700, 300}};
    r.timerDelay = 500;
    return r;
  }

  testing_support::HeadlessApp app;
  std::string dir;
};

}  // namespace

TEST(HomeContainerParams, TheShippedTable) {
  auto r = HomeContainerParams::getParameters();
  EXPECT_DOUBLE_EQ(r.tweenDelay, 0.3);
  EXPECT_EQ(r.booksNo, 1);
  EXPECT_FALSE(r.autoLoadBook1);
  EXPECT_FALSE(r.loaderVisible);
  ASSERT_EQ(r.booksXY.size(), 1u);
  EXPECT_EQ(r.booksXY[0], (std::pair<double, double>{512, 318}));
  EXPECT_EQ(r.timerDelay, 0);
}

TEST_F(Home, EachBookHasItsButtonAndATapOpensIt) {
  auto h = start(twoBooks());
  EXPECT_EQ(h->state, Constants::HOME);
  // Because of this offset of 70, the button at (700, 300) in the container is tapped at (700,
  // 370) on the stage.
  EXPECT_DOUBLE_EQ(h->y(), 70);
  app.advance(100);
  ASSERT_EQ(h->bookButtons().size(), 2u);
  for (int i = 0; i < 2; ++i) {
    auto b = h->bookButtons()[i].image;
    ASSERT_TRUE(b);
    EXPECT_EQ(b->name(), "book_" + std::to_string(i));
    EXPECT_DOUBLE_EQ(b->x(), i == 0 ? 300 : 700);
    EXPECT_DOUBLE_EQ(b->pivotX(), 100);
  }
  EXPECT_EQ(h->getChildAt(0)->name(), HomeContainer::HOME_BG);
  // Buttons react only once the intro is over.
  app.tap(700, 370);
  EXPECT_EQ(h->bookNo, 0);
  app.advance(400);  // long enough for the next tap not to pair with that one

  h->addBookListeners();
  h->timer->start();
  auto second = h->bookButtons()[1].image;
  app.hover(700, 370);
  EXPECT_DOUBLE_EQ(second->scaleX(), 1.05);
  app.hover(100, 100);
  EXPECT_DOUBLE_EQ(second->scaleX(), 1);

  app.tap(700, 370);
  EXPECT_TRUE(app.traces().contains("Home, Book 2 Clicked"));
  EXPECT_EQ(h->bookNo, 2);
  // The tap has to stop the timer, which would otherwise open book 1 over the chosen one.
  EXPECT_FALSE(h->timer->running());
  ASSERT_TRUE(h->naviBar);
  EXPECT_EQ(h->naviBar->parent(), Main::naviBarSprite.get());
  ASSERT_TRUE(h->bookContainer);
  // Index -1 means the last child, so the menu lies on top of the home screen's own children.
  EXPECT_EQ(h->getChildAt(-1), h->bookContainer);
  EXPECT_EQ(h->state, Constants::BOOK);

  // The second tap of a double tap opens nothing.
  app.tap(700, 370);
  EXPECT_EQ(app.traces().count("Clicked"), 1u);

  // Opening another book replaces the bar and the menu.
  auto firstBar = h->naviBar;
  auto firstMenu = h->bookContainer;
  h->loadBook(1);
  EXPECT_EQ(Main::naviBarSprite->numChildren(), 1);
  EXPECT_TRUE(firstBar->isDisposed());
  EXPECT_TRUE(firstMenu->isDisposed());
}

TEST_F(Home, WithoutATapTheTimerOpensBookOne) {
  auto h = start(twoBooks());
  app.advance(100);
  h->addBookListeners();
  h->timer->start();
  // 400 ms is still short of the 500 ms delay; the 150 ms that follow bring the total to 550 and
  // let the timer fire.
  app.advance(400);
  EXPECT_EQ(h->bookNo, 0);
  app.advance(150);
  EXPECT_EQ(h->bookNo, 1);
  // This also spans eight timer delays, so a timer that repeated would show up as further screen
  // ID lines.
  app.advance(4000);  // the menu's buttons appear one after another
  EXPECT_EQ(app.traces().count("Current Screen ID : 0|1 "), 1u);  // the timer fired once
}

TEST_F(Home, OneBookThatOpensByItself) {
  HomeContainerParams::Record r;
  r.autoLoadBook1 = true;
  r.booksXY = {{512, 318}};
  auto h = start(r);
  EXPECT_TRUE(app.traces().contains("Home, autoloading Book 1"));
  EXPECT_EQ(h->bookNo, 1);
  ASSERT_TRUE(h->bookContainer);
  app.advance(200);
  EXPECT_FALSE(h->bookButtons()[0].image);  // the home folder is never loaded
  EXPECT_TRUE(h->bookContainer->built());
  EXPECT_TRUE(h->visible());
}

TEST_F(Home, AMissingBackgroundLeavesTheHomeScreenWithoutOne) {
  // The file has to go before start(), since init sets off the loading of the home folder.
  shell_fixture::removeFile(dir + "/assets/home/home_BG.png");
  auto h = start(twoBooks());
  app.advance(100);
  EXPECT_TRUE(h->bookButtons()[0].image);
  EXPECT_NE(h->getChildAt(0)->name(), HomeContainer::HOME_BG);
  h->unload();
  // A second unload must do no harm to a container that is already disposed.
  h->unload();
  EXPECT_TRUE(h->isDisposed());
}
