/*
 * Runs the demo asset generator into fresh folders on disk and checks what lands there through the
 * engine's own readers, SDL_image and ffprobe. The first three tests need no outside program; the
 * ones that encode sound or video skip themselves when a tool is missing. Four tests share one
 * small set of picture declarations, and a change to its contents or order shifts the counts and
 * indices they use. A stamp file in the output folder decides whether a run may be skipped, so the
 * steps of the stamp test build on each other in one folder and must keep their order.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>
#include <fstream>

#include "DemoTestSupport.hpp"
#include "demo/DemoAssetGenerator.hpp"
#include "demo/DemoAssetPlan.hpp"
#include "demo/PlaceholderPainter.hpp"
#include "demo/DemoBook.hpp"
#include "demo/GenerationStamp.hpp"
#include "demo/ProcessRunner.hpp"
#include "engine/audio/Sound.hpp"
#include "engine/io/Xml.hpp"
#include "engine/video/Captions.hpp"

using namespace ebook;
namespace fs = std::filesystem;
using testing_support::HeadlessApp;

namespace {

// Pictures and files only: no external program runs, so these tests stay quick.
AssetDeclarations pictureDeclarations() {
  // The order of the pictures matters: the stamp test edits index 3 (homeBG) and index 4 (logo).
  // The frame set goes into a list of its own and doesn't shift them. The atlas gets three buttons
  // plus three frames, six regions, and the two home pictures stay loose.
  AssetDeclarations d;
  d.file({"", "application.xml", DemoBook::applicationDescriptorXml()});
  d.picture({"assets/naviBar", "naviBar_back", 70, 60, "naviBar", "", "button"});
  d.picture({"assets/naviBar", "naviBar_next", 70, 60, "naviBar", "", "button"});
  d.picture({"assets/naviBar", "naviBar_check_enabled", 90, 60, "naviBar", "", "button"});
  // Count 3, first number 1 and no zero padding give naviBar_audio_1 to naviBar_audio_3.
  d.frames({"assets/naviBar", "naviBar", "naviBar_audio_", 3, 1, 0, 64, 64, "audio", {}});
  d.picture({"assets/home", "homeBG", 1024, 768, "", "", "background"});
  d.picture({"assets/home", "logo", 300, 120, "", "Bright Steps", "icon"});
  return d;
}

DemoAssetOptions optionsFor(const fs::path& dir) {
  DemoAssetOptions o;
  o.outDir = dir.string();
  o.quiet = true;
  return o;
}

// Without an error code argument last_write_time throws when the file is absent, so a missing
// stamp fails the test right here.
fs::file_time_type stampTime(const fs::path& dir) { return fs::last_write_time(dir / GenerationStamp::kFileName); }

// Gives -1 when ffprobe fails, which a lower bound on the length catches.
double probeSeconds(const fs::path& file) {
  ProcessResult r = ProcessRunner::run(
      {"ffprobe", "-v", "error", "-show_entries", "format=duration", "-of", "default=noprint_wrappers=1:nokey=1", file.string()});
  if (!r.ok()) return -1;
  return std::atof(r.output.c_str());
}

// One codec type per line in stream order, such as video and then audio; a failed probe gives an
// empty string, which matches no expected list.
std::string probeStreams(const fs::path& file) {
  ProcessResult r = ProcessRunner::run(
      {"ffprobe", "-v", "error", "-show_entries", "stream=codec_type", "-of", "default=noprint_wrappers=1:nokey=1", file.string()});
  return r.ok() ? r.output : "";
}

}  // namespace

TEST(DemoAssetGenerator, AtlasesLoadBackWithEveryDeclaredNameAndSize) {
  HeadlessApp app;
  fs::path dir = demo_test::freshFolder("atlas-roundtrip");
  AssetDeclarations d = pictureDeclarations();
  DemoAssetResult r = DemoAssetGenerator::run(d, optionsFor(dir));
  ASSERT_TRUE(r.ok) << (r.errors.empty() ? "" : r.errors[0]);
  EXPECT_EQ(r.atlases, 1);
  EXPECT_EQ(r.regions, 6);
  EXPECT_EQ(r.pictures, 2);
  EXPECT_TRUE(fs::is_regular_file(dir / "assets/naviBar/naviBar.png"));
  EXPECT_TRUE(fs::is_regular_file(dir / "assets/naviBar/naviBar.xml"));

  // Names are looked up in the loaded folder, so the picture and its XML must fit together, not
  // merely exist.
  auto navi = demo_test::loadFolder(app, dir / "assets/naviBar");
  ASSERT_TRUE(navi);
  ASSERT_TRUE(navi->getTextureAtlas("naviBar"));
  for (const auto& p : d.pictures) {
    if (p.folder != "assets/naviBar") continue;
    auto t = navi->getTexture(p.name);
    ASSERT_TRUE(t) << p.name;
    EXPECT_EQ(t->width(), p.width) << p.name;
    EXPECT_EQ(t->height(), p.height) << p.name;
  }
  auto frames = navi->getTextures("naviBar_audio_");
  ASSERT_EQ(frames.size(), 3u);
  EXPECT_EQ(navi->getTextureNames("naviBar_audio_"),
            (std::vector<std::string>{"naviBar_audio_1", "naviBar_audio_2", "naviBar_audio_3"}));
  for (auto& f : frames) EXPECT_EQ(f->width(), 64);

  auto home = demo_test::loadFolder(app, dir / "assets/home");
  ASSERT_TRUE(home);
  auto bg = home->getTexture("homeBG");
  ASSERT_TRUE(bg);
  EXPECT_EQ(bg->width(), 1024);
  EXPECT_EQ(bg->height(), 768);

  // The descriptor reads as the host reads it.
  auto doc = engine::xml::load((dir / "application.xml").string());
  ASSERT_TRUE(doc);
  EXPECT_EQ(engine::xml::childText(doc->document_element(), "name"), "Bright Steps 1");
  EXPECT_EQ(engine::xml::childText(doc->document_element(), "copyright"), "Little Lantern Press");
  for (const char* field : {"id", "versionNumber", "filename"})
    EXPECT_FALSE(engine::xml::childText(doc->document_element(), field).empty()) << field;
}

TEST(DemoAssetGenerator, StampSkipsASecondRunAndChangesWriteAgain) {
  fs::path dir = demo_test::freshFolder("stamp");
  AssetDeclarations d = pictureDeclarations();
  DemoAssetResult first = DemoAssetGenerator::run(d, optionsFor(dir));
  ASSERT_TRUE(first.ok);
  EXPECT_FALSE(first.skipped);
  auto written = stampTime(dir);

  DemoAssetResult second = DemoAssetGenerator::run(d, optionsFor(dir));
  EXPECT_TRUE(second.ok);
  EXPECT_TRUE(second.skipped);
  // An unchanged write time shows that the skipped run left the stamp alone instead of writing an
  // equal one.
  EXPECT_EQ(stampTime(dir), written);

  // --force writes again with the same declarations.
  DemoAssetOptions force = optionsFor(dir);
  force.force = true;
  DemoAssetResult forced = DemoAssetGenerator::run(d, force);
  EXPECT_TRUE(forced.ok);
  EXPECT_FALSE(forced.skipped);

  // A file of the folder gone: written again.
  fs::remove(dir / "assets/home/logo.png");
  DemoAssetResult repaired = DemoAssetGenerator::run(d, optionsFor(dir));
  EXPECT_FALSE(repaired.skipped);
  EXPECT_TRUE(fs::is_regular_file(dir / "assets/home/logo.png"));

  // Changed declarations: written again; files no longer declared go, with the folder
  // they leave empty, and files that are not ours stay.
  std::ofstream(dir / "assets/home/mine.txt") << "kept";
  AssetDeclarations changed = pictureDeclarations();
  // Erasing index 4 first leaves index 3 in place for the next line.
  changed.pictures.erase(changed.pictures.begin() + 4);  // logo
  changed.pictures[3].width = 1000;                      // homeBG
  changed.picture({.folder = "assets/extra", .name = "newBG", .width = 200, .height = 100});
  DemoAssetResult again = DemoAssetGenerator::run(changed, optionsFor(dir));
  ASSERT_TRUE(again.ok);
  EXPECT_FALSE(again.skipped);
  // Just logo.png counts as removed: homeBG.png is written over under the same name, and mine.txt
  // was never declared.
  EXPECT_EQ(again.removed, 1);
  EXPECT_FALSE(fs::exists(dir / "assets/home/logo.png"));
  EXPECT_TRUE(fs::exists(dir / "assets/home/mine.txt"));
  EXPECT_TRUE(fs::exists(dir / "assets/extra/newBG.png"));
  // Reads the width from the file itself, to show that homeBG was drawn anew at 1000 rather than
  // left at 1024.
  SDL_Surface* s = IMG_Load((dir / "assets/home/homeBG.png").string().c_str());
  ASSERT_TRUE(s);
  EXPECT_EQ(s->w, 1000);
  SDL_FreeSurface(s);

  changed.pictures.pop_back();  // newBG: its folder goes with it
  ASSERT_TRUE(DemoAssetGenerator::run(changed, optionsFor(dir)).ok);
  EXPECT_FALSE(fs::exists(dir / "assets/extra"));

  GenerationStamp stamp;
  ASSERT_TRUE(stamp.read(dir.string()));
  EXPECT_TRUE(std::find(stamp.files.begin(), stamp.files.end(), "assets/naviBar/naviBar.xml") != stamp.files.end());
}

TEST(DemoAssetGenerator, RefusesBadDeclarationsAndWritesNothing) {
  fs::path dir = demo_test::freshFolder("refused");
  AssetDeclarations d = pictureDeclarations();
  d.file({"../../escape", "x.txt", "no"});
  DemoAssetResult r = DemoAssetGenerator::run(d, optionsFor(dir));
  EXPECT_FALSE(r.ok);
  ASSERT_EQ(r.errors.size(), 1u);
  EXPECT_NE(r.errors[0].find("climbs out"), std::string::npos);
  // One bad folder stops the whole run, valid pictures included, before even the output folder is
  // created.
  EXPECT_FALSE(fs::exists(dir));

  DemoAssetOptions none;
  EXPECT_FALSE(DemoAssetGenerator::run(d, none).ok);
}

TEST(DemoAssetGenerator, EndToEndSoundsAndCaptionedVideos) {
  // GTEST_SKIP returns from the test, so the first missing program ends it before any folder is
  // prepared.
  for (const char* tool : {"ffmpeg", "ffprobe", "espeak-ng", "lame"})
    if (ProcessRunner::findProgram(tool).empty()) GTEST_SKIP() << tool << " missing: run scripts/install-deps";
  fs::path dir = demo_test::freshFolder("media");
  AssetDeclarations d;
  d.sound({"assets/books", "correct", 1800, "Well done!"});
  // Without words there is still a sound to make, at least 120 ms long and not silent.
  d.sound({"assets/books", "button", 120, ""});
  d.sound({"assets/books/book1/unit/1/part1/obj1", "obj1", 2500, "- Look, a cat!"});
  d.sound({"assets/books/book1/unit/1/part1/obj2", "obj2", 2500, "- Look, a cat!"});  // made once, copied
  d.video({"assets/videos/book1/song/1/part1", "obj1.flv", 2, 320, 180, true, "Song 1", {}});
  // Both sides are odd, while common 4:2:0 video needs even ones; the clip must be made all the
  // same.
  d.video({"assets/videos", "plain.mp4", 1, 161, 91, false, "", {}});
  DemoAssetResult r = DemoAssetGenerator::run(d, optionsFor(dir));
  ASSERT_TRUE(r.ok) << (r.errors.empty() ? "" : r.errors[0]);
  EXPECT_EQ(r.sounds, 4);
  EXPECT_EQ(r.videos, 2);
  EXPECT_EQ(r.captions, 1);

  HeadlessApp app;  // the sound decoder needs the mixer open
  for (const auto& s : d.sounds) {
    fs::path file = dir / s.folder / (s.name + ".mp3");
    ASSERT_TRUE(fs::is_regular_file(file)) << file;
    auto sound = engine::Sound::fromFile(file.string());
    EXPECT_FALSE(sound->isSilent()) << file;
    // Speech may run past the asked length, but by less than 1.5 seconds: 2500 ms allows from 2500
    // to just under 4000.
    EXPECT_GE(sound->length(), s.minMs) << file;
    EXPECT_LT(sound->length(), s.minMs + 1500) << file;
  }
  fs::path clip = dir / "assets/videos/book1/song/1/part1/obj1.flv";
  EXPECT_GE(probeSeconds(clip), 1.9);
  EXPECT_EQ(probeStreams(clip), "video\naudio\n");
  EXPECT_EQ(probeStreams(dir / "assets/videos/plain.mp4"), "video\naudio\n");
  EXPECT_FALSE(fs::exists(dir / "assets/videos/plain.xml"));

  // The caption reader of the video player takes the file as written.
  auto captions = engine::Captions::load((dir / "assets/videos/book1/song/1/part1/obj1.xml").string());
  ASSERT_TRUE(captions);
  // Three captions share the 2000 ms clip. The label comes first, from 0, and at 1000 a line shows
  // that the declaration didn't supply.
  ASSERT_EQ(captions->captions().size(), 3u);
  EXPECT_EQ(captions->captions()[0].text, "Song 1");
  EXPECT_EQ(captions->captions()[0].beginMs, 0);
  EXPECT_LE(captions->captions()[2].endMs, 2000);
  EXPECT_EQ(captions->textAt(1000), "Look and listen.");
}

TEST(DemoAssetGenerator, AFailingEncoderIsReportedAndLeavesNoStamp) {
  if (ProcessRunner::findProgram("ffmpeg").empty()) GTEST_SKIP() << "ffmpeg missing: run scripts/install-deps";
  fs::path dir = demo_test::freshFolder("encoder-failure");
  AssetDeclarations d = pictureDeclarations();
  // ffmpeg picks the container from the file extension, so an unknown one makes it exit with an
  // error.
  d.video({.folder = "assets/videos", .fileName = "clip.nosuchformat", .seconds = 1});
  DemoAssetResult r = DemoAssetGenerator::run(d, optionsFor(dir));
  EXPECT_FALSE(r.ok);
  ASSERT_EQ(r.errors.size(), 1u);
  EXPECT_NE(r.errors[0].find("clip.nosuchformat: ffmpeg exited with"), std::string::npos) << r.errors[0];
  // With no stamp, the next run can't take this folder for a finished one.
  EXPECT_FALSE(fs::exists(dir / GenerationStamp::kFileName));
  // Everything else was still written.
  EXPECT_TRUE(fs::exists(dir / "assets/naviBar/naviBar.png"));
}

TEST(DemoAssetGenerator, TheBenchBookWritesPhotographsAndOneLongClipUnderEveryPageVideoName) {
  for (const char* tool : {"ffmpeg", "ffprobe"})
    if (ProcessRunner::findProgram(tool).empty()) GTEST_SKIP() << tool << " missing: run scripts/install-deps";
  fs::path dir = demo_test::freshFolder("bench-book");
  AssetDeclarations d;
  d.picture({.folder = "assets/p", .name = "BG", .width = 800, .height = 440, .look = "background",
             .layoutWidth = 1024, .layoutHeight = 582});
  d.picture({.folder = "assets/p", .name = "card", .width = 440, .height = 330, .look = "photo", .format = "jpg"});
  for (const char* song : {"song1.mp4", "song2.mp4"})
    d.video({.folder = "assets/videos", .fileName = song, .seconds = 2, .captions = true, .pageVideo = true});
  // Not marked as a page video, so it keeps its own short length even in the bench book.
  d.video({.folder = "assets/cards", .fileName = "cat.mp4", .seconds = 1, .width = 320, .height = 180});
  DemoAssetOptions options = optionsFor(dir);
  options.benchBook = true;
  DemoAssetResult r = DemoAssetGenerator::run(d, options);
  ASSERT_TRUE(r.ok) << (r.errors.empty() ? "" : r.errors[0]);
  // Counts files, not encodings: two songs that share one clip, and the cat.
  EXPECT_EQ(r.videos, 3);

  // Photographs at their layout size that store like photographs: the demo book's
  // placeholders take about 0.02 bytes a pixel as PNG, 0.11 as JPEG.
  struct Picture {
    const char* path;
    int w, h;
    double minBytesPerPixel;
  };
  // The floors come to 595,968 bytes for BG.png and 26,136 for card.jpg, where placeholders would
  // take roughly 11,900 and 16,000.
  for (const Picture& p : {Picture{"assets/p/BG.png", 1024, 582, 1.0}, Picture{"assets/p/card.jpg", 440, 330, 0.18}}) {
    SCOPED_TRACE(p.path);
    SurfacePtr s(IMG_Load((dir / p.path).string().c_str()));
    ASSERT_TRUE(s);
    EXPECT_EQ(std::pair(s->w, s->h), std::pair(p.w, p.h));
    EXPECT_GT(static_cast<double>(fs::file_size(dir / p.path)), p.minBytesPerPixel * p.w * p.h);
  }

  // The page videos run three minutes at 1024x576, encoded once; the word clip stays short.
  const fs::path song1 = dir / "assets/videos/song1.mp4", song2 = dir / "assets/videos/song2.mp4";
  EXPECT_NEAR(probeSeconds(song1), DemoAssetPlan::kBenchVideoSeconds, 0.5);
  EXPECT_EQ(probeStreams(song1), "video\naudio\n");
  ProcessResult size = ProcessRunner::run({"ffprobe", "-v", "error", "-select_streams", "v", "-show_entries",
                                           "stream=width,height", "-of", "csv=p=0", song1.string()});
  EXPECT_EQ(size.output, "1024,576\n");
  // True only when both names lead to one file, as a link does; a copy with the same bytes would
  // fail.
  EXPECT_TRUE(fs::equivalent(song1, song2));
  EXPECT_LT(probeSeconds(dir / "assets/cards/cat.mp4"), 2);
  // Though song2 shares its clip, it has a caption file under its own name.
  auto captions = engine::Captions::load((dir / "assets/videos/song2.xml").string());
  ASSERT_TRUE(captions);
  EXPECT_GT(captions->captions().back().endMs, 170000);  // spread over the long clip
  // Reached only when no ASSERT has ended the test early; after such a failure the files stay on
  // disk to look at.
  fs::remove_all(dir);  // 50 MB
}
