// The width fit of stand-in faces: the program hands its table of stand-ins to the
// registry, a stand-in face carries its fit and a publisher's face none, the layout
// measures with it, static texts are drawn at it, and a missing glyph is said once.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "Fonts.hpp"
#include "engine/text/FontRegistry.hpp"
#include "engine/text/StyledText.hpp"
#include "engine/text/TextLayout.hpp"
#include "support/HeadlessApp.hpp"
#include "utilities/Tools.hpp"

using namespace engine;
using testing_support::TraceCapture;
namespace fs = std::filesystem;

namespace {
// Measures at size 20 and returns the width of the first line only, with or without the fit. No
// lines give 0, so a caller has to rule that out before comparing widths.
double lineOf(const std::string& text, const std::string& font, bool fitted) {
  TextStyle st;
  st.font = font;
  st.size = 20;
  auto lines = TextLayout::measureLines(StyledText::plain(text, st));
  return lines.empty() ? 0 : (fitted ? lines[0].fitted : lines[0].natural);
}

// Puts the book's own table back whatever a test handed over.
struct BookTableAfter {
  // Done in a destructor so that it also happens when an ASSERT leaves the test early. The
  // registry is shared, and later tests would otherwise see the wrong table or folder.
  ~BookTableAfter() {
    FontRegistry::instance().setStandIns(ebook::Fonts::standIns());
    FontRegistry::instance().setFontsFolder("/nonexistent/ebook-fonts");
    FontRegistry::instance().rescan();
  }
};
}  // namespace

TEST(WidthFit, TheRegistryKnowsOnlyTheNamesItIsHanded) {
  BookTableAfter after;
  auto& r = FontRegistry::instance();
  r.setFontsFolder("/nonexistent/ebook-fonts");
  r.rescan();
  // This replaces the whole table, which is why a name from the book's own table is unknown below.
  // The last value of each entry is the width fit.
  r.setStandIns({{{"Narrow Book Face"}, "DejaVu Sans", fontWeight::kRegular, fontSlant::kRoman, false, 0.5},
                 {{"Too Wide Fit"}, "DejaVu Sans", fontWeight::kRegular, fontSlant::kRoman, false, 3}});
  FontFace f = r.resolve("Narrow Book Face");
  EXPECT_EQ(fs::path(f.file).filename(), "DejaVuSans.ttf");
  EXPECT_DOUBLE_EQ(f.widthScale, 0.5);
  // The entry asks for 3 and is held at 1.
  EXPECT_DOUBLE_EQ(r.resolve("Too Wide Fit").widthScale, 1) << "a fit never widens";
  // The capture starts here so that it covers the lookup of the unknown name. That lookup still
  // returns a face, at its natural width.
  TraceCapture traces;
  EXPECT_DOUBLE_EQ(r.resolve("VAG Rounded Std Light").widthScale, 1) << "not in this table";
  EXPECT_TRUE(traces.contains("unknown font family"));
  EXPECT_EQ(FontRegistry::knownFamilies(), (std::vector<std::string>{"Narrow Book Face", "Too Wide Fit"}));
}

