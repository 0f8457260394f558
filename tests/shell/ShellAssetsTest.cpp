/*
 * Writes a demo folder from the declarations of the shell, the screens, the navigation bar and the
 * updater, then starts a whole book on that folder. It first looks the carried atlases up by name
 * and frame, then advances simulated time past the intro clip until book 1 opens. The captured
 * traces decide the rest: a gap in the declarations would show there as a missing asset.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include "Application.hpp"
#include "demo/DemoAssetGenerator.hpp"
#include "demo/DemoDeclarers.hpp"
#include "components/MyVideoPlayer.hpp"
#include "demo/NaviBarAssets.hpp"
#include "demo/ScreenAssets.hpp"
#include "demo/ShellAssets.hpp"
#include "demo/UpdaterAssets.hpp"
#include "screens/HomeContainer.hpp"
#include "support/BookApp.hpp"
#include "utilities/CarriedAssets.hpp"

using namespace ebook;

// What the shell (with the navigation bar it opens) declares is what it loads: a folder written from its declarations
// alone starts the book with nothing missing.
TEST(ShellAssets, AFolderFromTheDeclarationsStartsTheBook) {
  // The process id keeps test processes that run side by side out of each other's folder.
  std::string dir = testing_support::HeadlessApp::outputDir() + "/shell-declared-" + std::to_string(getpid());
  DemoAssetOptions options;
  options.outDir = dir;
  options.quiet = true;
  options.force = true;
  DemoAssetResult written = DemoAssetGenerator::run(
      collectDemoDeclarations(
          {{"shell", &declareShellAssets},
           {"screens", &declareScreenAssets},
           {"navigation bar", &declareNaviBarAssets},
           {"updater", &declareUpdaterAssets}}),
      options);
  ASSERT_TRUE(written.ok) << written.summary();

  // This comes before the atlas lookups, because constructing the app points the host at the
  // generated folder.
  testing_support::BookApp app(dir);
  auto loading = CarriedAssets::atlas(CarriedAssets::LOADING_ATLAS);
  ASSERT_TRUE(loading);
  EXPECT_EQ(loading->getTextures(CarriedAssets::LOADING_PREFIX).size(), static_cast<std::size_t>(CarriedAssets::LOADING_FRAMES));
  auto progress = CarriedAssets::atlas(CarriedAssets::PROGRESS_ATLAS);
  ASSERT_TRUE(progress);
  auto names = progress->getNames(CarriedAssets::PROGRESS_PREFIX);
  // Two-digit numbers make name order work: unpadded, "progress_10" would sort before
  // "progress_2".
  ASSERT_EQ(names.size(), 11u);
  EXPECT_EQ(names.front(), "progress_00");
  EXPECT_EQ(names.back(), "progress_10");  // name order is frame order
  auto alert = CarriedAssets::atlas(CarriedAssets::ALERT_ATLAS);
  ASSERT_TRUE(alert);
  for (const char* frame : CarriedAssets::ALERT_FRAMES) EXPECT_TRUE(alert->getTexture(frame)) << frame;
  EXPECT_TRUE(CarriedAssets::picture(CarriedAssets::LOADING_SCREEN_BG));

  app.advance(300);
  ASSERT_TRUE(app.root().introPlayer());
  ASSERT_TRUE(app.root().introPlayer()->playback());
  EXPECT_NEAR(app.root().introPlayer()->playback()->duration(), 3000, 200);  // the declared clip's length
  ASSERT_TRUE(Main::homeContainer->bookButtons()[0].image);
  // With the 300 ms already run this reaches 3800 ms, past the clip of about 3000 ms, and leaves
  // time for book 1 to open.
  app.advance(3500);
  EXPECT_TRUE(app.traces().contains("OnVideoComplete"));
  EXPECT_EQ(Main::homeContainer->bookNo, 1);
  for (const auto& line : app.traces().matching("missing")) {
    // The book menu's folder belongs to the menu screens.
    EXPECT_NE(line.find("book_menu"), std::string::npos) << line;
  }
  EXPECT_FALSE(app.traces().contains("cannot"));
}
