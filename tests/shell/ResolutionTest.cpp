#include <gtest/gtest.h>

#include "Application.hpp"

using ebook::Application;
using ebook::StageResolution;

namespace {

struct Case {
  int w, h;
  double x, y;
  int vw, vh;
  int sw, sh;
  double scale;
};

// Full-screen size equals the size asked for, as at start.
const Case kCases[] = {
    {1024, 768, 0, 0, 1024, 768, 1024, 768, 1},
    {1600, 1200, 0, 0, 1600, 1200, 1024, 768, 1},
    {2048, 1536, 0, 0, 2048, 1536, 1024, 768, 1},
    {1920, 1080, 240, 0, 1440, 1080, 1024, 768, 1},
    {1280, 800, 107, 0, 1066, 800, 1024, 768, 1},
    {1367, 768, 171.5, 0, 1024, 768, 1024, 768, 1},
    {1366, 767, 172, -0.5, 1022, 768, 1024, 768, 1},
    {1280, 1024, 0, 32, 1280, 960, 1024, 768, 1},
    {1000, 751, 0, 0.5, 1000, 750, 1024, 768, 1},
    {2560, 1440, 320, 0, 1920, 1440, 1024, 768, 1},
    {2560, 1600, 213, 0, 2134, 1600, 2048, 1536, 1.0417},
    {3840, 2160, 480, 0, 2880, 2160, 2048, 1536, 1.4063},
    {2732, 2048, 0, 0, 2732, 2048, 2048, 1536, 1.3333},
    {2560, 2048, 0, 64, 2560, 1920, 2048, 1536, 1.25},
    {2049, 1537, 0, -0.5, 2050, 1538, 2048, 1536, 1.001},
};

}  // namespace

TEST(StageResolution, EveryScreenOfTheTable) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    StageResolution r = Application::computeResolution(c.w, c.h, c.w, c.h);
    EXPECT_DOUBLE_EQ(r.x(), c.x);
    EXPECT_DOUBLE_EQ(r.y(), c.y);
    EXPECT_EQ(r.viewportWidth(), c.vw);
    EXPECT_EQ(r.viewportHeight(), c.vh);
    EXPECT_EQ(r.stageWidth(), c.sw);
    EXPECT_EQ(r.stageHeight(), c.sh);
    EXPECT_DOUBLE_EQ(r.scale(), c.scale);
    EXPECT_EQ(r.maxWidth(), 2048);
    EXPECT_EQ(r.maxHeight(), 1536);
  }
}

TEST(StageResolution, TextForm) {
  EXPECT_EQ(Application::computeResolution(1920, 1080, 1920, 1080).toString(),
            "{ x:240, y:0, scale:1, viewport:1440x1080, stage:1024x768, max:2048x1536 }");
  EXPECT_EQ(Application::computeResolution(1367, 768, 1367, 768).toString(),
            "{ x:171.5, y:0, scale:1, viewport:1024x768, stage:1024x768, max:2048x1536 }");
  EXPECT_EQ(Application::computeResolution(3840, 2160, 3840, 2160).toString(),
            "{ x:480, y:0, scale:1.4063, viewport:2880x2160, stage:2048x1536, max:2048x1536 }");
  EXPECT_EQ(Application::computeResolution(1366, 767, 1366, 767).toString(),
            "{ x:172, y:-0.5, scale:1, viewport:1022x768, stage:1024x768, max:2048x1536 }");
}

TEST(StageResolution, MissingScaleLeavesOne) {
  StageResolution::Record rec;
  rec.viewportWidth = 800;
  rec.viewportHeight = 600;
  rec.stageWidth = 1024;
  rec.stageHeight = 768;
  EXPECT_DOUBLE_EQ(StageResolution(rec, 2048, 1536).scale(), 1);
}

TEST(StageResolution, AResizeIsJudgedAgainstTheFullScreenOfTheStart) {
  // A window of 1280 by 800 on a large screen still gets the large stage, its viewport
  // from the full-screen size.
  StageResolution big = Application::computeResolution(1280, 800, 3840, 2400);
  EXPECT_EQ(big.stageWidth(), 2048);
  EXPECT_EQ(big.viewportWidth(), 3200);
  EXPECT_EQ(big.viewportHeight(), 2400);
  EXPECT_DOUBLE_EQ(big.x(), 320);
  EXPECT_DOUBLE_EQ(big.scale(), 1.5625);
  // And a large window on an ordinary screen does not.
  StageResolution small = Application::computeResolution(3840, 2160, 1920, 1080);
  EXPECT_EQ(small.stageWidth(), 1024);
  EXPECT_EQ(small.viewportWidth(), 2048);
  EXPECT_EQ(small.viewportHeight(), 1536);
  EXPECT_DOUBLE_EQ(small.x(), 896);
  EXPECT_DOUBLE_EQ(small.y(), 312);
}
