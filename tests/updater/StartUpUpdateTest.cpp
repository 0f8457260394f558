// The whole program headless on a demo folder against a local server: the connection
// probe, the update check and its dialog at start, then the book.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "Main.hpp"
#include "NewEbook.hpp"
#include "UpdaterFixture.hpp"
#include "demo/DemoAssetGenerator.hpp"
#include "demo/DemoBook.hpp"
#include "demo/DemoDeclarers.hpp"
#include "demo/NaviBarAssets.hpp"
#include "demo/ScreenAssets.hpp"
#include "demo/ShellAssets.hpp"
#include "demo/UpdaterAssets.hpp"
#include "net/InternetAccess.hpp"
#include "net/LoadingScreen.hpp"
#include "screens/HomeContainer.hpp"
#include "support/BookApp.hpp"
#include "updater/OS.hpp"
#include "updater/UpdateChecker.hpp"
#include "updater/UpdaterGUI.hpp"
#include "updater/UpdaterGuiAlert.hpp"

using namespace ebook;
using namespace updater_fixture;
using testing_support::BookApp;

namespace {

// A demo folder of the start-up's own files, one per test.
std::string demoFolder(const std::string& name) {
  const std::string dir = freshAppFolder("book-" + name);
  DemoAssetOptions options;
  options.outDir = dir;
  options.quiet = true;
  DemoAssetResult written = DemoAssetGenerator::run(collectDemoDeclarations({{"shell", &declareShellAssets},
                                                                             {"screens", &declareScreenAssets},
                                                                             {"navigation bar", &declareNaviBarAssets},
                                                                             {"updater", &declareUpdaterAssets}}),
                                                    options);
  EXPECT_TRUE(written.ok) << written.summary();
  return dir;
}

// The server is the maker's: its probe page and its update list.
struct MakersServer {
  testing_support::TestHttpServer server;
  MakersServer(const std::string& listPath = "/iwb/updates/updates.xml") {
    EXPECT_TRUE(server.start());
    const std::string host = "127.0.0.1:" + std::to_string(server.port());
    setenv("EBOOK_PROBE_ADDRESS", (host + "/iwb/online.txt").c_str(), 1);
    setenv("EBOOK_UPDATE_FEED_ADDRESS", (host + listPath).c_str(), 1);
  }
  ~MakersServer() {
    unsetenv("EBOOK_PROBE_ADDRESS");
    unsetenv("EBOOK_UPDATE_FEED_ADDRESS");
    updater::OS::setOverride("");
  }
};

std::string demoEntry(const std::string& version, const std::string& attributes) {
  return entry(version, attributes, "New songs for units 3 and 4.\nThe word search has pictures now.", DemoBook::kId,
               Main::BOOK_UUID, Main::BOOK_ISBN);
}

bool bookStarted(BookApp& app) { return app.root().ebookStarted(); }

}  // namespace

TEST(StartUpUpdate, ANewerBookOnTheServerOpensTheDialogOverTheLoadingScreen) {
  MakersServer maker;
  updater::OS::setOverride(updater::OS::MACINTOSH);
  const std::string dir = demoFolder("dialog");
  installFakeUpdater(dir);
  maker.server.route("/iwb/updates/updates.xml", 200,
                     list(demoEntry("1.3.0", "autoURL=\"https://updates.example.org/brightsteps1-1.3.0.zip\" "
                                             "macURL=\"https://example.org/brightsteps1/download\"")));
  BookApp app(dir, {});
  // The plain server cannot speak HTTPS: the first attempt runs its ten seconds.
  advanceWithNetwork(app.headless(), 9000);
  auto screen = app.root().startUp()->loadingScreen();
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->text(), "Trying to connect to server (1)...");
  EXPECT_TRUE(waitFor(app.headless(), [&] {
    return net::InternetAccess::HTTP_TYPE_ACTIVE == net::InternetAccess::HTTP_NORMAL;
  }, 30000, 1000.0 / 60));
  EXPECT_EQ(screen->text(), "Trying to connect to server (2)...");
  ASSERT_TRUE(waitFor(app.headless(), [&] {
    return app.traces().contains("UpdateChecker, newer version was found.") || bookStarted(app);
  }, 30000, 1000.0 / 60));
  EXPECT_FALSE(bookStarted(app));
  EXPECT_EQ(screen->text(), "Checking for updates...");
  EXPECT_EQ(updater::UpdateChecker::HTTP_TYPE_ACTIVE, "http://");
  EXPECT_EQ(maker.server.requestsFor("/iwb/updates/updates.xml"), 1);

  // The dialog lies above the loading screen, on the root.
  engine::DisplayObject* panel = testing_support::findByName(&app.root(), "UpdaterGuiAlert");
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->parent(), &app.root());
  EXPECT_GT(app.root().getChildIndex(panel), app.root().getChildIndex(screen.get()));
  app.advance(200);
  app.screenshot("updater-startup-dialog.png");

  // Skip: the dialog goes, and the book starts with the current version.
  auto skip = testing_support::findByName(panel, "skip");
  ASSERT_TRUE(skip);
  engine::Rect b = skip->getBounds(&app.headless().stage());
  app.headless().tap(b.x + b.width / 2, b.y + b.height / 2);
  EXPECT_TRUE(bookStarted(app));
  EXPECT_FALSE(testing_support::findByName(&app.root(), "UpdaterGuiAlert"));
  EXPECT_FALSE(app.root().startUp()->loadingScreen());
  EXPECT_EQ(screen->parent(), nullptr);
  app.advance(1000);
  EXPECT_FALSE(app.headless().runtime().quitRequested());
  EXPECT_TRUE(Main::homeContainer);
}

TEST(StartUpUpdate, AListThatNeverComesHoldsTheStartForTheRequestsTimeOnly) {
  MakersServer maker("/hang");
  const std::string dir = demoFolder("hang");
  BookApp app(dir, {});
  // Long frames: the secure attempt's ten seconds need not take long.
  ASSERT_TRUE(waitFor(app.headless(), [&] { return app.traces().contains("Update Checker Version : 1.1"); }, 60000, 100));
  EXPECT_EQ(app.root().startUp()->loadingScreen()->text(), "Checking for updates...");
  EXPECT_FALSE(bookStarted(app));
  app.advance(300);
  app.screenshot("updater-startup-checking.png");
  // The request gives up after its ten seconds; the book starts then.
  EXPECT_TRUE(waitFor(app.headless(), [&] { return bookStarted(app); }, 30000, 1000.0 / 60));
  EXPECT_FALSE(testing_support::findByName(&app.root(), "UpdaterGuiAlert"));
}
