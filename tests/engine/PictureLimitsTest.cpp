// Pictures are refused from their header when they would decode larger than the limits,
// at every place the engine decodes one; atlas regions are checked against their picture.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/assets/AssetManager.hpp"
#include "engine/assets/PictureDecoder.hpp"
#include "engine/assets/TextureAtlas.hpp"
#include "support/HeadlessApp.hpp"
#include "support/HostileFiles.hpp"

using namespace engine;
using testing_support::HeadlessApp;
namespace fs = std::filesystem;
namespace hf = hostile_files;

namespace {
// Each call empties the folder before making it again, so pictures from an earlier run cannot
// reach a test that queues the whole folder. The name must be unique to one test: a second call
// with the same name deletes what the first one put there. A folder that does not exist yet is no
// error for remove_all.
fs::path folder(const std::string& name) {
  fs::path dir = fs::path(HeadlessApp::outputDir()) / "picture-limits" / name;
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

// Encodes a real, opaque, one-colour picture through SDL_image, for the cases where decoding has
// to succeed or where a valid file is needed to damage. The hostile_files builders serve the cases
// where the header matters more than the pixels.
void writePng(const fs::path& p, int w, int h) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 10, 200, 30, 255));
  IMG_SavePNG(s, p.string().c_str());
  SDL_FreeSurface(s);
}

// The stream is a temporary, so it is flushed and closed at the end of the statement and the next
// line can already read the whole file.
void writeText(const fs::path& p, const std::string& text) { std::ofstream(p) << text; }
}  // namespace

// Works on bytes in memory alone, so no HeadlessApp is needed: reading a header takes no renderer
// and no file.
TEST(PictureLimits, HeadersGiveTheSizeOfEachFormat) {
  struct Case {
    const char* what;
    hf::Bytes bytes;
    PictureFormat format;
    std::int64_t width, height;
  };
  // Three rules sit in this table. A BMP stored top down has a negative height in its header, and
  // 300 by -200 must come out as 300 by 200. A GIF counts with the larger of screen and first
  // image, so a 1 by 1 screen cannot hide a 20000 by 300 image. A signature without a readable
  // size keeps its format but gives 0 by 0.
  const Case cases[] = {
      {"png", hf::png(20000, 20000, 0), PictureFormat::Png, 20000, 20000},
      {"jpeg", hf::jpeg(3000, 2000), PictureFormat::Jpeg, 3000, 2000},
      {"progressive jpeg", hf::jpeg(640, 480, true), PictureFormat::Jpeg, 640, 480},
      {"bmp", hf::bmp(300, 200), PictureFormat::Bmp, 300, 200},
      {"bmp stored top down", hf::bmp(300, -200), PictureFormat::Bmp, 300, 200},
      {"gif: the first image is larger than the screen", hf::gif(1, 1, 20000, 300), PictureFormat::Gif, 20000, 300},
      {"gif: the screen is larger than the image", hf::gif(9000, 2, 1, 1), PictureFormat::Gif, 9000, 2},
      {"a file of another kind", hf::Bytes{'P', '6', '\n', '2', ' ', '2', '\n'}, PictureFormat::Unknown, 0, 0},
      {"png without its header chunk", hf::Bytes{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0}, PictureFormat::Png, 0, 0},
  };
  for (const auto& c : cases) {
    PictureHeader h = PictureDecoder::readHeader(c.bytes);
    EXPECT_EQ(h.format, c.format) << c.what;
    EXPECT_EQ(h.width, c.width) << c.what;
    EXPECT_EQ(h.height, c.height) << c.what;
  }
  // A progressive picture keeps every coefficient while it decodes: 4:2:0 adds half
  // again the picture's samples, two bytes each.
  EXPECT_EQ(PictureDecoder::readHeader(hf::jpeg(640, 480)).decodeBytes, 640 * 480 * 4);
  // With numbers: 640 * 480 is 307,200 pixels, so 1,228,800 bytes for the finished picture plus
  // 921,600 for the coefficients, 2,150,400 in all. The baseline picture of the same size needs
  // only the first part.
  EXPECT_EQ(PictureDecoder::readHeader(hf::jpeg(640, 480, true)).decodeBytes, 640 * 480 * 4 + 640 * 480 * 3);
}

