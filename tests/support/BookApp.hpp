#pragma once
// Starts the whole book headless: a HeadlessApp with the application on it, running on
// an application folder with the given invoke arguments ("offline" unless told).
#include <memory>
#include <string>
#include <vector>

#include "Application.hpp"
#include "Main.hpp"
#include "support/HeadlessApp.hpp"

namespace testing_support {

class BookApp {
 public:
  // The documents folder is one under the test output.
  explicit BookApp(const std::string& appDir, std::vector<std::string> arguments = {"offline"}, int screenWidth = 1024,
                   int screenHeight = 768);
  ~BookApp();
  BookApp(const BookApp&) = delete;
  BookApp& operator=(const BookApp&) = delete;

  HeadlessApp& headless() { return *_app; }
  TraceCapture& traces() { return _app->traces(); }
  ebook::Application& application() { return *_application; }
  ebook::Main& root() { return *_application->root(); }

  void advance(double ms, double frameMs = 1000.0 / 60) { _app->advance(ms, frameMs); }
  // Taps a point of the 1024 by 768 layout (mapped onto a large stage when there is one).
  void tapLayout(double x, double y);
  std::string screenshot(const std::string& name) { return _app->screenshot(name); }
  std::string dumpTree() const { return _app->dumpTree(); }
  // Names of the root's children, bottom to top.
  std::vector<std::string> rootLayers() const;

 private:
  std::unique_ptr<HeadlessApp> _app;
  std::unique_ptr<ebook::Application> _application;
};

}  // namespace testing_support
