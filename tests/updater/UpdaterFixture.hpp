#pragma once
// What the update tests share: the dialog's art (the demo book's alert atlas, written
// once per run), an application folder per test with a fake updater program that
// writes down its arguments, a local update list server, and frames that give the
// network real time to answer.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/TextureAtlas.hpp"
#include "support/HeadlessApp.hpp"
#include "support/TestHttpServer.hpp"
#include "updater/BookID.hpp"
#include "updater/UpdateChecker.hpp"

namespace updater_fixture {

// The demo book's folder with the updater's declarations (its alert atlas) only.
const std::string& artFolder();
engine::TextureAtlasPtr alertAtlas();

// A fresh, empty application folder for one test.
std::string freshAppFolder(const std::string& name);
// The fake updater at the macOS place of the folder; it writes its arguments, one a
// line, to arguments.txt beside itself.
std::string installFakeUpdater(const std::string& appFolder);
// The arguments the fake updater got, once it has run (waits up to five seconds).
std::vector<std::string> recordedArguments(const std::string& appFolder, int waitMs = 5000);
void writeFile(const std::string& path, const std::string& contents);

// Frames of frameMs with a little real time between them, until done() or maxMs of
// real time.
bool waitFor(testing_support::HeadlessApp& app, const std::function<bool()>& done, int maxMs = 5000, double frameMs = 10);
// Frames worth ms of the frame clock, each with a little real time.
void advanceWithNetwork(testing_support::HeadlessApp& app, double ms, double frameMs = 1000.0 / 60);

// The book the tests run as.
inline constexpr const char* kId = "com.example.ebook.test";
inline constexpr const char* kUuid = "0c6f3a52-7d1e-4b8a-a9f0-2e5d6c7b8a91";
inline constexpr const char* kIsbn = "978-0-00-000000-2";
ebook::updater::BookID runningBook(const std::string& version = "1.9", const std::string& executable = "ebook");

// A <book> entry of the update list for the running book (or for other ids) with
// extra attributes, and a list around entries.
std::string entry(const std::string& version, const std::string& attributes = "", const std::string& changes = "",
                  const std::string& id = kId, const std::string& uuid = kUuid, const std::string& isbn = kIsbn);
std::string list(const std::string& entries);

// An https address on the allowed host of the local maker's server (127.0.0.1).
std::string makersAddress(const std::string& path);

// Runs the check against a local HTTPS server that answers `/updates.xml` with the
// body: the server is the maker's (so 127.0.0.1 is the allowed host), its test
// authority the one trusted.
struct CheckRun {
  testing_support::HeadlessApp app;
  testing_support::TestHttpServer server{true};
  std::shared_ptr<engine::Sprite> host = std::make_shared<engine::Sprite>();
  std::string appFolder;
  int completions = 0;
  std::shared_ptr<ebook::updater::UpdateChecker> checker;

  explicit CheckRun(const std::string& name);
  ~CheckRun();
  // Starts the check of the running book against the list (status 200 unless told)
  // and waits until it completed or opened its dialog.
  bool run(const std::string& body, int status = 200, const ebook::updater::BookID& book = runningBook());
  // Starts a check of an address of the server's (or any other) and waits.
  bool runAt(const std::string& address, const ebook::updater::BookID& book = runningBook());
  bool dialogOpen() const;
};

}  // namespace updater_fixture