// The two limits are tried apart from each other. 8193 by 16 decodes to about half a megabyte, so
// only the side rule can refuse it, while 4096 by 4097 is well within the side rule and is refused
// for its bytes.
TEST(PictureLimits, TooLargeOnASideOrInBytesIsRefusedAndA4096AtlasPasses) {
  const PictureLimits limits;
  struct Case {
    const char* what;
    hf::Bytes bytes;
    bool refused;
  };
  // The byte limit includes its own value: 8192 * 2048 * 4 is exactly 64 MiB and passes, and one
  // more row on a 4096 wide picture, 16,384 bytes, is too much. The progressive JPEG has the same
  // 64 MiB of pixels, but its coefficients add 48 MiB, so it is refused where the baseline one
  // passes.
  const Case cases[] = {
      {"20000 by 20000", hf::png(20000, 20000, 0), true},
      {"8193 on a side", hf::png(8193, 16, 0), true},
      {"8192 by 2048: 64 MiB", hf::png(8192, 2048, 0), false},
      {"8192 by 8192: 256 MiB", hf::png(8192, 8192, 0), true},
      {"4096 by 4096: 64 MiB", hf::png(4096, 4096, 0), false},
      {"4096 by 4097", hf::png(4096, 4097, 0), true},
      {"a progressive 4096 by 4096 jpeg", hf::jpeg(4096, 4096, true), true},
      {"a baseline 4096 by 4096 jpeg", hf::jpeg(4096, 4096), false},
      {"a bmp 20000 wide", hf::bmp(20000, 10), true},
      {"a gif hiding a 20000 by 20000 image", hf::gif(1, 1, 20000, 20000), true},
      {"no size", hf::png(0, 10, 0), true},
      {"not a picture", hf::Bytes{'h', 'e', 'l', 'l', 'o'}, true},
  };
  // refusal() answers with the reason as text, and an empty text means the picture may be decoded.
  // Only refused or not is compared here; the wording is checked in the tests that read the
  // traces.
  for (const auto& c : cases)
    EXPECT_EQ(!PictureDecoder::refusal(PictureDecoder::readHeader(c.bytes), limits).empty(), c.refused) << c.what;
}

TEST(PictureLimits, EveryDecodeSiteRefusesAHugePictureNamingTheFile) {
  HeadlessApp app;
  fs::path dir = folder("sites");
  const std::string huge = (dir / "huge.png").string();
  ASSERT_TRUE(hf::write(huge, hf::png(20000, 20000)));
  writePng(dir / "fine.png", 8, 8);

  testing_support::TraceCapture traces;
  // The flag asks for the pixels to be kept for hit tests. Both ways of loading must refuse the
  // file, with one trace each, which is why the count below is exactly two.
  EXPECT_FALSE(Texture::fromFile(huge));
  EXPECT_FALSE(Texture::fromFile(huge, true));
  EXPECT_EQ(traces.count("Picture, refused " + huge + ": 20000x20000 is more than 8192 pixels on a side"), 2u);

  auto assets = AssetManager::create();
  assets->enqueueFolder(dir.string());
  // The callback writes to this local by reference, so the queue has to finish within advance()
  // while the local is still there. The ASSERT after it keeps the later checks from running on a
  // half-loaded manager.
  bool done = false;
  assets->loadQueue([&](double r) { done = r >= 1; });
  app.advance(100);
  ASSERT_TRUE(done);
  // One refused picture must not stop the queue: its neighbour in the folder still loads, and the
  // problem is filed under the picture's name without the extension.
  EXPECT_FALSE(assets->hasTexture("huge"));
  EXPECT_TRUE(assets->hasTexture("fine"));
  EXPECT_EQ(assets->problemFile("huge"), huge);
  // Two traces came from the direct loads above and one from the queue, so the manager tries a
  // refused file once and does not repeat the message.
  EXPECT_EQ(traces.count("Picture, refused " + huge), 3u);

  // Carried in memory, the picture is named by its file name.
  traces.clear();
  assets->enqueueBytes("carried.png", hf::png(20000, 20000));
  done = false;
  assets->loadQueue([&](double r) { done = r >= 1; });
  app.advance(100);
  ASSERT_TRUE(done);
  EXPECT_TRUE(traces.contains("Picture, refused carried.png: 20000x20000"));

  // The second decode for pixel hit tests reads the file again: a picture replaced by
  // a huge one since is refused there too, and the texture stays without pixels.
  fs::copy_file(dir / "fine.png", dir / "later.png");
  auto more = AssetManager::create();
  more->enqueueFile((dir / "later.png").string());
  done = false;
  more->loadQueue([&](double r) { done = r >= 1; });
  app.advance(100);
  ASSERT_TRUE(done);
  // The file is swapped only after the load has finished, so the texture already exists and just
  // the later read for its pixels meets the huge header.
  ASSERT_TRUE(hf::write((dir / "later.png").string(), hf::png(20000, 20000)));
  traces.clear();
  auto t = more->getTextureWithPixels("later");
  ASSERT_TRUE(t);
  EXPECT_FALSE(t->pixels());
  EXPECT_TRUE(traces.contains("Picture, refused " + (dir / "later.png").string()));
}

