// A save cut off anywhere leaves the old set or the new one, whole: stopped by the file
// layer's fault seam after each step and at random points inside the writes, and a
// real child process killed while it saves, each followed by the scan of a new start.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <random>

#include "ToolbarFixture.hpp"
#include "toolbar/savesystem/core/SaveFile.hpp"
#include "toolbar/savesystem/data/core/Book.hpp"
#include "toolbar/savesystem/data/core/GraphicElement.hpp"
#include "toolbar/savesystem/data/core/Page.hpp"
#include "toolbar/savesystem/data/core/ShapeData.hpp"
#include "toolbar/savesystem/data/core/Text.hpp"

namespace toolbar_test {
namespace {

namespace fs = std::filesystem;
using Step = SaveFile::WriteStep;

// The two files of one version of a set, as the store writes them.
struct Version {
  std::string data;
  engine::Bytes images;
};

std::shared_ptr<Book> makeSet(const std::string& name, int strokes, int seed) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> at(0, 500);
  auto book = std::make_shared<Book>(name);
  auto page = std::make_shared<Page>("0|1|2");
  for (int i = 0; i < strokes; ++i) {
    auto s = std::make_shared<ShapeData>();
    s->strokeThickness = 2;
    for (int p = 0; p < 60; ++p) s->lines.push_back({at(rng), at(rng)});
    page->addPageElement(std::make_shared<GraphicElement>(s, "", "normal"));
  }
  for (int i = 0; i < strokes / 2; ++i)
    page->addPageElement(std::make_shared<Text>("version " + std::to_string(seed), "", engine::Rect(10, i, 200, 50), true));
  book->addPage(page);
  return book;
}

Version encode(SaveFile& file, const IBook& book) {
  Version v;
  v.data = file.encodeBook(book);
  v.images = *file.encodeImages(book);
  return v;
}

std::string readText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

engine::Bytes readBytes(const fs::path& p) {
  auto b = SaveFile::readWhole(p, std::size_t{64} << 20);
  return b ? *b : engine::Bytes{};
}

std::vector<std::string> leftovers(const fs::path& folder) {
  std::vector<std::string> out;
  std::error_code ec;
  for (auto& e : fs::directory_iterator(folder, ec))
    if (e.path().filename() != "data.xml" && e.path().filename() != "images.bmd") out.push_back(e.path().filename());
  return out;
}

class SetCrash : public ToolbarTest {
 protected:
  Version oldSet, newSet;
  void SetUp() override {
    ToolbarTest::SetUp();
    start();
    SaveFile& f = file();
    oldSet = encode(f, *makeSet("Monday", 20, 1));
    // Large enough for the writes to stop inside the files too.
    newSet = encode(f, *makeSet("Monday", 400, 2));
  }
  void TearDown() override {
    SaveFile::faultHook = nullptr;
    ToolbarTest::TearDown();
  }
  SaveFile& file() { return static_cast<SaveFile&>(*store().file()); }
  fs::path set() { return file().saveFolder() / "Monday"; }

