#pragma once
// The application object: reads the titles, keeps the display awake, enters full
// screen, fits the logical stage to the screen and starts the display list with the
// root `Main`. Its static members are what the rest of the book reads.
#include <memory>
#include <string>

#include "StageResolution.hpp"

namespace engine {
class Runtime;
}

namespace ebook {

class Main;

class Application {
 public:
  static constexpr int WIDTH = 1024;
  static constexpr int HEIGHT = 768;
  static constexpr double ratio = 0.75;
  static constexpr int maxWidth = 2048;
  static constexpr int maxHeight = 1536;
  static constexpr int delayTimer = 150;
  static constexpr double delayTween = 0.3;

  static int screenWidth;
  static int screenHeight;
  static StageResolution resolution;
  static std::string applicationDirectory;
  static std::string publisherName;
  static std::string bookName;
  static const std::string& runningOS() { return _runningOS; }

  // Runs the whole start on the runtime: screenW by screenH is the display's full-screen
  // size in pixels, measured once.
  Application(engine::Runtime& runtime, int screenW, int screenH);
  // Ends the application: releases the root, its layers and every shared object.
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  const std::shared_ptr<Main>& root() const { return _root; }

  // A new drawable size: the viewport and stage follow; `resolution` keeps the value of
  // the start.
  void onResize(int width, int height);

  // The resolution for a width and height in pixels, judged against the full-screen
  // size measured at start (screenWidth, screenHeight).
  static StageResolution computeResolution(int width, int height);
  static StageResolution computeResolution(int width, int height, int fullScreenWidth, int fullScreenHeight);

 private:
  void applyResolution(const StageResolution& r);
  static std::string _runningOS;
  engine::Runtime& _runtime;
  std::shared_ptr<Main> _root;
};

}  // namespace ebook
