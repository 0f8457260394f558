// The zoom: which layers it scales and moves, panning within the places the layers
// had, zooming out, and touches that still land under the finger.
#include "ToolbarFixture.hpp"
#include "engine/host/Host.hpp"
#include "engine/display/RenderTexture.hpp"
#include "toolbar/core/ToolbarAnnotation.hpp"
#include "toolbar/core/ToolbarRestore.hpp"
#include "toolbar/core/ToolbarSaveLoad.hpp"
#include "toolbar/gadgets/TimerGadget.hpp"
#include "toolbar/overlay/Stroke.hpp"

namespace toolbar_test {
namespace {

class Zoom : public ToolbarTest {
 protected:
  void SetUp() override {
    ToolbarTest::SetUp();
    start();
  }
  // Zooms into a rectangle of the band given in stage points.
  void zoomInto(double x, double y, double w, double h) {
    bar().selectTool("Zoom");
    drag(x, y, x + w, y + h);
    settle();
  }
};

TEST_F(Zoom, ARectangle256WideScalesTheScreensLayersBy4AndLeavesTheToolbarsOwn) {
  std::vector<engine::Point> places;
  for (const auto& c : host->children()) places.push_back({c->x(), c->y()});
  zoomInto(100, 170, 256, 200);
  EXPECT_TRUE(layer().zoomedIn());
  EXPECT_EQ(bar().selectedTool, "ZoomEdit");
  for (const auto& c : host->children()) {
    const engine::DisplayObject* o = c.get();
    const bool keeps = o == facade().toolbar().get() || o == facade().timerGadget().get() ||
                       o == facade().restoreButton().get() || o == facade().saveLoadWindow.get() ||
                       o == facade().annotationWindow().get();
    SCOPED_TRACE(c->name());
    EXPECT_DOUBLE_EQ(c->scaleX(), keeps ? 1 : 4);
    EXPECT_DOUBLE_EQ(c->scaleY(), keeps ? 1 : 4);
    if (!keeps) {
      // The rectangle is taken in the layer's own space: its left edge comes to the
      // stage's left edge, its top 70 x 4 points below the stage's top.
      EXPECT_DOUBLE_EQ(c->x(), -400);
      EXPECT_DOUBLE_EQ(c->y(), -400);
    }
  }
  EXPECT_DOUBLE_EQ(bar().y(), 718);

  // Zooming out brings every layer back to its place.
  press("Zoom");
  EXPECT_EQ(bar().selectedTool, "GenericEdit");
  settle();
  EXPECT_FALSE(layer().zoomedIn());
  for (int i = 0; i < host->numChildren(); ++i) {
    auto c = host->getChildAt(i);
    EXPECT_DOUBLE_EQ(c->scaleX(), 1) << c->name();
    EXPECT_EQ(engine::Point(c->x(), c->y()), places[i]) << c->name();
  }
}

TEST_F(Zoom, PanningStaysWithinThePlacesTheLayersHadBeforeTheZoom) {
  zoomInto(0, 170, 256, 200);
  ASSERT_DOUBLE_EQ(mainContainer->x(), 0);
  drag(400, 400, 600, 400);  // towards the right
  EXPECT_DOUBLE_EQ(mainContainer->x(), 0) << "the layer already stands at its place";
  drag(600, 400, 300, 350);
  EXPECT_DOUBLE_EQ(mainContainer->x(), -300);
  EXPECT_DOUBLE_EQ(mainContainer->y(), -400 - 50);
  EXPECT_DOUBLE_EQ(facade().pageLayer()->x(), -300);
  for (int i = 0; i < 6; ++i) drag(900, 400, 100, 400);
  // The main container is 1024 wide: scaled by 4, its right edge stops at 1024.
  EXPECT_DOUBLE_EQ(mainContainer->x(), 1024 - 4096);
  EXPECT_TRUE(app->traces().contains("original width: 1024"));
  press("Mouse");
  EXPECT_EQ(bar().selectedTool, "Mouse");
  settle();
  EXPECT_DOUBLE_EQ(mainContainer->x(), 0);
  EXPECT_DOUBLE_EQ(mainContainer->scaleX(), 1);
}

TEST_F(Zoom, AStrokeDrawnWhileZoomedLandsUnderTheFinger) {
  zoomInto(100, 170, 256, 200);
  bar().selectTool("Pencil");
  settle();
  drag(512, 384, 600, 384);
  auto s = std::dynamic_pointer_cast<Stroke>(overlay().objects.back());
  ASSERT_TRUE(s);
  EXPECT_DOUBLE_EQ(s->points().front().x, (512 + 400) / 4.0);
  EXPECT_DOUBLE_EQ(s->points().front().y, (384 + 400) / 4.0 - 70);
  auto rt = engine::RenderTexture::create(1024, 768);
  rt->clear(0, 1);
  rt->draw(*host);
  Pixel under = pixel(*rt, 556, 384), beside = pixel(*rt, 556, 400);
  EXPECT_EQ(under.r, 0x29) << "drawn at the finger, 2 points thick times 4";
  EXPECT_EQ(beside.r, 0xDD);
}

TEST_F(Zoom, PrintWaitsForTheZoomOutAndTheWindowsDoNot) {
  zoomInto(100, 170, 256, 200);
  app->traces().clear();
  press("Print");
  EXPECT_FALSE(layer().zoomedIn());
  EXPECT_GT(mainContainer->scaleX(), 1) << "the zoom-out is still sliding";
  EXPECT_FALSE(app->traces().contains("print done")) << "the page never shows the zoomed stage";
  settle();
  EXPECT_EQ(app->traces().count("print done"), 1u);
  EXPECT_DOUBLE_EQ(mainContainer->scaleX(), 1);
  // The page is the whole stage at its place: the red square where it stands unzoomed.
  auto page = engine::Texture::fromFile(engine::Host::instance().lastPrintFile(), true);
  ASSERT_TRUE(page && page->pixels());
  const auto* q = &page->pixels()->rgba[(static_cast<std::size_t>(220) * 1024 + 150) * 4];
  EXPECT_EQ((q[0] << 16) | (q[1] << 8) | q[2], 0xFF0000);
  q = &page->pixels()->rgba[(static_cast<std::size_t>(400) * 1024 + 600) * 4];
  EXPECT_EQ((q[0] << 16) | (q[1] << 8) | q[2], 0xDDDDDD);
  zoomInto(100, 170, 256, 200);
  press("Save");
  EXPECT_FALSE(layer().zoomedIn());
  EXPECT_TRUE(facade().saveWindowVisible);
  EXPECT_EQ(bar().selectedTool, "Mouse");
}

TEST_F(Zoom, AZoomOnAnAnnotationPageScalesTheScreenUnderTheWindow) {
  facade().showAnnotationWindow();
  auto window = facade().annotationWindow();
  bar().selectTool("Zoom");
  // The page's band starts at the window's page area.
  const engine::Point origin = overlay().gadgets->localToGlobal({0, 0});
  drag(origin.x + 100, origin.y + 100, origin.x + 356, origin.y + 300);
  settle();
  EXPECT_DOUBLE_EQ(mainContainer->scaleX(), 4);
  EXPECT_DOUBLE_EQ(window->scaleX(), 1);
  EXPECT_DOUBLE_EQ(window->x(), ToolbarAnnotation::rectFor(1024, 768).x);
}

TEST_F(Zoom, AScreenEnteredWhileZoomedCanStillZoomOut) {
  zoomInto(100, 170, 256, 200);
  goTo("0|1");
  EXPECT_TRUE(layer().zoomedIn()) << "the zoom belongs to the host's layers, not to one overlay";
  EXPECT_EQ(bar().selectedTool, "ZoomEdit");
  press("Mouse");
  settle();
  EXPECT_DOUBLE_EQ(mainContainer->scaleX(), 1);
  EXPECT_DOUBLE_EQ(mainContainer->x(), 0);
}

}  // namespace
}  // namespace toolbar_test
