/*
 * Runs the engine on a virtual clock and lets a test feed it input and read back what it shows. An
 * input call queues its event and then runs a frame, which delivers it. Results come back in three
 * forms: trace lines gathered by the capture's sink, a text dump of the display tree, and the
 * surface's pixels as a file or a hash. Input and frames must come before the result that is to
 * show them, because reading does not advance the clock.
 */
#include "support/HeadlessApp.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>

#include "Fonts.hpp"

namespace testing_support {
namespace {
// Every test program draws and measures the book's faces as the book does, whether or
// not it starts the book itself.
[[maybe_unused]] const bool kBookFaces = (ebook::Fonts::installStandIns(), true);
}  // namespace

TraceCapture::TraceCapture() {
  // A process whose standard error a parent reads (a test's child process) echoes
  // every capture's lines there.
  echo = std::getenv("EBOOK_TRACE_ECHO") != nullptr;
  // The sink holds this object's address, so the destructor has to clear it before the lines go
  // away.
  engine::setTraceSink([this](const std::string& line) {
    _lines.push_back(line);
    if (echo) std::cerr << "[trace] " << line << "\n";
  });
}

TraceCapture::~TraceCapture() { engine::setTraceSink(nullptr); }

bool TraceCapture::contains(const std::string& f) const { return count(f) > 0; }

// Counts lines, not occurrences: a line that holds the fragment twice adds one.
std::size_t TraceCapture::count(const std::string& f) const {
  std::size_t n = 0;
  for (auto& l : _lines)
    if (l.find(f) != std::string::npos) ++n;
  return n;
}

std::vector<std::string> TraceCapture::matching(const std::string& f) const {
  std::vector<std::string> out;
  for (auto& l : _lines)
    if (l.find(f) != std::string::npos) out.push_back(l);
  return out;
}

HeadlessApp::HeadlessApp(int sw, int sh, int stw, int sth)
    : _backend(std::make_unique<engine::HeadlessBackend>(sw, sh, stw, sth)) {
  runtime().stage().setColor(0xFFFFFF);
}

// Members are destroyed in reverse order, which would end the capture before the backend.
// Resetting the backend here lets its teardown still trace into a live capture.
HeadlessApp::~HeadlessApp() { _backend.reset(); }

void HeadlessApp::advance(double ms, double frameMs) { _backend->advance(ms, frameMs); }
void HeadlessApp::frame(double ms) { _backend->frame(ms); }

void HeadlessApp::press(double x, double y, int id) {
  runtime().pointerDown(id, x, y, true);
  frame();
}
void HeadlessApp::move(double x, double y, int id) {
  runtime().pointerMove(id, x, y, true);
  frame();
}
void HeadlessApp::release(double x, double y, int id) {
  runtime().pointerUp(id, x, y, true);
  frame();
}
void HeadlessApp::hover(double x, double y) {
  runtime().pointerHover(x, y, true);
  frame();
}
void HeadlessApp::leave() {
  runtime().pointerLeaveWindow();
  frame();
}
// The press and the release each run their own frame, so the target sees them as two separate
// events in time.
void HeadlessApp::tap(double x, double y, int id) {
  press(x, y, id);
  release(x, y, id);
}

namespace {
// Values within a millionth of a whole number print without decimals, which keeps rounding noise
// out of dumps: 2.9999999 gives 3. Others keep four significant digits, so 123.456 gives 123.5.
std::string num(double v) {
  if (std::abs(v - std::round(v)) < 1e-6) return std::to_string(static_cast<long long>(std::llround(v)));
  std::ostringstream s;
  s.precision(4);
  s << v;
  return s.str();
}

// Scale, alpha, visibility and touchability are printed only when they differ from the defaults,
// so a short line means a plain object.
void dump(const engine::DisplayObject& o, int depth, std::ostringstream& out) {
  out << std::string(depth * 2, ' ') << (o.name().empty() ? "-" : o.name()) << " [" << o.className() << "] pos=" << num(o.x())
      << "," << num(o.y());
  if (o.scaleX() != 1 || o.scaleY() != 1) out << " scale=" << num(o.scaleX()) << "," << num(o.scaleY());
  if (o.alpha() != 1) out << " alpha=" << num(o.alpha());
  if (!o.visible()) out << " hidden";
  if (!o.touchable()) out << " untouchable";
  std::string extra = o.describe();
  if (!extra.empty()) out << " " << extra;
  out << "\n";
  if (auto* c = dynamic_cast<const engine::DisplayObjectContainer*>(&o))
    for (auto& k : c->children()) dump(*k, depth + 1, out);
}
}  // namespace

std::string HeadlessApp::dumpTree(const engine::DisplayObject* root) const {
  std::ostringstream out;
  dump(root ? *root : _backend->runtime().stage(), 0, out);
  return out.str();
}

std::string HeadlessApp::outputDir() {
  std::string d = EBOOK_TEST_OUTPUT_DIR;
  std::error_code ec;
  std::filesystem::create_directories(d, ec);
  return d;
}

std::string HeadlessApp::fixturesDir() { return EBOOK_FIXTURES_DIR; }

std::string HeadlessApp::screenshot(const std::string& name) {
  std::string path = name;
  if (!std::filesystem::path(name).is_absolute()) path = outputDir() + "/" + name;
  // A file left by an earlier run must not pass for this one.
  std::error_code ec;
  std::filesystem::remove(path, ec);
  // On an error file_size returns the largest value, which would pass the size test, so the error
  // code is checked after it.
  const bool written = _backend->screenshot(path) && std::filesystem::file_size(path, ec) > 0 && !ec;
  if (!written) {
    ADD_FAILURE() << "no screenshot was written to " << path;
    return "";
  }
  return path;
}

std::uint64_t HeadlessApp::shownPicture() {
  SDL_Surface* s = _backend->surface();
  std::uint64_t h = 1469598103934665603ull;  // FNV-1a over the rows' pixels only
  for (int y = 0; y < s->h; ++y) {
    // Rows are found by the pitch, which can exceed four bytes times the width; the padding after
    // each row stays out of the hash.
    const auto* row = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch;
    for (int i = 0; i < s->w * 4; ++i) h = (h ^ row[i]) * 1099511628211ull;
  }
  return h;
}

// The root itself can match. With duplicate names the first in child order wins, and a match
// inside an earlier child comes before a later sibling.
engine::DisplayObject* findByName(engine::DisplayObject* root, const std::string& name) {
  if (!root) return nullptr;
  if (root->name() == name) return root;
  if (auto* c = dynamic_cast<engine::DisplayObjectContainer*>(root))
    for (auto& k : c->children())
      if (auto* f = findByName(k.get(), name)) return f;
  return nullptr;
}

}  // namespace testing_support
