/*
 * Supplies what the bar tests run on: asset files on disk, a tone built in memory, a scripted
 * shell and a running bar. BarWorld installs its FakeShell, points the application at the fixture
 * folder, then creates the bar and steps frames until it is built. After that a test sets the
 * shell's screens and position, refreshes the bar and taps its buttons. The bar's requests end in
 * FakeShell, which changes its open-screen flags and position and notes the call in its own log or
 * in the list of the exercise concerned.
 */
#include "NaviBarTestSupport.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <stdexcept>

#include <gtest/gtest.h>

#include "Application.hpp"
#include "demo/DemoAssetGenerator.hpp"
#include "demo/NaviBarAssets.hpp"

namespace navibar_test {

// The static runs the generator once per process. If the lambda throws, the static stays
// uninitialised and the next call tries again.
const std::string& fixtureFolder() {
  static const std::string folder = [] {
    const std::string dir = testing_support::HeadlessApp::outputDir() + "/navibar-fixture";
    // Must come before the lock file is opened: O_CREAT creates a file but not the folders above
    // it.
    std::filesystem::create_directories(testing_support::HeadlessApp::outputDir());
    // Test programs run side by side: one writes, the others wait, and the stamp turns
    // a second run into a no-op.
    const std::string lockPath = testing_support::HeadlessApp::outputDir() + "/navibar-fixture.lock";
    int fd = ::open(lockPath.c_str(), O_CREAT | O_RDWR, 0644);
    // Blocks until the other holder lets go. The kernel also drops the lock when its process ends,
    // so a crashed test program does not hold up the rest.
    if (fd >= 0) ::flock(fd, LOCK_EX);
    ebook::AssetDeclarations d;
    ebook::declareNaviBarAssets(d);
    ebook::DemoAssetOptions options;
    options.outDir = dir;
    options.quiet = true;
    auto result = ebook::DemoAssetGenerator::run(d, options);
    if (fd >= 0) {
      ::flock(fd, LOCK_UN);
      ::close(fd);
    }
    // Checked after the unlock, so a failed run does not keep other programs waiting.
    if (!result.ok) throw std::runtime_error("navibar fixture: " + result.summary());
    return dir;
  }();
  return folder;
}

// Writes a 16-bit mono WAV byte by byte and loads it from memory. 8000 ms gives 176400 frames and
// 352800 data bytes.
engine::SoundPtr makeTone(double ms) {
  const int rate = 22050;
  auto frames = static_cast<std::uint32_t>(std::lround(ms / 1000.0 * rate));
  std::vector<std::uint8_t> out;
  // WAV numbers are little-endian. Shifting makes the order independent of the host: 22050
  // (0x5622) is written as 22 56 00 00.
  auto put32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  auto put16 = [&](std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
  };
  auto tag = [&](const char* t) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(t[i]));
  };
  tag("RIFF");
  // The RIFF size counts what follows it: 4 bytes for "WAVE", 24 for the format chunk, 8 for the
  // data header, then two bytes per frame.
  put32(36 + frames * 2);
  tag("WAVE");
  tag("fmt ");
  put32(16);
  put16(1);
  put16(1);
  // The next three values depend on each other: bytes per second and bytes per frame follow from
  // one channel of 16 bits and must change with it.
  put32(rate);
  put32(rate * 2);
  put16(2);
  put16(16);
  tag("data");
  put32(frames * 2);
  for (std::uint32_t i = 0; i < frames; ++i) {
    auto s = static_cast<std::int16_t>(3000 * std::sin(2 * M_PI * 330 * i / rate));
    put16(static_cast<std::uint16_t>(s));
  }
  return engine::Sound::fromMemory(out, "tone");
}

// ---------------------------------------------------------------------------------

FakeShell::FakeShell() {
  // The panels exist from the start but are hidden; pagePanel hands them out only while a page is
  // open.
  for (auto p : {ebook::PagePanel::ShowText, ebook::PagePanel::Grammar, ebook::PagePanel::Wordlist}) {
    auto s = std::make_shared<engine::Sprite>();
    s->setVisible(false);
    panels[p] = s;
  }
}

FakeShell::~FakeShell() = default;

// Writes the flags directly, so nothing is logged. It also closes what the state does not include:
// going from 6 to 3 leaves only the section open.
void FakeShell::openChainFor(int state) {
  pos.state = ebook::ScreenState{state};
  section = state >= 3;
  unit = state >= 4;
  part = state >= 5;
  page = state >= 6 && state <= 9;
}

