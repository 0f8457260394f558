#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/host/Host.hpp"
#include "engine/text/FontRegistry.hpp"
#include "engine/text/TextField.hpp"
#include "support/HeadlessApp.hpp"

using namespace engine;
using testing_support::HeadlessApp;
using testing_support::TraceCapture;
namespace fs = std::filesystem;

namespace {
const char* kDejaVuSerif = "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf";
const char* kDejaVuSerifBold = "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf";

// Keeps the extension: /x/Andika-Bold.ttf gives Andika-Bold.ttf.
std::string stem(const std::string& file) { return fs::path(file).filename().string(); }

// A fonts folder of its own for one test; the registry goes back to having none after.
class FontsFolder {
 public:
  explicit FontsFolder(const std::string& name) {
    // The process id keeps test programs running side by side out of each other's folders;
    // whatever an earlier run left there is removed first.
    _dir = fs::temp_directory_path() / ("ebook-fonts-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(_dir);
    fs::create_directories(_dir / "fonts");
    FontRegistry::instance().setFontsFolder((_dir / "fonts").string());
    FontRegistry::instance().rescan();
  }
  ~FontsFolder() {
    // The registry outlives this object, so it is turned to a path that does not exist before the
    // files go.
    FontRegistry::instance().setFontsFolder((_dir / "no-fonts-here").string());
    std::error_code ec;
    fs::remove_all(_dir, ec);
  }
  void add(const std::string& source, const std::string& as) {
    fs::copy_file(source, _dir / "fonts" / as, fs::copy_options::overwrite_existing);
    FontRegistry::instance().rescan();
  }
  fs::path path(const std::string& file) const { return _dir / "fonts" / file; }

 private:
  fs::path _dir;
};

class FontRegistryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // No publisher fonts unless a test makes some.
    FontRegistry::instance().setFontsFolder("/nonexistent/ebook-fonts");
    FontRegistry::instance().rescan();
  }
};
}  // namespace

TEST_F(FontRegistryTest, BookFamiliesResolveToTheirStandIns) {
  // The weight can come from the flag or from the name itself: CCWPrecursive4 is bold by its flag,
  // GillInfantBold2 with no flag set. Spaces and case make no difference, as CCW Precursive 4 and
  // arial show. A few names, such as unitTitleFont, stand for a bold face without saying so.
  struct Case {
    const char* family;
    bool bold;
    bool italic;
    const char* file;  // file name of the expected face
  } cases[] = {
      {"CCW Precursive 4", false, false, "Andika-Regular.ttf"},
      {"CCWPrecursive4", true, false, "Andika-Bold.ttf"},
      {"GillInfant", false, false, "Andika-Regular.ttf"},
      {"GillInfantBold2", false, false, "Andika-Bold.ttf"},
      {"JuniorMyriadFont", false, false, "Andika-Bold.ttf"},
      {"FibelSuedBold", false, false, "Andika-Bold.ttf"},
      {"VAG Rounded Std Bold", false, false, "Quicksand-Bold.ttf"},
      {"VAGRoundedStdB", false, false, "Quicksand-Bold.ttf"},
      {"VAG Rounded Std Light", false, false, "Quicksand-Light.ttf"},
      {"VideoPlayerDefaultSubs", false, false, "Quicksand-Light.ttf"},
      {"VAGRoundedStd", true, false, "Quicksand-Bold.ttf"},
      {"KG Fall For You", false, false, "ComicNeue-Regular.otf"},
      {"KGFallForYouItalics", false, false, "ComicNeue-Italic.otf"},
      {"KG Second Chances Solid", false, false, "ComicNeue-Bold.otf"},
      {"Chalkboard", false, true, "ComicNeue-Italic.otf"},
      {"Myriad Pro", false, false, "LiberationSans-Regular.ttf"},
      {"Myriad", true, false, "LiberationSans-Bold.ttf"},
      {"MyriadProBold", false, false, "LiberationSans-Bold.ttf"},
      {"Arial", false, false, "LiberationSans-Regular.ttf"},
      {"arial", true, true, "LiberationSans-BoldItalic.ttf"},
      {"Arial Black", false, false, "LiberationSans-Bold.ttf"},
      {"Verdana", false, false, "DejaVuSans.ttf"},
      {"VideoPlayerSubsFont", true, false, "DejaVuSans-Bold.ttf"},
      {"ITC Zapf Dingbats", false, false, "D050000L.otf"},
      {"MouseMemoirsRegular", false, false, "LiberationSansNarrow-Bold.ttf"},
      {"unitTitleFont", false, false, "Quicksand-Bold.ttf"},
      {"unitDetailsFont", false, false, "Quicksand-Medium.ttf"},
  };
  for (auto& c : cases) {
    FontFace f = FontRegistry::instance().resolve(c.family, c.bold, c.italic);
    EXPECT_EQ(stem(f.file), c.file) << c.family << (c.bold ? " bold" : "") << (c.italic ? " italic" : "");
    EXPECT_FALSE(f.syntheticBold) << c.family;
    EXPECT_FALSE(f.fromApplication);
  }
  EXPECT_TRUE(FontRegistry::instance().resolve("ITC Zapf Dingbats").dingbats);
  EXPECT_TRUE(FontRegistry::instance().resolve("ZapfDingbats").dingbats);
  EXPECT_FALSE(FontRegistry::instance().resolve("Arial").dingbats);
}

