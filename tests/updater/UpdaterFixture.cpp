/*
 * Builds the surroundings an update check needs in a test: alert art generated on disk, an
 * application folder of its own, a shell script in the updater's place, update list XML and a
 * local HTTPS server. CheckRun ties these together: its constructor starts the server and sets the
 * environment, run() publishes a list, and runAt() starts the checker and draws frames until it
 * completes or shows its dialog. Waiting mixes simulated frames with short real sleeps, because
 * the server and the script run in real time while the book moves on by frames.
 */
#include "UpdaterFixture.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "demo/DemoAssetGenerator.hpp"
#include "demo/DemoDeclarers.hpp"
#include "demo/UpdaterAssets.hpp"
#include "engine/io/Xml.hpp"
#include "updater/OS.hpp"
#include "updater/UpdaterGUI.hpp"
#include "updater/UpdaterGuiAlert.hpp"
#include "utilities/CarriedAssets.hpp"

namespace fs = std::filesystem;
using namespace ebook;

namespace updater_fixture {

const std::string& artFolder() {
  // Generated at the first call and reused for the rest of the process, as the initialiser of a
  // static runs once.
  static const std::string folder = [] {
    const std::string dir = testing_support::HeadlessApp::outputDir() + "/updater-art";
    const std::string lockPath = dir + ".lock";
    fs::create_directories(testing_support::HeadlessApp::outputDir());
    int fd = ::open(lockPath.c_str(), O_CREAT | O_RDWR, 0644);
    // Test processes share this folder, so the lock makes them write it one after another. The
    // lock file lies beside the folder, not in it. If it can't be opened, generation goes ahead
    // without a lock.
    if (fd >= 0) ::flock(fd, LOCK_EX);
    DemoAssetOptions options;
    options.outDir = dir;
    options.quiet = true;
    auto result = DemoAssetGenerator::run(collectDemoDeclarations({{"updater", &declareUpdaterAssets}}), options);
    if (fd >= 0) {
      ::flock(fd, LOCK_UN);
      ::close(fd);
    }
    EXPECT_TRUE(result.ok) << result.summary();
    return dir;
  }();
  return folder;
}

engine::TextureAtlasPtr alertAtlas() {
  const fs::path res = fs::path(artFolder()) / CarriedAssets::FOLDER;
  auto doc = engine::xml::load((res / (std::string(CarriedAssets::ALERT_ATLAS) + ".xml")).string());
  // Null when the XML or the picture can't be loaded, so tests assert the atlas before using it.
  if (!doc) return nullptr;
  auto texture = engine::Texture::fromFile((res / (std::string(CarriedAssets::ALERT_ATLAS) + ".png")).string());
  return texture ? engine::TextureAtlas::create(texture, doc->document_element()) : nullptr;
}

std::string freshAppFolder(const std::string& name) {
  // The process id keeps tests running in parallel apart. Within one process, the same name
  // empties the earlier folder.
  fs::path dir = fs::path(testing_support::HeadlessApp::outputDir()) / "updater-apps" / (name + "-" + std::to_string(getpid()));
  std::error_code ec;
  fs::remove_all(dir, ec);
  fs::create_directories(dir);
  return dir.string();
}

void writeFile(const std::string& path, const std::string& contents) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << contents;
}

std::string installFakeUpdater(const std::string& appFolder) {
  const std::string path = (fs::path(appFolder) / updater::UpdateChecker::UPDATER_URL_MAC).string();
  // The script fills a .part file and renames it at the end, so arguments.txt appears only when
  // complete. The file is created before the loop, so a run without arguments still leaves an
  // empty one.
  writeFile(path,
            "#!/bin/sh\n"
            "out=\"$(dirname \"$0\")/arguments.txt\"\n"
            ": > \"$out.part\"\n"
            "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$out.part\"; done\n"
            "mv \"$out.part\" \"$out\"\n");
  fs::permissions(path, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
  return path;
}

std::vector<std::string> recordedArguments(const std::string& appFolder, int waitMs) {
  const fs::path file = fs::path(appFolder) / "Updater.app/Contents/MacOS/arguments.txt";
  auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
  std::error_code ec;
  // Existence is enough to wait for, thanks to the script's rename. After a timeout the result is
  // empty, just as for a run without arguments.
  while (!fs::exists(file, ec) && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::vector<std::string> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Tests done() before the first frame, so a condition that already holds draws none. With the
// defaults, 10 ms of frame clock pass for at least 2 ms of real time; maxMs counts the real time.
bool waitFor(testing_support::HeadlessApp& app, const std::function<bool()>& done, int maxMs, double frameMs) {
  auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(maxMs);
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    app.frame(frameMs);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

void advanceWithNetwork(testing_support::HeadlessApp& app, double ms, double frameMs) {
  // Rounds up to whole frames: 100 ms in frames of 30 draws four, 120 ms in all.
  for (double t = 0; t < ms; t += frameMs) {
    app.frame(frameMs);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

updater::BookID runningBook(const std::string& version, const std::string& executable) {
  return updater::BookID(kId, version, kUuid, kIsbn, "", "", "", "", "Automatic", "Manual", "Skip", executable);
}

std::string entry(const std::string& version, const std::string& attributes, const std::string& changes,
                  const std::string& id, const std::string& uuid, const std::string& isbn) {
  // Nothing is escaped: attributes and changes go in as raw XML, so they may carry markup.
  return "<book id=\"" + id + "\" version=\"" + version + "\" uuid=\"" + uuid + "\" isbn=\"" + isbn + "\" " + attributes +
         ">" + changes + "</book>";
}

std::string list(const std::string& entries) { return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<updates>" + entries + "</updates>"; }

std::string makersAddress(const std::string& path) { return "https://127.0.0.1" + path; }

CheckRun::CheckRun(const std::string& name) : appFolder(freshAppFolder(name)) {
  EXPECT_TRUE(server.start());
  app.stage().addChild(host);
  // The port is known only once the server has started, so this has to follow start().
  setenv("EBOOK_UPDATE_FEED_ADDRESS", ("127.0.0.1:" + std::to_string(server.port()) + "/updates.xml").c_str(), 1);
  setenv("EBOOK_TEST_CA_FILE", testing_support::TestHttpServer::caFile().c_str(), 1);
}

CheckRun::~CheckRun() {
  // Released before the members go, since its completion callback holds this CheckRun's address.
  // The params and the environment outlive the object, so they are undone for the next test in the
  // process.
  checker.reset();
  updater::UpdaterGUI::params.reset();
  updater::OS::setOverride("");
  unsetenv("EBOOK_UPDATE_FEED_ADDRESS");
  unsetenv("EBOOK_TEST_CA_FILE");
}

bool CheckRun::run(const std::string& body, int status, const updater::BookID& book) {
  server.route("/updates.xml", status, body);
  return runAt("127.0.0.1:" + std::to_string(server.port()) + "/updates.xml", book);
}

bool CheckRun::runAt(const std::string& address, const updater::BookID& book) {
  checker = updater::UpdateChecker::start(
      book, [this] { ++completions; }, updater::UpdaterGuiParams(host, engine::Rect(0, 0, 1024, 768), alertAtlas(), "Myriad Pro"),
      appFolder, true, nullptr, address);
  // True means completed or waiting in its dialog; completions and dialogOpen() tell which.
  // completions adds up over the runs of one CheckRun, so after a completed run the wait ends at
  // once.
  return waitFor(app, [this] { return completions > 0 || dialogOpen(); }, 12000);
}

bool CheckRun::dialogOpen() const { return checker && checker->gui() && checker->gui()->panel(); }

}  // namespace updater_fixture
