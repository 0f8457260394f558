// Damaged copies of the demo book: a picture or atlas the shell cannot run without,
// missing or damaged, puts a message naming the file on screen with a Quit button;
// other damaged files are traced by name and the book goes on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "Main.hpp"
#include "WalkChecks.hpp"
#include "controls/AssetProblemScreen.hpp"
#include "controls/TopBar.hpp"
#include "engine/host/Host.hpp"
#include "screens/BookContainer.hpp"
#include "screens/HomeContainer.hpp"
#include "support/HostileFiles.hpp"

using namespace ebook;
namespace fs = std::filesystem;
namespace hf = hostile_files;

namespace {

// Binary mode keeps the bytes of pictures and videos as they are. A file that cannot be opened
// gives an empty string and no error.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string asText(const hf::Bytes& b) { return std::string(b.begin(), b.end()); }

// The source's file with the first match of the pattern replaced.
std::string edited(const std::string& relative, const std::string& pattern, const std::string& replacement, bool all = false) {
  // A pattern that matches nothing gives the text back unchanged, so each pattern used in the
  // tables has to occur in the demo book's file. By default only the first match changes; `all`
  // changes every one.
  return std::regex_replace(readFile(walk_checks::walkBook() + "/" + relative), std::regex(pattern), replacement,
                            all ? std::regex_constants::format_default : std::regex_constants::format_first_only);
}

// Checks the condition before each frame and counts time by adding up the 20 ms steps, not by a
// clock. A limit of 15000 therefore allows 751 frames, at t = 0, 20, ... 15000.
bool waitFor(testing_support::BookApp& app, const std::function<bool()>& ok, double limitMs) {
  for (double t = 0; t <= limitMs; t += 20) {
    if (ok()) return true;
    app.headless().frame(20);
  }
  // The last frame may have just made the condition true, so it is asked once more.
  return ok();
}

// Paths are relative to the book's root. The three atlas names carry no extension because an atlas
// is a pair of files, and the test adds .png or .xml to choose which half to damage.
constexpr const char* MENU_ATLAS = "assets/books/book1/book_menu/book_atlas";
constexpr const char* MENU_BG = "assets/books/book1/book_menu/book_BG.png";
constexpr const char* BAR_ATLAS = "assets/naviBar/naviBar";
constexpr const char* TOP_BG = "assets/topBar/topBar_BG.png";
constexpr const char* EXIT_ATLAS = "assets/topBar/exit_button";

}  // namespace

TEST(DamagedBook, AShellPictureOrAtlasMissingOrDamagedShowsAMessageWithQuit) {
  const std::string menuPng = std::string(MENU_ATLAS) + ".png", menuXml = std::string(MENU_ATLAS) + ".xml";
  const std::string barPng = std::string(BAR_ATLAS) + ".png", barXml = std::string(BAR_ATLAS) + ".xml";
  const std::string exitXml = std::string(EXIT_ATLAS) + ".xml";
  const std::string barBytes = readFile(walk_checks::walkBook() + "/" + barPng);
  // One damaged file per case. With `remove` set the file is taken away and `bytes` stays empty.
  struct Case {
    const char* what;
    std::string file;
    std::string bytes;
    bool remove;
    std::string named;  // the file the message names
  };
  // The damage covers pictures, descriptions and missing files. In this table the file named on
  // screen is always the damaged one. The picture cut short keeps its first third, so its start is
  // still in order and only the later data is lacking.
  const std::vector<Case> cases{
      {"menu atlas picture declaring 20000 by 20000", menuPng, asText(hf::png(20000, 20000)), false, menuPng},
      {"menu atlas region outside its picture", menuXml, edited(menuXml, R"(x="\d+")", R"(x="99999")"), false, menuXml},
      {"menu atlas description missing", menuXml, "", true, menuXml},
      {"menu background with a lying header", MENU_BG, asText(hf::png(4000, 4000, 1)), false, MENU_BG},
      {"bar atlas description that does not parse", barXml, "<TextureAtlas imagePath=\"naviBar.png\"><SubTex", false, barXml},
      {"bar picture cut short", barPng, barBytes.substr(0, barBytes.size() / 3), false, barPng},
      {"top bar background missing", TOP_BG, "", true, TOP_BG},
      {"exit button frames of negative width", exitXml, edited(exitXml, R"(width="\d+")", R"(width="-5")", true), false, exitXml},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string copy = walk_checks::damagedCopy(walk_checks::walkBook(), "shell", c.file, c.bytes, c.remove);
    testing_support::BookApp app(copy);
    // An assertion, since the lines below use the screen's pointer. When it fails it leaves the
    // whole test, so the cases after it do not run.
    ASSERT_TRUE(waitFor(app, [] { return AssetProblemScreen::current() != nullptr; }, 15000));
    auto screen = AssetProblemScreen::current();
    EXPECT_EQ(screen->file(), c.named);
    // The trace gives the full path inside the damaged copy, while the screen's file() is relative
    // to the book; both forms are checked.
    EXPECT_TRUE(app.traces().contains("Shell, a file the book needs is missing or damaged: " + copy + "/" + c.named));
    // The message lies over everything the book shows.
    EXPECT_EQ(app.headless().stage().children().back().get(), screen.get());
    // True for the first case only, which runs on for another 3000 ms to see that no later problem
    // replaces the screen.
    if (c.file == menuPng) {
      app.advance(3000);
      app.screenshot("damaged-book-message.png");
      // Only the first problem shows; the message stays.
      EXPECT_EQ(AssetProblemScreen::current(), screen);
    }
    // Checked before the tap, so that the request seen after it can only come from the button.
    EXPECT_FALSE(app.headless().runtime().quitRequested());
    // The tap goes to the middle of the button: with x at 100 and a width of 80 it lands at 140.
    auto b = screen->quitButton()->getBounds(nullptr);
    app.headless().tap(b.x + b.width / 2, b.y + b.height / 2);
    EXPECT_TRUE(app.headless().runtime().quitRequested());
    // Leaving through this message ends with exit code 1, so whoever started the book can tell it
    // from a normal end.
    EXPECT_EQ(engine::Host::instance().exitCode(), 1);
  }
}

