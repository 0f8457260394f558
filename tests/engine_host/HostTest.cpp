/*
 * Drives the engine's Host from outside and checks its answers: descriptor parsing, folder lookup,
 * URL and program launching, printing, cursors, full screen and exit. Host::instance() is one
 * object shared by the whole run, so settings made in one test last into the next unless they are
 * put back. Most tests pair a call with the trace line it must leave, read through HeadlessApp or
 * TraceCapture. The last two tests use a real WindowBackend instead and are skipped when the video
 * driver gives no window.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

#include "engine/backend/WindowBackend.hpp"
#include "engine/display/Quad.hpp"
#include "engine/display/RenderTexture.hpp"
#include "engine/host/Host.hpp"
#include "support/HeadlessApp.hpp"

namespace fs = std::filesystem;
using engine::Host;
using testing_support::HeadlessApp;

namespace {

// This test program doubles as the helper that the program-start test runs: started
// with the marker below, it writes the rest of its arguments (each ended by a NUL) to
// the named file and leaves before any test runs.
const char* kArgvMarker = "--host-test-write-argv";

// The work sits in the constructor of a global object, so it runs during static initialisation,
// before main and before gtest can start.
struct ArgvHelper {
  ArgvHelper() {
    // A constructor gets no argc or argv, so the arguments are read from procfs, where each one
    // ends in a NUL.
    std::ifstream in("/proc/self/cmdline", std::ios::binary);
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> args;
    std::size_t start = 0;
    // Cutting at every NUL keeps empty arguments: the bytes a, NUL, NUL, b, NUL give "a", "" and
    // "b".
    for (std::size_t i = 0; i < all.size(); ++i)
      if (all[i] == '\0') {
        args.push_back(all.substr(start, i - start));
        start = i + 1;
      }
    // Index 0 is the program, 1 the marker, 2 the output file. An ordinary test run stops here and
    // carries on to main; the size is checked first so that both indexes exist.
    if (args.size() < 3 || args[1] != kArgvMarker) return;
    std::string tmp = args[2] + ".part";
    {
      // The inner block closes the stream, and so flushes it, before the rename below.
      std::ofstream out(tmp, std::ios::binary);
      for (std::size_t i = 3; i < args.size(); ++i) out << args[i] << '\0';
    }
    // The parent polls for the final name. Renaming a finished file means it can never read a
    // half-written one.
    std::rename(tmp.c_str(), args[2].c_str());
    // Ends the process at once, without returning to start-up code, so main and the tests never
    // run in the helper.
    _exit(0);
  }
} gArgvHelper;

// Empties the folder on every call, so asking for the same name again deletes what the earlier
// call left. The descriptor test relies on this to drop the previous case's application.xml.
fs::path scratch(const std::string& name) {
  fs::path d = fs::path(HeadlessApp::outputDir()) / "host" / name;
  fs::remove_all(d);
  fs::create_directories(d);
  return d;
}

// The condition is tested before the deadline, so one that already holds returns true without
// running a frame. Frames keep running between polls so that conditions which depend on the app's
// own work can come true.
bool waitFor(HeadlessApp& app, const std::function<bool()>& done, int maxMs = 5000) {
  auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(maxMs);
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    app.frame(10);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

// Sets or clears environment variables for one test, restoring them afterwards.
class EnvScope {
 public:
  void set(const std::string& name, const std::optional<std::string>& value) {
    // Only the first change to a name records the old value. XDG_CONFIG_HOME is set twice in one
    // test and still returns to what it was before both.
    if (!_saved.count(name)) {
      const char* old = std::getenv(name.c_str());
      // nullopt stands for "was not set", which is kept apart from "set to an empty string".
      _saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    if (value)
      setenv(name.c_str(), value->c_str(), 1);
    else
      unsetenv(name.c_str());
  }
  ~EnvScope() {
    for (auto& [name, value] : _saved) {
      if (value)
        setenv(name.c_str(), value->c_str(), 1);
      else
        unsetenv(name.c_str());
    }
  }

 private:
  std::map<std::string, std::optional<std::string>> _saved;
};

TEST(Host, DescriptorInOrOutOfANamespaceAndMissing) {
  struct Case {
    const char* what;
    const char* text;  // nullptr: no file
    engine::ApplicationDescriptor expected;
  };
  const Case cases[] = {
      {"default namespace",
       "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<application xmlns=\"http://example.com/app/1.0\">\n"
       "  <id>com.example.book</id>\n  <filename>Book</filename>\n  <name>My Book 1</name>\n"
       "  <versionNumber>1.2.3</versionNumber>\n  <copyright>Sunny Press</copyright>\n"
       "  <initialWindow><title>ignored</title></initialWindow>\n</application>\n",
       {"My Book 1", "Sunny Press", "com.example.book", "1.2.3", "Book", true}},
      {"prefixed namespace",
       "<a:application xmlns:a=\"http://example.com/app/1.0\"><a:name> Spaced Title </a:name>"
       "<a:copyright>P</a:copyright><a:id>x.y</a:id><a:versionNumber>2</a:versionNumber><a:filename>F</a:filename>"
       "</a:application>",
       {"Spaced Title", "P", "x.y", "2", "F", true}},
      {"no namespace, some missing", "<application><name>Only a name</name></application>",
       {"Only a name", "", "", "", "", true}},
      {"missing file", nullptr, {"", "", "", "", "", true}},
      {"broken file", "<application><name>unclosed", {"", "", "", "", "", true}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    fs::path dir = scratch("descriptor");
    // The temporary stream is destroyed at the end of this statement, so the file is closed and
    // complete before configure reads it.
    if (k.text) std::ofstream(dir / "application.xml") << k.text;
    // Created anew for each case and before configure, so it holds that case's messages only.
    testing_support::TraceCapture traces;
    Host::instance().configure(dir.string(), "", {"offline"});
    const auto& d = Host::instance().descriptor();
    EXPECT_EQ(d.name, k.expected.name);
    EXPECT_EQ(d.copyright, k.expected.copyright);
    EXPECT_EQ(d.id, k.expected.id);
    EXPECT_EQ(d.versionNumber, k.expected.versionNumber);
    EXPECT_EQ(d.filename, k.expected.filename);
    // Holds for the missing and broken files too, so loaded does not mean that a descriptor was
    // found.
    EXPECT_TRUE(d.loaded);
    // The message is due for the missing and the broken file, but not for the case that has a name
    // and lacks everything else.
    EXPECT_EQ(traces.contains("Host, no application descriptor"), k.text == nullptr || k.expected.name.empty());
    EXPECT_EQ(Host::instance().applicationDirectory(), dir.string());
    EXPECT_EQ(Host::instance().invokeArguments(), std::vector<std::string>{"offline"});
  }
}

// Each step adds a source that must beat the earlier ones, which stay in place: HOME, then
// user-dirs.dirs, then XDG_CONFIG_HOME, then XDG_DOCUMENTS_DIR, then the argument to configure.
// Reordering the steps would stop them proving that precedence.
TEST(Host, DocumentsFolderFollowsXdg) {
  fs::path home = scratch("home");
  EnvScope env;
  env.set("HOME", home.string());
  // Both variables are cleared so that the desktop settings of whoever runs the tests cannot
  // change the result.
  env.set("XDG_CONFIG_HOME", std::nullopt);
  env.set("XDG_DOCUMENTS_DIR", std::nullopt);
  EXPECT_EQ(Host::defaultDocumentsDirectory(), (home / "Documents").string());

  fs::create_directories(home / ".config");
  std::ofstream(home / ".config" / "user-dirs.dirs") << "# written by xdg-user-dirs-update\n"
                                                     << "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                                                     << "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n";
  // The comment line and the desktop entry must be passed over, and $HOME inside the quotes must
  // be replaced by the scratch home.
  EXPECT_EQ(Host::defaultDocumentsDirectory(), (home / "Dokumente").string());

  fs::path other = scratch("config");
  env.set("XDG_CONFIG_HOME", other.string());
  std::ofstream(other / "user-dirs.dirs") << "XDG_DOCUMENTS_DIR=\"/srv/shared docs\"\n";
  EXPECT_EQ(Host::defaultDocumentsDirectory(), "/srv/shared docs");

  env.set("XDG_DOCUMENTS_DIR", "/data/docs");
  EXPECT_EQ(Host::defaultDocumentsDirectory(), "/data/docs");

  // The command line wins.
  Host::instance().configure("", (home / "override").string(), {});
  EXPECT_EQ(Host::instance().documentsDirectory(), (home / "override").string());
}

TEST(Host, SystemNamesAndFiles) {
  EXPECT_EQ(Host::instance().osName(), "Linux");
  EXPECT_EQ(Host::instance().systemCode(), "LIN");
  // Only the prefix is compared, so a new version number does not break the test.
  EXPECT_EQ(Host::instance().runtimeVersion().substr(0, 3), "LNX");
  fs::path dir = scratch("files");
  std::ofstream(dir / "here.txt") << "x";
  EXPECT_TRUE(Host::instance().fileExists((dir / "here.txt").string()));
  // A folder counts as existing, not just a regular file.
  EXPECT_TRUE(Host::instance().fileExists(dir.string()));
  EXPECT_FALSE(Host::instance().fileExists((dir / "gone.txt").string()));
  EXPECT_FALSE(Host::instance().fileExists(""));
}

TEST(Host, OpensOnlyWebAddresses) {
  HeadlessApp app;
  struct Case {
    std::string url;
    bool opened;
  };
  const Case cases[] = {
      {"https://example.com/books?id=1", true},
      {"http://example.com", true},
      {"HTTPS://EXAMPLE.COM/", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"ftp://example.com/x", false},
      {"mailto:someone@example.com", false},
      {"http:", false},
      {"https://", false},
      {"example.com", false},
      {"", false},
      {"https://example.com/\nfile:///etc/passwd", false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.url);
    // Without this, a message from an earlier case could satisfy the checks below.
    app.traces().clear();
    EXPECT_EQ(Host::instance().openUrl(k.url), k.opened);
    if (k.opened)
      EXPECT_TRUE(app.traces().contains("Host, open " + k.url));
    else
      EXPECT_TRUE(app.traces().contains("Host, refused to open"));
  }
}

TEST(Host, StartsAProgramWithItsArgumentsAsTheyAre) {
  HeadlessApp app;
  fs::path dir = scratch("program");
  fs::path out = dir / "argv.bin";
  std::error_code ec;
  // Resolves to this very test binary, so the started program is the ArgvHelper above.
  std::string self = fs::read_symlink("/proc/self/exe", ec).string();
  ASSERT_FALSE(ec);
  // Text that a shell would split, expand or run, plus an empty argument that must not be dropped.
  const std::vector<std::string> payload = {
      "one argument with spaces",
      "\"double\" and 'single' quotes",
      "$(touch " + (dir / "injected").string() + "); `id` | cat > /dev/null & $HOME *",
      "",
      "https://example.com/update.zip?a=1&b=2",
  };
  std::vector<std::string> args = {kArgvMarker, out.string()};
  args.insert(args.end(), payload.begin(), payload.end());
  ASSERT_TRUE(Host::instance().startProgram(self, args));
  // The file appears before the helper exits, so waiting for the file alone would not show that
  // the host has noticed the exit.
  ASSERT_TRUE(waitFor(app, [&] { return fs::exists(out) && Host::instance().runningPrograms() == 0; }));

  std::ifstream in(out, std::ios::binary);
  std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::string> got;
  std::size_t start = 0;
  for (std::size_t i = 0; i < all.size(); ++i)
    if (all[i] == '\0') {
      got.push_back(all.substr(start, i - start));
      start = i + 1;
    }
  EXPECT_EQ(got, payload);
  // This file could exist only if a shell had carried out the touch command in the payload.
  EXPECT_FALSE(fs::exists(dir / "injected"));

  // Nothing that is not an executable file starts.
  std::ofstream(dir / "plain.txt") << "echo hi";
  // In turn: no such file, a file without execute permission, a folder, and an empty path.
  for (const std::string& path : {(dir / "missing").string(), (dir / "plain.txt").string(), dir.string(), std::string()}) {
    SCOPED_TRACE(path);
    app.traces().clear();
    EXPECT_FALSE(Host::instance().startProgram(path, {}));
    EXPECT_TRUE(app.traces().contains("Host, cannot start"));
  }
}

TEST(Host, PrintingHeadlessWritesAPng) {
  HeadlessApp app;
  fs::path dir = scratch("prints");
  Host::instance().printFolder = dir.string();
  engine::PixelData page;
  page.width = 64;
  page.height = 48;
  page.rgba.assign(static_cast<std::size_t>(page.width) * page.height * 4, 0);
  // Steps one pixel, four bytes, at a time and leaves green and blue at 0, so every pixel is
  // opaque (200, 0, 0).
  for (std::size_t i = 0; i < page.rgba.size(); i += 4) {
    page.rgba[i] = 200;
    page.rgba[i + 3] = 255;
  }
  ASSERT_TRUE(Host::instance().printPage(page, "Unit 1 / Page 2 ../../escape"));
  std::string file = Host::instance().lastPrintFile();
  // The "../../" in the title must not move the file out of the print folder.
  EXPECT_EQ(fs::path(file).parent_path(), dir);
  EXPECT_EQ(fs::path(file).extension(), ".png");
  // A position of 0 means the name starts with this text. Each run of spaces, slashes and dots in
  // the title becomes a single underscore; what follows the hyphen is left open.
  EXPECT_EQ(fs::path(file).filename().string().find("Unit_1_Page_2_escape-"), 0u) << file;
  EXPECT_TRUE(app.traces().contains("Host, page written to " + file));
  SDL_Surface* s = IMG_Load(file.c_str());
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->w, 64);
  EXPECT_EQ(s->h, 48);
  // The loaded surface may use another pixel layout. RGBA32 puts the bytes in the order red,
  // green, blue, alpha on any machine, which the indexes below need.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  const auto* px = static_cast<const std::uint8_t*>(rgba->pixels);
  EXPECT_EQ(px[0], 200);
  EXPECT_EQ(px[1], 0);
  EXPECT_EQ(px[3], 255);
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(s);

  // A second page of the same title the same second gets a name of its own.
  ASSERT_TRUE(Host::instance().printPage(page, "Unit 1 / Page 2 ../../escape"));
  EXPECT_NE(Host::instance().lastPrintFile(), file);

  engine::PixelData empty;
  EXPECT_FALSE(Host::instance().printPage(empty, "nothing"));
  // The folder belongs to the shared host, so it is cleared for later tests.
  Host::instance().printFolder.clear();
}

TEST(Host, HandCursorUnlessACustomCursorIsSet) {
  HeadlessApp app;
  Host& host = Host::instance();
  host.attachRuntime(app.runtime());
  host.setCursor("auto");
  auto button = engine::Quad::create(100, 100, 0x3366CC);
  button->setUseHandCursor(true);
  app.stage().addChild(button);

  // The button covers 0 to 100 on both axes, so (500, 500) is off it and (50, 50) is on it.
  app.hover(500, 500);
  EXPECT_EQ(host.shownCursor(), "arrow");
  app.hover(50, 50);
  EXPECT_EQ(host.shownCursor(), "hand");

  engine::PixelData pencil;
  pencil.width = pencil.height = 32;
  pencil.rgba.assign(32 * 32 * 4, 255);
  host.registerCursor("pencil", pencil, 1, 30);
  host.setCursor("pencil");
  EXPECT_EQ(host.shownCursor(), "pencil");
  // Leaving and re-entering the button must not bring the hand back while a custom cursor is
  // chosen.
  app.hover(500, 500);
  app.hover(50, 50);
  EXPECT_EQ(host.shownCursor(), "pencil");

  app.traces().clear();
  host.setCursor("no-such-cursor");
  EXPECT_TRUE(app.traces().contains("Host, unknown cursor: no-such-cursor"));
  // An unknown name is reported and the previous choice stays.
  EXPECT_EQ(host.cursor(), "pencil");

  host.setCursor("auto");
  // The pointer is still at (50, 50), so going back to "auto" must show the hand without another
  // move.
  EXPECT_EQ(host.shownCursor(), "hand");
  app.hover(500, 500);
  EXPECT_EQ(host.shownCursor(), "arrow");
  // Chosen by name, the hand shows even though the pointer is off the button.
  host.setCursor("hand");
  EXPECT_EQ(host.shownCursor(), "hand");
  host.setCursor("auto");
}

TEST(Host, FullScreenKeepAwakeAndExit) {
  HeadlessApp app;
  Host& host = Host::instance();
  std::vector<bool> calls;
  host.fullScreenHandler = [&](bool on) { calls.push_back(on); };
  host.setFullScreen(true);
  host.setFullScreen(false);
  EXPECT_EQ(calls, (std::vector<bool>{true, false}));
  EXPECT_FALSE(host.fullScreen());
  // The handler refers to the local vector, so it must be removed before this test returns.
  host.fullScreenHandler = nullptr;
  host.setKeepAwake(true);
  EXPECT_TRUE(host.keepAwake());
  EXPECT_FALSE(app.runtime().quitRequested());
  // Records the code and asks the runtime to quit; the process itself goes on, which lets the
  // checks below run.
  host.exit(3);
  EXPECT_TRUE(host.exitRequested());
  EXPECT_EQ(host.exitCode(), 3);
  EXPECT_TRUE(app.runtime().quitRequested());
}

}  // namespace

namespace {

// The window backend hands its window to the host: full screen acts on it, and the
// host stops counting as headless while it lives (SDL's dummy video driver here).
TEST(HostWindow, WindowBackendAttachesItsWindow) {
  Host& host = Host::instance();
  EXPECT_TRUE(host.isHeadless());
  {
    engine::WindowOptions o;
    o.fullscreen = false;
    engine::WindowBackend backend(o);
    if (!backend.ok()) GTEST_SKIP() << "no window on this video driver";
    EXPECT_FALSE(host.isHeadless());
    EXPECT_FALSE(host.fullScreen());
    host.setFullScreen(true);
    SDL_Window* window = host.window();
    ASSERT_NE(window, nullptr);
    // SDL's desktop full-screen value is made of more than one bit. Non-zero here means at least
    // one is set, while the zero check further down needs all of them clear.
    EXPECT_NE(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP, 0u);
    host.setFullScreen(false);
    EXPECT_EQ(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP, 0u);
    // Cursors: registering and showing one never fails loudly, whatever the driver offers.
    engine::PixelData pic;
    pic.width = pic.height = 16;
    pic.rgba.assign(16 * 16 * 4, 200);
    host.registerCursor("zoom", pic, 1, 1);
    host.setCursor("zoom");
    EXPECT_EQ(host.shownCursor(), "zoom");
    host.setCursor("auto");
    // The backend installed this handler itself. The checks after the block show that its
    // destruction removes it and makes the host headless again.
    EXPECT_TRUE(static_cast<bool>(host.fullScreenHandler));
  }
  EXPECT_TRUE(host.isHeadless());
  EXPECT_FALSE(static_cast<bool>(host.fullScreenHandler));
}

// The window backend hands SDL's render resets on: every live render texture is
// restored (here: its owner hears of it) in the frame that sees the event.
TEST(HostWindow, RenderResetsReachTheRenderTextures) {
  engine::WindowOptions o;
  o.fullscreen = false;
  engine::WindowBackend backend(o);
  if (!backend.ok()) GTEST_SKIP() << "no window on this video driver";
  auto texture = engine::RenderTexture::create(64, 64);
  int restored = 0;
  texture->onRestore([&restored] { ++restored; });
  // Both events are queued before the loop starts, and each must restore the texture once, giving
  // 2.
  for (std::uint32_t type : {SDL_RENDER_TARGETS_RESET, SDL_RENDER_DEVICE_RESET}) {
    SDL_Event reset{};
    reset.type = type;
    SDL_PushEvent(&reset);
  }
  // Queued last, so run() handles both resets and then returns; without it the loop would have no
  // reason to end.
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  backend.run();
  EXPECT_EQ(restored, 2);
}

}  // namespace
