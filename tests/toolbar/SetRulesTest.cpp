// What the store promises around saves and loads: names, sets whose strokes file is
// missing or broken, nothing lost while a merge waits, the annotation window after a
// rebuild, failures that stay failures, and windows that wait for their outcome.
#include <fstream>

#include "ToolbarFixture.hpp"
#include "engine/io/Amf3.hpp"
#include "engine/io/Zlib.hpp"
#include "toolbar/core/ToolbarAnnotation.hpp"
#include "toolbar/core/ToolbarConfirmation.hpp"
#include "toolbar/core/ToolbarSaveLoad.hpp"
#include "toolbar/savesystem/core/SaveFile.hpp"
#include "toolbar/savesystem/data/core/Book.hpp"

namespace toolbar_test {
namespace {

namespace fs = std::filesystem;

class SetRules : public ToolbarTest {
 protected:
  fs::path saves;
  void SetUp() override {
    ToolbarTest::SetUp();
    saves = fs::path(documents) / "Test Press Data" / "Test Book";
  }
  void TearDown() override {
    SaveFile::faultHook = nullptr;
    ToolbarTest::TearDown();
  }
  // A set on disk holding one link on the screen S.
  void writeSet(const std::string& folder, bool images = true) {
    fs::create_directories(saves / folder);
    std::ofstream(saves / folder / "data.xml")
        << "<book bookName=\"" << folder
        << "\"><pages><page pageName=\"S\"><pageElements><pageElement GUID=\"L1\" type=\"Url\" caption=\"https://a.b/"
        << folder << "\" visible=\"true\"/></pageElements></page></pages></book>";
    if (!images) return;
    auto map = *engine::zlib::compress(*engine::amf3::encode(engine::amf3::Value::object(engine::amf3::Object::anonymous())));
    std::ofstream(saves / folder / "images.bmd", std::ios::binary)
        .write(reinterpret_cast<const char*>(map.data()), static_cast<std::streamsize>(map.size()));
  }
  std::string readText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  ToolbarSaveLoad& window() { return *facade().saveLoadWindow; }
  void pencil(double y) {
    bar().selectTool("Pencil");
    drag(300, y, 500, y);
  }
  // Saves through the window under a typed name; answers the question when one comes.
  void saveAs(const std::string& name) {
    press("Save");
    window().nameInput()->setText(name);
    tapAt(*window().saveButton());
    if (facade().confirmWindow) tapAt(*facade().confirmWindow->confirmButton());
    app->advance(300);
  }
};

TEST_F(SetRules, NewNamesAreRefusedWithAMessageAndNothingIsWritten) {
  start();
  goTo("S");
  pencil(300);
  const std::pair<std::string, const char*> cases[] = {
      {"", SaveFile::MSG_EMPTY},
      {"Class\t3", SaveFile::MSG_BAD_SIGN},
      {"Line\nbreak", SaveFile::MSG_BAD_SIGN},
      {"bell\x07", SaveFile::MSG_BAD_SIGN},
      {"c1 \xC2\x85", SaveFile::MSG_BAD_SIGN},
      {"a/b", SaveFile::MSG_BAD_SIGN},
      {"notes.", SaveFile::MSG_TRAILING},
      {"notes ", SaveFile::MSG_TRAILING},
      {"..", SaveFile::MSG_DOTS},
      {std::string(256, 'x'), SaveFile::MSG_TOO_LONG},
  };
  press("Save");
  for (const auto& [name, message] : cases) {
    SCOPED_TRACE(name.substr(0, 20));
    window().nameInput()->setText(name);
    tapAt(*window().saveButton());
    EXPECT_TRUE(window().visible());
    EXPECT_EQ(window().message()->text(), message);
    EXPECT_FALSE(facade().confirmWindow);
  }
  app->screenshot("save-window-refused.png");
  EXPECT_TRUE(fs::is_empty(saves)) << "no refused name reached the disk";
  // 255 bytes is still a name, and so is a dot inside one.
  window().nameInput()->setText(std::string(250, 'x') + ".v2 a");
  tapAt(*window().saveButton());
  EXPECT_FALSE(window().visible());
  EXPECT_TRUE(fs::exists(saves / (std::string(250, 'x') + ".v2 a") / "data.xml"));
}

TEST_F(SetRules, FoldersOfAnyNameAreListedLoadedAndDeleted) {
  // Names no new set may take, made outside the program.
  for (const char* folder : {"Old.", "tab\there", "x:y "}) writeSet(folder);
  start();
  goTo("S");
  press("Load");
  EXPECT_EQ(window().listedSets(), (std::vector<std::string>{"Old.", "tab\there", "x:y "}));
  // A double tap loads the row's set; it keeps its folder's name.
  engine::Point row1 = window().setList()->localToGlobal({100, 1 * 30.0 + 15});
  app->tap(row1.x, row1.y);
  app->tap(row1.x, row1.y);
  app->frame(10);
  EXPECT_FALSE(window().visible());
  EXPECT_EQ(store().currentBook()->bookName(), "tab\there");
  app->frame(10);
  EXPECT_EQ(overlay().allObjectsAvailable, 1);
  // Saving back into it asks first, then merges.
  saveAs("tab\there");
  EXPECT_NE(readText(saves / "tab\there" / "data.xml").find("https://a.b/tab"), std::string::npos);
  // Deleting one through its row.
  press("Load");
  tapAt(*window().deleteButtons()[2]);
  ASSERT_TRUE(facade().confirmWindow);
  tapAt(*facade().confirmWindow->confirmButton());
  app->frame(10);
  EXPECT_FALSE(fs::exists(saves / "x:y "));
  EXPECT_EQ(window().listedSets(), (std::vector<std::string>{"Old.", "tab\there"}));
}

TEST_F(SetRules, LetterCaseFindsTheOneSetAndExactNamesWin) {
  writeSet("Monday");
  writeSet("Class A");
  writeSet("class a");  // two folders differing in case stay two sets
  start();
  EXPECT_EQ(store().userData()->books().size(), 3u);
  goTo("S");
  pencil(300);
  // A new name that differs from one set in case alone merges into it, keeping its spelling.
  press("Save");
  window().nameInput()->setText("MONDAY");
  tapAt(*window().saveButton());
  ASSERT_TRUE(facade().confirmWindow);
  EXPECT_EQ(facade().confirmWindow->filename, "Monday");
  tapAt(*facade().confirmWindow->confirmButton());
  app->advance(300);
  EXPECT_FALSE(fs::exists(saves / "MONDAY"));
  EXPECT_EQ(store().currentBook()->bookName(), "Monday");
  const std::string monday = readText(saves / "Monday" / "data.xml");
  EXPECT_NE(monday.find("https://a.b/Monday"), std::string::npos) << "what the set held stays";
  EXPECT_NE(monday.find("type=\"Graphic\""), std::string::npos);
  // An exact name wins over a case-insensitive one.
  EXPECT_EQ(store().file()->findSet("class a"), std::optional<std::string>("class a"));
  EXPECT_EQ(store().file()->findSet("Class A"), std::optional<std::string>("Class A"));
  // Between two sets that differ in case alone, another spelling is no name of either.
  press("Save");
  window().nameInput()->setText("CLASS A");
  tapAt(*window().saveButton());
  EXPECT_FALSE(facade().confirmWindow);
  EXPECT_TRUE(window().visible());
  EXPECT_EQ(window().message()->text(), SaveFile::MSG_AMBIGUOUS);
  // Loading takes case-insensitive names too.
  tapAt(*window().cancelButton());
  press("Load");
  window().nameInput()->setText("monday");
  tapAt(*window().loadButton());
  app->frame(10);
  EXPECT_FALSE(window().visible());
  EXPECT_EQ(store().currentBook()->bookName(), "Monday");
  EXPECT_EQ(SaveFile::foldCase("\xC3\x84pfel \xCE\x91\xD0\x96"), "\xC3\xA4pfel \xCE\xB1\xD0\xB6");
}

TEST_F(SetRules, AMergeIntoASetWithoutStrokesFileSavesItsScreensAndABrokenOneRefuses) {
  writeSet("NoImages", false);
  writeSet("Broken");
  std::ofstream(saves / "Broken" / "images.bmd", std::ios::binary | std::ios::trunc) << "\x78\x9C not a stream";
  start();
  goTo("S");
  pencil(300);
  saveAs("NoImages");
  EXPECT_FALSE(window().visible());
  EXPECT_FALSE(facade().confirmWindow);
  const std::string written = readText(saves / "NoImages" / "data.xml");
  EXPECT_NE(written.find("https://a.b/NoImages"), std::string::npos);
  EXPECT_NE(written.find("type=\"Graphic\""), std::string::npos);
  auto images = SaveFile::decodeImages(*SaveFile::readWhole(saves / "NoImages" / "images.bmd", 1 << 20));
  ASSERT_TRUE(images);
  EXPECT_EQ(images->size(), 1u);
  // A strokes file that is there but cannot be read: refused, and nothing is destroyed.
  const std::string before = readText(saves / "Broken" / "data.xml");
  const std::string brokenImages = readText(saves / "Broken" / "images.bmd");
  auto table = store().userData()->getBook("Broken");
  press("Save");
  window().nameInput()->setText("Broken");
  tapAt(*window().saveButton());
  ASSERT_TRUE(facade().confirmWindow);
  tapAt(*facade().confirmWindow->confirmButton());
  app->advance(300);
  ASSERT_TRUE(facade().confirmWindow) << "the question stays open on a failure";
  EXPECT_EQ(facade().confirmWindow->message()->text(), SaveFile::MSG_MERGE_UNREADABLE);
  EXPECT_EQ(readText(saves / "Broken" / "data.xml"), before);
  EXPECT_EQ(readText(saves / "Broken" / "images.bmd"), brokenImages);
  EXPECT_EQ(store().userData()->getBook("Broken"), table) << "the set table stays as it was";
  tapAt(*facade().confirmWindow->cancelButton());
  EXPECT_FALSE(facade().confirmWindow);
}

TEST_F(SetRules, AFailedWriteIsNoSuccessAndTheWindowsWaitForTheirOutcome) {
  writeSet("Monday");
  start();
  goTo("S");
  pencil(300);
  auto tableBefore = store().userData()->books();
  // The write stops before the renames: the window stays open and says so.
  SaveFile::faultHook = [](SaveFile::WriteStep s, std::size_t) { return s == SaveFile::WriteStep::ImagesWritten; };
  press("Save");
  window().nameInput()->setText("Tuesday");
  tapAt(*window().saveButton());
  app->frame(10);
  EXPECT_TRUE(window().visible());
  EXPECT_EQ(window().message()->text(), SaveFile::MSG_SAVE_FAILED);
  EXPECT_EQ(store().userData()->books(), tableBefore);
  EXPECT_FALSE(store().userData()->getBook("Tuesday"));
  SaveFile::faultHook = nullptr;
  // While a merge waits, Save, Load, Cancel and the question's buttons do nothing.
  tapAt(*window().cancelButton());
  press("Save");
  window().nameInput()->setText("Monday");
  tapAt(*window().saveButton());
  ASSERT_TRUE(facade().confirmWindow);
  auto question = facade().confirmWindow;
  tapAt(*question->confirmButton());
  EXPECT_TRUE(store().busy());
  EXPECT_EQ(question->message()->text(), "Saving...");
  // What the buttons run, at once (taps take frames, and the merge waits only 100 ms).
  question->cancel();
  question->confirm();
  bar().onTrigger("Load");
  bar().onTrigger("Save");
  EXPECT_EQ(facade().confirmWindow, question) << "the question waits for its answer's outcome";
  EXPECT_FALSE(facade().loadWindowVisible);
  EXPECT_FALSE(facade().saveWindowVisible);
  app->advance(300);
  EXPECT_FALSE(store().busy());
  EXPECT_FALSE(facade().confirmWindow);
  EXPECT_FALSE(facade().saveWindowVisible);
  const std::string monday = readText(saves / "Monday" / "data.xml");
  EXPECT_EQ(monday.find("type=\"Graphic\""), monday.rfind("type=\"Graphic\"")) << "one merge, not two";
}

TEST_F(SetRules, NothingDrawnWhileAMergeWaitsIsLost) {
  writeSet("Monday");
  start();
  goTo("S");
  pencil(300);
  store().saveBook("Monday");
  app->frame(10);
  ASSERT_TRUE(store().busy());
  pencil(400);  // during the 100 ms before the write
  app->advance(300);
  EXPECT_FALSE(store().busy());
  EXPECT_EQ(store().currentPageName(), std::optional<std::string>("S"));
  EXPECT_EQ(overlay().allObjectsAvailable, 2) << "the stroke before and the stroke during the wait";
  const std::string data = readText(saves / "Monday" / "data.xml");
  EXPECT_NE(data.find("https://a.b/Monday"), std::string::npos);
  std::size_t strokes = 0;
  for (std::size_t at = data.find("type=\"Graphic\""); at != std::string::npos; at = data.find("type=\"Graphic\"", at + 1)) ++strokes;
  EXPECT_EQ(strokes, 2u) << "both strokes are in the set written";
}

TEST_F(SetRules, TheAnnotationWindowGoesOnWithTheRebuiltPageAfterSaveAndLoad) {
  start();
  goTo("S");
  press("Annotations");
  ASSERT_TRUE(facade().annotationsVisible);
  pencil(300);
  auto& window = *facade().annotationWindow();
  ASSERT_EQ(page().annotationOverlays.size(), 1u);
  EXPECT_EQ(page().annotationOverlays[0]->allObjectsAvailable, 1);
  store().saveBook("Monday");
  app->frame(10);
  app->frame(10);
  EXPECT_TRUE(facade().annotationsVisible);
  ASSERT_EQ(page().annotationOverlays.size(), 1u);
  EXPECT_EQ(page().activeOverlay, page().annotationOverlays[0]) << "tools act on the rebuilt annotation page";
  ASSERT_EQ(window.annotationOverlayContainer->numChildren(), 1);
  EXPECT_EQ(window.annotationOverlayContainer->getChildAt(0), page().annotationOverlays[0]);
  EXPECT_EQ(page().annotationOverlays[0]->allObjectsAvailable, 1) << "with its stroke, not an empty page";
  // The same after a load.
  store().setCurrentBook(std::make_shared<ebook::toolbar::Book>("scratch"));
  store().loadBook("Monday");
  app->frame(10);
  app->frame(10);
  ASSERT_EQ(window.annotationOverlayContainer->numChildren(), 1);
  EXPECT_EQ(window.annotationOverlayContainer->getChildAt(0), page().annotationOverlays.at(0));
  EXPECT_EQ(page().annotationOverlays[0]->allObjectsAvailable, 1);
  EXPECT_EQ(window.counterLabel()->text(), "1 / 1");
}

TEST_F(SetRules, ABigSetIsReadWholeAtTheSizeLimit) {
  // Near the 16 MiB cap, all on one screen: every element comes back, in order.
  fs::create_directories(saves / "Big");
  std::string xml = "<book bookName=\"Big\"><pages><page pageName=\"S\"><pageElements>";
  int n = 0;
  const std::string tail = "\" posX=\"1\" posY=\"2\" width=\"30\" height=\"40\" visible=\"true\" type=\"Url\" caption=\"https://example.org/a/long/address\"/>";
  while (xml.size() + 200 < SaveFile::MAX_DATA_BYTES) {
    char id[40];
    std::snprintf(id, sizeof id, "%08X-0000-0000-0000-000000000000", n++);
    xml += "<pageElement GUID=\"";
    xml += id;
    xml += tail;
  }
  xml += "</pageElements></page></pages></book>";
  std::ofstream(saves / "Big" / "data.xml") << xml;
  auto map = *engine::zlib::compress(*engine::amf3::encode(engine::amf3::Value::object(engine::amf3::Object::anonymous())));
  std::ofstream(saves / "Big" / "images.bmd", std::ios::binary)
      .write(reinterpret_cast<const char*>(map.data()), static_cast<std::streamsize>(map.size()));
  start();
  ASSERT_TRUE(store().userData()->getBook("Big"));
  EXPECT_EQ(store().userData()->getBook("Big")->getPage("S")->pageElements().size(), static_cast<std::size_t>(n));
  store().loadBook("Big");
  app->frame(10);
  const auto& elements = store().currentBook()->getPage("S")->pageElements();
  ASSERT_EQ(elements.size(), static_cast<std::size_t>(n));
  EXPECT_EQ(elements.back()->guid().substr(0, 8), [&] {
    char id[16];
    std::snprintf(id, sizeof id, "%08X", n - 1);
    return std::string(id);
  }());
}

}  // namespace
}  // namespace toolbar_test