  // The set folder after the scan of a new start holds the old version or the new
  // one, both files of the same one, nothing else, and it loads. Gives which.
  std::string expectOldOrNew(bool hadOld) {
    for (auto& line : SaveFile::recoverFolder(set())) (void)line;
    std::error_code ec;
    if (!hadOld && !fs::exists(set() / "data.xml", ec)) {
      EXPECT_EQ(SaveFile::scanFolder(file().saveFolder()).books.count("Monday"), 0u) << "no set, and none listed";
      EXPECT_FALSE(fs::exists(set() / "data.xml.new"));
      return "none";
    }
    EXPECT_TRUE(leftovers(set()).empty()) << ::testing::PrintToString(leftovers(set()));
    const std::string data = readText(set() / "data.xml");
    const engine::Bytes images = readBytes(set() / "images.bmd");
    const bool isOld = hadOld && data == oldSet.data && images == oldSet.images;
    const bool isNew = data == newSet.data && images == newSet.images;
    EXPECT_TRUE(isOld || isNew) << "data.xml of " << data.size() << " bytes, images.bmd of " << images.size();
    EXPECT_TRUE(SaveFile::decodeImages(images));
    EXPECT_TRUE(file().decodeBook(data, false));
    return isOld ? "old" : isNew ? "new" : "neither";
  }
  void writeOld() {
    SaveFile::faultHook = nullptr;
    std::error_code ec;
    fs::remove_all(set(), ec);
    ASSERT_TRUE(SaveFile::writeSetFiles(set(), oldSet.data, oldSet.images));
  }
  // Every point at which a write of the new version can stop.
  std::vector<std::pair<Step, std::size_t>> allPoints() {
    std::vector<std::pair<Step, std::size_t>> points;
    writeOld();
    SaveFile::faultHook = [&points](Step s, std::size_t bytes) {
      points.push_back({s, bytes});
      return false;
    };
    EXPECT_TRUE(SaveFile::writeSetFiles(set(), newSet.data, newSet.images));
    SaveFile::faultHook = nullptr;
    return points;
  }
  // Writes the new version over the old (or into no folder), stopped at the point.
  void writeStoppedAt(std::pair<Step, std::size_t> point, bool hadOld) {
    if (hadOld) {
      writeOld();
    } else {
      std::error_code ec;
      fs::remove_all(set(), ec);
    }
    SaveFile::faultHook = [point](Step s, std::size_t bytes) { return s == point.first && bytes == point.second; };
    SaveFile::writeSetFiles(set(), newSet.data, newSet.images);
    SaveFile::faultHook = nullptr;
  }
};

TEST_F(SetCrash, ASaveStoppedAfterAnyStepLeavesTheOldSetOrTheNewOne) {
  auto points = allPoints();
  ASSERT_GT(points.size(), 10u);
  // Each step: before the renames, between them and after them.
  const std::pair<Step, const char*> expected[] = {{Step::FolderMade, "old"},    {Step::ImagesWritten, "old"},
                                                   {Step::DataWritten, "new"},   {Step::ImagesRenamed, "new"},
                                                   {Step::DataRenamed, "new"},   {Step::Flushed, "new"}};
  for (auto [step, outcome] : expected) {
    SCOPED_TRACE(static_cast<int>(step));
    writeStoppedAt({step, 0}, true);
    EXPECT_EQ(expectOldOrNew(true), outcome);
  }
  // 100 random points, inside the two writes too, over an old set and into no set.
  std::mt19937 rng(2024);
  std::uniform_int_distribution<std::size_t> pick(0, points.size() - 1);
  int partial = 0;
  for (int i = 0; i < 100; ++i) {
    auto point = points[pick(rng)];
    const bool hadOld = i % 4 != 3;
    SCOPED_TRACE(::testing::Message() << "point " << static_cast<int>(point.first) << "/" << point.second << (hadOld ? "" : " new"));
    if (point.first == Step::ImagesPart || point.first == Step::DataPart) ++partial;
    writeStoppedAt(point, hadOld);
    expectOldOrNew(hadOld);
  }
  EXPECT_GT(partial, 20) << "most random points fall inside the writes";
}

TEST_F(SetCrash, AChildKilledWhileItSavesLeavesTheOldSetOrTheNewOne) {
  writeOld();
  std::mt19937 rng(99);
  std::uniform_int_distribution<int> delay(0, 4000);
  int sawOld = 0, sawNew = 0;
  for (int i = 0; i < 100; ++i) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Saves the two versions in turn until it is killed.
      for (int n = 0;; ++n) {
        const Version& v = n % 2 ? oldSet : newSet;
        SaveFile::writeSetFiles(set(), v.data, v.images);
      }
    }
    usleep(static_cast<useconds_t>(delay(rng)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    SCOPED_TRACE(i);
    const std::string which = expectOldOrNew(true);
    sawOld += which == "old";
    sawNew += which == "new";
  }
  EXPECT_EQ(sawOld + sawNew, 100);
}

TEST_F(SetCrash, TheNextStartFinishesACompleteSaveAndTheStoreShowsIt) {
  // Through the store: a save stopped between the two renames.
  goTo("0|1|2");
  bar().selectTool("Pencil");
  drag(300, 300, 500, 300);
  store().saveBook("Tuesday");
  app->frame(10);
  const fs::path folder = file().saveFolder() / "Tuesday";
  ASSERT_TRUE(fs::exists(folder / "data.xml"));
  drag(300, 400, 500, 400);
  SaveFile::faultHook = [](Step s, std::size_t) { return s == Step::ImagesRenamed; };
  bool reported = false, ok = true;
  store().saveBook("Tuesday", [&](const ebook::toolbar::FileOutcome& o) {
    reported = true;
    ok = o.ok;
  });
  app->advance(300);
  SaveFile::faultHook = nullptr;
  EXPECT_TRUE(reported);
  EXPECT_FALSE(ok) << "a save that did not end is not reported as done";
  EXPECT_TRUE(fs::exists(folder / "data.xml.new"));
  // A new start: the scan puts data.xml in place; the set loads with both strokes.
  ToolbarMain::instance().reset();
  app->traces().clear();
  start();
  EXPECT_TRUE(app->traces().contains("the save of Tuesday that was cut off has been finished"));
  EXPECT_TRUE(leftovers(folder).empty());
  store().loadBook("Tuesday");
  app->frame(10);
  goTo("T");
  goTo("0|1|2");
  EXPECT_EQ(overlay().allObjectsAvailable, 2);
}

TEST_F(SetCrash, PartialTemporariesAreDroppedAndAFolderWithoutDataIsLeftOutUntilSavedWhole) {
  // A save cut off inside its data file: the temporaries go, the old set stays.
  std::pair<Step, std::size_t> insideData{Step::DataWritten, 0};
  for (auto point : allPoints())
    if (point.first == Step::DataPart) insideData = point;
  ASSERT_EQ(insideData.first, Step::DataPart);
  writeStoppedAt(insideData, true);
  ASSERT_TRUE(fs::exists(set() / "data.xml.new"));
  // A folder that has only images.bmd (a set half deleted by hand, say).
  const fs::path half = file().saveFolder() / "Half";
  fs::create_directories(half);
  std::ofstream(half / "images.bmd") << "x";
  ToolbarMain::instance().reset();
  app->traces().clear();
  start();
  EXPECT_TRUE(app->traces().contains("an unfinished save of Monday was dropped"));
  EXPECT_TRUE(app->traces().contains("the folder Half holds no data.xml; left out"));
  EXPECT_TRUE(leftovers(set()).empty());
  EXPECT_EQ(readText(set() / "data.xml"), oldSet.data);
  EXPECT_TRUE(store().userData()->getBook("Monday"));
  EXPECT_FALSE(store().userData()->getBook("Half"));
  // A save under its name writes it whole.
  goTo("0|1|2");
  bar().selectTool("Pencil");
  drag(300, 300, 500, 300);
  bool ok = false;
  store().saveBook("Half", [&](const ebook::toolbar::FileOutcome& o) { ok = o.ok; });
  app->frame(10);
  EXPECT_TRUE(ok);
  EXPECT_TRUE(store().userData()->getBook("Half"));
  auto images = SaveFile::decodeImages(readBytes(half / "images.bmd"));
  ASSERT_TRUE(images);
  EXPECT_EQ(images->size(), 1u);
}

}  // namespace
}  // namespace toolbar_test
