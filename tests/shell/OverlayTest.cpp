#include <gtest/gtest.h>

#include "Application.hpp"
#include "Main.hpp"
#include "ShellFixture.hpp"
#include "components/GrammarReference.hpp"
#include "components/Notification.hpp"
#include "components/ShowText.hpp"
#include "controls/OnTopSprite.hpp"
#include "controls/loader/Loader.hpp"
#include "controls/loadingScreen/LoadingScreen.hpp"
#include "support/HeadlessApp.hpp"

using namespace ebook;

TEST(Loader, FrameThresholds) {
  const std::pair<double, int> table[] = {{0, 0},    {0.05, 0},  {0.1, 1},   {0.15, 1},  {0.2, 2},  {0.3, 3},
                                          {0.45, 4}, {0.5, 5},   {0.6, 6},   {0.7, 7},   {0.8, 8},  {0.9, 9},
                                          {0.95, 9}, {0.979, 9}, {0.98, 10}, {0.999, 10}, {1, 11},  {1.5, 11}};
  for (auto [ratio, frame] : table) EXPECT_EQ(Loader::frameFor(ratio), frame) << ratio;
}

TEST(Loader, StepsItsFramesThenCompletesOnceAndGoes) {
  testing_support::HeadlessApp app;
  Application::applicationDirectory = shell_fixture::prepareBook("loader");
  int calls = 0;
  auto parent = std::make_shared<engine::Sprite>();
  auto loader = Loader::create([&] { ++calls; });
  parent->addChild(loader);
  ASSERT_TRUE(loader->clip());
  EXPECT_EQ(loader->clip()->numFrames(), 11);
  // Centred on the content area.
  EXPECT_DOUBLE_EQ(loader->clip()->x(), (1024 - 40) / 2.0);
  EXPECT_DOUBLE_EQ(loader->clip()->y(), (582 - 40) / 2.0);
  loader->setPercent(0.1);
  EXPECT_EQ(loader->currentFrame(), 1);
  loader->setPercent(0.95);
  EXPECT_EQ(loader->currentFrame(), 9);
  loader->setPercent(0.98);
  EXPECT_EQ(loader->currentFrame(), 10);
  loader->setPercent(std::nan(""));
  EXPECT_EQ(loader->currentFrame(), 10);
  loader->setPercent(1);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(loader->parent(), nullptr);
  loader->setPercent(1);
  loader->unload();
  EXPECT_EQ(calls, 1);
  Application::applicationDirectory.clear();
}

TEST(Loader, BuildsTheScreenWhileStillCoveringIt) {
  testing_support::HeadlessApp app;
  auto parent = std::make_shared<engine::Sprite>();
  std::shared_ptr<Loader> loader;
  bool coveredDuringBuild = false;
  loader = Loader::create([&] { coveredDuringBuild = loader->parent() == parent.get(); });
  parent->addChild(loader);
  loader->setPercent(1);
  EXPECT_TRUE(coveredDuringBuild);
}

TEST(Loader, WithoutItsProgressFramesItStillCompletes) {
  testing_support::HeadlessApp app;
  Application::applicationDirectory = "/nowhere";
  bool done = false;
  auto loader = Loader::create([&] { done = true; });
  EXPECT_FALSE(loader->clip());
  loader->setPercent(0.5);
  loader->setPercent(1);
  EXPECT_TRUE(done);
  EXPECT_TRUE(app.traces().contains("missing atlas"));
  Application::applicationDirectory.clear();
}