TEST(WidthFit, StandInsAreMeasuredAtTheirFitAndPublisherFacesAsTheyAre) {
  BookTableAfter after;
  auto& r = FontRegistry::instance();
  r.setFontsFolder("/nonexistent/ebook-fonts");
  r.rescan();
  const double natural = lineOf("A B C ___", "VAG Rounded Std Light", false);
  const double fitted = lineOf("A B C ___", "VAG Rounded Std Light", true);
  // With a width of 0 the comparison of fitted and natural would hold for any fit and prove
  // nothing.
  ASSERT_GT(natural, 0);
  const double fit = r.resolve("VAG Rounded Std Light").widthScale;
  EXPECT_LT(fit, 1);
  EXPECT_NEAR(fitted, natural * fit, 1e-9);

  // The publisher's face dropped into fonts/ is measured and drawn unscaled.
  const fs::path dir = fs::temp_directory_path() / ("ebook-widthfit-" + std::to_string(::getpid()));
  // The process id in the folder's name keeps test runs at the same time apart.
  fs::create_directories(dir);
  // The content is DejaVu Sans, so the face can be found only by its file name, which is the
  // family name without its spaces.
  fs::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", dir / "VAGRoundedStdLight.ttf",
                fs::copy_options::overwrite_existing);
  r.setFontsFolder(dir.string());
  r.rescan();
  FontFace own = r.resolve("VAG Rounded Std Light");
  EXPECT_TRUE(own.fromApplication);
  EXPECT_DOUBLE_EQ(own.widthScale, 1);
  EXPECT_DOUBLE_EQ(lineOf("A B C ___", "VAG Rounded Std Light", true),
                   lineOf("A B C ___", "VAG Rounded Std Light", false));
  TextFormat format;
  format.font = "VAG Rounded Std Light";
  format.size = 20;
  // A room of 20 is far too little for this text at size 20, yet a publisher's face stays at its
  // full width.
  EXPECT_DOUBLE_EQ(ebook::Tools::customTextSqueeze("A B C", 20, format), 1) << "never narrowed";
  std::error_code ec;
  // With an error code a failed clean-up does not throw and so cannot fail the test.
  fs::remove_all(dir, ec);
}

TEST(WidthFit, AStaticTextIsDrawnAtItsFitAndNarrowerOnlyToStayOnItsLine) {
  BookTableAfter after;
  FontRegistry::instance().setFontsFolder("/nonexistent/ebook-fonts");
  FontRegistry::instance().rescan();
  TextFormat format;
  format.font = "VAG Rounded Std Light";
  format.size = 20;
  const std::string text = "There are eight ducks.";
  const double natural = lineOf(text, format.font, false);
  const double fit = FontRegistry::instance().resolve(format.font).widthScale;
  // Rooms are given as shares of the natural width. Down to 0.85 the text is squeezed to just fit,
  // so 0.86 gives 0.86; at 0.6 the squeeze would fall below that floor, so the fit is used and the
  // text wraps.
  struct Case {
    double room;
    double squeeze;
    const char* what;
  } cases[] = {
      {natural, fit, "room to spare: the fit"},
      {natural * fit, fit, "exactly the fitted width"},
      {natural * 0.86, 0.86, "narrower than the fit, above the floor: just fits"},
      {natural * 0.85, 0.85, "at the floor"},
      {natural * 0.6, fit, "far too narrow: drawn at the fit and wrapped"},
  };
  // The smaller of the two values is expected because a squeeze never exceeds the fit: were the
  // fit 0.8, a room of 0.86 would already hold the text and the result would be 0.8.
  for (const auto& c : cases)
    EXPECT_NEAR(ebook::Tools::customTextSqueeze(text, c.room, format), std::min(fit, c.squeeze), 1e-9) << c.what;
  // The field keeps the record's box on the page.
  auto field = ebook::Tools::makeCustomText(text, 100, 50, natural * 0.86, 29, format.font, 20, 0, false, "center");
  EXPECT_NEAR(field->scaleX(), 0.86, 0.01);
  // The box is made wider by as much as the scale narrows it, so it covers the room on the page,
  // rounded up. A room of 172.3 becomes 173, which at a scale of 0.86 needs a box of about 201.
  EXPECT_NEAR(field->boxWidth() * field->scaleX(), std::ceil(natural * 0.86), 1e-9);
}

TEST(WidthFit, AGlyphTheFaceLacksIsSaidOnceWithTheFace) {
  testing_support::HeadlessApp app;
  TraceCapture traces;
  TextStyle st;
  st.font = "VAG Rounded Std Light";
  st.size = 20;
  // Two snowmen in each of three layouts make six misses, but one message.
  for (int i = 0; i < 3; ++i) TextLayout::measureLines(StyledText::plain("snow \u2603 man \u2603", st));
  EXPECT_EQ(traces.count("has no glyph for U+2603"), 1u);
  // The message names the face actually used, not the family asked for, so it tells which font
  // lacks the glyph.
  EXPECT_EQ(traces.count("Quicksand"), 1u);
}
