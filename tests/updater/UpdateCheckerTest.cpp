#include <gtest/gtest.h>

#include <filesystem>

#include "UpdaterFixture.hpp"
#include "updater/OS.hpp"
#include "updater/UpdateChecker.hpp"
#include "updater/UpdaterGUI.hpp"
#include "updater/UpdaterGuiAlert.hpp"

using namespace ebook::updater;
using namespace updater_fixture;

namespace {
const std::string kAuto = "autoURL=\"https://updates.example.org/book-2.0.zip\"";
const std::string kPages = "winURL=\"https://example.org/win\" macURL=\"https://example.org/mac\"";
}  // namespace

TEST(UpdateChecker, NoDialogUnlessTheBooksEntryIsNewer) {
  struct Case {
    const char* what;
    std::string body;
    const char* trace;
  };
  const Case cases[] = {
      {"no entry at all", list(""), "UpdateChecker, update entry NOT found."},
      {"only other books", list(entry("9.0", kAuto + " " + kPages, "", "other.id")), "update entry NOT found."},
      {"the ISBN differs", list(entry("9.0", kAuto + " " + kPages, "", kId, kUuid, "978-other")), "NOT found."},
      {"an older version", list(entry("1.8", kAuto + " " + kPages)), "UpdateChecker, same or older version found."},
      {"the same version", list(entry("1.9.0", kAuto + " " + kPages)), "same or older version found."},
      {"the first entry is older", list(entry("1.5", kPages) + entry("3.0", kAuto + " " + kPages)), "same or older"},
  };
  for (const auto& c : cases) {
    CheckRun check(std::string("noentry"));
    OS::setOverride(OS::MACINTOSH);
    installFakeUpdater(check.appFolder);
    testing_support::TraceCapture traces;
    ASSERT_TRUE(check.run(c.body)) << c.what;
    EXPECT_EQ(check.completions, 1) << c.what;
    EXPECT_FALSE(check.dialogOpen()) << c.what;
    EXPECT_TRUE(traces.contains(c.trace)) << c.what;
    EXPECT_EQ(check.host->numChildren(), 0) << c.what;
  }
}

TEST(UpdateChecker, AListThatCannotBeFetchedOrReadLetsTheStartGoOn) {
  struct Case {
    const char* what;
    std::string body;
    int status;
  };
  const Case cases[] = {
      {"a server error", "<updates/>", 500},
      {"not found", "not here", 404},
      {"a page that is not XML", "<html><body>Hello <b>world</body>", 200},
      {"garbage", std::string("\x01\x02\xff<<<>>>&&&", 12), 200},
      {"an empty answer", "", 200},
      {"a list far too large", list(std::string(UpdateChecker::MAX_LIST_BYTES + 1000, ' ') + entry("9.0", kAuto)), 200},
  };
  for (const auto& c : cases) {
    CheckRun check("unreadable");
    OS::setOverride(OS::MACINTOSH);
    installFakeUpdater(check.appFolder);
    testing_support::TraceCapture traces;
    ASSERT_TRUE(check.run(c.body, c.status)) << c.what;
    EXPECT_EQ(check.completions, 1) << c.what;
    EXPECT_FALSE(check.dialogOpen()) << c.what;
    EXPECT_TRUE(traces.contains("Update xml not found, ")) << c.what;
    // The completion is called once, whatever comes after.
    advanceWithNetwork(check.app, 500);
    EXPECT_EQ(check.completions, 1) << c.what;
  }
}

TEST(UpdateChecker, AServerThatIsGoneLetsTheStartGoOn) {
  CheckRun check("gone");
  const int port = check.server.port();
  check.server.stop();
  ASSERT_TRUE(check.runAt("127.0.0.1:" + std::to_string(port) + "/updates.xml"));
  EXPECT_EQ(check.completions, 1);
  EXPECT_FALSE(check.dialogOpen());
}

TEST(UpdateChecker, TheListIsFetchedWithTheActiveScheme) {
  CheckRun check("scheme");
  ASSERT_TRUE(check.run(list("")));
  EXPECT_EQ(check.checker->requestUrl(), "http://127.0.0.1:" + std::to_string(check.server.port()) + "/updates.xml");
  EXPECT_EQ(check.server.requestsFor("/updates.xml"), 1);
  // The default address is the server setting's.
  EXPECT_EQ(UpdateChecker::DEFAULT_URL(), "updates.ebook-maker.example/iwb/updates/updates.xml");
}

