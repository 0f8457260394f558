// The toolbar in the whole book on the demo folder: annotations follow the screen the
// home container shows, and pictures of the toolbar at work.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "Constants.hpp"
#include "Main.hpp"
#include "controls/naviBar/NaviBar.hpp"
#include "demo/DemoAssetGenerator.hpp"
#include "demo/DemoDeclarers.hpp"
#include "engine/host/Host.hpp"
#include "screens/BookContainer.hpp"
#include "screens/HomeContainer.hpp"
#include "screens/SectionContainer.hpp"
#include "support/BookApp.hpp"
#include "toolbar/ToolbarMain.hpp"
#include "toolbar/core/Toolbar.hpp"
#include "toolbar/core/ToolbarAnnotation.hpp"
#include "toolbar/core/ToolbarSaveLoad.hpp"
#include "toolbar/gadgets/TextGadget.hpp"
#include "toolbar/gadgets/TimerGadget.hpp"
#include "toolbar/overlay/Overlay.hpp"
#include "toolbar/overlay/OverlayCanvas.hpp"
#include "toolbar/overlay/OverlayGadgets.hpp"
#include "toolbar/overlay/ToolbarPage.hpp"
#include "toolbar/savesystem/core/SaveSystem.hpp"

using namespace ebook;
using namespace ebook::toolbar;

