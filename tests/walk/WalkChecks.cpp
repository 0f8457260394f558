/*
 * Gives the book walks their input and their verdicts. A walk opens the folder from walkBook or a
 * copy from damagedCopy, hands its trace lines to badFileTraces, and calls playPageMedia on each
 * open page, which adds to the caller's MediaPlayed. missingBookFiles compares a folder with the
 * declared assets, since a trace only tells of files somebody tried to use. The helpers in the
 * unnamed namespace drive the headless app frame by frame, so playback moves on only while waitFor
 * is running frames.
 */
#include "WalkChecks.hpp"

#include "support/DemoFolder.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include <gtest/gtest.h>

#include "Main.hpp"
#include "components/MyVideoPlayer.hpp"
#include "controls/naviBar/AudioPlayer.hpp"
#include "controls/naviBar/NaviBar.hpp"
#include "demo/DemoAssetGenerator.hpp"
#include "demo/DemoAssetPlan.hpp"
#include "demo/DemoDeclarers.hpp"
#include "engine/audio/Sound.hpp"
#include "engine/video/VideoPlayback.hpp"
#include "screens/HomeContainer.hpp"

namespace fs = std::filesystem;

namespace walk_checks {

// The static is filled on the first call, so a later change of WALK_BOOK has no effect in the same
// process. An empty value counts as unset.
const std::string& walkBook() {
  static const std::string folder = []() -> std::string {
    if (const char* other = std::getenv("WALK_BOOK"); other && *other) return other;
    return testing_support::demoBookFolder();
  }();
  return folder;
}

// The process id in the folder name keeps test programs that run side by side apart. Within one
// process the same name replaces the earlier copy, so a caller that needs two copies at once must
// give them two names.
std::string damagedCopy(const std::string& source, const std::string& name, const std::string& relativeFile,
                        const std::string& bytes, bool remove) {
  fs::path out = fs::path(testing_support::HeadlessApp::outputDir()) / "damaged-books" / (name + "-" + std::to_string(getpid()));
  std::error_code ec;
  fs::remove_all(out, ec);
  fs::create_directories(out.parent_path(), ec);
  fs::copy(source, out, fs::copy_options::recursive | fs::copy_options::create_hard_links, ec);
  // Hard links need both folders on one file system, so a failed link falls back to copying the
  // data. Each call resets ec, so the test sees the result of the copy alone.
  if (ec) fs::copy(source, out, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
  // Unlinked first: the copy's file shares its data with the source's until then.
  fs::path target = out / relativeFile;
  fs::remove(target, ec);
  if (!remove) {
    // Lets relativeFile name a file in a folder the source does not have.
    fs::create_directories(target.parent_path(), ec);
    std::ofstream(target, std::ios::binary) << bytes;
  }
  return out.string();
}

// The signs are matched as lower case substrings, so a new sign must be written in lower case or
// it matches nothing. The caller gets the line back with its own spelling.
std::vector<std::string> badFileTraces(const std::vector<std::string>& lines) {
  // What each layer says of a file it could not use. The one error line the book
  // writes by design: the top bar has "Unit n" titles for ten grammar videos, and the
  // section holds twelve.
  static const char* const kSigns[] = {
      "missing", "not found", "error", "cannot", "refused", "bad region", "damaged", "has no picture", "no picture",
      "no sound", "no recording", "no frames for", "no video", "not there", "no readable", "not a timed-text",
      "not a font file", "not installed", "no data", "no face for",
  };
  std::vector<std::string> bad;
  for (const auto& line : lines) {
    // Compared whole and before the lower casing, so any other line with "error" in it is still
    // reported.
    if (line == "Video Number error!") continue;
    std::string l = line;
    // Taken as unsigned char because tolower is undefined for negative values, which the bytes of
    // UTF-8 text can be.
    std::transform(l.begin(), l.end(), l.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const char* sign : kSigns)
      if (l.find(sign) != std::string::npos) {
        // One entry for each line: "error: cannot open" carries two signs but is added once.
        bad.push_back(line);
        break;
      }
  }
  return bad;
}

std::vector<std::string> missingBookFiles(const std::string& folder) {
  std::vector<std::string> missing;
  const ebook::DemoAssetPlan plan = ebook::DemoAssetPlan::make(ebook::collectDemoDeclarations());
  std::error_code ec;
  // With an error code exists returns false instead of throwing, so a path that cannot be examined
  // is listed as missing too.
  for (const auto& file : plan.outputs)
    if (!fs::exists(fs::path(folder) / file, ec)) missing.push_back("missing file " + file);
  return missing;
}

// The kernel gives VmHWM in kB, and atol skips the blanks after the six characters of the label:
// 307200 kB gives 300. Without such a line the result is 0, which passes under any budget.
double peakMemoryMb() {
  std::ifstream f("/proc/self/status");
  std::string line;
  while (std::getline(f, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6) / 1024.0;
  return 0;
}

bool memoryBudgetApplies() {
#if defined(NDEBUG) && !defined(__SANITIZE_ADDRESS__)
  return true;
#else
  return false;
#endif
}

namespace {

// Searches depth first, testing the root before its children. The result is a plain pointer that
// owns nothing, so it holds only while the object stays in the tree.
template <class T>
T* findOf(engine::DisplayObject* root) {
  if (!root) return nullptr;
  if (auto* t = dynamic_cast<T*>(root)) return t;
  if (auto* c = dynamic_cast<engine::DisplayObjectContainer*>(root))
    for (auto& k : c->children())
      if (T* t = findOf<T>(k.get())) return t;
  return nullptr;
}

// A hidden ancestor hides the object whatever its own flag says, and an object off the stage does
// not count as shown.
bool shown(const engine::DisplayObject& o) {
  for (const engine::DisplayObject* p = &o; p; p = p->parent())
    if (!p->visible()) return false;
  return o.stage() != nullptr;
}

void tap(testing_support::BookApp& app, const engine::DisplayObject& o) {
  auto b = o.getBounds(nullptr);
  app.headless().tap(b.x + b.width / 2, b.y + b.height / 2);
}

// Time is counted in frames of 20 ms, not by the clock. The condition is tested before each frame
// and once after the last: a limit of 3000 allows 151 frames.
bool waitFor(testing_support::BookApp& app, const std::function<bool()>& ok, double limitMs) {
  for (double t = 0; t <= limitMs; t += 20) {
    if (ok()) return true;
    app.headless().frame(20);
  }
  return ok();
}

}  // namespace

// Without a bar nothing is recorded. A page that lacks a sound or video adds neither a count nor a
// failure, so callers should check the totals as well.
void playPageMedia(testing_support::BookApp& app, MediaPlayed& played, const std::string& where) {
  auto* home = ebook::Main::homeContainer.get();
  ebook::NaviBar* bar = home ? home->naviBar.get() : nullptr;
  if (!bar) return;

  // The page sound: the player shows when the page has one.
  if (auto player = bar->audioPlayer; player && player->isBuilt() && player->sound() && shown(*player) && player->playButton()) {
    const double length = player->sound()->length();
    tap(app, *player->playButton());
    auto channel = player->channel();
    bool ended = channel && waitFor(app, [&] { return !channel->isPlaying(); }, length + 3000);
    // A stopped channel may have been cut short, so its position must reach the length within 1
    // ms: of 5000, 4999 passes and 4998 fails.
    if (!channel || !ended || channel->position() + 1 < length || length <= 0)
      played.failures.push_back(where + ": the page sound did not play to its end");
    else
      ++played.sounds;
  }

  // The page video, through the bar's video button.
  auto button = bar->naviBar_video;
  if (button && button->state() == "enabled" && shown(*button) && button->button) {
    tap(app, *button->button);
    ebook::MyVideoPlayer* player = nullptr;
    // The condition also stores the player it finds, and goes on waiting while that player has no
    // playback yet.
    waitFor(app, [&] { return (player = findOf<ebook::MyVideoPlayer>(&app.headless().stage())) && player->playback(); }, 3000);
    engine::VideoPlaybackPtr playback = player ? player->playback() : nullptr;
    // The start must be seen first, or a video that has not begun would pass for one that has
    // ended.
    bool started = playback && waitFor(app, [&] { return playback->isPlaying(); }, 3000);
    double length = playback ? playback->duration() : 0;
    bool ended = started && waitFor(app, [&] { return !playback->isPlaying(); }, length + 3000);
    if (!ended || length <= 0)
      played.failures.push_back(where + ": the page video did not play to its end");
    else
      ++played.videos;
    // The pressed button closes the player again.
    if (button->state() == "pressed") tap(app, *button->button);
    // Waits until the player has left the stage, so that the search on the next page does not find
    // this one.
    waitFor(app, [&] { return !findOf<ebook::MyVideoPlayer>(&app.headless().stage()); }, 2000);
  }
}

}  // namespace walk_checks