// The order of adding matters, because pageExercise returns the last one added.
std::shared_ptr<FakeExercise> FakeShell::addExercise(const std::string& name) {
  auto e = std::make_shared<FakeExercise>(name);
  exercises.push_back(e);
  return e;
}

std::string FakeShell::joinedLog() const {
  std::string out;
  for (const auto& l : log) out += (out.empty() ? "" : "; ") + l;
  return out;
}

void FakeShell::setState(ebook::ScreenState state) { pos.state = state; }
void FakeShell::setPartNo(int partNo) {
  pos.partNo = partNo;
  log.push_back("partNo " + std::to_string(partNo));
}
void FakeShell::setObjNo(int objNo) {
  pos.objNo = objNo;
  log.push_back("objNo " + std::to_string(objNo));
}

std::string FakeShell::storeScreenID() {
  ++screenIdStores;
  return "id" + std::to_string(ebook::number(pos.state));
}

// Reads the flag before clearing it, so the result tells whether a section was open. Closing a
// screen also closes those nested in it, as in the other unload methods, while the position stays
// as it was.
bool FakeShell::unloadSection() {
  log.push_back(section ? "unload section" : "unload section (none)");
  bool ok = section;
  section = unit = part = page = false;
  return ok;
}
bool FakeShell::unloadUnit() {
  log.push_back(unit ? "unload unit" : "unload unit (none)");
  bool ok = unit;
  unit = part = page = false;
  return ok;
}
bool FakeShell::unloadPart() {
  log.push_back(part ? "unload part" : "unload part (none)");
  bool ok = part;
  part = page = false;
  return ok;
}
bool FakeShell::unloadPage() {
  log.push_back(page ? "unload page" : "unload page (none)");
  bool ok = page;
  page = false;
  return ok;
}
bool FakeShell::setBookCoverVisible(bool v) {
  log.push_back(std::string("book cover ") + (v ? "on" : "off"));
  return true;
}
bool FakeShell::setUnitCoverVisible(bool v) {
  log.push_back(std::string("unit cover ") + (v ? "on" : "off"));
  return unit;
}
bool FakeShell::setSectionCoverVisible(bool v) {
  log.push_back(std::string("section cover ") + (v ? "on" : "off"));
  return section;
}
bool FakeShell::loadSection(int number, bool cover) {
  log.push_back("load section " + std::to_string(number) + (cover ? " covered" : ""));
  section = true;
  pos.sectionNo = number;
  pos.state = ebook::ScreenState{3};
  return true;
}
// Unlike the other load methods, this one leaves the position's state alone.
bool FakeShell::loadUnit(const ebook::UnitType& type, int n) {
  log.push_back("load unit " + type.text() + " " + std::to_string(n));
  unit = true;
  return true;
}
bool FakeShell::loadPart(int n) {
  log.push_back("load part " + std::to_string(n));
  part = true;
  pos.state = ebook::ScreenState{5};
  return true;
}
// Logs the current objNo, so setObjNo has to run first for a new number to appear here.
bool FakeShell::loadExercise() {
  log.push_back("load exercise " + std::to_string(pos.objNo));
  page = true;
  pos.state = ebook::ScreenState{6};
  return true;
}

std::vector<engine::DisplayObjectPtr> FakeShell::pageExercises() const {
  std::vector<engine::DisplayObjectPtr> out;
  if (!page) return out;
  for (const auto& e : exercises) out.push_back(e);
  return out;
}

// A childrenEx of 0 or more replaces the real count, so a test can report 0 children with two
// exercises present.
int FakeShell::pageChildrenEx() const {
  if (!page) return 0;
  return childrenEx >= 0 ? childrenEx : static_cast<int>(exercises.size());
}

engine::DisplayObjectPtr FakeShell::pageExercise() const {
  if (!page || exercises.empty()) return nullptr;
  return exercises.back();
}

engine::DisplayObjectPtr FakeShell::pagePanel(ebook::PagePanel panel) const {
  if (!page) return nullptr;
  auto it = panels.find(panel);
  return it == panels.end() ? nullptr : it->second;
}

// Gives nullptr for an object that is not a FakeExercise, which the callers turn into false or an
// empty result. The const_cast lets const and non-const callers share it.
FakeExercise* FakeShell::fake(const engine::DisplayObject& e) const {
  return dynamic_cast<FakeExercise*>(const_cast<engine::DisplayObject*>(&e));
}

std::optional<ebook::ExerciseCounters> FakeShell::counters(const engine::DisplayObject& e) const {
  if (auto* f = fake(e)) return f->counters;
  return std::nullopt;
}

