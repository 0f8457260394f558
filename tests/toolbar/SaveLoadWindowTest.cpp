// The save and load windows and their questions.
#include <algorithm>
#include <fstream>

#include "ToolbarFixture.hpp"
#include "engine/io/Amf3.hpp"
#include "engine/io/Zlib.hpp"
#include "toolbar/core/ToolbarConfirmation.hpp"
#include "toolbar/core/ToolbarSaveLoad.hpp"
#include "toolbar/savesystem/core/SaveFile.hpp"
#include "toolbar/savesystem/data/core/Book.hpp"

namespace toolbar_test {
namespace {

namespace fs = std::filesystem;

// Drives the save, load and delete windows by taps, then checks the windows, the store's books and
// the files on disk against each other. SetUp writes eight set folders before start(), so they are
// there when the toolbar scans for sets, and then goes to screen S, which decides what the list
// shows. Tests that change folders behind the toolbar's back reset ToolbarMain and start again to
// have them scanned. Saving over a set and deleting one pass through facade().confirmWindow, which
// is a null pointer while no question is open.
class SaveLoadWindow : public ToolbarTest {
 protected:
  fs::path saves;
  void SetUp() override {
    ToolbarTest::SetUp();
    saves = fs::path(documents) / "Test Press Data" / "Test Book";
    // Six sets hold the screen S; "Pages" holds only an annotation page of it; "Elsewhere"
    // holds another screen.
    for (const char* name : {"Alpha", "Bravo", "Charlie", "Delta", "Echo", "Foxtrot"})
      writeSet(name, "<page pageName=\"S\"><pageElements><pageElement GUID=\"X\" type=\"Url\" caption=\"https://a.b\" visible=\"true\"/></pageElements></page>");
    writeSet("Pages", "<page pageName=\"S\"><pageElements/><annotationPages><page pageName=\"annotation # 1\"><pageElements><pageElement GUID=\"Y\" type=\"Url\" caption=\"x\" visible=\"false\"/></pageElements></page></annotationPages></page>");
    writeSet("Elsewhere", "<page pageName=\"T\"><pageElements><pageElement GUID=\"Z\" type=\"Url\" caption=\"x\" visible=\"true\"/></pageElements></page>");
    start();
    goTo("S");
  }
  // The folder name doubles as the bookName. Both strings go into the XML unescaped, so pages must
  // already be well formed. Each stream is a temporary that closes at the end of its statement, so
  // the files are complete before anything reads them.
  void writeSet(const std::string& name, const std::string& pages) {
    fs::create_directories(saves / name);
    std::ofstream(saves / name / "data.xml") << "<book bookName=\"" << name << "\"><pages>" << pages << "</pages></book>";
    // An image map without strokes.
    auto map = *engine::zlib::compress(*engine::amf3::encode(engine::amf3::Value::object(engine::amf3::Object::anonymous())));
    // Binary mode matters: a text stream on Windows would expand each newline byte and spoil the
    // compressed data.
    std::ofstream(saves / name / "images.bmd", std::ios::binary)
        .write(reinterpret_cast<const char*>(map.data()), static_cast<std::streamsize>(map.size()));
  }
  // Looked up on each call, so it reaches the new window after a restart; a reference held across
  // a reset would dangle.
  ToolbarSaveLoad& window() { return *facade().saveLoadWindow; }
  // Rows count from 0 and are 30 high, and the tap lands mid-row: row 2 gives y = 2 * 30 + 15 = 75
  // in the list, then converted to stage coordinates. No frame runs between taps, so two of them
  // count as a double tap.
  void tapRow(int row, int taps = 1) {
    engine::Point p = window().setList()->localToGlobal({100, row * 30.0 + 15});
    for (int i = 0; i < taps; ++i) app->tap(p.x, p.y);
  }
};

TEST_F(SaveLoadWindow, TheListShowsFourSetsThatHoldTheScreenWithTheirDeleteButtons) {
  press("Save");
  EXPECT_EQ(window().nameInput()->text(), "new");
  auto listed = window().listedSets();
  // Echo, Foxtrot and Pages hold S as well, but the list ends after four rows.
  EXPECT_EQ(listed, (std::vector<std::string>{"Alpha", "Bravo", "Charlie", "Delta"}));
  ASSERT_EQ(window().deleteButtons().size(), 4u);
  EXPECT_EQ(window().deleteButtons()[3]->name(), "Delta");
  EXPECT_DOUBLE_EQ(window().deleteButtons()[1]->y() - window().deleteButtons()[0]->y(), 30);
  EXPECT_DOUBLE_EQ(window().deleteButtons()[0]->scaleX(), 0.85);
  // A single tap fills the name field only; below the last row nothing happens.
  tapRow(2);
  EXPECT_EQ(window().nameInput()->text(), "Charlie");
  EXPECT_TRUE(window().visible());
  // Four rows end at y = 120, so 125 is just beneath them. The handler is called directly instead
  // of through a tap.
  window().onListTap(4 * 30 + 5, true);
  EXPECT_EQ(window().nameInput()->text(), "Charlie");
  EXPECT_TRUE(window().visible());
}

TEST_F(SaveLoadWindow, ASetWithOnlyAnAnnotationPageForTheScreenIsListed) {
  // With three sets gone, Pages moves up into the fourth row. Elsewhere would sort before Foxtrot,
  // so its absence shows that the screen filter works and not just the limit of four.
  store().file()->deleteBook("Alpha");
  store().file()->deleteBook("Bravo");
  store().file()->deleteBook("Charlie");
  press("Load");
  auto listed = window().listedSets();
  EXPECT_EQ(listed, (std::vector<std::string>{"Delta", "Echo", "Foxtrot", "Pages"}));
}

TEST_F(SaveLoadWindow, ADoubleTapAsksBeforeSavingAndLoadsAtOnce) {
  press("Save");
  tapRow(1, 2);
  EXPECT_FALSE(window().visible());
  ASSERT_TRUE(facade().confirmWindow);
  EXPECT_TRUE(facade().confirmWindow->isOverwrite);
  EXPECT_EQ(facade().confirmWindow->filename, "Bravo");
  EXPECT_TRUE(facade().blockingLayer()->visible());
  // Cancelling brings the save window back with the current set's name.
  tapAt(*facade().confirmWindow->cancelButton());
  app->frame(10);
  EXPECT_FALSE(facade().confirmWindow);
  EXPECT_TRUE(facade().saveWindowVisible);
  // The double tap had put a row's name in the field; coming back resets it to the current set,
  // which is still "new".
  EXPECT_EQ(window().nameInput()->text(), "new");
  press("Load");
  EXPECT_TRUE(facade().loadWindowVisible);
  tapRow(0, 2);
  EXPECT_FALSE(window().visible());
  app->frame(10);
  app->frame(10);
  EXPECT_EQ(store().currentBook()->bookName(), "Alpha");
  EXPECT_EQ(overlay().allObjectsAvailable, 1) << "Alpha's link on the screen";
}

TEST_F(SaveLoadWindow, SavingUnderANewNameOrIntoAnExistingOne) {
  bar().selectTool("Pencil");
  drag(300, 300, 500, 300);
  press("Save");
  window().nameInput()->setText("Monday");
  tapAt(*window().saveButton());
  // No set is called Monday, so the save goes through without a question, and data.xml is on disk
  // before another frame runs.
  EXPECT_FALSE(window().visible());
  EXPECT_FALSE(facade().saveWindowVisible);
  EXPECT_TRUE(fs::exists(saves / "Monday" / "data.xml"));
  app->frame(10);
  press("Save");
  EXPECT_EQ(window().nameInput()->text(), "Monday");
  // A set in the folder that does not hold the screen also asks.
  window().nameInput()->setText("Elsewhere");
  tapAt(*window().saveButton());
  ASSERT_TRUE(facade().confirmWindow);
  tapAt(*facade().confirmWindow->confirmButton());
  app->frame(10);
  ASSERT_TRUE(facade().confirmWindow) << "the question stays until the merge has been written";
  EXPECT_EQ(facade().confirmWindow->message()->text(), "Saving...");
  app->advance(300);
  EXPECT_FALSE(facade().confirmWindow);
  EXPECT_FALSE(window().visible()) << "the window stays closed after the answer";
  EXPECT_EQ(store().currentBook()->bookName(), "Elsewhere");
  // T comes from the set's old file and S from the stroke drawn above, so finding both shows a
  // merge and not a replacement.
  auto merged = store().userData()->getBook("Elsewhere");
  ASSERT_TRUE(merged);
  EXPECT_TRUE(merged->getPage("T")) << "what the set held stays";
  EXPECT_TRUE(merged->getPage("S"));
}

// A file that can't be opened yields an empty string, so comparing it with non-empty expected
// content fails instead of passing unnoticed.
std::string fileText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(SaveLoadWindow, SavingIntoAFolderWhoseSetCannotBeReadKeepsItsOldFilesAside) {
  // What a folder the scan leaves out may hold: a damaged data.xml beside strokes that
  // are fine, strokes without a data.xml, a damaged data.xml alone.
  struct Case {
    const char* name;
    // Which files are put in the folder before the restart; aside lists the names they should
    // carry after the save.
    bool data, images;
    std::vector<std::string> aside;
  };
  const std::vector<Case> cases{{"Broken", true, true, {"data.xml.old", "images.bmd.old"}},
                                {"NoData", false, true, {"images.bmd.old"}},
                                {"NoStrokes", true, false, {"data.xml.old"}}};
  // The open tags are never closed, so this is not well-formed XML.
  const std::string damaged = "<book bookName=\"x\"><pages><page pageName=\"S\">";
  // Alpha's image map is valid but has no strokes, which lets the old file be told from a newly
  // saved one.
  const std::string strokes = fileText(saves / "Alpha" / "images.bmd");
  for (const auto& c : cases) {
    fs::create_directories(saves / c.name);
    if (c.data) std::ofstream(saves / c.name / "data.xml", std::ios::binary) << damaged;
    if (c.images) std::ofstream(saves / c.name / "images.bmd", std::ios::binary) << strokes;
  }
  ToolbarMain::instance().reset();
  start();
  goTo("S");
  bar().selectTool("Pencil");
  drag(300, 300, 500, 300);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Precondition for the rest of the loop: a set the store knew would bring up the overwrite
    // question instead.
    ASSERT_FALSE(store().userData()->getBook(c.name)) << "the scan left it out";
    press("Save");
    window().nameInput()->setText(c.name);
    // Cleared so that the trace found below must come from this save.
    app->traces().clear();
    tapAt(*window().saveButton());
    app->frame(10);
    // Saved, and the window says what became of the old files.
    EXPECT_TRUE(window().visible());
    EXPECT_EQ(window().message()->text(), SaveFile::MSG_KEPT_ASIDE);
    // This compares pointers, not text. It holds for the first case because c refers to the
    // element inside cases.
    if (c.name == cases.front().name) app->screenshot("save-kept-aside.png");
    EXPECT_TRUE(app->traces().contains("the folder " + std::string(c.name) + " held files no set could be read from; kept as"));
    ASSERT_TRUE(store().userData()->getBook(c.name));
    auto images = SaveFile::readWhole(saves / c.name / "images.bmd", 1 << 20);
    ASSERT_TRUE(images);
    auto library = SaveFile::decodeImages(*images);
    ASSERT_TRUE(library);
    EXPECT_EQ(library->size(), 1u) << "the new stroke";
    // The old files, byte for byte, under names that no scan takes for a set.
    for (const auto& file : c.aside)
      EXPECT_EQ(fileText(saves / c.name / file), file.rfind("data.xml", 0) == 0 ? damaged : strokes) << file;
    // Comparing the whole folder also catches stray leftovers. Directory order is unspecified, so
    // both lists are sorted; Broken should give data.xml, data.xml.old, images.bmd,
    // images.bmd.old.
    std::vector<std::string> held;
    for (auto& e : fs::directory_iterator(saves / c.name)) held.push_back(e.path().filename().string());
    std::sort(held.begin(), held.end());
    std::vector<std::string> expected = c.aside;
    expected.insert(expected.end(), {"data.xml", "images.bmd"});
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(held, expected);
    // The window stayed open to show its message, so it is closed before the next round presses
    // Save.
    tapAt(*window().cancelButton());
  }
  // Damaged a second time: the first files set aside stay as they are, the new ones
  // take the next free name.
  std::ofstream(saves / "Broken" / "data.xml", std::ios::binary) << damaged;
  // Read before the next save replaces the file. It holds the pencil stroke, unlike strokes, so a
  // mix-up of .old and .old2 would show.
  const std::string savedStrokes = fileText(saves / "Broken" / "images.bmd");
  ToolbarMain::instance().reset();
  start();
  goTo("S");
  press("Save");
  window().nameInput()->setText("Broken");
  tapAt(*window().saveButton());
  app->frame(10);
  EXPECT_EQ(window().message()->text(), SaveFile::MSG_KEPT_ASIDE);
  EXPECT_EQ(fileText(saves / "Broken" / "images.bmd.old"), strokes);
  EXPECT_EQ(fileText(saves / "Broken" / "data.xml.old2"), damaged);
  EXPECT_EQ(fileText(saves / "Broken" / "images.bmd.old2"), savedStrokes);
  // A set the table lists is saved into as before, with nothing set aside.
  tapAt(*window().cancelButton());
  press("Save");
  window().nameInput()->setText("Broken");
  tapAt(*window().saveButton());
  ASSERT_TRUE(facade().confirmWindow);
  tapAt(*facade().confirmWindow->confirmButton());
  app->advance(300);
  EXPECT_FALSE(facade().confirmWindow);
  // The names .old and .old2 are taken, so another round of setting aside would have produced
  // .old3.
  EXPECT_FALSE(fs::exists(saves / "Broken" / "data.xml.old3"));
}

TEST_F(SaveLoadWindow, NamesThatCannotBeSetsAndAnEmptyField) {
  press("Save");
  // Apart from the empty name, these contain a separator or point to the parent folder, so joined
  // to the saves path they would not name a folder directly inside it.
  for (const char* bad : {"", "../x", "a/b", ".."}) {
    window().nameInput()->setText(bad);
    tapAt(*window().saveButton());
    EXPECT_TRUE(window().visible()) << bad;
  }
  press("Load");
  for (const char* missing : {"", "Nobody"}) {
    window().nameInput()->setText(missing);
    tapAt(*window().loadButton());
    EXPECT_TRUE(window().visible()) << "a load that finds nothing is no success";
    EXPECT_EQ(window().message()->text(), "There is no set with this name.");
  }
  // The failed saves and loads must leave the current book as it was.
  EXPECT_EQ(store().currentBook()->bookName(), "new");
}

TEST_F(SaveLoadWindow, ConfirmingADeleteBringsTheWindowBackWithoutTheSet) {
  bar().highlightNotesExist(true);
  press("Load");
  tapAt(*window().deleteButtons()[0]);
  EXPECT_FALSE(window().visible());
  ASSERT_TRUE(facade().confirmWindow);
  // The same window class asks both questions; this flag tells a delete from an overwrite.
  EXPECT_FALSE(facade().confirmWindow->isOverwrite);
  app->traces().clear();
  tapAt(*facade().confirmWindow->confirmButton());
  EXPECT_TRUE(app->traces().contains("NAME: Alpha"));
  EXPECT_FALSE(fs::exists(saves / "Alpha"));
  EXPECT_TRUE(facade().loadWindowVisible);
  // Echo moves up into the row that Alpha's removal frees.
  EXPECT_EQ(window().listedSets(), (std::vector<std::string>{"Bravo", "Charlie", "Delta", "Echo"}));
  EXPECT_EQ(bar().notesIndicator()->currentFrame(), 1) << "the indicators wait for the next rebuild";
}

}  // namespace
}  // namespace toolbar_test
