/*
 * Writes demo folders for the tests, one process at a time per folder, and remembers whether this
 * process wrote the shared book.
 */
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
// Set through the pointer that demoBookFolder passes on its first call.
bool writtenHere = false;
}

bool demoBookWrittenHere() {
  // Forces the folder to be made or checked first; without this call the flag would still hold its
  // initial false.
  demoBookFolder();
  return writtenHere;
}

std::string writeDemoFolder(const std::string& name, const ebook::AssetDeclarations& declarations, bool* written) {
  const std::string dir = HeadlessApp::outputDir() + "/" + name;
  int fd = ::open((dir + ".lock").c_str(), O_CREAT | O_RDWR, 0644);
  if (fd >= 0) ::flock(fd, LOCK_EX);
  ebook::DemoAssetOptions options;
  options.outDir = dir;
  options.quiet = true;
  auto result = ebook::DemoAssetGenerator::run(declarations, options);
  if (fd >= 0) {
    ::flock(fd, LOCK_UN);
    ::close(fd);
  }
  if (!result.ok) ADD_FAILURE() << name << ": " << result.summary();
  if (written) *written = !result.skipped;
  return dir;
}

const std::string& demoBookFolder() {
  // The static runs the generator once per process; later calls give the same path.
  static const std::string folder = writeDemoFolder("demo-book", ebook::collectDemoDeclarations(), &writtenHere);
  return folder;
}

}  // namespace testing_support