TEST(UpdateChecker, WhatANewerEntryOffersDependsOnTheSystem) {
  struct Case {
    const char* what;
    const char* os;
    std::string attributes;
    bool updater;
    bool dialog, manual, automatic;
    std::string manualURL;
  };
  const Case cases[] = {
      {"mac, page and updater", OS::MACINTOSH, kAuto + " " + kPages, true, true, true, true, "https://example.org/mac"},
      {"windows page, no updater", OS::WINDOWS, kAuto + " " + kPages, false, true, true, false, "https://example.org/win"},
      {"updater and address, no mac page", OS::MACINTOSH, kAuto + " winURL=\"https://example.org/win\"", true, true, false,
       true, ""},
      {"no address for the updater, no page", OS::MACINTOSH, "winURL=\"https://example.org/win\"", true, false, false, false,
       ""},
      {"an updater address that is no web address", OS::MACINTOSH, "autoURL=\"file:///etc/passwd\"", true, false, false,
       false, ""},
      {"a download page that is no web address", OS::MACINTOSH, "macURL=\"javascript:alert(1)\"", false, false, false, false,
       ""},
      {"linux: neither page nor updater", OS::LINUX, kAuto + " " + kPages, true, false, false, false, ""},
      {"android", OS::ANDROID, kAuto + " " + kPages, true, false, false, false, ""},
  };
  for (const auto& c : cases) {
    CheckRun check("offers");
    OS::setOverride(c.os);
    if (c.updater) installFakeUpdater(check.appFolder);
    testing_support::TraceCapture traces;
    ASSERT_TRUE(check.run(list(entry("2.0", c.attributes)))) << c.what;
    EXPECT_TRUE(traces.contains("UpdateChecker, newer version was found.")) << c.what;
    EXPECT_EQ(check.dialogOpen(), c.dialog) << c.what;
    EXPECT_EQ(check.completions, c.dialog ? 0 : 1) << c.what;
    EXPECT_EQ(UpdateChecker::manualURL(), c.manualURL) << c.what;
    EXPECT_EQ(UpdateChecker::runningOS(), c.os) << c.what;
    if (!c.dialog) continue;
    auto panel = check.checker->gui()->panel();
    EXPECT_EQ(panel->parent(), check.host.get()) << c.what;
    EXPECT_EQ(static_cast<bool>(panel->manualButton()), c.manual) << c.what;
    EXPECT_EQ(static_cast<bool>(panel->autoButton()), c.automatic) << c.what;
    EXPECT_TRUE(panel->skipButton()) << c.what;
  }
}

TEST(UpdateChecker, TheUpdaterIsOnlyTheProgramBesideTheApplication) {
  CheckRun check("beside");
  OS::setOverride(OS::MACINTOSH);
  std::string path = installFakeUpdater(check.appFolder);
  ASSERT_TRUE(check.run(list(entry("2.0", kAuto))));
  EXPECT_EQ(UpdateChecker::updater(), path);
  EXPECT_EQ(UpdateChecker::applicationDirectory(), check.appFolder);

  // A folder where the program should be is not a program.
  CheckRun other("beside-folder");
  std::filesystem::create_directories(other.appFolder + "/" + UpdateChecker::UPDATER_URL_MAC);
  ASSERT_TRUE(other.run(list(entry("2.0", kAuto))));
  EXPECT_EQ(UpdateChecker::updater(), "");
  EXPECT_EQ(other.completions, 1);
}

TEST(UpdateChecker, WebAddresses) {
  for (const char* ok : {"http://example.org", "https://example.org/a?b=c", "HTTPS://Example.org/x"})
    EXPECT_TRUE(UpdateChecker::isWebAddress(ok)) << ok;
  for (const char* bad : {"", "example.org", "ftp://example.org", "file:///etc/passwd", "javascript:alert(1)", "http://",
                          "https:///path", "http://exa mple.org", "http://example.org/\n-rf", "--help"})
    EXPECT_FALSE(UpdateChecker::isWebAddress(bad)) << bad;
}
