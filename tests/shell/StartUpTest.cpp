/*
 * Starts whole books on prepared fixture folders and checks the road from the first invocation to
 * the menu of book 1. Offline starts go straight to the intro; the others first probe for a
 * network, over https and then over plain http, with a loading screen up. The intro ends, is
 * tapped or turns out unusable, and each of these leads to the book. Time is simulated, so the
 * tests advance to just before and just after a deadline and read state and traces there.
 * Environment variables steer the network addresses and must be set before the app is built.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <chrono>
#include <filesystem>
#include <thread>

#include "Constants.hpp"
#include "components/WordSearchData.hpp"
#include "NewEbook.hpp"
#include "LocalServer.hpp"
#include "ShellFixture.hpp"
#include "components/MyVideoPlayer.hpp"
#include "controls/OnTopSprite.hpp"
#include "controls/TopBar.hpp"
#include "controls/naviBar/NaviBar.hpp"
#include "engine/display/Stage.hpp"
#include "net/InternetAccess.hpp"
#include "net/LoadingScreen.hpp"
#include "screens/BookContainer.hpp"
#include "screens/HomeContainer.hpp"
#include "support/BookApp.hpp"
#include "toolbar/ToolbarMain.hpp"
#include "updater/UpdateChecker.hpp"

using namespace ebook;
using testing_support::BookApp;
using testing_support::findByName;

namespace {

// The root's children from bottom to top. Tests compare the whole list, so a layer that is added,
// dropped or moved fails them, as does a loading screen left on the root.
const std::vector<std::string> kLayers = {
    "mainContainer",           "ToolBar Page",           "naviBarSprite",         "OnTopSprite",
    "ToolBar Blocking Layer",  "Toolbar",                "Toolbar Annotation",    "Toolbar SaveLoad Window",
    "Toolbar Restore",         "Toolbar Timer Gadget",   "touchBlocker"};

// The attributes go into the tag as they are, and an empty string leaves just the size and
// autoPlay. The default file is the one writeIntroClip creates.
std::string introWith(const std::string& attributes, const std::string& file = "../assets/videos/intro.mp4") {
  return "<videos><video videoWidth=\"1024\" videoHeight=\"768\" autoPlay=\"true\" " + attributes + ">" + file +
         "</video></videos>";
}

// Writes an intro clip of the given length where introWith points (false without ffmpeg).
bool writeIntroClip(const std::string& dir, double seconds) {
  std::error_code ec;
  if (!std::filesystem::exists("/usr/bin/ffmpeg", ec)) return false;
  std::filesystem::create_directories(dir + "/assets/videos");
  std::string cmd = "/usr/bin/ffmpeg -loglevel quiet -y -f lavfi -i color=c=navy:s=64x48:d=" + std::to_string(seconds) +
                    " -pix_fmt yuv420p " + dir + "/assets/videos/intro.mp4";
  // A failed encode also gives false, so callers skip their test just as they do without ffmpeg.
  return std::system(cmd.c_str()) == 0;
}

// The order of the checks matters: each pointer is tested before it is followed, so this can be
// asked at a moment when the containers do not exist yet.
bool bookMenuShown() {
  auto home = Main::homeContainer;
  return home && home->visible() && home->bookContainer && home->bookContainer->built() && Main::topBar &&
         Main::topBar->visible();
}

// A probe address that never answers.
struct NoNetwork {
  // Declare this before the BookApp: the address is then in place when the app starts, and is
  // unset only after the app has been destroyed.
  NoNetwork() { setenv("EBOOK_PROBE_ADDRESS", "127.0.0.1:9/probe", 1); }
  ~NoNetwork() { unsetenv("EBOOK_PROBE_ADDRESS"); }
};

}  // namespace

TEST(StartUp, OfflineStartsAtOnceWithTheLayersInOrder) {
  BookApp app(shell_fixture::prepareBook("offline"));
  EXPECT_FALSE(app.root().ebookStarted());  // the invocation arrives on the first frame
  app.advance(1);
  EXPECT_TRUE(app.root().ebookStarted());
  EXPECT_TRUE(app.root().startUp()->offline());
  EXPECT_FALSE(app.root().startUp()->loadingScreen());
  EXPECT_FALSE(app.traces().contains("Trying to connect"));
  EXPECT_EQ(app.rootLayers(), kLayers);

  // The main container holds the home container and the top bar, both hidden at first.
  ASSERT_EQ(Main::mainContainer->numChildren(), 2);
  EXPECT_EQ(Main::mainContainer->getChildAt(0), Main::homeContainer);
  EXPECT_EQ(Main::mainContainer->getChildAt(1), Main::topBar);
  // The container starts right below the top bar, whose fixture picture is 70 high.
  EXPECT_EQ(Main::homeContainer->y(), 70);
  EXPECT_FALSE(Main::touchBlocker->visible());
  EXPECT_DOUBLE_EQ(Main::touchBlocker->alpha(), 0.1);
  for (const char* hidden : {"ToolBar Blocking Layer", "Toolbar", "Toolbar Timer Gadget"})
    EXPECT_FALSE(findByName(&app.root(), hidden)->visible()) << hidden;
  EXPECT_EQ(ToolbarMain::instance().bookTitle(), "Fixture Book");
  EXPECT_EQ(ToolbarMain::instance().companyTitle(), "Fixture Press");
  // The count is taken from the same word list the application parses, so the expected trace stays
  // right when words are added.
  const auto words = ebook::WordSearchData::parse(ebook::WordSearchData::WordlistJSON()).size();
  EXPECT_TRUE(app.traces().contains("WordSearchData, " + std::to_string(words) + " words loaded."));

  // The clip of the fixture's intro is missing: the intro counts as ended, the home
  // screen's timer opens book 1 and its menu shows.
  app.advance(500);
  EXPECT_TRUE(app.traces().contains("OnVideoComplete"));
  EXPECT_TRUE(ToolbarMain::instance().shown());
  EXPECT_TRUE(bookMenuShown());
  EXPECT_EQ(Main::homeContainer->state, Constants::BOOK);
  EXPECT_EQ(Main::homeContainer->bookNo, 1);
  // The book menu refreshes the navigation bar once its buttons have all appeared.
  app.advance(2600);
  EXPECT_EQ(Main::homeContainer->currentScreenID, "0|1");
  ASSERT_TRUE(Main::homeContainer->naviBar);
  EXPECT_EQ(Main::homeContainer->naviBar->parent(), Main::naviBarSprite.get());
  EXPECT_TRUE(findByName(&app.root(), "BookContainer"));
  EXPECT_TRUE(findByName(&app.root(), "book_BG"));

  // A later invocation changes nothing.
  app.traces().clear();
  app.root().startUp()->onInvoke({"offline"});
  EXPECT_TRUE(app.traces().contains("invoked again"));
  EXPECT_FALSE(app.traces().contains("ToolbarMain, init"));
  EXPECT_EQ(app.rootLayers(), kLayers);
  app.screenshot("shell-offline-book-menu.png");
}

TEST(StartUp, BothArgumentsActAsOffline) {
  // With both arguments given, offline wins and no loading screen appears; the unknown third
  // argument does no harm.
  BookApp app(shell_fixture::prepareBook("both"), {"skipUpdate", "offline", "somethingElse"});
  app.advance(1);
  EXPECT_TRUE(app.root().ebookStarted());
  EXPECT_TRUE(app.root().startUp()->skipUpdate());
  EXPECT_FALSE(app.root().startUp()->loadingScreen());
}

TEST(StartUp, WithoutANetworkTwoAttemptsOfTenSecondsThenTheBook) {
  NoNetwork none;
  // The empty list matters: left out, the arguments default to "offline" and no connection would
  // be tried.
  BookApp app(shell_fixture::prepareBook("nonet"), {});
  // Long enough for the first frame, which delivers the invocation that puts up the loading
  // screen.
  app.advance(20);
  auto screen = app.root().startUp()->loadingScreen();
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->parent(), &app.root());
  EXPECT_EQ(screen->text(), "Trying to connect to server (1)...");
  EXPECT_DOUBLE_EQ(screen->x(), 362);
  EXPECT_DOUBLE_EQ(screen->y(), 294);
  ASSERT_TRUE(screen->displayObject());  // the loading animation from the carried atlas
  EXPECT_EQ(screen->displayObject()->className(), "FrameClip");
  EXPECT_TRUE(app.traces().contains("Internet Access Version : 1.3.5, HTTP Security: https://"));
  app.screenshot("shell-connecting.png");

  // The checks bracket the two ten-second limits. This reaches 9820 ms, still attempt 1, and the
  // next step 10120 ms, attempt 2; later 19820 ms is still waiting and 20120 ms has started the
  // book.
  app.advance(9800);
  EXPECT_EQ(screen->text(), "Trying to connect to server (1)...");
  app.advance(300);
  EXPECT_EQ(screen->text(), "Trying to connect to server (2)...");
  EXPECT_TRUE(app.traces().contains("HTTP Security: http://"));
  EXPECT_FALSE(app.root().ebookStarted());

  app.advance(9700);
  EXPECT_FALSE(app.root().ebookStarted());
  app.advance(300);
  EXPECT_TRUE(app.root().ebookStarted());
  // The screen was fetched earlier, so the test can still see that it left the root after
  // startUp() let go of it.
  EXPECT_EQ(screen->parent(), nullptr);
  EXPECT_FALSE(app.root().startUp()->loadingScreen());
  EXPECT_FALSE(app.root().startUp()->probe()->online());
  // No attempt got through, so the update check is passed over.
  EXPECT_FALSE(app.traces().contains("Checking for updates..."));
  EXPECT_EQ(app.rootLayers(), kLayers);
  app.advance(500);
  EXPECT_TRUE(bookMenuShown());
}

// A missing description takes the same way as a missing clip: the intro is traced as complete and
// the home screen goes on to open book 1.
TEST(StartUp, AMissingIntroDescriptionOpensTheBook) {
  std::string dir = shell_fixture::prepareBook("nointro");
  shell_fixture::removeFile(dir + "/assets/books/intro.xml");
  BookApp app(dir);
  app.advance(500);
  EXPECT_TRUE(app.traces().contains("OnVideoComplete"));
  EXPECT_TRUE(bookMenuShown());
}

TEST(StartUp, AnIntroDescriptionWithoutAVideoOpensTheBook) {
  // One text is well-formed but names no video, the other does not parse. The app of the first
  // round is destroyed before prepareBook empties the same folder for the second.
  for (const char* text : {"<videos/>", "this is not xml <"}) {
    std::string dir = shell_fixture::prepareBook("badintro");
    shell_fixture::writeFile(dir + "/assets/books/intro.xml", text);
    BookApp app(dir);
    app.advance(500);
    EXPECT_TRUE(bookMenuShown()) << text;
  }
}

// The clip lasts 2 s. The first stop at 1000 ms falls in the middle of it, the second at 2100 ms
// just after its end, and 300 ms more let the home screen's timer fire.
TEST(StartUp, TheIntroEndsThenTheHomeScreenTimerOpensBookOne) {
  std::string dir = shell_fixture::prepareBook("introplays");
  if (!writeIntroClip(dir, 2)) GTEST_SKIP() << "ffmpeg is needed to write a clip";
  shell_fixture::writeFile(dir + "/assets/books/intro.xml", introWith(""));
  BookApp app(dir);
  app.advance(1000);
  auto player = app.root().introPlayer();
  ASSERT_TRUE(player);
  EXPECT_TRUE(player->isOpen());
  EXPECT_EQ(player->parent(), MyVideoPlayer::nativeLayer().get());
  EXPECT_FALSE(Main::homeContainer->visible());
  EXPECT_FALSE(Main::homeContainer->touchable());  // no touches while a video is open
  EXPECT_FALSE(ToolbarMain::instance().shown());
  // The home screen has loaded meanwhile, hidden.
  ASSERT_EQ(Main::homeContainer->bookButtons().size(), 1u);
  auto book = Main::homeContainer->bookButtons()[0].image;
  ASSERT_TRUE(book);
  EXPECT_EQ(book->name(), "book_0");
  EXPECT_DOUBLE_EQ(book->x(), 512);
  EXPECT_DOUBLE_EQ(book->y(), 318);
  EXPECT_EQ(Main::homeContainer->getChildAt(0)->name(), HomeContainer::HOME_BG);
  app.screenshot("shell-intro.png");

  app.advance(1100);
  EXPECT_TRUE(app.traces().contains("OnVideoComplete"));
  EXPECT_FALSE(player->isOpen());
  EXPECT_EQ(player->parent(), nullptr);
  EXPECT_TRUE(Main::homeContainer->touchable());
  // This is set once the intro has completed; after a tap on the intro it stays off, which the tap
  // test relies on to tell the two ways apart.
  EXPECT_TRUE(book->useHandCursor());  // the book buttons took their listeners
  EXPECT_TRUE(ToolbarMain::instance().shown());
  app.advance(300);
  EXPECT_EQ(Main::homeContainer->bookNo, 1);
  EXPECT_TRUE(bookMenuShown());
}

TEST(StartUp, ATapOnTheIntroOpensBookOneWithoutTheHomeScreen) {
  std::string dir = shell_fixture::prepareBook("introtap");
  // Eight seconds, so that the clip is still playing when the tap comes at 500 ms.
  if (!writeIntroClip(dir, 8)) GTEST_SKIP() << "ffmpeg is needed to write a clip";
  shell_fixture::writeFile(dir + "/assets/books/intro.xml", introWith(""));
  BookApp app(dir);
  app.advance(500);
  ASSERT_TRUE(app.root().introPlayer() && app.root().introPlayer()->isOpen());
  app.headless().tap(512, 384);
  EXPECT_TRUE(app.traces().contains("OnVideoClick"));
  EXPECT_FALSE(app.traces().contains("OnVideoComplete"));
  // Checked without advancing: the tap itself picks the book, while the menu needs the frames run
  // further down.
  EXPECT_EQ(Main::homeContainer->bookNo, 1);
  EXPECT_FALSE(app.root().introPlayer()->isOpen());
  EXPECT_TRUE(ToolbarMain::instance().shown());
  // The home screen is never shown: the container becomes visible with the book menu.
  EXPECT_FALSE(Main::homeContainer->visible());
  app.advance(300);
  EXPECT_TRUE(bookMenuShown());
  // A timer still running here would open book 1 a second time from the home screen.
  EXPECT_FALSE(Main::homeContainer->timer->running());
  for (auto& b : Main::homeContainer->bookButtons())
    if (b.image) {
      EXPECT_FALSE(b.image->useHandCursor());
    }
  // The clip's own end later changes nothing.
  app.advance(8000);
  EXPECT_FALSE(app.traces().contains("OnVideoComplete"));
}

// Unlike the tests that write their own description, this one puts a clip where the fixture's own
// intro.xml expects it, and so checks that the copied description plays.
TEST(StartUp, TheIntroPlaysItsClipToTheEnd) {
  std::error_code ec;
  if (!std::filesystem::exists("/usr/bin/ffmpeg", ec)) GTEST_SKIP() << "ffmpeg is needed to write a clip";
  std::string dir = shell_fixture::prepareBook("introclip");
  std::filesystem::create_directories(dir + "/assets/videos");
  std::string clip = dir + "/assets/videos/intro.mp4";
  std::string cmd = "/usr/bin/ffmpeg -loglevel quiet -y -f lavfi -i color=c=navy:s=64x48:d=1.5 -pix_fmt yuv420p " + clip;
  // ffmpeg is known to be there by now, so a failed encode is a failure and not a reason to skip.
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  BookApp app(dir);
  app.advance(300);
  auto player = app.root().introPlayer();
  ASSERT_TRUE(player);
  ASSERT_TRUE(player->playback());
  EXPECT_NEAR(player->playback()->duration(), 1500, 100);
  EXPECT_TRUE(player->isOpen());
  // 300 and 1400 make 1700 ms, past the clip's 1500 even with the tolerance of 100 allowed above.
  app.advance(1400);
  EXPECT_TRUE(app.traces().contains("OnVideoComplete"));
}

TEST(StartUp, TheLargeStageScalesTheLayoutToFillIt) {
  BookApp app(shell_fixture::prepareBook("large"), {"offline"}, 2560, 1600);
  // The stage is twice the 1024 by 768 layout, hence the scale of 2 on the root. The viewport fits
  // it to the screen by height: 2048 * 1600 / 1536 is about 2133.3 wide, which leaves about 213.3
  // on each side, and the expected values are whole pixels.
  EXPECT_EQ(app.headless().stage().stageWidth(), 2048);
  EXPECT_EQ(app.headless().stage().stageHeight(), 1536);
  EXPECT_DOUBLE_EQ(app.root().scaleX(), 2);
  EXPECT_DOUBLE_EQ(app.headless().runtime().viewport().x, 213);
  EXPECT_DOUBLE_EQ(app.headless().runtime().viewport().width, 2134);
  app.advance(500);
  EXPECT_TRUE(bookMenuShown());
  // The shell's layers themselves stay at (0, 0) with scale 1.
  for (engine::DisplayObjectPtr c : std::vector<engine::DisplayObjectPtr>{Main::mainContainer, Main::naviBarSprite,
                                                                         Main::onTopSprite, Main::touchBlocker}) {
    // The root alone carries the scale. A layer with a scale of its own would have it multiplied
    // by the root's.
    EXPECT_EQ(c->parent(), &app.root()) << c->name();
    EXPECT_DOUBLE_EQ(c->x(), 0) << c->name();
    EXPECT_DOUBLE_EQ(c->y(), 0) << c->name();
    EXPECT_DOUBLE_EQ(c->scaleX(), 1) << c->name();
  }
  // The 1024 by 768 layout covers the whole stage.
  engine::Rect b = Main::touchBlocker->getBounds(&app.headless().stage());
  EXPECT_DOUBLE_EQ(b.width, 2048);
  EXPECT_DOUBLE_EQ(b.height, 1536);
}

namespace {

// Frames that also give the network real time to answer.
void advanceWithNetwork(BookApp& app, double ms) {
  // Simulated frames run much faster than real time, while a socket answers in real time. Sleeping
  // 1 ms a frame gives 9500 simulated ms, about 570 frames, at least half a second of real
  // waiting.
  for (double t = 0; t < ms; t += 1000.0 / 60) {
    app.headless().frame(1000.0 / 60);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

// The probe and the update list on the local server (whose "ok" is no update list), so
// that no check waits on a name lookup of the outside world.
struct ProbeAt {
  // The server must be up first, as its port goes into both addresses. They carry no scheme,
  // because the application tries https and then http on the probe.
  explicit ProbeAt(int port) {
    setenv("EBOOK_PROBE_ADDRESS", ("127.0.0.1:" + std::to_string(port) + "/probe").c_str(), 1);
    setenv("EBOOK_UPDATE_FEED_ADDRESS", ("127.0.0.1:" + std::to_string(port) + "/updates.xml").c_str(), 1);
  }
  // Unset again so that later tests in this process do not inherit the address of a server that
  // has gone.
  ~ProbeAt() {
    unsetenv("EBOOK_PROBE_ADDRESS");
    unsetenv("EBOOK_UPDATE_FEED_ADDRESS");
  }
};

}  // namespace

TEST(StartUp, AServerReachableOnlyOverPlainHttp) {
  shell_fixture::LocalServer server;
  ASSERT_TRUE(server.ok());
  ProbeAt probe(server.port());
  BookApp app(shell_fixture::prepareBook("plainhttp"), {});
  // The secure attempt cannot succeed against a plain server: it runs its ten seconds.
  advanceWithNetwork(app, 9500);
  EXPECT_FALSE(app.root().ebookStarted());
  EXPECT_EQ(app.root().startUp()->loadingText(), "Trying to connect to server (1)...");
  advanceWithNetwork(app, 3000);
  EXPECT_TRUE(app.traces().contains("HTTP Security: http://"));
  EXPECT_TRUE(app.root().ebookStarted());
  ASSERT_TRUE(app.root().startUp()->probe());
  EXPECT_TRUE(app.root().startUp()->probe()->online());
  EXPECT_TRUE(app.traces().contains("Update Checker Version : 1.1"));
  // The probe got through in the clear; the list is still asked for over https only.
  EXPECT_TRUE(app.traces().contains("Update xml not found, "));
  // Shows that the probe really reached this server.
  EXPECT_GT(server.answered(), 0);
}

TEST(StartUp, SkipUpdateProbesButChecksNothing) {
  shell_fixture::LocalServer server;
  ASSERT_TRUE(server.ok());
  ProbeAt probe(server.port());
  BookApp app(shell_fixture::prepareBook("skipupdate"), {"skipUpdate"});
  // Covers the ten seconds lost on https and leaves three for the http answer. skipUpdate drops
  // the update check but not the probe.
  advanceWithNetwork(app, 13000);
  EXPECT_TRUE(app.root().ebookStarted());
  EXPECT_TRUE(app.root().startUp()->probe()->online());
  EXPECT_FALSE(app.traces().contains("Update Checker Version"));
}

TEST(StartUp, MissingCarriedAtlasesDoNotStopTheStart) {
  NoNetwork none;
  std::string dir = shell_fixture::prepareBook("noatlas");
  // The loading atlas loses both its files, the other two just their descriptions, so a picture
  // without a description is covered as well.
  for (const char* f : {"loading_atlas.xml", "loading_atlas.png", "alert_atlas.xml", "progress_atlas.xml"})
    shell_fixture::removeFile(dir + "/resources/" + f);
  BookApp app(dir, {});
  app.advance(20);
  auto screen = app.root().startUp()->loadingScreen();
  ASSERT_TRUE(screen);
  EXPECT_FALSE(screen->displayObject());  // no animation, the status line all the same
  EXPECT_EQ(screen->text(), "Trying to connect to server (1)...");
  EXPECT_TRUE(app.traces().contains("CarriedAssets, missing atlas"));
  // From 20 ms this leads to 20520, beyond both ten-second attempts.
  app.advance(20500);
  EXPECT_TRUE(app.root().ebookStarted());
  app.advance(500);
  EXPECT_TRUE(bookMenuShown());  // the loaders go without their progress frames
}