TEST(DamagedBook, AnExitSceneThatCannotLoadShowsTheMessageWhoseQuitLeadsOut) {
  constexpr const char* SCENE = "assets/exitScreen/exit_animation.xml";
  constexpr const char* ATLAS_PNG = "assets/exitScreen/exit_atlas.png";
  struct Case {
    const char* what;
    std::string file;
    std::string bytes;
    bool remove;
    std::string named;
  };
  // `named` differs from `file` in one case: when the atlas picture is missing, the message names
  // the description that refers to it. A picture that is there but cut short is named itself.
  const std::vector<Case> cases{
      {"the scene that does not parse", SCENE, "<clipAnimation name=\"exit\"><clip", false, SCENE},
      {"the scene missing", SCENE, "", true, SCENE},
      {"the scene naming frames the atlas lacks", SCENE, edited(SCENE, R"(frames="exit_eyes_")", R"(frames="nothing_")"), false,
       SCENE},
      {"the atlas picture missing: the atlas that names it", ATLAS_PNG, "", true, "assets/exitScreen/exit_atlas.xml"},
      {"the atlas picture cut short", ATLAS_PNG, readFile(walk_checks::walkBook() + "/" + ATLAS_PNG).substr(0, 200), false,
       ATLAS_PNG},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string copy = walk_checks::damagedCopy(walk_checks::walkBook(), "exit", c.file, c.bytes, c.remove);
    testing_support::BookApp app(copy);
    // The containers come into being while the book starts, so each pointer is tested before the
    // next is followed.
    ASSERT_TRUE(waitFor(app, [] { return Main::homeContainer && Main::homeContainer->bookContainer &&
                                         Main::homeContainer->bookContainer->isActive(); }, 15000));
    // Damage to the exit scene must not show while the book opens; it only matters once Exit is
    // tapped.
    EXPECT_FALSE(AssetProblemScreen::current());
    // The top bar's exit button, as a user taps it.
    ASSERT_TRUE(Main::topBar && Main::topBar->exitButton);
    auto exit = Main::topBar->exitButton->getBounds(nullptr);
    app.headless().tap(exit.x + exit.width / 2, exit.y + exit.height / 2);
    ASSERT_TRUE(waitFor(app, [] { return AssetProblemScreen::current() != nullptr; }, 5000));
    auto screen = AssetProblemScreen::current();
    EXPECT_EQ(screen->file(), c.named);
    // Only the start of the line is compared, because the reason after it differs from case to
    // case.
    EXPECT_TRUE(app.traces().contains("ExitScreen, animation error: "));
    EXPECT_EQ(app.headless().stage().children().back().get(), screen.get());
    if (c.file == SCENE && !c.remove) app.screenshot("damaged-exit-scene.png");
    EXPECT_FALSE(app.headless().runtime().quitRequested());
    auto quit = screen->quitButton()->getBounds(nullptr);
    app.headless().tap(quit.x + quit.width / 2, quit.y + quit.height / 2);
    EXPECT_TRUE(app.headless().runtime().quitRequested());
  }
}

TEST(DamagedBook, OtherDamagedFilesAreTracedByNameAndTheBookOpens) {
  // Files the book runs without: their layer names them, the book menu opens.
  struct Case {
    const char* what;
    std::string file;
    std::string bytes;
    bool remove;
    std::string trace;
  };
  const std::vector<Case> cases{
      {"the intro video cut short", "assets/videos/intro.mp4", "\x00\x00\x00\x18" "ftypmp42", false, "VideoStream, cannot play "},
      {"the intro video declaring 8192 by 8192", "assets/videos/intro.mp4", asText(hf::y4m(8192, 8192)), false,
       "VideoStream, cannot play "},
      {"the intro description does not parse", "assets/books/intro.xml", "<intro><video", false, "XML, cannot parse "},
      {"the top bar logo is no picture", "assets/topBar/logo.png", "GIF89a", false, "Picture, "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A file the demo book lacks counts as a failure, and the loop still goes on to the other
    // cases.
    if (!fs::exists(walk_checks::walkBook() + "/" + c.file)) {
      ADD_FAILURE() << "the demo book has no " << c.file;
      continue;
    }
    std::string copy = walk_checks::damagedCopy(walk_checks::walkBook(), "other", c.file, c.bytes, c.remove);
    testing_support::BookApp app(copy);
    ASSERT_TRUE(waitFor(app, [] { return Main::homeContainer && Main::homeContainer->bookContainer &&
                                         Main::homeContainer->bookContainer->isActive(); }, 15000));
    EXPECT_FALSE(AssetProblemScreen::current());
    auto lines = app.traces().matching(c.trace);
    bool named = false;
    const std::string file = fs::path(c.file).filename().string();
    // One single line must hold both the copy's path and the file's name. The path ties it to this
    // case's copy, so a line about a file of the same name elsewhere does not count.
    for (const auto& l : lines) named = named || (l.find(copy) != std::string::npos && l.find(file) != std::string::npos);
    EXPECT_TRUE(named) << c.trace << " ... " << c.file;
    // The walk's own search for bad-file traces must pick up something here too, or a walk over a
    // damaged book would go unnoticed.
    EXPECT_FALSE(walk_checks::badFileTraces(app.traces().lines()).empty());
  }
}
