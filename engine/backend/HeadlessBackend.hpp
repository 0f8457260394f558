#pragma once
// Runs the frame without a display: SDL's software renderer draws into a surface, the
// clock is virtual and input is synthetic. Used by tests, checks and screenshots.
#include <memory>
#include <string>

#include "engine/core/Runtime.hpp"

struct SDL_Surface;
struct SDL_Renderer;

namespace engine {

class HeadlessBackend {
 public:
  // The "screen" is screenWidth by screenHeight pixels; the stage is laid onto the
  // viewport (the whole screen unless setViewport says otherwise).
  HeadlessBackend(int screenWidth = 1024, int screenHeight = 768, int stageWidth = 1024, int stageHeight = 768);
  ~HeadlessBackend();
  HeadlessBackend(const HeadlessBackend&) = delete;
  HeadlessBackend& operator=(const HeadlessBackend&) = delete;

  Runtime& runtime() { return *_runtime; }
  int screenWidth() const { return _w; }
  int screenHeight() const { return _h; }

  // Advances the virtual clock in frames of at most frameMs. Drawing is skipped unless
  // asked for: logic does not depend on it, and it keeps long runs fast. Asked for, a
  // frame draws when something visible changed, as in a window; true when it drew.
  void advance(double ms, double frameMs = 1000.0 / 60, bool draw = false);
  bool frame(double ms, bool draw = false);

  // With the hold on, a frame that finds real-time work under way (see PendingWork)
  // first waits for it without running the book, then lets the clock move on by the
  // real time it waited: the work ends at the same point of the virtual clock in every
  // run. Off by default, for tests that feed real time themselves.
  void setHoldForPendingWork(bool on) { _hold = on; }
  bool holdsForPendingWork() const { return _hold; }
  // The longest a hold waits; past it the frame runs with the work still under way.
  double maxHoldMs = 120000;
  // Virtual time the holds added so far.
  double heldMs() const { return _heldMs; }
  // Draws the current state (whether or not anything changed) and writes it as PNG.
  bool screenshot(const std::string& path);
  // Draws the current state and reads the pixel at a screen position as 0xAARRGGBB.
  unsigned pixelAt(int x, int y);
  SDL_Surface* surface() const { return _surface; }

 private:
  int _w, _h;
  SDL_Surface* _surface = nullptr;
  SDL_Renderer* _renderer = nullptr;
  std::unique_ptr<Runtime> _runtime;
  bool _hold = false;
  double _heldMs = 0;
  double holdForWork();
};

}  // namespace engine
