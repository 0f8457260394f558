/*
 * Checks that producing the demo book's folder is repeatable: a first run writes the files its
 * stamp lists, a second run over the same folder reports a skip, and tool processes started
 * together agree on a single writer. The library call and the command-line tool are driven
 * separately, each on a folder of its own. The last test stays in memory and looks only at the
 * collected declarations.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <thread>

#include "DemoTestSupport.hpp"
#include "demo/DemoBook.hpp"
#include "demo/DemoDeclarers.hpp"
#include "demo/GenerationStamp.hpp"
#include "demo/ProcessRunner.hpp"

using namespace ebook;
namespace fs = std::filesystem;

TEST(DemoBook, TheWholeBookIsWrittenOnceAndThenReused) {
  fs::path dir = demo_test::freshFolder("whole-book");
  DemoAssetResult first = DemoBook::ensure(dir.string(), false, true);
  // Reported before the assertion below can end the test, so a failed run still says why.
  for (auto& e : first.errors) ADD_FAILURE() << e;
  ASSERT_TRUE(first.ok);
  EXPECT_FALSE(first.skipped);
  EXPECT_TRUE(fs::is_regular_file(dir / "application.xml"));
  GenerationStamp stamp;
  ASSERT_TRUE(stamp.read(dir.string()));
  for (auto& f : stamp.files) EXPECT_TRUE(fs::is_regular_file(dir / f)) << f;

  DemoAssetResult second = DemoBook::ensure(dir.string(), false, true);
  EXPECT_TRUE(second.ok);
  EXPECT_TRUE(second.skipped);
}

TEST(DemoBook, ToolRunsSideBySideIntoOneFolderWithoutClashing) {
  // Test programs run in parallel and may all want the demo folder at once: one writes,
  // the others wait for it and find it up to date.
  fs::path dir = demo_test::freshFolder("parallel-tool");
  // Sized before the threads start and never grown, so each thread's reference to its own element
  // stays valid and needs no lock.
  std::vector<ProcessResult> results(3);
  std::vector<std::thread> runs;
  for (auto& r : results)
    runs.emplace_back([&r, &dir] { r = ProcessRunner::run({EBOOK_DEMO_ASSETS_TOOL, dir.string()}); });
  for (auto& t : runs) t.join();
  int upToDate = 0;
  for (auto& r : results) {
    EXPECT_TRUE(r.ok()) << r.describe("ebook-demo-assets");
    if (r.output.find("up to date") != std::string::npos) ++upToDate;
  }
  // Three runs less the one that writes leaves two.
  EXPECT_EQ(upToDate, 2);

  ProcessResult usage = ProcessRunner::run({EBOOK_DEMO_ASSETS_TOOL});
  EXPECT_EQ(usage.exitCode, 2);
  EXPECT_NE(usage.output.find("usage:"), std::string::npos);
  // The folder is given here, so the exit code comes from the job count that is not a number.
  ProcessResult badJobs = ProcessRunner::run({EBOOK_DEMO_ASSETS_TOOL, "--jobs", "zero", dir.string()});
  EXPECT_EQ(badJobs.exitCode, 2);
}

TEST(DemoBook, TheDescriptorCarriesTheDemoTitlesWhateverADeclarerWrote) {
  auto foreign = [](AssetDeclarations& d) {
    d.file({"", "application.xml", "<application><name>Other</name></application>"});
    // Same file name in another folder: it must survive, since only the descriptor with an empty
    // folder belongs to the demo.
    d.file({"assets", "application.xml", "<kept/>"});
  };
  std::vector<NamedDeclarer> list = demoDeclarers();
  list.push_back({"foreign", foreign});
  AssetDeclarations d = collectDemoDeclarations(list);
  EXPECT_EQ(std::count_if(d.files.begin(), d.files.end(), [](auto& f) { return f.contents == "<kept/>"; }), 1);
  int descriptors = 0;
  for (auto& f : d.files)
    if (f.folder.empty() && f.fileName == "application.xml") {
      ++descriptors;
      EXPECT_EQ(f.contents, DemoBook::applicationDescriptorXml());
    }
  EXPECT_EQ(descriptors, 1);
  EXPECT_NE(DemoBook::applicationDescriptorXml().find("<name>Bright Steps 1</name>"), std::string::npos);
  EXPECT_NE(DemoBook::applicationDescriptorXml().find("<copyright>Little Lantern Press</copyright>"), std::string::npos);
}
