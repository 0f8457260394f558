/*
 * Runs the built ebook program as a child process and judges it from outside: by its exit code,
 * the text it printed and the PNG it saved. run() gathers both output streams in one string, so
 * messages and traces are searched together. Tests that open the book first have prepareBook make
 * a folder and pass it as --app-dir, while the refusal tests expect exit code 2 and a message
 * naming the cause. Tap scripts are written to files of their own before the program starts and
 * removed at the end.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "ShellFixture.hpp"
#include "support/HeadlessApp.hpp"

namespace fs = std::filesystem;

namespace {

std::string ebookProgram() { return std::string(EBOOK_BINARY_DIR) + "/app/ebook"; }

// Runs the program with the arguments; returns its exit code and fills what it wrote.
int run(const std::string& arguments, std::string& output) {
  // The process id keeps test processes that run side by side off each other's log. Within one
  // process each call overwrites the log of the call before.
  std::string log = testing_support::HeadlessApp::outputDir() + "/ebook-cli-" + std::to_string(getpid()) + ".log";
  // SDL's dummy drivers need neither a display nor a sound device. 2>&1 has to follow the
  // redirection to the log; placed before it, stderr would still go to the test's own output. The
  // shell splits the arguments at spaces, so a path in them must contain none.
  std::string cmd = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + ebookProgram() + " " + arguments + " >" + log + " 2>&1";
  int status = std::system(cmd.c_str());
  std::ifstream in(log);
  std::stringstream s;
  s << in.rdbuf();
  output = s.str();
  // std::system gives a wait status, not the exit code, so WEXITSTATUS has to take the code out of
  // it. Anything but a normal exit becomes -1, which no test expects.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

unsigned pixel(SDL_Surface* s, int x, int y) {
  Uint8 r, g, b;
  // A row takes pitch bytes, which can be more than width times pixel size, so the row offset must
  // use pitch. SDL_GetRGB then applies the surface's own channel order, and the result is 0xRRGGBB
  // whatever that order is.
  Uint32 v = *reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel);
  SDL_GetRGB(v, s->format, &r, &g, &b);
  return (r << 16) | (g << 8) | b;
}

}  // namespace

TEST(CommandLine, HeadlessOfflineScreenshotOfTheBookMenu) {
  ASSERT_TRUE(fs::exists(ebookProgram())) << "build the ebook program first";
  std::string dir = shell_fixture::prepareBook("cli");
  std::string png = testing_support::HeadlessApp::outputDir() + "/shell-cli-offline.png";
  // Without this, a run that saves nothing could pass on the picture of an earlier run.
  fs::remove(png);
  std::string out;
  int rc = run("--headless --app-dir " + dir + " --screenshot " + png + " --after 3500 --trace offline", out);
  ASSERT_EQ(rc, 0) << out;
  EXPECT_NE(out.find("Screen Resolution : 1024x768"), std::string::npos) << out;
  EXPECT_NE(out.find("OnVideoComplete"), std::string::npos) << out;
  // The space after the ID matters: it keeps deeper screens such as "0|1|2|unit|1" from matching.
  EXPECT_NE(out.find("Current Screen ID : 0|1 "), std::string::npos) << out;
  SDL_Surface* shot = IMG_Load(png.c_str());
  ASSERT_TRUE(shot) << png;
  EXPECT_EQ(shot->w, 1024);
  EXPECT_EQ(shot->h, 768);
  EXPECT_EQ(pixel(shot, 10, 10), 0x2D6CB5u);   // the top bar
  EXPECT_EQ(pixel(shot, 100, 200), 0xE3F4E1u);  // the book menu's background
  SDL_FreeSurface(shot);
}

TEST(CommandLine, ALargerScreenGetsItsViewport) {
  ASSERT_TRUE(fs::exists(ebookProgram()));
  std::string dir = shell_fixture::prepareBook("cli-wide");
  std::string png = testing_support::HeadlessApp::outputDir() + "/shell-cli-1280x800.png";
  std::string out;
  ASSERT_EQ(run("--headless --size 1280x800 --app-dir " + dir + " --screenshot " + png + " --after 1000 --trace offline", out), 0)
      << out;
  // The height is the limit here: 800 / 768 is about 1.0417, which makes the 1024 wide stage 1066
  // wide. The remaining 214 pixels are split into margins of 107, so x = 50 below is outside the
  // viewport and x = 120 is inside.
  EXPECT_NE(out.find("{ x:107, y:0, scale:1, viewport:1066x800, stage:1024x768, max:2048x1536 }"), std::string::npos) << out;
  SDL_Surface* shot = IMG_Load(png.c_str());
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->w, 1280);
  EXPECT_EQ(pixel(shot, 50, 500), 0x000000u);   // outside the viewport
  EXPECT_EQ(pixel(shot, 120, 20), 0x2D6CB5u);   // the top bar, inside it
  SDL_FreeSurface(shot);
}

TEST(CommandLine, BadInputGetsAClearMessage) {
  ASSERT_TRUE(fs::exists(ebookProgram()));
  std::string out;
  EXPECT_EQ(run("--headless --size 12by3", out), 2);
  EXPECT_NE(out.find("--size takes WIDTHxHEIGHT"), std::string::npos) << out;
  EXPECT_EQ(run("--headless --app-dir /no/such/folder offline", out), 2);
  EXPECT_NE(out.find("does not exist"), std::string::npos) << out;
  EXPECT_EQ(run("--bogus", out), 2);
  EXPECT_NE(out.find("unknown option --bogus"), std::string::npos) << out;
  EXPECT_EQ(run("--screenshot x.png", out), 2);
  EXPECT_NE(out.find("go with --headless"), std::string::npos) << out;
}

TEST(CommandLine, ATapScriptWithABadLineIsRefusedNamingTheLine) {
  ASSERT_TRUE(fs::exists(ebookProgram()));
  struct Case {
    const char* script;
    const char* message;
  };
  const Case cases[] = {
      {"wait 100\njump book_section_2\n", "line 2: not a step (wait MS, tap NAME, say TEXT): jump book_section_2"},
      {"# a comment\n\nwait soon\n", "line 3: wait takes milliseconds from 0 to 3600000 (got \"soon\")"},
      {"wait -5\n", "line 1: wait takes milliseconds"},
      {"wait 100ms\n", "line 1: wait takes milliseconds"},
      {"tap\n", "line 1: tap needs an object name"},
      {"say   \n", "line 1: say needs a text"},
      {"tap two words\n", "line 1: an object name has no spaces"},
  };
  const std::string script = testing_support::HeadlessApp::outputDir() + "/taps-" + std::to_string(getpid()) + ".txt";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    // The unnamed stream is destroyed at the end of this statement, so the script is flushed and
    // closed before run() starts the program.
    std::ofstream(script, std::ios::trunc) << c.script;
    std::string out;
    EXPECT_EQ(run("--headless --taps " + script + " offline", out), 2);
    EXPECT_NE(out.find("ebook: --taps: " + script + " " + c.message), std::string::npos) << out;
  }
  std::string out;
  EXPECT_EQ(run("--headless --taps /no/such/taps.txt offline", out), 2);
  EXPECT_NE(out.find("cannot read the tap script /no/such/taps.txt"), std::string::npos) << out;
  EXPECT_EQ(run("--headless --taps", out), 2);
  EXPECT_NE(out.find("--taps needs a tap script"), std::string::npos) << out;
  fs::remove(script);
}

TEST(CommandLine, ATapScriptWalksTheBookThroughItsOwnInput) {
  ASSERT_TRUE(fs::exists(ebookProgram()));
  std::string dir = shell_fixture::prepareBook("cli-taps");
  const std::string script = testing_support::HeadlessApp::outputDir() + "/taps-walk-" + std::to_string(getpid()) + ".txt";
  std::ofstream(script, std::ios::trunc) << "say started\ntap book_section_2\nwait 1500\nsay arrived\n";
  std::string out;
  ASSERT_EQ(run("--headless --app-dir " + dir + " --taps " + script + " --after 9000 --trace offline", out), 0) << out;
  // Positions in the output stand for the order of events: "started", then the unit's screen ID,
  // then "arrived" once the wait is over.
  const auto started = out.find("started"), arrived = out.find("arrived");
  ASSERT_NE(started, std::string::npos) << out;
  ASSERT_NE(arrived, std::string::npos) << "the tap came and the wait after it passed\n" << out;
  EXPECT_LT(started, arrived);
  // The book menu's second section is unit 1's, which opens its unit at once.
  const auto unit = out.find("Current Screen ID : 0|1|2|unit|1 ");
  EXPECT_NE(unit, std::string::npos) << out;
  EXPECT_LT(unit, arrived);
  fs::remove(script);
}
