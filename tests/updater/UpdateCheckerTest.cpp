/*
 * Runs the update check against a local HTTPS server and looks at what it leaves behind: a dialog
 * or none, the number of completion calls, the traces, and the values UpdateChecker keeps in its
 * static members. A typical run makes a CheckRun, overrides the system, puts a fake updater in the
 * run's folder and then fetches a list with run or runAt. The override and the updater must be in
 * place before the run, since they decide what a newer entry can offer. A check ends either with
 * an open dialog and no completion yet, or with one completion and no dialog.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "UpdaterFixture.hpp"
#include "net/ServerSettings.hpp"
#include "updater/OS.hpp"
#include "updater/UpdateChecker.hpp"
#include "updater/UpdaterGUI.hpp"
#include "updater/UpdaterGuiAlert.hpp"

using namespace ebook::updater;
using namespace updater_fixture;

namespace {
// Attribute fragments that the cases join with a space. They are built before any test starts a
// server, so they cannot carry a test server's port; the address check compares hosts and lets the
// port differ.
const std::string kAuto = "autoURL=\"" + makersAddress("/book-2.0.zip") + "\"";
// Both systems' pages are given together, so a case shows which of them the check picks for the
// system it runs as.
const std::string kPages = "winURL=\"" + makersAddress("/win") + "\" macURL=\"" + makersAddress("/mac") + "\"";
}  // namespace

// The system, the updater and the addresses would all allow a dialog here, so only the entry's
// identity or version can be what holds it back.
TEST(UpdateChecker, NoDialogUnlessTheBooksEntryIsNewer) {
  struct Case {
    const char* what;
    std::string body;
    // Only a part of the expected trace, as it is looked up with contains.
    const char* trace;
  };
  // An entry must match in all its identifiers: a different ISBN alone makes it "not found". The
  // first matching entry decides: with 1.5 listed before 3.0 the check stops at 1.5 and reports
  // "same or older", although 3.0 would be newer.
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
    // Made anew for each row and before the run, so a trace of the row before cannot satisfy this
    // one.
    testing_support::TraceCapture traces;
    ASSERT_TRUE(check.run(c.body)) << c.what;
    EXPECT_EQ(check.completions, 1) << c.what;
    EXPECT_FALSE(check.dialogOpen()) << c.what;
    EXPECT_TRUE(traces.contains(c.trace)) << c.what;
    EXPECT_EQ(check.host->numChildren(), 0) << c.what;
  }
}

// A failed request and an unreadable body end alike: the same trace, one completion and no dialog.
// A readable list without the book's entry is told apart by its own trace in the test above.
TEST(UpdateChecker, AListThatCannotBeFetchedOrReadLetsTheStartGoOn) {
  struct Case {
    const char* what;
    std::string body;
    int status;
  };
  // Each row fails for one reason. The 500 answer has a well-formed body, so the status alone
  // rejects it. The garbage gives its length, 12 bytes. The large list ends in a valid 9.0 entry
  // with an updater address, which would open the dialog if the size limit did not stop it first.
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
  // Read while the server still runs; after stop the address points to a port the test server has
  // left.
  const int port = check.server.port();
  check.server.stop();
  ASSERT_TRUE(check.runAt("127.0.0.1:" + std::to_string(port) + "/updates.xml"));
  EXPECT_EQ(check.completions, 1);
  EXPECT_FALSE(check.dialogOpen());
}

// The list decides what is downloaded and started: it comes over https with the
// certificate checked, from nowhere else; when that fails the start goes on.
TEST(UpdateChecker, TheListIsFetchedOverHttpsOnly) {
  {
    CheckRun check("scheme");
    ASSERT_TRUE(check.run(list("")));
    // The address is given without a scheme; the checker puts https in front itself.
    EXPECT_EQ(check.checker->requestUrl(), "https://127.0.0.1:" + std::to_string(check.server.port()) + "/updates.xml");
    EXPECT_EQ(check.server.requestsFor("/updates.xml"), 1);
    // The default address is the server setting's (here the test server's, from the
    // environment).
    EXPECT_EQ(UpdateChecker::DEFAULT_URL(), "127.0.0.1:" + std::to_string(check.server.port()) + "/updates.xml");
    // The built-in address stays as it is while the environment variable changes what DEFAULT_URL
    // returns.
    EXPECT_STREQ(ebook::net::ServerSettings::UPDATE_FEED_ADDRESS, "updates.ebook-maker.example/iwb/updates/updates.xml");
  }
  // Would open a dialog in each block below if it were read: 2.0 is newer, and the macOS page
  // alone is enough, even where no updater is installed.
  const std::string newer = list(entry("2.0", kAuto + " " + kPages));
  {
    // A server that speaks plain http only: no list, the start goes on.
    CheckRun check("plain");
    OS::setOverride(OS::MACINTOSH);
    testing_support::TestHttpServer plain;
    ASSERT_TRUE(plain.start());
    plain.route("/updates.xml", 200, newer);
    testing_support::TraceCapture traces;
    ASSERT_TRUE(check.runAt("127.0.0.1:" + std::to_string(plain.port()) + "/updates.xml"));
    EXPECT_EQ(check.completions, 1);
    EXPECT_FALSE(check.dialogOpen());
    // The TLS handshake fails before an HTTP request can be sent, so the plain server counts none.
    EXPECT_EQ(plain.requestsFor("/updates.xml"), 0) << "nothing was asked for in the clear";
    EXPECT_TRUE(traces.contains("Update xml not found, "));
  }
  {
    // A redirect from the https list to an http one is not followed.
    CheckRun check("redirect");
    OS::setOverride(OS::MACINTOSH);
    testing_support::TestHttpServer plain;
    ASSERT_TRUE(plain.start());
    plain.route("/updates.xml", 200, newer);
    // The redirect leads to a server that really has the newer list, so following it would show up
    // as a dialog.
    check.server.route("/moved.xml", 302, plain.url("/updates.xml"));
    ASSERT_TRUE(check.runAt("127.0.0.1:" + std::to_string(check.server.port()) + "/moved.xml"));
    EXPECT_EQ(check.server.requestsFor("/moved.xml"), 1);
    // Counts requests for any path, not just the list's.
    EXPECT_EQ(plain.requestCount(), 0);
    EXPECT_EQ(check.completions, 1);
    EXPECT_FALSE(check.dialogOpen());
  }
  {
    // A certificate that no trusted authority issued: no list.
    CheckRun check("stranger");
    OS::setOverride(OS::MACINTOSH);
    installFakeUpdater(check.appFolder);
    // Swaps the authority the client accepts while the server keeps its certificate. It has to
    // happen between making the CheckRun and starting the check.
    setenv("EBOOK_TEST_CA_FILE", testing_support::TestHttpServer::strangerCaFile().c_str(), 1);
    check.server.route("/updates.xml", 200, newer);
    ASSERT_TRUE(check.runAt("127.0.0.1:" + std::to_string(check.server.port()) + "/updates.xml"));
    // The client breaks off during the handshake, so the routed list is never asked for.
    EXPECT_EQ(check.server.requestsFor("/updates.xml"), 0);
    EXPECT_EQ(check.completions, 1);
    EXPECT_FALSE(check.dialogOpen());
  }
}

// A newer version is not enough for a dialog: at least one choice, a download page for this system
// or an updater with an address, must remain after the filter.
TEST(UpdateChecker, WhatANewerEntryOffersDependsOnTheSystem) {
  struct Case {
    const char* what;
    const char* os;
    std::string attributes;
    bool updater;
    bool dialog, manual, automatic;
    std::string manualURL;
  };
  // In the third row macOS has an updater and its address but only a Windows page, so Automatic is
  // offered, Manual is not, and the manual address stays empty.
  const Case cases[] = {
      {"mac, page and updater", OS::MACINTOSH, kAuto + " " + kPages, true, true, true, true, makersAddress("/mac")},
      {"windows page, no updater", OS::WINDOWS, kAuto + " " + kPages, false, true, true, false, makersAddress("/win")},
      {"updater and address, no mac page", OS::MACINTOSH, kAuto + " winURL=\"" + makersAddress("/win") + "\"", true, true,
       false, true, ""},
      {"no address for the updater, no page", OS::MACINTOSH, "winURL=\"" + makersAddress("/win") + "\"", true, false, false,
       false, ""},
      {"an updater address that is no web address", OS::MACINTOSH, "autoURL=\"file:///etc/passwd\"", true, false, false,
       false, ""},
      {"a download page that is no web address", OS::MACINTOSH, "macURL=\"javascript:alert(1)\"", false, false, false, false,
       ""},
      // Addresses count only when they are https on an allowed host.
      {"an updater address in the clear", OS::MACINTOSH, "autoURL=\"http://127.0.0.1/book-2.0.zip\"", true, false, false,
       false, ""},
      {"an updater address of another host", OS::MACINTOSH, "autoURL=\"https://downloads.example.net/book.zip\"", true,
       false, false, false, ""},
      {"a download page in the clear", OS::MACINTOSH, "macURL=\"http://127.0.0.1/mac\"", false, false, false, false, ""},
      {"a download page of another host", OS::WINDOWS, "winURL=\"https://example.org/win\"", false, false, false, false,
       ""},
      {"another host behind a user name", OS::MACINTOSH, "macURL=\"https://127.0.0.1@example.org/mac\"", false, false,
       false, false, ""},
      {"linux: neither page nor updater", OS::LINUX, kAuto + " " + kPages, true, false, false, false, ""},
      {"android", OS::ANDROID, kAuto + " " + kPages, true, false, false, false, ""},
  };
  for (const auto& c : cases) {
    CheckRun check("offers");
    OS::setOverride(c.os);
    if (c.updater) installFakeUpdater(check.appFolder);
    testing_support::TraceCapture traces;
    ASSERT_TRUE(check.run(list(entry("2.0", c.attributes)))) << c.what;
    // Expected in every row, with or without a dialog: the versions are compared before the
    // choices are weighed.
    EXPECT_TRUE(traces.contains("UpdateChecker, newer version was found.")) << c.what;
    EXPECT_EQ(check.dialogOpen(), c.dialog) << c.what;
    // While the dialog is open the completion waits for the user's choice; without a dialog the
    // check calls it itself.
    EXPECT_EQ(check.completions, c.dialog ? 0 : 1) << c.what;
    // Read from static state, so a row that expects an empty address also shows that nothing is
    // left over from an earlier row.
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
  // Makes a directory at the exact path of the program, so a path that merely exists must not
  // count as an updater.
  std::filesystem::create_directories(other.appFolder + "/" + UpdateChecker::UPDATER_URL_MAC);
  ASSERT_TRUE(other.run(list(entry("2.0", kAuto))));
  // The first check had stored a path here; the second replaces it with an empty one. The entry
  // has no download page, so no choice is left and the completion is called.
  EXPECT_EQ(UpdateChecker::updater(), "");
  EXPECT_EQ(other.completions, 1);
}

// The allowed host is taken from the update list's own address and compared whole, without regard
// to case.
TEST(UpdateChecker, AllowedAddresses) {
  // Only the part before the first slash counts as the host; the capitals show that the setting's
  // case does not matter either.
  setenv("EBOOK_UPDATE_FEED_ADDRESS", "Updates.Example.org/iwb/updates/updates.xml", 1);
  for (const char* ok : {"https://updates.example.org", "https://updates.example.org/a?b=c", "HTTPS://Updates.Example.org/x",
                         "https://updates.example.org:8443/book.zip"})
    EXPECT_TRUE(UpdateChecker::isAllowedAddress(ok)) << ok;
  // The host must be equal, not just contained: the allowed name as the start of a longer host, as
  // a user name before the @ or inside a query is refused. So are blanks, line breaks and a text
  // that begins with dashes, as the updater receives the address as a program argument.
  for (const char* bad : {"", "updates.example.org", "http://updates.example.org/book.zip", "ftp://updates.example.org",
                          "file:///etc/passwd", "javascript:alert(1)", "https://", "https:///path",
                          "https://example.org/book.zip", "https://updates.example.org.evil.net/",
                          "https://updates.example.org@evil.net/", "https://evil.net/?updates.example.org",
                          "https://updates.exa mple.org", "https://updates.example.org/\n-rf", "--help"})
    EXPECT_FALSE(UpdateChecker::isAllowedAddress(bad)) << bad;
  // The environment belongs to the whole process, so later tests would otherwise take this host as
  // the allowed one.
  unsetenv("EBOOK_UPDATE_FEED_ADDRESS");
}
