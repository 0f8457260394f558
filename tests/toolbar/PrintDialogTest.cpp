// The print dialog through the bar, against a print server of the test's own: a
// private cupsd (its own folders and port) with an IPP Everywhere queue on
// ippeveprinter, which reports its paper and keeps the files it receives. Where the
// server cannot start the tests say why and are skipped.
#include <arpa/inet.h>
#include <fcntl.h>
#include <cups/cups.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "ToolbarFixture.hpp"
#include "toolbar/core/ToolbarPrintDialog.hpp"

// launch() copies this block into every child's environment, after the extra variables it is
// given.
extern char** environ;

namespace toolbar_test {
namespace {

namespace fs = std::filesystem;
using ebook::toolbar::ToolbarPrintDialog;

// Binds a loopback socket to port 0, so that the system picks an unused port, and reads the number
// back with getsockname. The socket is closed before the return, so the number is free at that
// moment but not reserved. 0 means that bind or getsockname failed.
int freePort() {
  int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof a;
  int port = 0;
  if (::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 && ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &len) == 0)
    port = ntohs(a.sin_port);
  ::close(s);
  return port;
}

// A completed connect means that something listens on the port. The connection is closed again
// without a byte sent, so start() can ask as often as it likes.
bool accepts(int port) {
  int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = htons(static_cast<uint16_t>(port));
  bool ok = ::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
  ::close(s);
  return ok;
}

// A print server on loopback ports of its own, in a folder of its own.
class PrivateCups {
 public:
  // Written by start() and launch(). It belongs to the object, so it has to be copied before the
  // object is destroyed.
  std::string why;  // why it did not start
  // dir stays empty until the check for the tools has passed, and the destructor takes an empty
  // dir to mean that there is no folder to remove. kept is the folder below it where the printer
  // leaves its files.
  fs::path dir, kept;
  int port = 0;