TEST_F(FontRegistryTest, EveryTableNameResolvesWithoutATrace) {
  TraceCapture traces;
  for (auto& name : FontRegistry::knownFamilies()) {
    // Bit 0 is bold and bit 1 italic, so 0 to 3 run through the four styles; 3 is both.
    for (int style = 0; style < 4; ++style) {
      FontFace f = FontRegistry::instance().resolve(name, style & 1, style & 2);
      EXPECT_TRUE(f.valid()) << name;
      EXPECT_TRUE(fs::exists(f.file)) << name;
    }
  }
  // front() is evaluated only when the check fails, and then there is a line to show.
  EXPECT_TRUE(traces.lines().empty()) << traces.lines().front();
}

TEST_F(FontRegistryTest, MissingStylesAreSynthetic) {
  // The light rounded stand-in has no bold face and no italic.
  FontFace f = FontRegistry::instance().resolve("VAG Rounded Std Light", true, true);
  // The flags do not lead away to Quicksand-Bold.ttf: the light face stays and both styles are
  // left for drawing to imitate. Arial has a real bold italic file, so its flags stay off.
  EXPECT_EQ(stem(f.file), "Quicksand-Light.ttf");
  EXPECT_TRUE(f.syntheticBold);
  EXPECT_TRUE(f.syntheticItalic);
  FontFace real = FontRegistry::instance().resolve("Arial", true, true);
  EXPECT_FALSE(real.syntheticBold);
  EXPECT_FALSE(real.syntheticItalic);
}

TEST_F(FontRegistryTest, UnknownFamilyFallsBackWithOneTrace) {
  TraceCapture traces;
  FontFace a = FontRegistry::instance().resolve("Nonexistent Fancy Font");
  FontFace b = FontRegistry::instance().resolve("Nonexistent Fancy Font", true);
  // Another style and another case of the same name must not trace again. The first count would
  // catch a second line in any spelling; the other shows that the name is in it as first asked.
  FontRegistry::instance().resolve("nonexistent fancy font");
  EXPECT_EQ(stem(a.file), "LiberationSans-Regular.ttf");
  EXPECT_EQ(stem(b.file), "LiberationSans-Bold.ttf");
  EXPECT_EQ(traces.count("unknown font family"), 1u);
  EXPECT_EQ(traces.count("Nonexistent Fancy Font"), 1u);
}

TEST_F(FontRegistryTest, FamiliesInstalledUnderTheirOwnNameNeedNoTable) {
  TraceCapture traces;
  EXPECT_EQ(stem(FontRegistry::instance().resolve("DejaVu Serif").file), "DejaVuSerif.ttf");
  EXPECT_TRUE(traces.lines().empty());
}

