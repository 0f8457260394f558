#pragma once
// The SDL window backend: full screen (or a window), vsync, an accelerated renderer
// when there is one, real time and real input (mouse and fingers).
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

 private:
  void pump();
  SDL_Window* _window = nullptr;
  SDL_Renderer* _renderer = nullptr;
  std::unique_ptr<Runtime> _runtime;
  int _screenW = 0, _screenH = 0;
  bool _closed = false;
};

}  // namespace engine
