#include "support/BookApp.hpp"

#include <filesystem>

#include "engine/host/Host.hpp"

namespace testing_support {

BookApp::BookApp(const Options& o) {
  _app = std::make_unique<HeadlessApp>(o.screenWidth, o.screenHeight);
  engine::Host& host = engine::Host::instance();
  host.headless = true;
  std::string docs = o.documentsDir.empty() ? HeadlessApp::outputDir() + "/documents" : o.documentsDir;
  std::error_code ec;
  std::filesystem::create_directories(docs, ec);
  host.configure(o.appDir, docs, o.arguments);
  _application = std::make_unique<ebook::Application>(_app->runtime(), o.screenWidth, o.screenHeight);
}

BookApp::~BookApp() {
  _application.reset();
  _app.reset();
}

void BookApp::tapLayout(double x, double y) {
  double k = root().scaleX();
  _app->tap(x * k, y * k);
}

std::vector<std::string> BookApp::rootLayers() const {
  std::vector<std::string> names;
  for (const auto& c : _application->root()->children()) names.push_back(c->name());
  return names;
}

}  // namespace testing_support
