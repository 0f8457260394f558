// Pencil, marker and eraser strokes: what the history holds and what the canvas's
// render texture shows.
#include <SDL.h>

#include <cstring>
#include <random>

#include "ToolbarFixture.hpp"
#include "toolbar/overlay/OverlayCanvas.hpp"
#include "toolbar/overlay/Stroke.hpp"

namespace toolbar_test {
namespace {

class StrokeCanvas : public ToolbarTest {
 protected:
  void SetUp() override {
    ToolbarTest::SetUp();
    start();
  }
  std::shared_ptr<Stroke> lastStroke() { return std::dynamic_pointer_cast<Stroke>(overlay().objects.back()); }
  // A pixel of the screen's canvas at a stage point.
  Pixel at(double x, double y) { return pixel(*overlay().canvas->renderTexture(), x, y - 70); }
};

TEST_F(StrokeCanvas, TheFirstStrokeOfEachToolTakesTheBarsFirstChoices) {
  struct Case {
    const char* tool;
    double thickness;
    std::uint32_t colour;
    double alpha;
    bool erase;
  };
  const Case cases[] = {{"Pencil", 2, 0x292929, 1, false}, {"Marker", 16, 0x292929, 0.7, false}, {"Eraser", 12, 0, 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tool);
    press(c.tool);
    EXPECT_EQ(bar().selectedTool, c.tool);
    drag(300, 300, 400, 300);
    auto s = lastStroke();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->name(), "graphic");
    EXPECT_DOUBLE_EQ(s->thickness(), c.thickness);
    EXPECT_EQ(s->colour(), c.colour);
    EXPECT_DOUBLE_EQ(s->lineAlpha(), c.alpha);
    EXPECT_EQ(s->erases(), c.erase);
  }
}

TEST_F(StrokeCanvas, APencilStrokeIsDrawnUnderTheFingerAndUndoTakesItBack) {
  press("Pencil");
  drag(300, 300, 500, 300);
  EXPECT_EQ(overlay().allObjectsAvailable, 1);
  EXPECT_EQ(lastStroke()->points().front(), engine::Point(300, 230));  // the canvas starts at the band's top
  Pixel p = at(400, 300);
  EXPECT_EQ(p.a, 255);
  EXPECT_EQ(p.r, 0x29);
  EXPECT_EQ(at(400, 306).a, 0) << "a 2-point pencil";
  EXPECT_EQ(at(600, 300).a, 0);
  overlay().command_Undo();
  EXPECT_EQ(at(400, 300).a, 0);
  overlay().command_Redo();
  EXPECT_EQ(at(400, 300).a, 255);
  // A stroke started after an undo drops the undone one for good.
  overlay().command_Undo();
  drag(300, 400, 500, 400);
  overlay().command_Redo();
  EXPECT_EQ(at(400, 300).a, 0);
  EXPECT_EQ(at(400, 400).a, 255);
}

TEST_F(StrokeCanvas, AMarkerStrokeStaysLevelAtItsStartAndKeepsOneShade) {
  press("Marker");
  app->press(300, 300);
  app->move(400, 350);
  app->move(500, 250);
  app->move(350, 380);  // back to the left, down
  app->release(350, 380);
  auto s = lastStroke();
  for (const auto& p : s->points()) EXPECT_DOUBLE_EQ(p.y, 230);
  EXPECT_DOUBLE_EQ(s->points().back().x, 350);
  // Where the stroke passed twice it is no darker than where it passed once.
  Pixel twice = at(380, 300), once = at(450, 300);
  EXPECT_NEAR(twice.a, 0.7 * 255, 3);
  EXPECT_EQ(twice.a, once.a);
  EXPECT_EQ(at(450, 350).a, 0);
}

TEST_F(StrokeCanvas, AMarkerShowsItsColourAtItsAlphaOnce) {
  // Over white, so the screen's colour is the marker's at 0.7 over 255.
  auto white = engine::Quad::create(1024, 768, 0xFFFFFF);
  mainContainer->addChild(white);
  press("Pencil");
  settle();
  press("drawWeight5");
  drag(300, 400, 500, 400);  // 16 points of 0x292929, opaque
  press("Marker");
  settle();
  press("drawColour1");
  drag(200, 300, 600, 300);  // red, along y 300
  drag(200, 400, 600, 400);  // over the pencil stroke
  drag(580, 290, 700, 290);  // a second marker over the first, from x 580
  auto screen = [&](double x, double y) {
    const unsigned argb = app->backend().pixelAt(static_cast<int>(x), static_cast<int>(y));
    return Pixel{static_cast<int>((argb >> 16) & 0xFF), static_cast<int>((argb >> 8) & 0xFF), static_cast<int>(argb & 0xFF),
                 static_cast<int>(argb >> 24)};
  };
  struct Case {
    const char* where;
    double x, y;
    Pixel canvas, screen;  // canvas: its own colour and alpha; screen: over white
  };
  const std::vector<Case> cases{
      {"the marker alone", 250, 300, {255, 0, 0, 179}, {255, 77, 77, 255}},
      {"over the pencil", 400, 400, {191, 12, 12, 255}, {191, 12, 12, 255}},
      {"over the first marker", 590, 295, {255, 0, 0, 232}, {255, 23, 23, 255}},
      {"the second marker alone", 650, 290, {255, 0, 0, 179}, {255, 77, 77, 255}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    const Pixel on = at(c.x, c.y), shown = screen(c.x, c.y);
    EXPECT_NEAR(on.r, c.canvas.r, 2);
    EXPECT_NEAR(on.g, c.canvas.g, 2);
    EXPECT_NEAR(on.b, c.canvas.b, 2);
    EXPECT_NEAR(on.a, c.canvas.a, 2);
    EXPECT_NEAR(shown.r, c.screen.r, 2);
    EXPECT_NEAR(shown.g, c.screen.g, 2);
    EXPECT_NEAR(shown.b, c.screen.b, 2);
  }
}

TEST_F(StrokeCanvas, ACrowdedScreenIsDrawnOverSeveralFramesAndEveryStrokeComesOut) {
  // Strokes that jump across the whole band: each costs more than one frame draws.
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> x(0, 1024), y(0, 582);
  constexpr int kCrowded = 6;
  for (int s = 0; s < kCrowded; ++s) {
    auto stroke = Stroke::create();
    stroke->lineStyle(2, 0x292929, 1);
    stroke->moveTo(x(rng), y(rng));
    for (int p = 0; p < 120; ++p) stroke->lineTo(x(rng), y(rng));
    ASSERT_GT(stroke->drawCost(), OverlayCanvas::DRAW_BUDGET_PER_FRAME);
    overlay().addObject_Shape(stroke);
  }
  // And a small one at a known place, last.
  auto last = Stroke::create();
  last->lineStyle(8, 0xFF0000, 1);
  last->moveTo(100, 100);
  last->lineTo(200, 100);
  overlay().addObject_Shape(last);
  auto& canvas = *overlay().canvas;
  app->traces().clear();
  canvas.update();
  EXPECT_TRUE(canvas.drawPending());
  EXPECT_EQ(app->traces().matching("Drawing Shape with Index: ").size(), 1u) << "one stroke over the budget a frame";
  EXPECT_EQ(at(150, 170).a, 0) << "the last stroke is still to come";
  int frames = 0;
  while (canvas.drawPending() && frames < 50) {
    app->frame(16);
    ++frames;
  }
  EXPECT_FALSE(canvas.drawPending());
  EXPECT_GE(frames, kCrowded - 1);
  EXPECT_EQ(app->traces().matching("Drawing Shape with Index: ").size(), static_cast<std::size_t>(kCrowded + 1));
  EXPECT_EQ(at(150, 170).r, 255);
  EXPECT_EQ(at(150, 170).a, 255);
  // A redraw asked for meanwhile starts again from the first stroke, and an undo
  // during it is drawn as it is then.
  canvas.update();
  app->frame(16);
  overlay().command_Undo();
  while (canvas.drawPending() && frames < 100) {
    app->frame(16);
    ++frames;
  }
  EXPECT_FALSE(canvas.drawPending());
  EXPECT_EQ(at(150, 170).a, 0) << "the undone stroke is not drawn";
}

TEST_F(StrokeCanvas, ALongStrokeIsDrawnInPiecesWithinTheBudgetToThePictureOfAWholeDraw) {
  // One stroke of scattered points costs several frames' budget by itself. However it is
  // drawn (opaque, see-through as one layer, erasing), each frame keeps the budget, and
  // the picture at the end is, pixel for pixel, what drawing it whole gives. A fat
  // stroke drawn first gives the see-through and erasing strokes something to cover.
  struct Case {
    const char* name;
    double thickness;
    std::uint32_t colour;
    double alpha;
    bool erase;
  };
  const Case cases[] = {{"opaque", 2, 0x292929, 1, false},
                        {"see-through", 16, 0xFF0000, 0.7, false},
                        {"erasing", 12, 0, 1, true},
                        {"thin see-through", 3, 0x3AACE2, 0.5, false}};
  auto& canvas = *overlay().canvas;
  const auto& texture = *canvas.renderTexture();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    overlay().command_ClearScreen();
    auto under = Stroke::create();
    under->lineStyle(40, 0x23974F, 1);
    under->moveTo(20, 100);
    for (int row = 0; row < 5; ++row) under->lineTo(row % 2 ? 20 : 1000, 100 + 90 * row);
    std::mt19937 rng(21);
    std::uniform_real_distribution<double> x(-20, 1044), y(-20, 600);
    auto stroke = Stroke::create();
    stroke->lineStyle(c.thickness, c.colour, c.alpha);
    if (c.erase) stroke->setBlendMode(engine::BlendMode::Erase);
    stroke->moveTo(x(rng), y(rng));
    for (int p = 0; p < 300; ++p) {
      stroke->lineTo(x(rng), y(rng));
      if (p % 10 == 0) stroke->lineTo(stroke->points().back().x + 300, stroke->points().back().y);  // level runs
    }
    ASSERT_GT(stroke->drawCost(), 3 * OverlayCanvas::DRAW_BUDGET_PER_FRAME);

    // What drawing both whole gives.
    auto whole = engine::RenderTexture::create(texture.width(), texture.height(), texture.scale());
    whole->draw(*under, engine::Matrix::identity(), 1, engine::BlendMode::Normal);
    if (c.erase)
      whole->draw(*stroke, engine::Matrix::identity(), 1, engine::BlendMode::Erase);
    else if (c.alpha < 1)
      whole->drawLayer(*stroke, engine::Matrix::identity(), c.alpha);
    else
      whole->draw(*stroke, engine::Matrix::identity(), 1, engine::BlendMode::Normal);

    overlay().addObject_Shape(under);
    overlay().addObject_Shape(stroke);
    canvas.update();
    ASSERT_TRUE(canvas.drawPending()) << "the long stroke waits for the next frames";
    EXPECT_LE(canvas.spentLastStep(), OverlayCanvas::DRAW_BUDGET_PER_FRAME);
    int frames = 0;
    while (canvas.drawPending() && frames < 200) {
      app->frame(16);
      ++frames;
      EXPECT_LE(canvas.spentLastStep(), OverlayCanvas::DRAW_BUDGET_PER_FRAME) << "frame " << frames;
    }
    EXPECT_FALSE(canvas.drawPending());
    EXPECT_GE(frames, 3) << "the stroke was cut into pieces";
    auto got = texture.readPixels();
    auto want = whole->readPixels();
    ASSERT_TRUE(got && want);
    ASSERT_EQ(got->rgba.size(), want->rgba.size());
    std::size_t differ = 0, shown = 0;
    for (std::size_t i = 0; i < got->rgba.size(); i += 4) {
      if (std::memcmp(&got->rgba[i], &want->rgba[i], 4) != 0) ++differ;
      if (want->rgba[i + 3] != 0) ++shown;
    }
    EXPECT_EQ(differ, 0u);
    EXPECT_GT(shown, 1000u) << "the picture compared is not empty";
    whole->dispose();
  }
}

TEST_F(StrokeCanvas, TheEraserClearsOnlyWhatWasDrawnBeforeIt) {
  press("Pencil");
  settle();  // the draw bar has risen
  press("drawWeight5");
  EXPECT_EQ(bar().defaultPencilWeight, "drawWeight5");
  drag(300, 300, 500, 300);
  ASSERT_EQ(at(400, 300).a, 255);
  press("Eraser");
  drag(400, 250, 400, 350);
  EXPECT_EQ(at(400, 300).a, 0);
  EXPECT_EQ(at(340, 300).a, 255);
  // A pencil stroke drawn afterwards over the same place shows.
  press("Pencil");
  drag(390, 300, 410, 300);
  EXPECT_EQ(at(400, 300).a, 255);
  // Undoing both brings back what the eraser took.
  overlay().command_Undo();
  EXPECT_EQ(at(400, 300).a, 0);
  overlay().command_Undo();
  EXPECT_EQ(at(400, 300).a, 255);
  // An eraser stroke on an empty canvas changes nothing visible but is an entry.
  overlay().command_ClearScreen();
  press("Eraser");
  drag(100, 200, 200, 200);
  EXPECT_EQ(overlay().currentObjectsVisible, 2);
  EXPECT_EQ(at(150, 200).a, 0);
}

TEST_F(StrokeCanvas, ATapIsAStrokeOfOnePointAndOneUndoStep) {
  press("Pencil");
  app->tap(300, 300);
  ASSERT_EQ(overlay().allObjectsAvailable, 1);
  EXPECT_EQ(lastStroke()->points().size(), 1u);
  overlay().command_Undo();
  EXPECT_EQ(overlay().currentObjectsVisible, 0);
}

TEST_F(StrokeCanvas, UnderTheMouseTheCanvasTakesNoTouches) {
  press("Mouse");
  drag(300, 300, 500, 300);
  EXPECT_EQ(overlay().allObjectsAvailable, 0);
  EXPECT_FALSE(overlay().canvas->touchable());
}

TEST_F(StrokeCanvas, TheDrawingComesBack100msAfterTheRenderTargetsAreReset) {
  press("Pencil");
  drag(300, 300, 500, 300);
  for (std::uint32_t reset : {SDL_RENDER_TARGETS_RESET, SDL_RENDER_DEVICE_RESET}) {
    SCOPED_TRACE(reset);
    overlay().canvas->renderTexture()->clear(0x00FF00, 1);  // what the GPU left: anything
    SDL_Event e{};
    e.type = reset;
    ASSERT_TRUE(engine::RenderTexture::handleEvent(e.type));
    EXPECT_EQ(at(400, 300).a, 0) << "empty until it is drawn again";
    EXPECT_EQ(at(700, 500).a, 0);
    app->advance(60);
    EXPECT_EQ(at(400, 300).a, 0);
    app->advance(60);
    EXPECT_EQ(at(400, 300).a, 255);
    EXPECT_EQ(at(400, 300).r, 0x29);
    EXPECT_EQ(at(700, 500).a, 0);
    EXPECT_EQ(overlay().allObjectsAvailable, 1) << "no history change";
  }
  // A recovery due after the canvas is gone does nothing.
  engine::RenderTexture::handleEvent(SDL_RENDER_TARGETS_RESET);
  goTo("0|1");
  app->advance(200);
}

TEST_F(StrokeCanvas, EachRedrawTracesTheStrokesItDraws) {
  press("Pencil");
  drag(300, 300, 500, 300);
  drag(300, 400, 500, 400);
  app->traces().clear();
  overlay().canvas->update();
  EXPECT_EQ(app->traces().count("Drawing Shape with Index: "), 2u);
  EXPECT_TRUE(app->traces().contains("Drawing Shape with Index: 1 and numVer: 5 points"));
}

}  // namespace
}  // namespace toolbar_test