bool FakeShell::checkAll(engine::DisplayObject& e) {
  auto* f = fake(e);
  if (!f || !f->offersCheck) return false;
  f->calls.push_back("checkAll");
  f->markChecked();
  // Runs after the counters are updated, so a callback that looks at them already finds checkedNum
  // equal to activeNum.
  if (f->onCheckAll) f->onCheckAll(*f);
  return true;
}
bool FakeShell::uncheckAll(engine::DisplayObject& e) {
  auto* f = fake(e);
  if (!f || !f->offersCheck) return false;
  f->calls.push_back("uncheckAll");
  // Only the checked count goes back; activeNum keeps the answered items.
  f->counters.checkedNum = 0;
  return true;
}
bool FakeShell::showAll(engine::DisplayObject& e) {
  auto* f = fake(e);
  if (!f || !f->offersShowAll) return false;
  f->calls.push_back("showAll");
  return true;
}
bool FakeShell::hideAll(engine::DisplayObject& e) {
  auto* f = fake(e);
  if (!f || !f->offersShowAll) return false;
  f->calls.push_back("hideAll");
  return true;
}
bool FakeShell::updateScore(engine::DisplayObject& e) {
  auto* f = fake(e);
  if (!f || !f->hasScoreBox) return false;
  f->calls.push_back("updateScore");
  return true;
}
bool FakeShell::isListeningExercise(const engine::DisplayObject& e) const {
  auto* f = fake(e);
  return f && f->listening;
}
bool FakeShell::resetAudioButtons(engine::DisplayObject& e) {
  auto* f = fake(e);
  if (!f || !f->listening) return false;
  f->calls.push_back("resetAudioButtons");
  return true;
}
bool FakeShell::changePart(engine::DisplayObject& e, int step, int& part) {
  auto* f = fake(e);
  if (!f || !f->parts) return false;
  f->calls.push_back("changePart " + std::to_string(step));
  // The new part comes from the test's nextPart, not from the step, and is written only on
  // success.
  part = f->nextPart;
  return true;
}
bool FakeShell::presentPart(engine::DisplayObject& e, int number) {
  auto* f = fake(e);
  if (!f || !f->parts) return false;
  f->calls.push_back("presentPart " + std::to_string(number));
  return true;
}

std::shared_ptr<ebook::NaviBarVideo> FakeShell::openVideo(std::shared_ptr<pugi::xml_document> description,
                                                         const engine::Rect& area) {
  auto v = std::make_shared<FakeVideo>();
  // Keeping a reference here lets a test read the unload count after the bar has dropped the
  // video.
  videos.push_back(v);
  // Recorded as text and area, for example "a.mp4 @0,40,800x450".
  std::ostringstream s;
  if (description) s << description->child("videos").child("video").text().as_string();
  s << " @" << area.x << "," << area.y << "," << area.width << "x" << area.height;
  videoFiles.push_back(s.str());
  log.push_back("open video");
  return v;
}

bool FakeShell::playBravo() {
  ++bravos;
  return true;
}

// ---------------------------------------------------------------------------------

BarWorld::BarWorld() : _installed(&shell) {
  ebook::Application::applicationDirectory = fixtureFolder();
  bar = std::make_shared<ebook::NaviBar>();
  shell.bar = bar;
  app.stage().addChild(bar);
  // Building takes several frames. The limit of 60 turns a bar that never finishes into a test
  // failure instead of an endless loop.
  for (int i = 0; i < 60 && !(bar->isBuilt() && bar->audioPlayer && bar->audioPlayer->isBuilt()); ++i) app.frame();
  if (!bar->isBuilt() || !bar->audioPlayer->isBuilt()) ADD_FAILURE() << "the bar did not build";
}

BarWorld::~BarWorld() {
  // The bar goes first, while the shell is still installed and the runtime alive; the members are
  // destroyed only after this body.
  if (bar) bar->removeFromParent(true);
  bar.reset();
}

// Changes only the state number. The open-screen flags stay as they are, so a test that needs them
// calls openChainFor as well.
void BarWorld::refresh(int state) {
  shell.pos.state = ebook::ScreenState{state};
  bar->handleNaviBar();
}

void BarWorld::tapButton(const std::shared_ptr<ebook::NaviBarButton>& b) {
  // Bounds without a target space are in stage coordinates, which the tap expects, so the touch
  // takes the normal path instead of calling the handler directly.
  auto bounds = b->button->getBounds(nullptr);
  app.tap(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
}

}  // namespace navibar_test
