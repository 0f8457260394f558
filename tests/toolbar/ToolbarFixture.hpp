#pragma once
// A toolbar on a host of its own: a stand-in for the shell's root with a main
// container (a grey screen with a red square in its content band), a navigation bar
// layer and an overlay layer, the toolbar initialised on it as start-up does, a
// documents folder of the test's own and a screen identifier the test sets.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/display/Button.hpp"
#include "engine/display/Quad.hpp"
#include "engine/host/Host.hpp"
#include "support/HeadlessApp.hpp"
#include "toolbar/ToolbarMain.hpp"
#include "toolbar/core/Toolbar.hpp"
#include "toolbar/overlay/Overlay.hpp"
#include "toolbar/overlay/OverlayCanvas.hpp"
#include "toolbar/overlay/OverlayGadgets.hpp"
#include "toolbar/overlay/ToolbarPage.hpp"
#include "toolbar/savesystem/core/SaveSystem.hpp"

namespace toolbar_test {

using namespace ebook::toolbar;

class ToolbarTest : public ::testing::Test {
 protected:
  std::unique_ptr<testing_support::HeadlessApp> app;
  std::shared_ptr<engine::Sprite> host;
  std::shared_ptr<engine::Sprite> mainContainer, naviBar, onTop;
  std::optional<std::string> screenId = std::string("0");
  std::string documents;
  bool started = false;

  void SetUp() override {
    app = std::make_unique<testing_support::HeadlessApp>();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    documents = testing_support::HeadlessApp::outputDir() + "/toolbar-docs/" + info->test_suite_name() + "." + info->name();
    std::error_code ec;
    std::filesystem::remove_all(documents, ec);
    std::filesystem::create_directories(documents, ec);
    engine::Host::instance().headless = true;
    engine::Host::instance().configure("", documents, {});
    engine::Host::instance().printFolder = documents + "/prints";
    host = std::make_shared<engine::Sprite>();
    host->setName("Main");
    mainContainer = std::make_shared<engine::Sprite>();
    mainContainer->setName("mainContainer");
    auto screen = engine::Quad::create(1024, 768, 0xDDDDDD);
    screen->setName("screen");
    mainContainer->addChild(screen);
    auto square = engine::Quad::create(100, 100, 0xFF0000);
    square->setName("square");
    square->setPosition(100, 170);
    mainContainer->addChild(square);
    host->addChild(mainContainer);
    naviBar = std::make_shared<engine::Sprite>();
    naviBar->setName("naviBarSprite");
    host->addChild(naviBar);
    onTop = std::make_shared<engine::Sprite>();
    onTop->setName("OnTopSprite");
    host->addChild(onTop);
    app->stage().addChild(host);
  }

  void TearDown() override {
    ToolbarMain::instance().reset();
    host->removeFromParent(true);
    host.reset();
    app.reset();
  }

  // Initialises the toolbar as start-up does, lets the store take the first screen
  // and shows the bar.
  void start(bool show = true) {
    ToolbarMain::instance().init("Test Book", "Test Press", *host, 1024, 768, 70, 582, 1);
    SaveSystem::instance().screenIdSource = [this] { return screenId; };
    app->frame(10);
    if (show) ToolbarMain::instance().show();
    started = true;
  }

  ToolbarMain& facade() { return ToolbarMain::instance(); }
  Toolbar& bar() { return *ToolbarMain::instance().toolbar(); }
  ToolbarPage& page() { return *ToolbarMain::instance().toolbarPage(); }
  Overlay& overlay() { return *page().activeOverlay; }
  OverlayGadgets& layer() { return *overlay().gadgets; }
  SaveSystem& store() { return SaveSystem::instance(); }

  // The centre of an element on the stage (of a button's own picture, not of the
  // tooltip above it).
  engine::Point centre(const engine::DisplayObject& o) {
    const engine::DisplayObject* body = &o;
    if (auto* b = dynamic_cast<const engine::Button*>(&o)) body = b->getChildAt(0).get();
    engine::Rect b = body->getBounds(nullptr);
    return {b.x + b.width / 2, b.y + b.height / 2};
  }
  void tapAt(const engine::DisplayObject& o) {
    auto c = centre(o);
    app->tap(c.x, c.y);
  }
  // Presses a button of the bar (or of an option bar) by its key.
  void press(const std::string& key) {
    auto e = bar().element(key);
    ASSERT_TRUE(e) << key;
    tapAt(*e);
  }
  // A drag in stage points, in steps.
  void drag(double x0, double y0, double x1, double y1, int steps = 4) {
    app->press(x0, y0);
    for (int i = 1; i <= steps; ++i) app->move(x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps);
    app->release(x1, y1);
  }
  // Moves to another screen and lets the store notice it.
  void goTo(std::optional<std::string> id) {
    screenId = std::move(id);
    app->frame(10);
  }
  // Lets every slide end.
  void settle() { app->advance(600); }

  // The colour and alpha of a pixel of a render texture, at a point of its space.
  struct Pixel {
    int r = 0, g = 0, b = 0, a = 0;
  };
  static Pixel pixel(const engine::RenderTexture& rt, double x, double y) {
    auto px = rt.readPixels();
    Pixel p;
    if (!px) return p;
    int ix = static_cast<int>(x * rt.scale()), iy = static_cast<int>(y * rt.scale());
    if (ix < 0 || iy < 0 || ix >= px->width || iy >= px->height) return p;
    const auto* q = &px->rgba[(static_cast<std::size_t>(iy) * px->width + ix) * 4];
    return {q[0], q[1], q[2], q[3]};
  }
};

}  // namespace toolbar_test
