#include "support/DemoFolder.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "demo/DemoAssetGenerator.hpp"
#include "demo/DemoDeclarers.hpp"
#include "support/HeadlessApp.hpp"

namespace testing_support {

namespace {
bool writtenHere = false;
}

bool demoBookWrittenHere() {
  demoBookFolder();
  return writtenHere;
}

const std::string& demoBookFolder() {
  static const std::string folder = [] {
    const std::string dir = HeadlessApp::outputDir() + "/demo-book";
    const std::string lockPath = dir + ".lock";
    int fd = ::open(lockPath.c_str(), O_CREAT | O_RDWR, 0644);
    if (fd >= 0) ::flock(fd, LOCK_EX);
    ebook::DemoAssetOptions options;
    options.outDir = dir;
    options.quiet = true;
    auto result = ebook::DemoAssetGenerator::run(ebook::collectDemoDeclarations(), options);
    if (fd >= 0) {
      ::flock(fd, LOCK_UN);
      ::close(fd);
    }
    if (!result.ok) ADD_FAILURE() << "demo book: " << result.summary();
    writtenHere = !result.skipped;
    return dir;
  }();
  return folder;
}

}  // namespace testing_support