TEST_F(FontRegistryTest, PublisherFontFileWinsByStem) {
  FontsFolder folder("stem");
  // A licensed font dropped in under the embedded font's file name.
  folder.add(kDejaVuSerif, "CCWPrecursive4.ttf");
  FontFace f = FontRegistry::instance().resolve("CCW Precursive 4");
  // The whole path is compared, since the file name alone would not tell which folder it came
  // from. The name asked for has spaces and the file has none, yet they match.
  EXPECT_EQ(f.file, folder.path("CCWPrecursive4.ttf").string());
  EXPECT_TRUE(f.fromApplication);
  // Bold asked of a family with one face: drawn emboldened.
  EXPECT_TRUE(FontRegistry::instance().resolve("CCWPrecursive4", true).syntheticBold);
  // A family the folder does not have keeps its stand-in.
  EXPECT_EQ(stem(FontRegistry::instance().resolve("GillInfant").file), "Andika-Regular.ttf");
}

TEST_F(FontRegistryTest, PublisherFontFileWinsByItsNameTable) {
  FontsFolder folder("names");
  // File names say nothing; the files name themselves "DejaVu Serif" (regular and bold).
  folder.add(kDejaVuSerif, "a.ttf");
  folder.add(kDejaVuSerifBold, "b.ttf");
  FontFace regular = FontRegistry::instance().resolve("DejaVu Serif");
  // The folder has a real bold face for this family, so b.ttf is used and no emboldening is
  // wanted, unlike a family with one file.
  FontFace bold = FontRegistry::instance().resolve("DejaVu Serif", true);
  EXPECT_EQ(regular.file, folder.path("a.ttf").string());
  EXPECT_EQ(bold.file, folder.path("b.ttf").string());
  EXPECT_FALSE(bold.syntheticBold);
  EXPECT_TRUE(bold.fromApplication);
  // The full name picks one face.
  EXPECT_EQ(FontRegistry::instance().resolve("DejaVu Serif Bold").file, folder.path("b.ttf").string());
}

TEST_F(FontRegistryTest, FontsFolderDefaultsToTheApplicationFolder) {
  // Kept to be put back at the end, since an empty folder name selects the default for the whole
  // registry.
  std::string folder = FontRegistry::instance().fontsFolder();
  FontRegistry::instance().setFontsFolder("");
  std::string def = FontRegistry::instance().fontsFolder();
  if (!Host::instance().applicationDirectory().empty()) {
    EXPECT_EQ(def, (fs::path(Host::instance().applicationDirectory()) / "fonts").string());
  }
  FontRegistry::instance().setFontsFolder(folder);
}

TEST_F(FontRegistryTest, TextIsDrawnWithThePublisherFont) {
  HeadlessApp app;
  FontsFolder folder("draw");
  // Without this file GillInfant would be drawn with Andika, so the path in the run shows that the
  // field was laid out with the folder in place.
  folder.add(kDejaVuSerif, "GillInfant.ttf");
  TextFormat f;
  f.font = "GillInfant";
  f.size = 24;
  auto t = TextField::create(300, 40, "Good morning", f);
  app.stage().addChild(t);
  auto runs = t->runs();
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].fontFile, folder.path("GillInfant.ttf").string());
  app.runtime().render();
  EXPECT_GT(t->pictureScale(), 0);
}

TEST(DingbatMap, TickAndCrossCodes) {
  EXPECT_EQ(FontRegistry::dingbatToUnicode(U'3'), 0x2713u);
  EXPECT_EQ(FontRegistry::dingbatToUnicode(U'4'), 0x2714u);
  EXPECT_EQ(FontRegistry::dingbatToUnicode(U'7'), 0x2717u);
  EXPECT_EQ(FontRegistry::dingbatToUnicode(U'8'), 0x2718u);
  EXPECT_EQ(FontRegistry::dingbatToUnicode(U'H'), 0x2605u);
  // Codes outside the map pass through unchanged: a space stays a space, and a character that is
  // already the Unicode tick is not mapped again.
  EXPECT_EQ(FontRegistry::dingbatToUnicode(U' '), U' ');
  EXPECT_EQ(FontRegistry::dingbatToUnicode(0x2713), 0x2713u);
}
