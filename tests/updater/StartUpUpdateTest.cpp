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

// The maker's server: its probe page on a plain server (the probe may get through in
// the clear: it only asks whether the server is there) and its update list on an
// HTTPS one whose authority the program is told to trust. The system the check runs as
// comes from the environment, as a trial on another system would set it.
struct MakersServer {
  testing_support::TestHttpServer probe;
  testing_support::TestHttpServer server{true};
  explicit MakersServer(const std::string& platform = "MAC", const std::string& listPath = "/iwb/updates/updates.xml") {
    EXPECT_TRUE(probe.start());
    EXPECT_TRUE(server.start());
    setenv("EBOOK_PROBE_ADDRESS", ("127.0.0.1:" + std::to_string(probe.port()) + "/iwb/online.txt").c_str(), 1);
    setenv("EBOOK_UPDATE_FEED_ADDRESS", ("127.0.0.1:" + std::to_string(server.port()) + listPath).c_str(), 1);
    setenv("EBOOK_TEST_CA_FILE", testing_support::TestHttpServer::caFile().c_str(), 1);
    setenv("EBOOK_PLATFORM", platform.c_str(), 1);
  }
  ~MakersServer() {
    for (const char* name : {"EBOOK_PROBE_ADDRESS", "EBOOK_UPDATE_FEED_ADDRESS", "EBOOK_TEST_CA_FILE", "EBOOK_PLATFORM"})
      unsetenv(name);
  }
  void offer(const std::string& entries) { server.route("/iwb/updates/updates.xml", 200, list(entries)); }
};

std::string demoEntry(const std::string& version, const std::string& attributes) {
  return entry(version, attributes, "New songs for units 3 and 4.\nThe word search has pictures now.", DemoBook::kId,
               Main::BOOK_UUID, Main::BOOK_ISBN);
}

bool bookStarted(BookApp& app) { return app.root().ebookStarted(); }

// Waits through both probe attempts (the secure one to the plain probe server runs its
// ten seconds) until the check has opened its dialog or the book has started.
bool untilDialogOrBook(BookApp& app) {
  return waitFor(app.headless(), [&] {
    return app.traces().contains("UpdateChecker, newer version was found.") || bookStarted(app);
  }, 60000, 100);
}

engine::DisplayObject* dialog(BookApp& app) { return testing_support::findByName(&app.root(), "UpdaterGuiAlert"); }

void press(BookApp& app, engine::DisplayObject* panel, const std::string& button) {
  auto* b = testing_support::findByName(panel, button);
  ASSERT_TRUE(b) << button;
  engine::Rect r = b->getBounds(&app.headless().stage());
  app.headless().tap(r.x + r.width / 2, r.y + r.height / 2);
}

const std::string kOffer = "autoURL=\"" + makersAddress("/brightsteps1-1.3.0.zip") + "\" macURL=\"" +
                           makersAddress("/brightsteps1/download") + "\"";

}  // namespace

TEST(StartUpUpdate, ANewerBookOnTheServerOpensTheDialogOverTheLoadingScreen) {
  MakersServer maker;
  const std::string dir = demoFolder("dialog");
  installFakeUpdater(dir);
  maker.offer(demoEntry("1.3.0", kOffer));
  BookApp app(dir, {});
  // The plain probe server cannot speak HTTPS: the first attempt runs its ten seconds.
  advanceWithNetwork(app.headless(), 9000);
  auto screen = app.root().startUp()->loadingScreen();
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->text(), "Trying to connect to server (1)...");
  EXPECT_TRUE(waitFor(app.headless(), [&] {
    return net::InternetAccess::HTTP_TYPE_ACTIVE == net::InternetAccess::HTTP_NORMAL;
  }, 30000, 1000.0 / 60));
  EXPECT_EQ(screen->text(), "Trying to connect to server (2)...");
  ASSERT_TRUE(untilDialogOrBook(app));
  EXPECT_FALSE(bookStarted(app));
  EXPECT_EQ(screen->text(), "Checking for updates...");
  // The probe got through in the clear, the list came over https.
  EXPECT_GT(maker.probe.requestsFor("/iwb/online.txt"), 0);
  EXPECT_EQ(maker.probe.requestsFor("/iwb/updates/updates.xml"), 0);
  EXPECT_EQ(maker.server.requestsFor("/iwb/updates/updates.xml"), 1);

  // The dialog lies above the loading screen, on the root.
  engine::DisplayObject* panel = dialog(app);
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->parent(), &app.root());
  EXPECT_GT(app.root().getChildIndex(panel), app.root().getChildIndex(screen.get()));
  app.advance(200);
  app.screenshot("updater-startup-dialog.png");

  // Skip: the dialog goes, and the book starts with the current version.
  press(app, panel, "skip");
  EXPECT_TRUE(bookStarted(app));
  EXPECT_FALSE(dialog(app));
  EXPECT_FALSE(app.root().startUp()->loadingScreen());
  EXPECT_EQ(screen->parent(), nullptr);
  app.advance(6000);
  EXPECT_FALSE(app.headless().runtime().quitRequested()) << "nothing quits after Skip";
  EXPECT_TRUE(Main::homeContainer);
}

