#pragma once
// The SDL window backend: full screen (or a window), an accelerated renderer when there
// is a GPU (SDL's software renderer when GL would only rasterise on the CPU), real time
// and real input (mouse and fingers). Frames are paced to the display's refresh rate
// and a frame in which nothing visible changed is neither drawn nor presented; a
// window that has shown nothing new for a while runs a frame every few refreshes.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Runtime.hpp"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

struct WindowOptions {
  std::string title = "ebook";
  bool fullscreen = true;
  int width = 1024;  // windowed size
  int height = 768;
  int stageWidth = 1024;
  int stageHeight = 768;
};

class WindowBackend {
 public:
  explicit WindowBackend(const WindowOptions& options);
  ~WindowBackend();
  bool ok() const { return _renderer != nullptr; }
  Runtime& runtime() { return *_runtime; }
  // Size of the display in pixels, measured at start.
  int screenWidth() const { return _screenW; }
  int screenHeight() const { return _screenH; }
  // Current drawable size in pixels.
  void outputSize(int& w, int& h) const;
  void setFullscreen(bool on);
  // Called with the new drawable size when the window changes size.
  std::function<void(int w, int h)> onResize;
  // Runs frames until the program asks to quit or the window is closed.
  void run();
  // The renderer's name ("opengl", "software"...) and the display's frame period.
  std::string rendererName() const;
  double framePeriodMs() const { return _periodMs; }
  // Frames run and frames drawn (and presented) since the window opened.
  long framesRun() const { return _totalRun; }
  long framesDrawn() const { return _totalDrawn; }
  // Frames run at the still pace (a frame every few refreshes) since the window opened.
  long stillFramesRun() const { return _stillRun; }

 private:
  void createRenderer();
  void readRefreshRate();
  void pump();
  // Sleeps until the time given (milliseconds of the performance counter) or until an
  // event arrives, whichever is first.
  void waitUntil(double dueMs);
  void presented(bool backToBack);
  void countFrame(double startMs);
  SDL_Window* _window = nullptr;
  SDL_Renderer* _renderer = nullptr;
  std::unique_ptr<Runtime> _runtime;
  int _screenW = 0, _screenH = 0;
  bool _closed = false;
  double _periodMs = 1000.0 / 60;
  // Presenting waits for the display; checked as frames go (some drivers accept vsync
  // and never wait).
  bool _vsync = false;
  double _backToBackMs = 0;
  int _backToBackCount = 0;
  double _lastPresentMs = -1e9;
  bool _shownOnce = false;
  double _reportStartMs = -1;
  long _framesRun = 0, _framesDrawn = 0;
  long _totalRun = 0, _totalDrawn = 0;
  long _stillRun = 0;
};

}  // namespace engine
