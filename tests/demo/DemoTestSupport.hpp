#pragma once
// Small helpers of the demo-book tests: a fresh folder under the test output, and a
// folder loaded into an asset manager on the harness's clock.
#include <filesystem>
#include <string>

#include "engine/assets/AssetManager.hpp"
#include "support/HeadlessApp.hpp"

namespace demo_test {

inline std::filesystem::path freshFolder(const std::string& name) {
  std::filesystem::path dir = std::filesystem::path(testing_support::HeadlessApp::outputDir()) / "demo" / name;
  std::filesystem::remove_all(dir);
  return dir;
}

inline engine::AssetManagerPtr loadFolder(testing_support::HeadlessApp& app, const std::filesystem::path& dir) {
  auto am = engine::AssetManager::create();
  am->enqueueFolder(dir.string());
  bool done = false;
  am->loadQueue([&done](double ratio) {
    if (ratio >= 1) done = true;
  });
  for (int i = 0; i < 600 && !done; ++i) app.frame();
  return done ? am : nullptr;
}

}  // namespace demo_test
