// The annotation pages window: pages per screen, the counter, the page buttons, and
// drawings that stay on their page.
#include "ToolbarFixture.hpp"
#include "toolbar/core/ToolbarAnnotation.hpp"
#include "toolbar/gadgets/ABaseGadget.hpp"
#include "toolbar/overlay/Stroke.hpp"

namespace toolbar_test {
namespace {

// Drives the annotation pages window and the gadget header through the shared fixture, with the
// toolbar started before the body of each test. The counter text is compared with the page's list
// of annotation overlays and with activeOverlay, the overlay that drags and Undo reach. Opening
// the window makes an annotation page active, and closing it hands that role back to
// toolbarOverlay, so drawings on the screen and on annotation pages keep separate counts.
class AnnotationWindow : public ToolbarTest {
 protected:
  void SetUp() override {
    ToolbarTest::SetUp();
    start();
  }
  ToolbarAnnotation& window() { return *facade().annotationWindow(); }
  std::string label() { return window().counterLabel()->text(); }
  void button(const char* name) { tapAt(*window().button(name)); }
};

TEST_F(AnnotationWindow, ItsRectangleAndPageSize) {
  const engine::Rect r = window().rect;
  // On a stage of 1024 by 768 these are 5 % and 90 % of the width across, and 83 % of the height
  // for the last one.
  EXPECT_DOUBLE_EQ(r.x, 51.2);
  EXPECT_DOUBLE_EQ(r.y, 30.72) << "3 % of the width";
  EXPECT_DOUBLE_EQ(r.width, 921.6);
  EXPECT_DOUBLE_EQ(r.height, 637.44);
  EXPECT_EQ(window().name(), "Toolbar Annotation");
  EXPECT_EQ(window().title()->text(), "Annotations");
  facade().showAnnotationWindow();
  ASSERT_EQ(page().annotationOverlays.size(), 1u);
  Overlay& o = *page().annotationOverlays[0];
  EXPECT_EQ(o.appWidth(), 920);
  EXPECT_EQ(o.canvasLength(), 600);
  EXPECT_EQ(o.canvasYOffset(), 0);
  EXPECT_DOUBLE_EQ(o.canvas->renderTexture()->width(), 920);
  EXPECT_DOUBLE_EQ(o.canvas->renderTexture()->height(), 600);
}

TEST_F(AnnotationWindow, PagesAreAddedRemovedAndSteppedThrough) {
  press("Annotations");
  EXPECT_TRUE(facade().annotationsVisible);
  EXPECT_TRUE(facade().blockingLayer()->visible());
  EXPECT_EQ(label(), "1 / 1");
  EXPECT_EQ(page().activeOverlay, page().annotationOverlays[0]);
  button("Add");
  button("Add");
  EXPECT_EQ(label(), "3 / 3");
  EXPECT_EQ(page().activeOverlay, page().annotationOverlays[2]);
  EXPECT_EQ(page().activeOverlay->allObjectsAvailable, 0);
  button("Previous");
  EXPECT_EQ(label(), "2 / 3");
  // The page is held by pointer before the removal because its index shifts: removing page 2 of 3
  // moves it from index 2 to 1, and it becomes the page shown.
  auto third = page().annotationOverlays[2];
  button("Remove");
  EXPECT_EQ(label(), "2 / 2");
  EXPECT_EQ(page().activeOverlay, third) << "the former page 3";
  button("Remove");
  EXPECT_EQ(label(), "1 / 1");
  button("Remove");
  EXPECT_EQ(label(), "1 / 1") << "a screen keeps at least one page";
  button("Previous");
  button("Next");
  EXPECT_EQ(label(), "1 / 1");
  // The index counts from 0 while the counter counts from 1, and stepping past either end leaves
  // both where they were.
  EXPECT_EQ(page().lastAnnotationIndex, 0);
}

TEST_F(AnnotationWindow, DrawingOnAPageStaysOnItAndUndoActsOnThePageShown) {
  bar().selectTool("Pencil");
  drag(300, 300, 500, 300);  // on the screen itself
  press("Annotations");
  settle();
  Overlay& annotation = *page().annotationOverlays[0];
  drag(300, 300, 500, 300);
  drag(300, 400, 500, 400);
  EXPECT_EQ(annotation.allObjectsAvailable, 2);
  EXPECT_EQ(page().toolbarOverlay->allObjectsAvailable, 1);
  auto s = std::dynamic_pointer_cast<Stroke>(annotation.objects[0]);
  const engine::Point origin = annotation.canvas->localToGlobal({0, 0});
  // Points are stored relative to the canvas, not the stage, so the origin has to be subtracted
  // from the 300 that was pressed.
  EXPECT_DOUBLE_EQ(s->points().front().x, 300 - origin.x);
  EXPECT_NEAR(origin.y, 30.72 + 35 + 1.5, 1e-9);
  // Undo takes one stroke from the page shown, 2 to 1, and the stroke on the screen beneath keeps
  // its count of 1.
  press("Undo");
  EXPECT_EQ(annotation.currentObjectsVisible, 1);
  EXPECT_EQ(page().toolbarOverlay->currentObjectsVisible, 1);
  // Closing with the exit button and reopening shows the same page.
  tapAt(*window().headerButton("Exit"));
  EXPECT_FALSE(facade().annotationsVisible);
  EXPECT_FALSE(facade().blockingLayer()->visible());
  EXPECT_EQ(page().activeOverlay, page().toolbarOverlay);
  press("Undo");
  EXPECT_EQ(page().toolbarOverlay->currentObjectsVisible, 0);
  press("Annotations");
  EXPECT_EQ(label(), "1 / 1");
  EXPECT_EQ(page().activeOverlay->currentObjectsVisible, 1);
  EXPECT_EQ(bar().selectedTool, "Pencil");
  EXPECT_TRUE(page().activeOverlay->canvas->touchable()) << "a page shown takes the tool's touch settings";
}

TEST_F(AnnotationWindow, AGadgetHeaderSitsOnItsRectangleAndFollowsItsWidth) {
  bar().selectTool("Hide");
  drag(200, 200, 400, 300);
  auto g = std::dynamic_pointer_cast<ABaseGadget>(overlay().objects[0]);
  auto header = g->window();
  EXPECT_DOUBLE_EQ(header->y(), -30);
  EXPECT_DOUBLE_EQ(header->title()->boxWidth(), 200);
  EXPECT_DOUBLE_EQ(header->title()->boxHeight(), 30);
  // The header hangs 30 above the gadget and its container is shifted 30 down again, which brings
  // the content back to the gadget's own top edge.
  EXPECT_DOUBLE_EQ(header->windowContainer->y(), 30);
  EXPECT_TRUE(g->update({g->rect().x, g->rect().y, 300, 100}));
  EXPECT_DOUBLE_EQ(header->title()->boxWidth(), 300);
  auto del = header->headerButton("Delete");
  EXPECT_DOUBLE_EQ(del->scaleX(), 0.7);
  EXPECT_GT(del->x(), 250);
}

}  // namespace
}  // namespace toolbar_test