TEST(OnTopSprite, BannerIsLowerOnTheGlobalLayerOnly) {
  testing_support::HeadlessApp app;
  auto root = std::make_shared<Main>();
  auto global = OnTopSprite::create();
  root->addChild(global);
  auto page = std::make_shared<engine::Sprite>();
  auto own = OnTopSprite::create();
  page->addChild(own);
  auto kinds = nlohmann::json::array({nlohmann::json::array({"audioPlayer"})});
  auto g = global->addNotification(kinds);
  auto p = own->addNotification(kinds);
  EXPECT_DOUBLE_EQ(g->y(), Main::TopBarHeight);
  EXPECT_DOUBLE_EQ(p->y(), 0);
  // The layer's own defaults place the banner's text.
  EXPECT_DOUBLE_EQ(g->textField()->x(), 300);
  EXPECT_DOUBLE_EQ(g->textField()->y(), 270);
  EXPECT_FALSE(g->visible());
  EXPECT_EQ(g->text(), "Use the audio controls to listen.");
  EXPECT_EQ(global->notification(), g);
}

TEST(OnTopSprite, ExUnloadEmptiesTheSlotsAndKeepsTheLayer) {
  testing_support::HeadlessApp app;
  auto parent = std::make_shared<engine::Sprite>();
  auto layer = OnTopSprite::create();
  parent->addChild(layer);
  layer->exUnload();  // empty: nothing happens
  EXPECT_EQ(layer->numChildren(), 0);

  layer->addNotification(nlohmann::json::array({nlohmann::json::array({"showText"})}), "Look!");
  layer->addWordlist();
  layer->addLoader([] {});
  layer->addShowText(std::make_shared<ShowText>(engine::Texture::fromColor(100, 50, 0xFF000000)));
  layer->addGrammarRef(std::make_shared<GrammarReference>(engine::Texture::fromColor(1200, 50, 0xFF000000)));
  auto tape = engine::Image::create(engine::Texture::fromColor(10, 10, 0xFF00FF00));
  layer->addTapescript(tape);
  EXPECT_EQ(layer->getChildAt(0), tape);
  EXPECT_FALSE(layer->showText()->visible());
  EXPECT_FALSE(layer->grammarRef()->visible());
  layer->exUnload();
  EXPECT_FALSE(layer->notification());
  EXPECT_FALSE(layer->wordlist());
  EXPECT_FALSE(layer->loader());
  EXPECT_FALSE(layer->showText());
  EXPECT_FALSE(layer->grammarRef());
  EXPECT_FALSE(layer->tapescript());
  EXPECT_EQ(layer->numChildren(), 0);
  EXPECT_EQ(layer->parent(), parent.get());
  layer->unload();
  EXPECT_EQ(layer->parent(), nullptr);
  layer->unload();
}

TEST(OnTopSprite, NotificationComesAndGoes) {
  testing_support::HeadlessApp app;
  auto layer = OnTopSprite::create();
  app.stage().addChild(layer);
  auto n = layer->addNotification(nlohmann::json::array({nlohmann::json::array({"mystery"})}), "Tap the cat.");
  EXPECT_TRUE(app.traces().contains("No notification icon !!!"));
  n->showNotification();
  app.advance(600);
  EXPECT_TRUE(n->visible());
  EXPECT_DOUBLE_EQ(n->alpha(), 1);
  app.advance(4300);
  EXPECT_FALSE(n->visible());
}

TEST(LoadingScreen, ShowsNothingUntilItsPictureHasLoaded) {
  testing_support::HeadlessApp app;
  Application::applicationDirectory = shell_fixture::prepareBook("loadingScreen");
  auto layer = OnTopSprite::create();
  app.stage().addChild(layer);
  auto screen = layer->addLoadingScreen();
  EXPECT_FALSE(screen->visible());
  EXPECT_DOUBLE_EQ(screen->alpha(), 0.96);
  EXPECT_EQ(screen->numChildren(), 0);
  app.advance(100);
  EXPECT_TRUE(screen->built());
  EXPECT_EQ(screen->numChildren(), 2);
  layer->exUnload();
  EXPECT_EQ(layer->loadingScreen(), screen);  // goes with the layer only
  layer->unload();
  EXPECT_TRUE(screen->isDisposed());
  Application::applicationDirectory.clear();
}
