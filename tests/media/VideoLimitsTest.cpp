// Videos whose pictures are larger than a decoded picture may be are refused before
// their streams are probed, and probing itself decodes no picture over the limit.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/video/VideoStream.hpp"
#include "support/HeadlessApp.hpp"
#include "support/HostileFiles.hpp"

namespace fs = std::filesystem;
namespace hf = hostile_files;
using testing_support::HeadlessApp;

TEST(VideoLimits, OversizedPicturesAreRefusedWithATraceNamingTheFile) {
  HeadlessApp app;
  fs::path dir = fs::path(HeadlessApp::outputDir()) / "video-limits";
  fs::create_directories(dir);
  struct Case {
    const char* what;
    std::string file;
    hf::Bytes bytes;
    std::string reason;
  };
  const Case cases[] = {
      // The container tells the size: refused before anything is probed.
      {"8192 by 8192 in the header", (dir / "huge.y4m").string(), hf::y4m(8192, 8192),
       "the pictures are 8192x8192, more than 16777216 pixels"},
      {"wider than 8192", (dir / "wide.y4m").string(), hf::y4m(9000, 16), "the pictures are 9000x16, more than 8192 pixels on a side"},
      // A motion-JPEG stream tells its size only in its pictures: the probe's decoder
      // is held to the limit, refuses the picture, and so never learns a size.
      {"a picture stream of 8192 by 8192", (dir / "huge.mjpeg").string(), hf::jpeg(8192, 8192), "the pictures have no size"},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(hf::write(c.file, c.bytes));
    testing_support::TraceCapture traces;
    auto s = engine::VideoStream::open(c.file);
    EXPECT_FALSE(s->isOpen()) << c.what;
    EXPECT_FALSE(s->hasVideo()) << c.what;
    EXPECT_EQ(s->durationMs(), 0) << c.what;
    EXPECT_TRUE(traces.contains("VideoStream, cannot play " + c.file + ": " + c.reason)) << c.what << "\n" << s->error();
    s->play();
    app.advance(100);
    EXPECT_TRUE(s->isEnded() || !s->isPlaying()) << c.what;
  }
  // Within the limits the same kind of file opens.
  const std::string small = (dir / "small.y4m").string();
  ASSERT_TRUE(hf::write(small, hf::y4m(64, 32)));
  auto s = engine::VideoStream::open(small);
  EXPECT_TRUE(s->isOpen()) << s->error();
  EXPECT_EQ(s->width(), 64);
}