  // Brings the parts up in the order they depend on each other: folders and settings, the message
  // bus, the printer, the server, then the queues, which need both servers answering. On false,
  // processes already started stay in _children, and the destructor stops them.
  bool start() {
    // Checked before anything is written or started, so a machine without one of the tools is left
    // with no folder and no process.
    for (const char* tool : {"/usr/sbin/cupsd", "/usr/sbin/ippeveprinter", "/usr/sbin/lpadmin", "/usr/bin/dbus-daemon"}) {
      if (::access(tool, X_OK) != 0) {
        why = std::string(tool) + " is not installed (scripts/install-deps installs it)";
        return false;
      }
    }
    // The process id keeps test programs that run side by side apart. A folder left by an earlier
    // run with the same id is removed before it is filled again.
    dir = fs::path(testing_support::HeadlessApp::outputDir()) / ("cups-" + std::to_string(::getpid()));
    std::error_code ec;
    fs::remove_all(dir, ec);
    for (const char* sub : {"root", "spool", "cache", "state", "tmp", "log", "kept"}) fs::create_directories(dir / sub, ec);
    ::chmod((dir / "tmp").c_str(), 01777);
    kept = dir / "kept";
    port = freePort();
    const int printerPort = freePort();
    // The policy lets every operation through without a login, since lpadmin has to add queues
    // with nobody there to type a password. The Listen line keeps the server on the loopback
    // address.
    std::ofstream(dir / "root/cupsd.conf") << "Listen 127.0.0.1:" << port << "\nLogLevel warn\nBrowsing Off\nWebInterface No\n"
                                           << "DefaultAuthType None\n<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                           << "<Policy default>\n  <Limit All>\n    Order allow,deny\n    Allow all\n  </Limit>\n</Policy>\n";
    // Both settings files are written through temporary streams, which are flushed and closed at
    // the end of their statement, so they are complete by the time cupsd reads them.
    std::ofstream(dir / "root/cups-files.conf")
        << "ServerRoot " << (dir / "root").string() << "\nRequestRoot " << (dir / "spool").string() << "\nCacheDir "
        << (dir / "cache").string() << "\nStateDir " << (dir / "state").string() << "\nTempDir " << (dir / "tmp").string()
        << "\nAccessLog " << (dir / "log/access_log").string() << "\nErrorLog " << (dir / "log/error_log").string()
        << "\nPageLog " << (dir / "log/page_log").string() << "\nServerBin /usr/lib/cups\nDataDir /usr/share/cups\n";
    // ippeveprinter opens a DNS-SD client, which needs a message bus even when it
    // advertises nothing: one of its own.
    const std::string bus = "unix:path=" + (dir / "bus").string();
    // --nofork here and -f for cupsd keep the servers in the foreground. The recorded pid is then
    // the server itself, and the destructor's signal and wait reach it.
    if (!spawn({"/usr/bin/dbus-daemon", "--session", "--address=" + bus, "--nofork"}, {})) return false;
    // Waits at most about a second (100 times 10 ms) for the bus socket to appear. Running out is
    // no error here; a printer that does not come up is noticed by the wait on its port further
    // down.
    for (int i = 0; i < 100 && !fs::exists(dir / "bus"); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // -k keeps the received documents in the -d folder instead of deleting them after the job, and
    // keptFiles() depends on that. -f limits the formats the printer accepts to PNG and PWG
    // raster.
    if (!spawn({"/usr/sbin/ippeveprinter", "-p", std::to_string(printerPort), "-d", kept.string(), "-k", "-r", "off", "-f",
                "image/png,image/pwg-raster", "-n", "localhost", "Classroom printer"},
               {"DBUS_SYSTEM_BUS_ADDRESS=" + bus}))
      return false;
    if (!spawn({"/usr/sbin/cupsd", "-f", "-c", (dir / "root/cupsd.conf").string(), "-s", (dir / "root/cups-files.conf").string()},
               {}))
      return false;
    // A true from spawn() only means that a process was created. A server that exits straight
    // away, for instance over its settings, shows up here as a port that never accepts.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!(accepts(port) && accepts(printerPort))) {
      if (std::chrono::steady_clock::now() > deadline) {
        why = "cupsd or ippeveprinter did not start on loopback";
        return false;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    const std::string server = "127.0.0.1:" + std::to_string(port);
    const std::string device = "ipp://localhost:" + std::to_string(printerPort) + "/ipp/print";
    // Both queues lead to the same printer, so a job on either would land in the same folder. "-m
    // everywhere" asks the printer what it can do, which is why it must accept connections first.
    // The last call makes Classroom the default, and the dialog test relies on that for its order.
    if (run({"/usr/sbin/lpadmin", "-h", server, "-p", "Library", "-E", "-v", device, "-m", "everywhere", "-D", "Library printer"}) != 0 ||
        run({"/usr/sbin/lpadmin", "-h", server, "-p", "Classroom", "-E", "-v", device, "-m", "everywhere", "-D", "Classroom printer"}) != 0 ||
        run({"/usr/sbin/lpadmin", "-h", server, "-d", "Classroom"}) != 0) {
      why = "lpadmin could not make the queues";
      return false;
    }
    ::setenv("CUPS_SERVER", server.c_str(), 1);
    // The variable serves child processes and lookups where no name is set yet; this call replaces
    // a server name libcups may already hold.
    cupsSetServer(server.c_str());
    // A new queue answers for its page size only once the server has asked the printer
    // (slow on a loaded machine): wait for both queues before the tests ask.
    const auto ready = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Running out of time is not reported: start() still returns true, and the test that needs the
    // page size asserts it itself. Library is asked only once Classroom has answered.
    while (!(engine::Host::instance().pageArea("Classroom") && engine::Host::instance().pageArea("Library")) &&
           std::chrono::steady_clock::now() < ready)
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return true;
  }

  // All children are signalled before the first wait, so they shut down side by side. The folder
  // goes last, because a server still running could write into it.
  ~PrivateCups() {
    for (pid_t p : _children) ::kill(p, SIGTERM);
    for (pid_t p : _children) ::waitpid(p, nullptr, 0);
    ::unsetenv("CUPS_SERVER");
    cupsSetServer(nullptr);
    std::error_code ec;
    if (!dir.empty()) fs::remove_all(dir, ec);
  }

  // The files the printer has kept.
  std::vector<fs::path> keptFiles() const {
    // With the error code a missing folder gives an empty list instead of an exception. The order
    // of the files is whatever the file system returns.
    std::vector<fs::path> out;
    std::error_code ec;
    for (auto& e : fs::directory_iterator(kept, ec))
      if (e.is_regular_file()) out.push_back(e.path());
    return out;
  }

 private:
  // The servers that run until the destructor stops them. Programs started by run() are not
  // listed, since run() has already waited for them.
  std::vector<pid_t> _children;

  // Starts the program at the full path in args[0], without a search of PATH, and does not wait
  // for it. env holds "NAME=value" entries that are added to the inherited ones.
  std::optional<pid_t> launch(const std::vector<std::string>& args, const std::vector<std::string>& env) {
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    // The extra entries come first, so a lookup that stops at the first match finds them before an
    // inherited variable of the same name.
    std::vector<std::string> envStrings(env);
    for (char** e = environ; *e; ++e) envStrings.push_back(*e);
    // The pointers are taken only after envStrings is complete: a later push_back could move the
    // strings and leave the pointers dangling.
    std::vector<char*> envp;
    for (auto& e : envStrings) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Descriptors 1 and 2, output and errors, go to /dev/null, so the servers' messages do not mix
    // with the test report.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns the error number itself and does not report through errno, so rc is what
    // has to be tested.
    if (rc != 0) {
      why = "cannot start " + args[0];
      return std::nullopt;
    }
    return pid;
  }
  // For programs that keep running: the pid is remembered for the destructor.
  bool spawn(const std::vector<std::string>& args, const std::vector<std::string>& env) {
    auto pid = launch(args, env);
    if (pid) _children.push_back(*pid);
    return pid.has_value();
  }
  // For programs that finish by themselves. Gives the exit code, or -1 when the program did not
  // start or was ended by a signal, so a comparison with 0 covers every kind of failure.
  int run(const std::vector<std::string>& args) {
    auto pid = launch(args, {});
    if (!pid) return -1;
    int status = 0;
    ::waitpid(*pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
};

// The copies a job of the server asked for.
int jobCopies(int job) {
  ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
  // The host in this address only names the job. The request travels over the default connection,
  // to the server set with cupsSetServer.
  const std::string uri = "ipp://localhost/jobs/" + std::to_string(job);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.c_str());
  // cupsDoRequest frees the request whether it succeeds or not, so only the response is left to
  // delete here.
  ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/jobs/");
  // -1 stands for both no answer and an answer without the attribute, and no real number of copies
  // equals it.
  int copies = -1;
  if (response) {
    if (ipp_attribute_t* a = ippFindAttribute(response, "copies", IPP_TAG_INTEGER)) copies = ippGetInteger(a, 0);
    ippDelete(response);
  }
  return copies;
}

// The state of a job at the server (IPP_JSTATE_PENDING .. IPP_JSTATE_COMPLETED), or 0
// when the server does not answer for it.
int jobState(int job) {
  ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
  const std::string uri = "ipp://localhost/jobs/" + std::to_string(job);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.c_str());
  // Asks for this one attribute, since the state is polled again and again.
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "job-state");
  ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/jobs/");
  // 0 lies below every IPP job state, so waitForJobEnd() takes a missing answer as "not finished"
  // and asks again.
  int state = 0;
  if (response) {
    if (ipp_attribute_t* a = ippFindAttribute(response, "job-state", IPP_TAG_ENUM)) state = ippGetInteger(a, 0);
    ippDelete(response);
  }
  return state;
}

// Waits until the server has finished the job one way or another (completed, aborted
// or cancelled), up to the deadline; its last state.
int waitForJobEnd(int job, std::chrono::steady_clock::time_point deadline) {
  // The state is asked once before the clock is looked at, so a deadline already passed still
  // gives one real answer. After a timeout the result is an unfinished state or 0, and the caller
  // has to compare it.
  int state = jobState(job);
  // IPP numbers the states so that the final ones come last: cancelled 7, aborted 8, completed 9.
  // A job being processed (5) is asked about again; a completed one ends the loop.
  while (state < IPP_JSTATE_CANCELED && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    state = jobState(job);
  }
  return state;
}

// One server serves all the tests of the suite, so files kept during one test are still in the
// folder for the next.
class PrintDialog : public ToolbarTest {
 protected:
  // Null when the server could not start; SetUp() skips the test on that.
  static inline std::unique_ptr<PrivateCups> cups;
  static void SetUpTestSuite() {
    cups = std::make_unique<PrivateCups>();
    // The reason is copied out before reset(), which destroys the object holding it and stops
    // whatever had been started.
    if (!cups->start()) {
      const std::string why = cups->why;
      cups.reset();
      skipReason() = why;
    }
  }
  static void TearDownTestSuite() { cups.reset(); }
  // Held outside the PrivateCups object, so the reason outlives it and each skipped test can print
  // it.
  static std::string& skipReason() {
    static std::string why;
    return why;
  }
  void SetUp() override {
    ToolbarTest::SetUp();
    // GTEST_SKIP returns from SetUp(), so nothing below it runs. TearDown() is still called and
    // must cope with a test that never started.
    if (!cups) GTEST_SKIP() << "no private print server: " << skipReason();
    engine::Host::instance().printersWhenHeadless = true;
    start();
  }
  void TearDown() override {
    // The Host is one shared instance, so the switch is put back for the tests that follow.
    engine::Host::instance().printersWhenHeadless = false;
    ToolbarTest::TearDown();
  }
  ToolbarPrintDialog& dialog() { return *facade().printDialog; }
};

TEST_F(PrintDialog, ListsThePrintersAndPrintsTheStageOnThePageWithItsCopies) {
  press("Pencil");
  // A level stroke at y = 300 from x = 300 to 500. The pixel at (400, 300) of the printed page is
  // checked against it at the end.
  drag(300, 300, 500, 300);
  press("Print");
  ASSERT_TRUE(facade().printDialog);
  EXPECT_TRUE(facade().blockingLayer()->visible());
  ASSERT_EQ(dialog().destinations().size(), 2u);
  EXPECT_EQ(dialog().destinations()[0].name, "Classroom") << "the default printer first, and chosen";
  EXPECT_EQ(dialog().selected(), 0);
  EXPECT_EQ(dialog().rows()[0]->text(), "Classroom printer");
  EXPECT_EQ(dialog().rows()[1]->text(), "Library printer");
  // From one copy the taps give 2, 3, 2 and 3, so both buttons have to work for the result.
  tapAt(*dialog().plusButton());
  tapAt(*dialog().plusButton());
  tapAt(*dialog().minusButton());
  tapAt(*dialog().plusButton());
  EXPECT_EQ(dialog().copies(), 3);
  app->screenshot("print-dialog.png");
  app->traces().clear();
  tapAt(*dialog().printButton());
  EXPECT_FALSE(facade().printDialog);
  EXPECT_FALSE(facade().blockingLayer()->visible());
  EXPECT_TRUE(app->traces().contains("print done"));
  EXPECT_TRUE(app->traces().contains("Toolbar, printing on Classroom: a page of "));
  const auto page = engine::Host::instance().pageArea("Classroom");
  ASSERT_TRUE(page);
  // The width goes through a stream because std::to_string would write six decimals: a width of
  // 612 reads "612" here and would read "612.000000" there.
  EXPECT_TRUE(app->traces().contains("before printSprite width: 1024 printJob.pageWidth: " + [&] {
    std::ostringstream s;
    s << page->width;
    return s.str();
  }()));
  auto jobs = app->traces().matching("Host, printed on Classroom, job ");
  ASSERT_EQ(jobs.size(), 1u);
  // Skips the four characters of "job "; stoi then reads the digits and stops at the first
  // character that is not one.
  const int job = std::stoi(jobs[0].substr(jobs[0].find("job ") + 4));
  EXPECT_EQ(jobCopies(job), 3);
  // The server has sent the page on once the job is completed there (however loaded
  // the machine is); the printer then keeps what it got: the page in the paper's
  // proportions, the stage at its top left, white beside or below it.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  // The same deadline serves the job and the files below, so the two waits together take at most
  // about a minute.
  ASSERT_EQ(waitForJobEnd(job, deadline), IPP_JSTATE_COMPLETED) << "the job ends completed at the server";
  std::vector<fs::path> files = cups->keptFiles();
  while (files.empty() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    files = cups->keptFiles();
  }
  // The server sends the page once with its copies, or once per copy to a printer
  // that makes no copies of a picture itself: all of them by the time it completed.
  ASSERT_FALSE(files.empty()) << "the printer received the page";
  EXPECT_TRUE(files.size() == 1 || files.size() == 3) << files.size();
  auto bytesOf = [](const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  for (const auto& f : files) EXPECT_EQ(bytesOf(f), bytesOf(files[0])) << "every copy is the same page";
  auto kept = engine::Texture::fromFile(files[0].string(), true);
  ASSERT_TRUE(kept && kept->pixels());
  const engine::PixelData& px = *kept->pixels();
  EXPECT_NEAR(static_cast<double>(px.width) / px.height, page->width / page->height, 0.01);
  EXPECT_TRUE(px.width == 1024 || px.height == 768) << "the stage fitted, aspect kept";
  auto rgb = [&](int x, int y) {
    // Four bytes per pixel, row after row from the top. Alpha is left out and the rest packed as
    // 0xRRGGBB, to compare with the colours below.
    const auto* q = &px.rgba[(static_cast<std::size_t>(y) * px.width + x) * 4];
    return (q[0] << 16) | (q[1] << 8) | q[2];
  };
  EXPECT_EQ(rgb(150, 220), 0xFF0000) << "the screen, from the top left";
  EXPECT_EQ(rgb(400, 300), 0x292929) << "the stroke";
  EXPECT_EQ(rgb(px.width - 1, px.height - 1), 0xFFFFFF) << "beyond the stage the paper stays white";
}

TEST_F(PrintDialog, CancelPrintsNothingAndAnotherPrinterCanBeChosen) {
  press("Print");
  ASSERT_TRUE(facade().printDialog);
  // Files from an earlier test may be in the folder, so the count before is compared, not zero.
  auto before = cups->keptFiles().size();
  engine::Point row = dialog().rows()[1]->localToGlobal({20, 15});
  app->tap(row.x, row.y);
  EXPECT_EQ(dialog().selected(), 1);
  app->traces().clear();
  tapAt(*dialog().cancelButton());
  EXPECT_FALSE(facade().printDialog);
  EXPECT_FALSE(app->traces().contains("print done"));
  EXPECT_TRUE(app->traces().matching("Host, printed on").empty());
  // A job sent by mistake would need a moment to arrive, so the folder is looked at only after a
  // short wait.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_EQ(cups->keptFiles().size(), before);
}

// Without a print server at all.
class NoPrinter : public ToolbarTest {
 protected:
  void SetUp() override {
    ToolbarTest::SetUp();
    // The port was free a moment ago and nothing was started on it, so a connection is refused at
    // once instead of waiting for a timeout.
    const std::string nowhere = "127.0.0.1:" + std::to_string(freePort());
    ::setenv("CUPS_SERVER", nowhere.c_str(), 1);
    cupsSetServer(nowhere.c_str());
    engine::Host::instance().printersWhenHeadless = true;
    start();
  }
  void TearDown() override {
    engine::Host::instance().printersWhenHeadless = false;
    ::unsetenv("CUPS_SERVER");
    // A null name drops the one set above, so that libcups looks its server up afresh.
    cupsSetServer(nullptr);
    ToolbarTest::TearDown();
  }
};

TEST_F(NoPrinter, TheDialogSaysSoAndOffersCancelOnly) {
  press("Print");
  ASSERT_TRUE(facade().printDialog);
  auto& d = *facade().printDialog;
  EXPECT_TRUE(d.destinations().empty());
  EXPECT_FALSE(d.printButton()->visible());
  EXPECT_TRUE(d.cancelButton()->visible());
  EXPECT_NE(app->dumpTree(&d).find(ToolbarPrintDialog::NO_PRINTER), std::string::npos);
  app->screenshot("print-dialog-no-printer.png");
  tapAt(*d.cancelButton());
  EXPECT_FALSE(facade().printDialog);
  EXPECT_FALSE(app->traces().contains("print done"));
}

// The page composed for a printer: the picture scaled to fit the printable area, at
// its top left, on white.
TEST(PrintPage, ThePictureFitsThePageFromItsTopLeft) {
  engine::PixelData picture;
  picture.width = 4;
  picture.height = 3;
  // Every byte is 0x10, alpha included, so a byte of the picture can be told from the white of the
  // paper, 0xFF.
  picture.rgba.assign(4 * 3 * 4, 0x10);
  struct Case {
    // One side of the picture is kept and the other grows to the paper's proportions. For 612 x
    // 792 the width stays 4 and the height is 4 * 792 / 612 = 5.18, so 5. For 1000 x 300 the
    // height stays 3 and the width is 3 * 1000 / 300 = 10.
    double pageWidth, pageHeight;
    int width, height;
  } cases[] = {{612, 792, 4, 5}, {792, 612, 4, 3}, {1000, 300, 10, 3}, {300, 225, 4, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pageWidth);
    auto page = ToolbarPrintDialog::compose(picture, c.pageWidth, c.pageHeight);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->width, c.width);
    EXPECT_EQ(page->height, c.height);
    EXPECT_EQ(page->rgba[0], 0x10);
    // The last byte is the alpha of the bottom right pixel. It comes from the picture only when
    // the page has the picture's size, 4 x 3; otherwise that corner is white paper.
    EXPECT_EQ(page->rgba.back(), c.width == 4 && c.height == 3 ? 0x10 : 0xFF);
  }
}

}  // namespace
}  // namespace toolbar_test