namespace {

// The demo book, shared with the walk (the same folder and lock).
const std::string& demoFolder() {
  // The static is initialised by the first call, so the demo book is generated once per process
  // and later calls return the same string.
  static const std::string folder = [] {
    const std::string dir = testing_support::HeadlessApp::outputDir() + "/walk-book";
    int fd = ::open((dir + ".lock").c_str(), O_CREAT | O_RDWR, 0644);
    // The exclusive lock waits until another process using the same folder has finished
    // generating. If the lock file can't be opened, generation goes on without it.
    if (fd >= 0) ::flock(fd, LOCK_EX);
    DemoAssetOptions options;
    options.outDir = dir;
    options.quiet = true;
    auto result = DemoAssetGenerator::run(collectDemoDeclarations(), options);
    if (fd >= 0) {
      ::flock(fd, LOCK_UN);
      ::close(fd);
    }
    EXPECT_TRUE(result.ok) << result.summary();
    return dir;
  }();
  return folder;
}

// Bundles the running book with a documents folder of its own and the helpers that act on it. The
// app member is built before the constructor body, so the demo folder exists by the time the host
// is configured with it. Tests first wait for the book menu, because the accessors dereference
// containers and toolbar parts without a null check.
struct Book {
  testing_support::BookApp app{demoFolder()};
  std::string documents;
  Book() {
    // A documents folder of this test's own, set before the toolbar starts.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    documents = testing_support::HeadlessApp::outputDir() + "/toolbar-docs/book." + info->name();
    std::error_code ec;
    // Sets saved by an earlier run would otherwise show up in the save window, where the picture
    // test expects exactly one. With the error code overloads a failure here throws nothing.
    std::filesystem::remove_all(documents, ec);
    std::filesystem::create_directories(documents, ec);
    engine::Host::instance().configure(demoFolder(), documents, {"offline"});
    engine::Host::instance().printFolder = documents + "/prints";
  }
  HomeContainer& home() { return *Main::homeContainer; }
  ToolbarMain& facade() { return ToolbarMain::instance(); }
  Toolbar& bar() { return *facade().toolbar(); }
  Overlay& overlay() { return *facade().toolbarPage()->activeOverlay; }
  bool waitFor(const std::function<bool()>& ok, double limitMs = 15000) {
    // The condition is tested before the first frame, so one that already holds costs no time.
    // With the default limit up to 751 frames of 20 ms run, and the return below tests once more
    // after the last.
    for (double t = 0; t <= limitMs; t += 20) {
      if (ok()) return true;
      app.headless().frame(20);
    }
    return ok();
  }
  void drag(double x0, double y0, double x1, double y1, int steps = 6) {
    auto& h = app.headless();
    h.press(x0, y0);
    // Moves are evenly spaced and the last one lands on the release point: from x 200 to 500 in 6
    // steps they fall at 250, 300 and so on up to 500.
    for (int i = 1; i <= steps; ++i) h.move(x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps);
    h.release(x1, y1);
  }
  void press(const std::string& key) {
    auto e = bar().element(key);
    // The cast is unchecked, so the key must name an element that is a button with at least one
    // child. The tap goes to the centre of the first child's bounds.
    auto b = std::static_pointer_cast<engine::Button>(e)->getChildAt(0)->getBounds(nullptr);
    app.headless().tap(b.x + b.width / 2, b.y + b.height / 2);
    app.advance(600);
  }
  // Reports a missing object by returning false instead of failing, and runs no frames after the
  // tap, so callers follow it with waitFor.
  bool tapNamed(const std::string& name) {
    auto* o = testing_support::findByName(&app.headless().stage(), name);
    if (!o) return false;
    auto b = o->getBounds(nullptr);
    app.headless().tap(b.x + b.width / 2, b.y + b.height / 2);
    return true;
  }
  // The order of the operands matters: each pointer is checked before the next step goes through
  // it, which lets waitFor call this while the book is still starting.
  bool bookMenu() { return Main::homeContainer && home().bookContainer && home().bookContainer->isActive(); }
};

TEST(BookToolbar, AnnotationsFollowTheScreenTheHomeContainerShows) {
  Book b;
  ASSERT_TRUE(b.waitFor([&] { return b.bookMenu(); }));
  b.app.advance(500);
  ASSERT_TRUE(b.facade().shown());
  // Comparing with an optional makes a missing page name a plain mismatch, where dereferencing an
  // empty one would be undefined.
  EXPECT_EQ(SaveSystem::instance().currentPageName(), std::optional<std::string>("0|1"));
  b.press("Pencil");
  b.drag(200, 200, 500, 260);
  b.drag(200, 300, 500, 360);
  ASSERT_EQ(b.overlay().allObjectsAvailable, 2);
  // The mouse takes touches away from the drawing canvas, so the next tap reaches the section
  // button instead of the pencil.
  b.press("Mouse");

  // Into a section: a page of its own, within 5 ms of the change.
  ASSERT_TRUE(b.tapNamed("book_section_24"));
  ASSERT_TRUE(b.waitFor([&] { return b.home().bookContainer->sectionContainer && b.home().bookContainer->sectionContainer->isActive(); }));
  // The save system and the home container must name the screen alike, since this name decides
  // which stored drawings are shown.
  EXPECT_EQ(*SaveSystem::instance().currentPageName(), *b.home().getScreenID(true));
  EXPECT_EQ(b.overlay().allObjectsAvailable, 0);
  b.app.screenshot("toolbar-book-section.png");

  // Back to the book menu: both strokes are there again.
  auto back = b.home().naviBar->button("naviBar_back");
  auto r = back->button->getBounds(nullptr);
  b.app.headless().tap(r.x + r.width / 2, r.y + r.height / 2);
  ASSERT_TRUE(b.waitFor([&] { return b.home().state == Constants::BOOK && b.bookMenu(); }));
  EXPECT_EQ(SaveSystem::instance().currentPageName(), std::optional<std::string>("0|1"));
  EXPECT_EQ(b.overlay().allObjectsAvailable, 2);
  // The screen's own buttons still work under the mouse, over the drawing.
  EXPECT_TRUE(b.facade().toolbarPage()->toolbarOverlay->gadgets->touchable());
  EXPECT_FALSE(b.facade().toolbarPage()->toolbarOverlay->canvas->touchable());
}

// Runs one long session in which later steps build on earlier ones, taking a picture at each
// stage. Since the state carries over, moving or dropping a step changes the pictures that follow
// it.
TEST(BookToolbar, PicturesOfTheToolbarAtWork) {
  Book b;
  ASSERT_TRUE(b.waitFor([&] { return b.bookMenu(); }));
  b.app.advance(500);
  auto& h = b.app.headless();

  // A drawing: pencil, marker, eraser, and a text box being written.
  b.press("Pencil");
  b.press("drawColour1");
  b.press("drawWeight3");
  b.drag(150, 150, 450, 220);
  b.press("Marker");
  b.press("drawColour8");
  b.drag(520, 180, 880, 260);
  b.press("Eraser");
  // The eraser crosses the pencil stroke: halfway from (150, 150) to (450, 220) the stroke is at
  // (300, 185), between the eraser's 120 and 260.
  b.drag(300, 120, 300, 260);
  b.press("Text");
  b.drag(560, 330, 900, 460);
  // A finished drag leaves the new text box selected, which is how the test gets hold of it
  // without searching the overlay.
  auto text = std::dynamic_pointer_cast<TextGadget>(b.overlay().gadgets->selectedGadget);
  ASSERT_TRUE(text);
  text->textInput->setFocus();
  text->textInput->insertText("Look at the cat!");
  b.app.advance(600);
  b.press("fontColour4");
  b.app.screenshot("toolbar-1-drawing-and-text.png");
  // Both small letters a, in "at" and "cat", have become alphas, and the other characters are
  // unchanged.
  EXPECT_EQ(text->textInput->text(), "Look \u03B1t the c\u03B1t!");

  // Gadgets: a hiding box and a spotlight, the timer.
  b.press("Hide");
  b.drag(120, 420, 330, 560);
  b.press("Show");
  b.drag(380, 300, 520, 440);
  b.press("Timer");
  b.press("Mouse");
  b.app.screenshot("toolbar-2-gadgets-and-timer.png");
  b.press("Show");  // the spotlight off
  b.press("Timer");

  // The zoom.
  b.press("Zoom");
  b.drag(100, 140, 612, 440);
  b.app.advance(600);
  EXPECT_TRUE(b.overlay().gadgets->zoomedIn());
  b.app.screenshot("toolbar-3-zoom.png");
  b.press("Mouse");

  // A saved set, the save window listing it.
  SaveSystem::instance().saveBook("Monday");
  b.app.advance(100);
  b.press("Save");
  EXPECT_TRUE(b.facade().saveWindowVisible);
  EXPECT_EQ(b.facade().saveLoadWindow->listedSets(), std::vector<std::string>{"Monday"});
  b.app.screenshot("toolbar-4-save-window.png");
  b.press("Save");

  // An annotation page with a drawing.
  b.press("Annotations");
  b.press("Pencil");
  b.press("drawWeight5");
  b.drag(200, 250, 700, 250);
  b.drag(200, 250, 450, 500);
  b.app.screenshot("toolbar-5-annotation-page.png");
  b.press("Annotations");

  // Printing the screen headless writes the page as a picture.
  h.traces().clear();
  b.press("Print");
  EXPECT_TRUE(h.traces().contains("print done"));
  EXPECT_TRUE(std::filesystem::exists(engine::Host::instance().lastPrintFile()));
  std::error_code ec;
  // The copy is a convenience for looking at the result: its error code is not checked, so a
  // failed copy does not fail the test.
  std::filesystem::copy_file(engine::Host::instance().lastPrintFile(),
                             testing_support::HeadlessApp::outputDir() + "/toolbar-6-printed-page.png",
                             std::filesystem::copy_options::overwrite_existing, ec);
}

}  // namespace
