// The harness's screenshot is a check of its own: a picture that was not written fails
// the test and gives no path.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "support/HeadlessApp.hpp"

TEST(ScreenshotCheck, APictureThatWasNotWrittenFailsTheTest) {
  testing_support::HeadlessApp app;
  app.advance(20);
  const std::string written = app.screenshot("screenshot-check.png");
  EXPECT_FALSE(written.empty());
  EXPECT_GT(std::filesystem::file_size(written), 0u);

  // A folder that cannot be made: its parent is the picture just written, a file.
  std::string path = "unset";
  EXPECT_NONFATAL_FAILURE(path = app.screenshot(written + "/inside.png"), "no screenshot was written");
  EXPECT_EQ(path, "");
}