// The expected texts tell two stages apart. "refused" comes from the checks on the header and
// chunks, before any decoding; "cannot decode" means the file passed those checks and the decoder
// failed. A case that changes from one to the other has moved to another stage even though no
// texture results either way.
TEST(PictureLimits, DamagedAndDisguisedPicturesAreTracedNotDecoded) {
  HeadlessApp app;
  fs::path dir = folder("damaged");
  // A header within the limits with one row of data: the decoder stops at the end of
  // what is there.
  const std::string lying = (dir / "lying.png").string();
  // 4000 * 4000 * 4 is 64,000,000 bytes, just under the 67,108,864 allowed, so the size check lets
  // this through and the missing rows are left for the decoder to find.
  ASSERT_TRUE(hf::write(lying, hf::png(4000, 4000, 1)));
  // A picture format the book does not ship, behind a picture's name.
  const std::string other = (dir / "other.png").string();
  writeText(other, "P6\n2 2\n255\n\x10\x20\x30\x10\x20\x30\x10\x20\x30\x10\x20\x30");
  // A real picture cut short: its chunks are checked before the decoder sees them.
  writePng(dir / "whole.png", 300, 300);
  // Opened as binary so that the bytes arrive unchanged; the length is halved below, and the cut
  // has to fall inside the IDAT chunk for the expected message to name it.
  std::ifstream in(dir / "whole.png", std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string cut = (dir / "cut.png").string();
  writeText(cut, bytes.substr(0, bytes.size() / 2));
  const std::string gif = (dir / "tall.gif").string();
  ASSERT_TRUE(hf::write(gif, hf::gif(1, 1, 100, 30000)));
  const std::string jpg = (dir / "empty.jpg").string();
  ASSERT_TRUE(hf::write(jpg, hf::jpeg(64, 64)));
  const std::string bmp = (dir / "short.bmp").string();
  ASSERT_TRUE(hf::write(bmp, hf::bmp(3000, 3000)));

  testing_support::TraceCapture traces;
  for (const auto& [file, expected] : std::vector<std::pair<std::string, std::string>>{
           {lying, "Picture, cannot decode " + lying},
           {other, "Picture, refused " + other + ": not a PNG, JPEG, BMP or GIF picture"},
           {cut, "Picture, refused " + cut + ": damaged PNG: the chunk \"IDAT\" runs past the end of the file"},
           {gif, "Picture, refused " + gif + ": 100x30000 is more than 8192 pixels on a side"},
           {jpg, "Picture, cannot decode " + jpg},
           {bmp, "Picture, cannot decode " + bmp},
       }) {
    EXPECT_FALSE(Texture::fromFile(file)) << file;
    EXPECT_TRUE(traces.contains(expected)) << expected;
  }
}

TEST(PictureLimits, AFullSizeAtlasLoadsWithItsRegions) {
  HeadlessApp app;
  fs::path dir = folder("atlas4096");
  writePng(dir / "big_atlas.png", 4096, 4096);
  // The region ends at 4000 + 96 = 4096 on both axes, exactly on the picture's edge, so this also
  // shows that touching the edge counts as inside.
  writeText(dir / "big_atlas.xml",
            "<TextureAtlas imagePath=\"big_atlas.png\"><SubTexture name=\"corner\" x=\"4000\" y=\"4000\" width=\"96\" "
            "height=\"96\"/></TextureAtlas>");
  auto assets = AssetManager::create();
  assets->enqueueFolder(dir.string());
  bool done = false;
  assets->loadQueue([&](double r) { done = r >= 1; });
  app.advance(200);
  ASSERT_TRUE(done);
  auto t = assets->getTexture("corner");
  ASSERT_TRUE(t);
  // root() is the whole picture that the region is cut from, so its width shows that the atlas was
  // loaded at full size and not scaled down.
  EXPECT_EQ(t->root()->width(), 4096);
  EXPECT_TRUE(assets->problems().empty());
}

TEST(AtlasRegions, ARegionMustLieInsideItsPictureAsStoredThere) {
  HeadlessApp app;
  auto picture = Texture::fromColor(100, 50, 0xFF00FF00);
  struct Case {
    const char* what;
    const char* attributes;
    bool kept;
  };
  // The picture is 100 by 50. The rotated pair shows that the size is not swapped: 70 + 30 reaches
  // 100 and fits, while 60 + 50 reaches 110 and does not, although with the sides exchanged it
  // would end at 90. The trimmed case keeps negative frame offsets allowed, since the frame may be
  // larger than the stored part; only the stored rectangle has to lie inside.
  const Case cases[] = {
      {"inside", R"(x="0" y="0" width="100" height="50")", true},
      {"trimmed: a negative frame offset", R"(x="10" y="10" width="20" height="20" frameX="-4" frameY="-6" frameWidth="30" frameHeight="30")", true},
      // Rotated: the XML gives the size as stored, turned; 30 wide and 50 high fits at 70.
      {"rotated, inside as stored", R"(x="70" y="0" width="30" height="50" rotated="true")", true},
      {"rotated, outside as stored", R"(x="60" y="0" width="50" height="30" rotated="true")", false},
      {"past the right edge", R"(x="90" y="0" width="20" height="10")", false},
      {"past the bottom edge", R"(x="0" y="45" width="10" height="10")", false},
      {"a negative position", R"(x="-1" y="0" width="10" height="10")", false},
      {"zero width", R"(x="0" y="0" width="0" height="10")", false},
      {"a negative height", R"(x="0" y="20" width="10" height="-10")", false},
      {"not a number", R"(x="nan" y="0" width="10" height="10")", false},
      {"an endless frame", R"(x="0" y="0" width="10" height="10" frameX="0" frameY="0" frameWidth="inf" frameHeight="10")", false},
  };
  for (const auto& c : cases) {
    pugi::xml_document doc;
    std::string text = std::string("<TextureAtlas imagePath=\"p.png\"><SubTexture name=\"r\" ") + c.attributes + "/></TextureAtlas>";
    ASSERT_TRUE(doc.load_string(text.c_str())) << c.what;
    testing_support::TraceCapture traces;
    // The path is used here only to name the atlas in traces; the XML comes from the string above
    // and no such file exists.
    auto atlas = TextureAtlas::create(picture, doc.document_element(), "the/atlas.xml");
    // A bad region is left out, counted and traced, and the atlas itself is still created. All
    // three must agree for each case.
    EXPECT_EQ(atlas->getTexture("r") != nullptr, c.kept) << c.what;
    EXPECT_EQ(atlas->numBadRegions(), c.kept ? 0u : 1u) << c.what;
    EXPECT_EQ(traces.contains("TextureAtlas, bad region \"r\" in the/atlas.xml"), !c.kept) << c.what;
  }
  // Regions added by code are held to the same rule.
  auto atlas = TextureAtlas::create(picture);
  EXPECT_TRUE(atlas->addRegion("a", Rect(0, 0, 50, 50)));
  EXPECT_FALSE(atlas->addRegion("b", Rect(60, 0, 50, 50)));
  EXPECT_EQ(atlas->numRegions(), 1u);
}

TEST(AtlasRegions, TheManagerBlamesTheAtlasFileForBadRegionsOrAMissingPicture) {
  HeadlessApp app;
  fs::path dir = folder("atlas-bad");
  writePng(dir / "a_atlas.png", 64, 64);
  // The second region ends at 60 + 10 = 70, past the 64 pixel width.
  writeText(dir / "a_atlas.xml",
            "<TextureAtlas imagePath=\"a_atlas.png\"><SubTexture name=\"good\" x=\"0\" y=\"0\" width=\"10\" height=\"10\"/>"
            "<SubTexture name=\"bad\" x=\"60\" y=\"0\" width=\"10\" height=\"10\"/></TextureAtlas>");
  ASSERT_TRUE(hf::write((dir / "b_atlas.png").string(), hf::png(20000, 20000)));
  writeText(dir / "b_atlas.xml", "<TextureAtlas imagePath=\"b_atlas.png\"><SubTexture name=\"x\" x=\"0\" y=\"0\" width=\"1\" height=\"1\"/></TextureAtlas>");
  writeText(dir / "c_atlas.xml", "<TextureAtlas imagePath=\"c_atlas.png\"/>");
  writeText(dir / "d_atlas.xml", "<TextureAtlas imagePath=\"d_atlas.png\"><SubTexture");
  auto assets = AssetManager::create();
  assets->enqueueFolder(dir.string());
  bool done = false;
  assets->loadQueue([&](double r) { done = r >= 1; });
  app.advance(100);
  ASSERT_TRUE(done);
  EXPECT_TRUE(assets->hasTexture("good"));
  EXPECT_FALSE(assets->hasTexture("bad"));
  // The problem is filed under the atlas's name, not the region's, and it does not take away the
  // good region loaded from the same file. Where the picture was refused, the picture's own path
  // is given instead of the XML's.
  EXPECT_EQ(assets->problemFile("a_atlas"), (dir / "a_atlas.xml").string());
  EXPECT_EQ(assets->problemFile("b_atlas"), (dir / "b_atlas.png").string());  // its picture was refused
  EXPECT_EQ(assets->problemFile("c_atlas"), (dir / "c_atlas.xml").string());  // no picture at all
  EXPECT_EQ(assets->problemFile("d_atlas"), (dir / "d_atlas.xml").string());  // does not parse
  // A name without a problem gives an empty string.
  EXPECT_EQ(assets->problemFile("good"), "");
}

TEST(PictureLimits, GifPicturesDecodeAndDamagedPicturesNeverCrashOrHang) {
  HeadlessApp app;
  const std::string dir = HeadlessApp::fixturesDir() + "/pictures/";
  auto tiny = Texture::fromFile(dir + "tiny.gif", true);
  ASSERT_TRUE(tiny);
  EXPECT_EQ(tiny->width(), 8);
  EXPECT_EQ(tiny->height(), 6);
  ASSERT_TRUE(tiny->pixels());
  EXPECT_EQ(tiny->pixels()->alphaAt(0, 0), 255);
  // Picture data that crashed the picture library's own GIF decoder, and a PNG chunk
  // with a wrong check sum on which its PNG decoder never ends.
  for (const char* name : {"damaged-1.gif", "damaged-2.gif", "damaged-loops.png"}) {
    testing_support::TraceCapture traces;
    auto t = Texture::fromFile(dir + name);
    // Either outcome is accepted, a texture or none, as long as the call returns. When there is
    // none, exactly one trace must name the file.
    if (!t) EXPECT_EQ(traces.matching(dir + name).size(), 1u) << name;
  }
}