// Manual in the running program: the page goes to the host's open-address call (which
// headless only traces, so no browser starts), the buttons stop answering, and the
// program quits once, five seconds later.
TEST(StartUpUpdate, ManualOpensThePageOnceAndQuitsOnce) {
  MakersServer maker;
  const std::string dir = demoFolder("manual");
  maker.offer(demoEntry("1.3.0", kOffer));
  BookApp app(dir, {});
  ASSERT_TRUE(untilDialogOrBook(app));
  engine::DisplayObject* panel = dialog(app);
  ASSERT_TRUE(panel);
  EXPECT_EQ(testing_support::findByName(panel, "auto"), nullptr) << "no updater beside this book";
  press(app, panel, "manual");
  app.advance(1000);
  press(app, panel, "skip");
  press(app, panel, "manual");
  EXPECT_EQ(app.traces().count("Host, open " + makersAddress("/brightsteps1/download")), 1u);
  EXPECT_FALSE(bookStarted(app)) << "Skip no longer answers";
  app.advance(3900);
  EXPECT_FALSE(app.headless().runtime().quitRequested());
  app.advance(200);
  EXPECT_TRUE(app.headless().runtime().quitRequested());
}

// Automatic with the updater beside the book: it gets the list's address and the
// program quits.
TEST(StartUpUpdate, AutomaticHandsTheAddressToTheUpdaterAndQuits) {
  MakersServer maker;
  const std::string dir = demoFolder("auto");
  installFakeUpdater(dir);
  maker.offer(demoEntry("1.3.0", kOffer));
  BookApp app(dir, {});
  ASSERT_TRUE(untilDialogOrBook(app));
  engine::DisplayObject* panel = dialog(app);
  ASSERT_TRUE(panel);
  press(app, panel, "auto");
  EXPECT_TRUE(app.headless().runtime().quitRequested());
  EXPECT_FALSE(bookStarted(app));
  const auto arguments = recordedArguments(dir);
  ASSERT_FALSE(arguments.empty());
  EXPECT_EQ(arguments[0], makersAddress("/brightsteps1-1.3.0.zip"));
}

// Automatic with an updater that cannot run: the dialog closes and the book starts.
TEST(StartUpUpdate, AutomaticWithAnUpdaterThatDoesNotStartStartsTheBook) {
  MakersServer maker;
  const std::string dir = demoFolder("auto-broken");
  const std::string updater = installFakeUpdater(dir);
  std::filesystem::permissions(updater, std::filesystem::perms::owner_read, std::filesystem::perm_options::replace);
  maker.offer(demoEntry("1.3.0", kOffer));
  BookApp app(dir, {});
  ASSERT_TRUE(untilDialogOrBook(app));
  engine::DisplayObject* panel = dialog(app);
  ASSERT_TRUE(panel);
  press(app, panel, "auto");
  EXPECT_TRUE(bookStarted(app));
  EXPECT_FALSE(dialog(app));
  app.advance(1000);
  EXPECT_FALSE(app.headless().runtime().quitRequested());
}

// A maker's server that offers its list in the clear only: the program never reads it,
// and the book starts.
TEST(StartUpUpdate, AListOfferedInTheClearOnlyIsNeverRead) {
  MakersServer maker;
  const std::string dir = demoFolder("clear");
  installFakeUpdater(dir);
  maker.server.stop();
  maker.probe.route("/iwb/updates/updates.xml", 200, list(demoEntry("1.3.0", kOffer)));
  setenv("EBOOK_UPDATE_FEED_ADDRESS", ("127.0.0.1:" + std::to_string(maker.probe.port()) + "/iwb/updates/updates.xml").c_str(),
         1);
  BookApp app(dir, {});
  ASSERT_TRUE(untilDialogOrBook(app));
  EXPECT_TRUE(waitFor(app.headless(), [&] { return bookStarted(app); }, 30000, 100));
  EXPECT_FALSE(dialog(app));
  EXPECT_EQ(maker.probe.requestsFor("/iwb/updates/updates.xml"), 0);
}

TEST(StartUpUpdate, AListThatNeverComesHoldsTheStartForTheRequestsTimeOnly) {
  MakersServer maker("MAC", "/hang");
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
