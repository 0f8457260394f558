// What a change of screen makes of the toolbar's layers: a screen that shows no mark
// gets layers without textures, a screen drawn on comes back pixel for pixel, and the
// first stroke on a screen that had nothing draws as any other.
#include <functional>
#include <vector>

#include "ToolbarFixture.hpp"
#include "toolbar/core/ToolbarAnnotation.hpp"
#include "toolbar/gadgets/TextGadget.hpp"
#include "toolbar/overlay/Stroke.hpp"

namespace toolbar_test {
namespace {

class ScreenChange : public ToolbarTest {
 protected:
  void SetUp() override {
    ToolbarTest::SetUp();
    start();
  }
  static std::vector<std::uint8_t> pixels(engine::RenderTexture& rt) {
    auto px = rt.readPixels();
    return px ? px->rgba : std::vector<std::uint8_t>{};
  }
  std::vector<std::uint8_t> canvasPixels(Overlay& o) {
    while (o.canvas->drawPending()) app->frame(16);
    return pixels(*o.canvas->renderTexture());
  }
  bool anyTexture(Overlay& o) { return o.canvas->hasTexture() || o.gadgets->hasTexture(); }
  // A pencil, a red marker and an eraser stroke over the pencil, and a text box.
  void drawMarks() {
    press("Pencil");
    drag(200, 300, 600, 300, 8);
    drag(250, 200, 350, 500, 8);
    bar().defaultMarkerColor = "drawColour1";
    press("Marker");
    drag(150, 400, 700, 380, 8);
    press("Eraser");
    drag(300, 250, 300, 450, 4);
    press("Text");
    drag(600, 450, 850, 580);
    auto box = std::dynamic_pointer_cast<TextGadget>(layer().selectedGadget);
    ASSERT_TRUE(box);
    box->textInput->setText("Look! I see it.");
    press("Mouse");
  }
};

TEST_F(ScreenChange, AScreenThatShowsNoMarkHasNoTexture) {
  // Each case acts on a fresh screen, leaves it and comes back.
  struct Case {
    const char* what;
    std::function<void()> act;
  };
  const Case cases[] = {
      {"nothing done", [] {}},
      {"a drawing tool chosen, nothing drawn", [this] { press("Pencil"); }},
      {"a tap with the text tool (no box)", [this] {
         press("Text");
         app->tap(500, 300);
       }},
      {"undo and clear on an empty screen", [this] {
         press("Undo");
         press("ClearScreen");
       }},
      {"a stroke drawn and undone", [this] {
         press("Pencil");
         drag(300, 300, 500, 300);
         press("Undo");
       }},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string id = "0|1|" + std::to_string(++n);
    goTo(id);
    EXPECT_FALSE(anyTexture(overlay())) << "a screen entered afresh";
    const std::size_t live = engine::RenderTexture::liveCount();
    c.act();
    if (std::string(c.what) != "a stroke drawn and undone") {
      EXPECT_FALSE(anyTexture(overlay()));
      EXPECT_EQ(engine::RenderTexture::liveCount(), live);
    }
    goTo("0|1");
    EXPECT_FALSE(anyTexture(overlay())) << "the screen between";
    goTo(id);
    EXPECT_FALSE(anyTexture(overlay())) << "coming back";
    ASSERT_TRUE(store().currentBook()->getPage(id)) << "the screen still gets its page in the set";
    EXPECT_TRUE(store().currentBook()->getPage(id)->pageElements().empty());
    press("Mouse");
  }
  // Changes of screen make no textures that stay.
  const std::size_t live = engine::RenderTexture::liveCount();
  for (int i = 0; i < 10; ++i) goTo("0|2|" + std::to_string(i));
  EXPECT_EQ(engine::RenderTexture::liveCount(), live);
}

TEST_F(ScreenChange, WithoutATextureTheLayersStillCoverTheirBand) {
  goTo("0|1|2");
  ASSERT_FALSE(anyTexture(overlay()));
  for (auto* picture : {overlay().canvas->picture().get(), layer().renderTextureContainer.get()}) {
    const engine::Rect b = picture->getBounds(nullptr);
    EXPECT_DOUBLE_EQ(b.x, 0);
    EXPECT_DOUBLE_EQ(b.y, 70);
    EXPECT_DOUBLE_EQ(b.width, 1024);
    EXPECT_DOUBLE_EQ(b.height, 582);
  }
  // Strokes begun at the band's corners are taken.
  press("Pencil");
  drag(2, 72, 40, 72);
  drag(1021, 649, 990, 649);
  EXPECT_EQ(overlay().allObjectsAvailable, 2);
  // A box dragged on the gadget layer, which has no texture, is made.
  press("Hide");
  drag(600, 300, 800, 450);
  EXPECT_EQ(overlay().allObjectsAvailable, 3);
  EXPECT_FALSE(layer().hasTexture()) << "no spotlight, no cover";
  const engine::Rect b = layer().renderTextureContainer->getBounds(nullptr);
  EXPECT_DOUBLE_EQ(b.width, 1024) << "the band's size, texture or not";
  EXPECT_DOUBLE_EQ(b.height, 582);
  // Under the mouse a tap on the band goes to the screen below.
  press("Mouse");
  auto* hit = app->stage().hitTest(engine::Point(500, 300));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->name(), "screen");
}

TEST_F(ScreenChange, TheFirstStrokeOnAnEmptyScreenDrawsAsOnAScreenWithATexture) {
  // The same marks on a screen whose canvas had its texture before and on one that
  // gets it from the first stroke.
  goTo("0|1|1");
  overlay().canvas->renderTexture();
  overlay().gadgets->renderTexture();
  ASSERT_TRUE(overlay().canvas->hasTexture());
  drawMarks();
  const auto eager = canvasPixels(overlay());
  goTo("0|1|2");
  ASSERT_FALSE(overlay().canvas->hasTexture());
  drawMarks();
  EXPECT_TRUE(overlay().canvas->hasTexture());
  EXPECT_EQ(canvasPixels(overlay()), eager);
  // The pencil shows its colour where the eraser did not pass.
  auto& rt = *overlay().canvas->renderTexture();
  EXPECT_EQ(pixel(rt, 500, 300 - 70).a, 255);
  EXPECT_EQ(pixel(rt, 500, 300 - 70).r, 0x29);
  // A single tap is a stroke too, and makes the texture.
  goTo("0|1|3");
  press("Pencil");
  app->tap(400, 300);
  EXPECT_EQ(overlay().allObjectsAvailable, 1);
  EXPECT_TRUE(overlay().canvas->hasTexture());
  // The spotlight makes the gadget layer's texture and draws its cover.
  press("Show");
  drag(300, 200, 500, 400);
  ASSERT_TRUE(layer().hasTexture());
  EXPECT_EQ(pixel(*layer().renderTexture(), 100, 100).a, 255);
  EXPECT_EQ(pixel(*layer().renderTexture(), 400, 300 - 70).a, 0);
}

TEST_F(ScreenChange, MarksComeBackPixelForPixelWithTheirUndoSteps) {
  goTo("0|1|2");
  drawMarks();
  // And a page of the annotation window.
  press("Annotations");
  settle();
  press("Pencil");
  drag(300, 300, 500, 360);
  Overlay& note = *page().annotationOverlays[0];
  const auto notePixels = canvasPixels(note);
  tapAt(*facade().annotationWindow()->headerButton("Exit"));
  ASSERT_FALSE(facade().annotationsVisible);
  const auto screenPixels = canvasPixels(overlay());
  const int entries = overlay().allObjectsAvailable;
  ASSERT_EQ(entries, 5);

  for (const char* between : {"0|1", "0|1|3"}) {
    SCOPED_TRACE(between);
    goTo(between);
    EXPECT_FALSE(anyTexture(overlay()));
    goTo("0|1|2");
    ASSERT_EQ(overlay().allObjectsAvailable, entries);
    EXPECT_EQ(canvasPixels(overlay()), screenPixels);
    app->screenshot(std::string("screen-change-back-from-") + (std::string(between).size() > 3 ? "part" : "unit") + ".png");
    ASSERT_EQ(layer().numChildren(), 2) << "the band's picture and the text box";
    auto box = std::dynamic_pointer_cast<TextGadget>(layer().getChildAt(1));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->textInput->text(), "Look! I see it.");
    ASSERT_EQ(page().annotationOverlays.size(), 1u);
    EXPECT_EQ(canvasPixels(*page().annotationOverlays[0]), notePixels);
  }
  // Undo takes the text box, then the eraser stroke: the pencil under it comes back.
  auto& rt = *overlay().canvas->renderTexture();
  EXPECT_EQ(pixel(rt, 300, 300 - 70).a, 0) << "erased";
  overlay().command_Undo();
  overlay().command_Undo();
  while (overlay().canvas->drawPending()) app->frame(16);
  EXPECT_EQ(pixel(rt, 300, 300 - 70).a, 255);
  EXPECT_EQ(layer().numChildren(), 1);
}

}  // namespace
}  // namespace toolbar_test
