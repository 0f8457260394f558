// The gadget layer and the gadgets: dragged rectangles, selection and edit modes,
// text boxes, links, hiding boxes and the spotlight.
#include "ToolbarFixture.hpp"
#include "engine/display/RenderTexture.hpp"
#include "engine/events/TouchEvent.hpp"
#include "toolbar/gadgets/HideGadget.hpp"
#include "toolbar/gadgets/ShowGadget.hpp"
#include "toolbar/gadgets/TextGadget.hpp"
#include "toolbar/gadgets/UrlGadget.hpp"

namespace toolbar_test {
namespace {

// Drives the gadget layer by touches and bar choices and checks gadget records, selection and
// drawn pixels. A drag with a gadget tool adds a gadget to the overlay's objects, selects it and
// puts the bar into an edit mode, and the mouse deselects it again. Touches use stage coordinates
// while gadget rectangles are 70 less in y, so a press at y 200 gives a rectangle at 130. The tap
// listener on the screen below is attached before the toolbar starts and shows which taps the
// layer lets through.
class Gadgets : public ToolbarTest {
 protected:
  int screenTaps = 0;
  void SetUp() override {
    ToolbarTest::SetUp();
    // The screen below counts the taps that reach it.
    mainContainer->addEventListener(engine::TouchEvent::TOUCH, [this](engine::Event& e) {
      // Only the end of a touch counts, so a press with its moves and release adds one.
      if (static_cast<engine::TouchEvent&>(e).getTouch(mainContainer.get(), engine::TouchPhase::Ended)) ++screenTaps;
    });
    start();
  }
  template <class G>
  std::shared_ptr<G> last() {
    // Searching from the end finds the newest gadget of the type, and the result is null when
    // there is none.
    for (auto it = overlay().objects.rbegin(); it != overlay().objects.rend(); ++it)
      if (auto g = std::dynamic_pointer_cast<G>(*it)) return g;
    return nullptr;
  }
  // The stage as drawn, at a point: 0xRRGGBB.
  std::uint32_t drawn(double x, double y) {
    auto rt = engine::RenderTexture::create(1024, 768);
    // The texture starts opaque black, so a result of 0 means black was drawn or nothing was.
    rt->clear(0, 1);
    rt->draw(*host);
    Pixel p = pixel(*rt, x, y);
    return static_cast<std::uint32_t>((p.r << 16) | (p.g << 8) | p.b);
  }
  // Selects a tool and lets the option bars settle.
  void tool(const std::string& key) {
    bar().selectTool(key);
    settle();
  }
};

TEST_F(Gadgets, ARectangleMustBeAtLeast80By80) {
  tool("Text");
  app->press(200, 200);
  app->move(240, 300);
  app->move(279, 400);
  ASSERT_TRUE(layer().previewShown());
  // From (200, 200) to (279, 400) the sides are 79 and 200. One side under 80 is enough for the
  // drag to make no gadget.
  EXPECT_EQ(layer().selectionRect(), engine::Rect(200, 130, 79, 200));
  // The preview of a rectangle too narrow is red.
  std::uint32_t edge = drawn(200, 300);
  // Red is compared with blue instead of testing an exact colour, so the check does not depend on
  // the outline's shade.
  EXPECT_GT((edge >> 16) & 0xFF, edge & 0xFF);
  app->release(279, 400);
  EXPECT_FALSE(layer().previewShown());
  EXPECT_EQ(overlay().allObjectsAvailable, 0);

  app->press(280, 280);
  app->move(200, 200);  // bottom right to top left
  edge = drawn(200, 240);
  EXPECT_GT(edge & 0xFF, (edge >> 16) & 0xFF) << "blue once it is large enough";
  app->release(200, 200);
  auto g = last<TextGadget>();
  ASSERT_TRUE(g);
  // The rectangle is turned the right way round although the drag ran up and to the left, and
  // exactly 80 by 80 is accepted.
  EXPECT_EQ(g->rect(), engine::Rect(200, 130, 80, 80));
  EXPECT_DOUBLE_EQ(g->x(), 200);
  EXPECT_DOUBLE_EQ(g->y(), 130);
  EXPECT_EQ(layer().selectedGadget, g);
  EXPECT_EQ(bar().selectedTool, "TextEdit");

  // A purely horizontal drag forms no rectangle and draws no preview.
  tool("Hide");
  app->press(500, 300);
  app->move(700, 300);
  EXPECT_EQ(layer().selectionRect(), engine::Rect(0, 0, 0, 0));
  EXPECT_EQ(layer().preview()->numVertices(), 0u);
  app->release(700, 300);
  // The one object is the text box from before, so the flat drag added nothing.
  EXPECT_EQ(overlay().allObjectsAvailable, 1);
}

TEST_F(Gadgets, ATapWithARectangleToolMakesNothingEvenAfterAnEarlierDrag) {
  for (const char* key : {"Text", "Hide", "Show", "Zoom"}) {
    SCOPED_TRACE(key);
    tool(key);
    app->tap(600, 400);
    // The key is compared as a std::string because two C strings would be compared by address. The
    // count is 0 for the first tool, then stays 1 because of the text box dragged below.
    EXPECT_EQ(overlay().allObjectsAvailable, key == std::string("Text") ? 0 : 1);
    if (key == std::string("Text")) drag(100, 100, 300, 300);  // a text box, then taps only
  }
  EXPECT_FALSE(layer().zoomedIn());
}

TEST_F(Gadgets, ATapWithTheLinkToolMakesALinkCentredOnIt) {
  tool("Url");
  app->tap(100, 100);
  auto g = last<UrlGadget>();
  ASSERT_TRUE(g);
  // The link is 400 by 30 around the tap: x is 100 - 200 = -100, and y is 100 - 70 - 15 = 15.
  EXPECT_EQ(g->rect(), engine::Rect(-100, 15, 400, 30)) << "sticking out of the band is allowed";
  EXPECT_EQ(bar().selectedTool, "GenericEdit");
  EXPECT_EQ(g->textInput->text(), "http://");
  EXPECT_FALSE(g->resizeHandle());
  // The globe opens what the field holds, through the host.
  g->textInput->setText("https://example.org/page");
  g->globeButton()->dispatchEventWith(engine::Event::TRIGGERED, true);
  EXPECT_TRUE(app->traces().contains("Host, open https://example.org/page"));
  // The field accepts such an address, and it is the host that turns it down when asked to open
  // it.
  g->textInput->setText("file:///etc/passwd");
  g->openAddress();
  EXPECT_TRUE(app->traces().contains("Host, refused to open file:///etc/passwd"));
}

TEST_F(Gadgets, EachToolLeavesTheBarInItsEditMode) {
  tool("Text");
  drag(100, 100, 300, 300);
  EXPECT_EQ(bar().selectedTool, "TextEdit");
  settle();
  EXPECT_TRUE(bar().fontBarRaised());
  // A raised bar sits at minus its own height, so the position is checked after settle has let the
  // movement finish.
  EXPECT_DOUBLE_EQ(bar().fontBar()->y(), -bar().fontBarHeight());
  tool("Hide");
  drag(400, 100, 600, 300);
  EXPECT_EQ(bar().selectedTool, "GenericEdit");
  tool("Show");
  drag(650, 100, 800, 300);
  EXPECT_EQ(bar().selectedTool, "GenericEdit");
  // The second gadget left the first as it was.
  auto text = std::dynamic_pointer_cast<TextGadget>(overlay().objects[0]);
  EXPECT_EQ(text->rect(), engine::Rect(100, 30, 200, 200));
}

TEST_F(Gadgets, UnderTheMouseATapOnAGadgetSelectsItAndATapBesideReachesTheScreen) {
  tool("Hide");
  drag(400, 200, 600, 400);
  tool("Text");
  drag(100, 200, 300, 400);
  // Objects are kept in the order they were made, so index 0 is the hiding box and index 1 the
  // text box.
  auto hide = std::dynamic_pointer_cast<HideGadget>(overlay().objects[0]);
  auto text = std::dynamic_pointer_cast<TextGadget>(overlay().objects[1]);
  press("Mouse");
  EXPECT_FALSE(layer().selectedGadget) << "the mouse deselects";
  EXPECT_FALSE(text->textInput->editable());
  app->tap(150, 200);  // the red square of the screen, beside the gadgets? no: on the text box
  EXPECT_EQ(layer().selectedGadget, text);
  EXPECT_EQ(bar().selectedTool, "TextEdit");
  EXPECT_TRUE(text->textInput->editable());
  app->tap(500, 300);
  EXPECT_EQ(layer().selectedGadget, hide);
  EXPECT_EQ(bar().selectedTool, "GenericEdit");
  // Under an edit mode a tap on the empty band deselects and the tool stays.
  app->tap(800, 500);
  EXPECT_FALSE(layer().selectedGadget);
  EXPECT_EQ(bar().selectedTool, "GenericEdit");
  // In an edit mode the layer takes the tap on the empty band for itself in order to deselect, so
  // the screen has counted none so far.
  EXPECT_EQ(screenTaps, 0);
  press("Mouse");
  app->tap(800, 500);
  EXPECT_EQ(screenTaps, 1) << "under the mouse the band lets taps through";
}

TEST_F(Gadgets, DraggingUnderTheMouseMovesAGadgetUnderAGadgetToolItDrawsANewOne) {
  tool("Hide");
  drag(400, 200, 600, 400);
  auto hide = last<HideGadget>();
  press("Mouse");
  drag(500, 300, 540, 250);
  // The drag moves by 40 and -50, so the gadget goes from (400, 130) to (440, 80).
  EXPECT_DOUBLE_EQ(hide->x(), 440);
  EXPECT_DOUBLE_EQ(hide->y(), 80);
  EXPECT_EQ(layer().selectedGadget, hide);
  tool("Hide");
  // This drag starts inside the moved gadget, which now spans 440 to 640 by 150 to 350 on the
  // stage, yet under the tool it draws a new one instead of moving it.
  drag(500, 300, 650, 450);
  EXPECT_EQ(overlay().allObjectsAvailable, 2);
  EXPECT_DOUBLE_EQ(hide->x(), 440) << "the first one stayed";
}

TEST_F(Gadgets, TheResizeHandleKeepsBothSidesAbove80) {
  tool("Hide");
  drag(200, 200, 280, 280);
  auto g = last<HideGadget>();
  ASSERT_EQ(g->rect(), engine::Rect(200, 130, 80, 80));
  auto handle = g->resizeHandle();
  engine::Point h = centre(*handle);
  // The handle is centred on the bottom right corner: 200 + 80 across, and 130 + 80 + 70 down on
  // the stage.
  EXPECT_EQ(h, engine::Point(280, 280));
  // Each step adds the movement since the last one; a step that leaves a side at 80
  // or less is refused and the next starts from the size there is.
  app->press(h.x, h.y);
  app->move(h.x + 30, h.y);
  EXPECT_EQ(g->rect(), engine::Rect(200, 130, 80, 80)) << "the height would stay 80";
  app->move(h.x + 31, h.y + 1);
  // The refused movement of 30 is not made up for later: this step adds just 1 and 1 to the 80 by
  // 80 there was. Resizing needs more than 80, whereas drawing accepts 80 itself.
  EXPECT_EQ(g->rect(), engine::Rect(200, 130, 81, 81));
  app->move(h.x + 21, h.y + 31);
  EXPECT_EQ(g->rect(), engine::Rect(200, 130, 81, 81)) << "the width would come to 71";
  app->move(h.x + 51, h.y + 51);
  // The step runs from (21, 31) to (51, 51), which adds 30 and 20 to 81 by 81.
  EXPECT_EQ(g->rect(), engine::Rect(200, 130, 111, 101));
  app->release(h.x + 51, h.y + 51);
  EXPECT_DOUBLE_EQ(g->x(), 200) << "resizing does not move the gadget";
  EXPECT_EQ(centre(*handle), engine::Point(311, 301));
  EXPECT_DOUBLE_EQ(g->window()->title()->boxWidth(), 111) << "the header follows the width";
}

TEST_F(Gadgets, ATextBoxTakesTheBarsChoicesAndTurnsEverySmallAIntoAlpha) {
  tool("Text");
  drag(100, 200, 500, 400);
  settle();
  auto g = last<TextGadget>();
  EXPECT_EQ(g->textInput->format().color, 0x292929u);
  EXPECT_EQ(g->backgroundColor, "fontBackgroundColour0");
  EXPECT_TRUE(g->backgroundTransparent());
  EXPECT_DOUBLE_EQ(g->textInput->format().size, 35);
  EXPECT_TRUE(g->textInput->multiline());

  g->textInput->setFocus();
  g->textInput->insertText("banana");
  // Typed text and text set as a whole are both converted, and a capital A is left as it is.
  EXPECT_EQ(g->textInput->text(), "b\u03B1n\u03B1n\u03B1");
  g->textInput->setText("Apple and a cat");
  EXPECT_EQ(g->textInput->text(), "Apple \u03B1nd \u03B1 c\u03B1t");

  press("fontColour1");
  EXPECT_EQ(g->textInput->format().color, 0xFF0000u);
  press("fontBackgroundColour2");
  EXPECT_EQ(g->backgroundFill(), 0x23974Fu);
  press("fontWeightBold");
  press("fontWeightItalic");
  EXPECT_TRUE(g->textInput->format().bold);
  EXPECT_TRUE(g->textInput->format().italic);
  press("fontWeightBold");
  EXPECT_FALSE(g->textInput->format().bold);
  for (int i = 0; i < 17; ++i) g->setFontWeight("fontWeightIncrease");
  // A step is 10, so 17 of them lead from 35 to 205, and the next one is refused.
  EXPECT_DOUBLE_EQ(g->textInput->format().size, 205);
  g->setFontWeight("fontWeightIncrease");
  EXPECT_DOUBLE_EQ(g->textInput->format().size, 205);
  g->textInput->setFontSize(35);
  g->setFontWeight("fontWeightDecrease");
  g->setFontWeight("fontWeightDecrease");
  // Two steps down from 35 end at 25 and not 15, because the second one is refused.
  EXPECT_DOUBLE_EQ(g->textInput->format().size, 25);
  g->setFontWeight("fontWeightUnderline");
  EXPECT_FALSE(g->textInput->format().underline);

  // Edited only while selected.
  press("Mouse");
  EXPECT_FALSE(g->textInput->editable());
  EXPECT_FALSE(g->window()->visible());
  EXPECT_TRUE(g->normalContent()->contains(g->textInput.get()));
}

TEST_F(Gadgets, SelectingATextBoxGivesItTheRememberedColourAndBackground) {
  tool("Text");
  drag(100, 200, 500, 400);
  settle();
  auto g = last<TextGadget>();
  press("fontColour4");
  press("fontBackgroundColour8");
  press("Mouse");
  // The gadget is changed directly, past the bar, so that it differs from what the bar remembers.
  // Selecting it again has to bring the remembered choices back.
  g->textInput->setColor(0x000000);
  g->setFontBackgroundColour("fontBackgroundColour0");
  app->tap(300, 300);
  EXPECT_EQ(bar().selectedTool, "TextEdit");
  EXPECT_EQ(g->textInput->format().color, 0x325294u);
  EXPECT_EQ(g->backgroundColor, "fontBackgroundColour8");
  settle();
  EXPECT_TRUE(bar().fontBarRaised());
  // A font choice without a text box selected changes only what the bar remembers.
  press("Mouse");
  settle();
  bar().selectFontColour("fontColour1");
  EXPECT_EQ(g->textInput->format().color, 0x325294u);
  EXPECT_EQ(bar().defaultFontColour, "fontColour1");
}

TEST_F(Gadgets, DeletingHidesAGadgetAndUndoDoesNotBringItBack) {
  tool("Hide");
  drag(400, 200, 600, 400);
  auto g = last<HideGadget>();
  EXPECT_EQ(drawn(500, 300), 0x0000FFu);
  tapAt(*g->window()->headerButton("Delete"));
  // Deleting just makes the gadget invisible, and its entry remains in the overlay. Undo and Redo
  // act on that entry and leave the visibility alone.
  EXPECT_FALSE(g->visible());
  EXPECT_EQ(drawn(500, 300), 0xDDDDDDu);
  overlay().command_Undo();
  overlay().command_Redo();
  EXPECT_FALSE(g->visible());
}

TEST_F(Gadgets, AHidingBoxCoversInBlueSelectedOrNot) {
  tool("Hide");
  drag(100, 200, 300, 400);  // over the red square
  // The first look is at the gadget still selected after its drag, and the second comes after the
  // mouse has deselected it.
  EXPECT_EQ(drawn(150, 220), 0x0000FFu);
  press("Mouse");
  EXPECT_EQ(drawn(150, 220), 0x0000FFu);
}

TEST_F(Gadgets, TheSpotlightCoversAllButItsRectangleAndFollowsItsGadget) {
  tool("Show");
  drag(100, 200, 300, 400);
  auto g = last<ShowGadget>();
  EXPECT_TRUE(layer().showToolActivated);
  // The layer refers to the gadget weakly, so the pointer has to be locked before it is compared.
  EXPECT_EQ(layer().showGadget.lock(), g);
  EXPECT_EQ(drawn(700, 500), 0x0000FFu);
  EXPECT_EQ(drawn(150, 220), 0xFF0000u) << "the screen shows through the cut";
  // The cut is in the layer's coordinates, so the stage's y of 200 appears as 130.
  EXPECT_EQ(layer().spotlightCut(), engine::Rect(100, 130, 200, 200));
  EXPECT_EQ(drawn(200, 199), 0u) << "the gadget's outline lies over the cover";
  // Under the mouse the cover lets taps through; moving the gadget moves the cut.
  press("Mouse");
  drag(200, 300, 250, 320);
  // The drag of 50 and 20 moves the cut from (100, 130) to (150, 150) and leaves its size
  // unchanged.
  EXPECT_EQ(layer().spotlightCut(), engine::Rect(150, 150, 200, 200));
  EXPECT_EQ(bar().selectedTool, "GenericEdit") << "the drag ended on the gadget: selected";
  press("Mouse");
  app->tap(800, 500);
  EXPECT_EQ(screenTaps, 1);
  // Undoing its entry removes the gadget but leaves the cover, until Show turns it off.
  overlay().command_Undo();
  // The cover does not depend on the gadget being on the layer, so undoing takes away the gadget
  // while the screen stays covered.
  EXPECT_FALSE(layer().contains(g.get()));
  EXPECT_TRUE(layer().showToolActivated);
  EXPECT_EQ(drawn(700, 500), 0x0000FFu);
  press("Show");
  EXPECT_FALSE(layer().showToolActivated);
  EXPECT_EQ(drawn(700, 500), 0xDDDDDDu);
  EXPECT_EQ(bar().selectedTool, "Mouse") << "switching it off keeps the tool";
}

TEST_F(Gadgets, DeletingTheSpotlightOrClearingTheScreenRemovesTheCover) {
  tool("Show");
  drag(100, 200, 300, 400);
  auto g = last<ShowGadget>();
  tapAt(*g->window()->headerButton("Delete"));
  EXPECT_FALSE(layer().showToolActivated);
  EXPECT_FALSE(g->visible());
  EXPECT_EQ(drawn(700, 500), 0xDDDDDDu);

  tool("Show");
  drag(400, 200, 600, 400);
  press("ClearScreen");
  // Clearing the screen switches the cover off just as deleting its gadget did above.
  EXPECT_FALSE(layer().showToolActivated);
  EXPECT_EQ(overlay().currentObjectsVisible, 1);
  EXPECT_EQ(drawn(700, 500), 0xDDDDDDu);
}

TEST_F(Gadgets, ASelectedGadgetUndoneStaysSelectedAndStillTakesFontChoices) {
  tool("Text");
  drag(100, 200, 500, 400);
  auto g = last<TextGadget>();
  overlay().command_Undo();
  EXPECT_FALSE(layer().contains(g.get()));
  // The selection keeps the gadget alive after undo has taken it off the layer, so the bar's font
  // choice still has a text box to act on.
  EXPECT_EQ(layer().selectedGadget, g);
  bar().selectFontColour("fontColour2");
  EXPECT_EQ(g->textInput->format().color, 0x23974Fu);
}

}  // namespace
}  // namespace toolbar_test
