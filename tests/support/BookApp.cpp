/*
 * Sets the host up for a given application folder and runs the application on a headless runtime,
 * so that tests can drive it and read its layers.
 */
#include "support/BookApp.hpp"

#include <filesystem>

#include "engine/host/Host.hpp"

namespace testing_support {

BookApp::BookApp(const std::string& appDir, std::vector<std::string> arguments, int screenWidth, int screenHeight) {
  _app = std::make_unique<HeadlessApp>(screenWidth, screenHeight);
  engine::Host& host = engine::Host::instance();
  host.headless = true;
  std::string docs = HeadlessApp::outputDir() + "/documents";
  std::error_code ec;
  std::filesystem::create_directories(docs, ec);
  // Must come before the application is built, so that it starts with this folder and these
  // arguments.
  host.configure(appDir, docs, std::move(arguments));
  _application = std::make_unique<ebook::Application>(_app->runtime(), screenWidth, screenHeight);
}

BookApp::~BookApp() {
  // The application uses the runtime that _app owns, so it has to go first.
  _application.reset();
  _app.reset();
}

void BookApp::tapLayout(double x, double y) {
  // At scale 2 the layout point (512, 384) is tapped at (1024, 768).
  double k = root().scaleX();
  _app->tap(x * k, y * k);
}

std::vector<std::string> BookApp::rootLayers() const {
  std::vector<std::string> names;
  for (const auto& c : _application->root()->children()) names.push_back(c->name());
  return names;
}

}  // namespace testing_support
