// The program as a process: it refuses to run unseen without a display, ends cleanly on
// SIGTERM and SIGINT, and gives the same result for the same headless command when the
// network is in play.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "ShellFixture.hpp"
#include "support/HeadlessApp.hpp"
#include "support/TestHttpServer.hpp"

namespace fs = std::filesystem;

namespace {

std::string ebookProgram() { return std::string(EBOOK_BINARY_DIR) + "/app/ebook"; }

struct Process {
  pid_t pid = -1;
  std::string log;
  std::string output() const {
    std::ifstream in(log);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

// Starts the program with the arguments and extra environment; its output goes to a log.
Process start(const std::vector<std::string>& arguments, const std::vector<std::pair<std::string, std::string>>& env,
          const std::string& name) {
  Process r;
  r.log = testing_support::HeadlessApp::outputDir() + "/ebook-run-" + name + "-" + std::to_string(getpid()) + ".log";
  r.pid = fork();
  if (r.pid == 0) {
    for (const auto& [k, v] : env) setenv(k.c_str(), v.c_str(), 1);
    FILE* out = std::freopen(r.log.c_str(), "w", stdout);
    if (out) dup2(fileno(stdout), 2);
    std::vector<std::string> all{ebookProgram()};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  return r;
}

// The exit status, or -1 when it did not end in time (it is then killed).
int finish(Process& r, int seconds, bool* bySignal = nullptr) {
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  int status = 0;
  while (waitpid(r.pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > until) {
      kill(r.pid, SIGKILL);
      waitpid(r.pid, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  if (bySignal) *bySignal = WIFSIGNALED(status);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST(ProgramRun, WithoutADisplayItSaysSoAndEnds) {
  ASSERT_TRUE(fs::exists(ebookProgram()));
  std::string dir = shell_fixture::prepareBook("no-display");
  for (const char* driver : {"dummy", "offscreen"}) {
    Process r = start({"--app-dir", dir, "--windowed", "offline"}, {{"SDL_VIDEODRIVER", driver}}, driver);
    EXPECT_EQ(finish(r, 30), 1) << driver;
    EXPECT_NE(r.output().find("ebook: no display: start it in a desktop session, or use --headless"), std::string::npos)
        << driver << "\n" << r.output();
  }
}

TEST(ProgramRun, SigtermAndSigintEndItAsAQuitDoes) {
  ASSERT_TRUE(fs::exists(ebookProgram()));
  std::string dir = shell_fixture::prepareBook("signals");
  for (int sig : {SIGTERM, SIGINT}) {
    Process r = start({"--headless", "--app-dir", dir, "--after", "3600000", "--trace", "offline"},
                  {{"SDL_VIDEODRIVER", "dummy"}, {"SDL_AUDIODRIVER", "dummy"}}, "signal" + std::to_string(sig));
    // Once the book menu is up.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (r.output().find("Current Screen ID : 0|1 ") == std::string::npos && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_NE(r.output().find("Current Screen ID : 0|1 "), std::string::npos) << r.output();
    kill(r.pid, sig);
    bool bySignal = true;
    EXPECT_EQ(finish(r, 20, &bySignal), 0) << sig << "\n" << r.output();
    EXPECT_FALSE(bySignal) << sig;
  }
}

TEST(ProgramRun, TheSameHeadlessCommandGivesTheSameResultWithTheNetworkInPlay) {
  ASSERT_TRUE(fs::exists(ebookProgram()));
  // The probe on a plain server, the update list on a TLS one (the list comes over
  // https only), trusted through the test authority.
  testing_support::TestHttpServer probe, server(true);
  ASSERT_TRUE(probe.start());
  ASSERT_TRUE(server.start());
  const std::string probeHost = "127.0.0.1:" + std::to_string(probe.port());
  const std::string host = "127.0.0.1:" + std::to_string(server.port());
  // A list that takes a moment to come: a clock that does not wait for it runs far past.
  server.route("/iwb/updates/updates.xml", 200, "<updates/>", "application/xml", 300);
  std::string dir = shell_fixture::prepareBook("same-result");
  // The lines that tell how far the start got.
  auto story = [](const std::string& out) {
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string l; std::getline(in, l);)
      if (l.find("NetStatusChanged") != std::string::npos || l.find("UpdateChecker, HTTP status") != std::string::npos ||
          l.find("OnVideoComplete") != std::string::npos || l.find("Current Screen ID") != std::string::npos)
        lines.push_back(l);
    return lines;
  };
  std::vector<std::vector<std::string>> stories;
  for (int i = 0; i < 3; ++i) {
    Process r = start({"--headless", "--app-dir", dir, "--after", "12500", "--trace"},
                  {{"SDL_VIDEODRIVER", "dummy"}, {"SDL_AUDIODRIVER", "dummy"},
                   {"EBOOK_PROBE_ADDRESS", probeHost + "/iwb/online.txt"},
                   {"EBOOK_UPDATE_FEED_ADDRESS", host + "/iwb/updates/updates.xml"},
                   {"EBOOK_TEST_CA_FILE", testing_support::TestHttpServer::caFile()}},
                  "same" + std::to_string(i));
    ASSERT_EQ(finish(r, 120), 0) << r.output();
    stories.push_back(story(r.output()));
  }
  ASSERT_FALSE(stories[0].empty());
  // The feed is fetched every time, and everything after it happens alike.
  EXPECT_NE(std::find_if(stories[0].begin(), stories[0].end(),
                         [](const std::string& l) { return l.find("UpdateChecker, HTTP status : 200") != std::string::npos; }),
            stories[0].end());
  EXPECT_EQ(stories[1], stories[0]);
  EXPECT_EQ(stories[2], stories[0]);
  EXPECT_GE(server.requestsFor("/iwb/updates/updates.xml"), 3);
}
