#pragma once
// The headless harness: a runtime on the software renderer with a virtual clock,
// synthetic touches at stage points, a text dump of the display tree, PNG screenshots
// and the captured trace.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/HeadlessBackend.hpp"
#include "engine/core/Trace.hpp"
#include "engine/display/DisplayObject.hpp"
#include "engine/display/Stage.hpp"

namespace testing_support {

// Captures every trace line while alive.
class TraceCapture {
 public:
  TraceCapture();
  ~TraceCapture();
  const std::vector<std::string>& lines() const { return _lines; }
  bool contains(const std::string& fragment) const;
  std::size_t count(const std::string& fragment) const;
  // Lines that contain the fragment.
  std::vector<std::string> matching(const std::string& fragment) const;
  void clear() { _lines.clear(); }
  // Echo to standard error too (for debugging a test).
  bool echo = false;

 private:
  std::vector<std::string> _lines;
};

class HeadlessApp {
 public:
  explicit HeadlessApp(int screenWidth = 1024, int screenHeight = 768, int stageWidth = 1024, int stageHeight = 768);
  ~HeadlessApp();

  engine::Runtime& runtime() { return _backend->runtime(); }
  engine::Stage& stage() { return runtime().stage(); }
  engine::HeadlessBackend& backend() { return *_backend; }
  TraceCapture& traces() { return _traces; }

  // Advances the virtual clock by ms in frames of at most frameMs.
  void advance(double ms, double frameMs = 1000.0 / 60);
  // One frame of the given length (input queued before it is delivered in it).
  void frame(double ms = 1000.0 / 60);

  // Input at stage points; each call runs one short frame so the event is delivered.
  void press(double x, double y, int id = 0);
  void move(double x, double y, int id = 0);
  void release(double x, double y, int id = 0);
  void hover(double x, double y);
  void leave();
  // press + release at the same point, with a frame between.
  void tap(double x, double y, int id = 0);

  // name, class, position, scale, alpha, visible and extra state, one line per object,
  // indented by depth.
  std::string dumpTree(const engine::DisplayObject* root = nullptr) const;
  // Writes a PNG under the test output folder (or the given absolute path) and gives
  // its path; when no file was written the test fails and the path is empty.
  std::string screenshot(const std::string& name);
  // A hash of every pixel the screen shows now (without drawing): two frames that show
  // the same thing give the same value.
  std::uint64_t shownPicture();

  static std::string outputDir();
  static std::string fixturesDir();

 private:
  std::unique_ptr<engine::HeadlessBackend> _backend;
  TraceCapture _traces;
};

// Finds a descendant by name, depth first.
engine::DisplayObject* findByName(engine::DisplayObject* root, const std::string& name);

}  // namespace testing_support
