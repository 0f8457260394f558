/*
 * Runs the demo generator for the assets of the screens and the navigation bar on the first call
 * and hands back the folder; a failed run or a warning becomes a test failure.
 */
#include "ScreenFixture.hpp"

#include <gtest/gtest.h>

#include "demo/DemoAssetGenerator.hpp"
#include "demo/DemoDeclarers.hpp"
#include "demo/NaviBarAssets.hpp"
#include "demo/ScreenAssets.hpp"
#include "support/HeadlessApp.hpp"

namespace screen_tests {

std::string screenFixtureFolder() {
  static std::string folder;
  if (!folder.empty()) return folder;
  ebook::DemoAssetOptions options;
  options.outDir = testing_support::HeadlessApp::outputDir() + "/screens-demo";
  options.quiet = true;
  auto result = ebook::DemoAssetGenerator::run(
      ebook::collectDemoDeclarations(
          {{"screens", &ebook::declareScreenAssets}, {"navigation bar", &ebook::declareNaviBarAssets}}), options);
  EXPECT_TRUE(result.ok) << result.summary();
  for (auto& w : result.warnings) ADD_FAILURE() << w;
  // The path is kept whatever the result was, so a failed run is reported once and not repeated in
  // this process.
  return folder = options.outDir;
}

}  // namespace screen_tests
