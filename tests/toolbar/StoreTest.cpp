// The annotation store: what is stored of a screen when it is left, what comes back
// when it is entered again, and how saves and loads change the screen.
#include <filesystem>

#include "ToolbarFixture.hpp"
#include "toolbar/gadgets/HideGadget.hpp"
#include "toolbar/gadgets/ShowGadget.hpp"
#include "toolbar/gadgets/TextGadget.hpp"
#include "toolbar/gadgets/UrlGadget.hpp"
#include "toolbar/overlay/Stroke.hpp"
#include "toolbar/savesystem/core/SaveFile.hpp"
#include "toolbar/savesystem/data/core/Book.hpp"
#include "toolbar/savesystem/data/core/GraphicElement.hpp"
#include "toolbar/savesystem/data/core/Page.hpp"
#include "toolbar/savesystem/data/core/ShapeData.hpp"
#include "toolbar/core/ToolbarAnnotation.hpp"
#include "engine/display/FrameClip.hpp"
#include "toolbar/core/ToolbarSaveLoad.hpp"

namespace toolbar_test {
namespace {

// Each test starts on a toolbar that has already taken the home screen. From there the tests work
// by moving: a page is written into the current book when its screen is left and rebuilt from that
// book when the screen is entered. A check on stored data therefore needs a goTo away first, and a
// check on rebuilt objects needs a goTo back.
class Store : public ToolbarTest {
 protected:
  void SetUp() override {
    ToolbarTest::SetUp();
    start();
  }
  void pencil(double y) {
    bar().selectTool("Pencil");
    drag(300, y, 500, y);
  }
  // The new box is read from the layer's selection, so this works only while the box just dragged
  // out is the selected gadget. The drag spans 200 by 100, and the stored rectangle checked
  // further down depends on that size.
  std::shared_ptr<TextGadget> textBox(double x, double y, const std::string& text) {
    bar().selectTool("Text");
    drag(x, y, x + 200, y + 100);
    auto g = std::dynamic_pointer_cast<TextGadget>(layer().selectedGadget);
    g->textInput->setText(text);
    return g;
  }
  // Looks in whichever book is current at the moment of the call, in memory and not on disk. After
  // setCurrentBook or loadBook the same identifier can give another page.
  IPagePtr stored(const std::string& id) { return store().currentBook()->getPage(id); }
  // Gives one letter per stored element in page order, so a single comparison checks kind, count
  // and order. G is the fallback for an element that is neither a text nor a link.
  std::string kinds(const IPagePtr& page) {
    std::string out;
    for (auto& e : page->pageElements())
      out += dynamic_cast<IText*>(e.get()) ? "T" : dynamic_cast<IUrl*>(e.get()) ? "U" : "G";
    return out;
  }
};

TEST_F(Store, TheFirstTickTakesTheHomeScreenAndStoresNothing) {
  EXPECT_EQ(store().currentPageName(), std::optional<std::string>("0"));
  EXPECT_TRUE(SaveSystem::isRunning);
  EXPECT_EQ(store().currentBook()->bookName(), "new");
  // The home screen is current but has not been left yet, so the book has no page for it.
  EXPECT_TRUE(store().currentBook()->pages().empty());
  EXPECT_EQ(bar().notesIndicator()->currentFrame(), 0);
  EXPECT_FALSE(bar().element("Annotations")->filter());
}

TEST_F(Store, AScreenLeftAndEnteredAgainComesBackAsItWasStored) {
  goTo("0|1|2");
  auto firstPage = facade().toolbarPage();
  pencil(300);
  pencil(400);
  goTo("0|1");
  EXPECT_NE(facade().toolbarPage(), firstPage) << "a new toolbar page for the new screen";
  EXPECT_EQ(kinds(stored("0|1|2")), "GG");
  EXPECT_EQ(overlay().allObjectsAvailable, 0);
  goTo("0|1|2");
  ASSERT_EQ(overlay().allObjectsAvailable, 2);
  EXPECT_EQ(overlay().objects[0]->name(), stored("0|1|2")->pageElements()[0]->guid());
  // A drag at height 300 lands at 230 on the canvas, 70 less, and the one at 400 lands at 330.
  // These pixels show that the strokes were really drawn again, not just counted.
  EXPECT_EQ(pixel(*overlay().canvas->renderTexture(), 400, 230).a, 255);
  // Undo has to work on rebuilt strokes in their stored order: the later one, at 330, goes first
  // and the earlier one stays until the second call.
  overlay().command_Undo();
  EXPECT_EQ(pixel(*overlay().canvas->renderTexture(), 400, 330).a, 0);
  EXPECT_EQ(pixel(*overlay().canvas->renderTexture(), 400, 230).a, 255);
  overlay().command_Undo();
  EXPECT_EQ(pixel(*overlay().canvas->renderTexture(), 400, 230).a, 0);
  // A screen visited without drawing has an empty page.
  EXPECT_TRUE(stored("0|1"));
  EXPECT_TRUE(stored("0|1")->pageElements().empty());
  // The home screen has a page by now because the first goTo left it.
  EXPECT_TRUE(stored("0")->pageElements().empty());
}

TEST_F(Store, WhatAStoredPageHoldsAndWhatItDoesNot) {
  goTo("S");
  pencil(300);
  textBox(100, 400, "hello");
  bar().selectTool("Show");
  drag(600, 200, 800, 400);
  bar().selectTool("Hide");
  drag(600, 450, 800, 600);
  pencil(350);
  // The undone stroke is still held for a redo when the screen is left, so this checks that
  // storing stops at the entries in effect.
  overlay().command_Undo();  // the last stroke goes to the redo tail
  goTo("T");
  EXPECT_EQ(kinds(stored("S")), "GT") << "strokes and boxes in their order; no spotlight, hiding box or undone entry";
  goTo("S");
  EXPECT_FALSE(layer().showToolActivated) << "the spotlight is gone";
  EXPECT_EQ(overlay().allObjectsAvailable, 2);

  // Three strokes, a clear and a stroke: only the last one is stored.
  goTo("C");
  pencil(200);
  pencil(250);
  pencil(300);
  overlay().command_ClearScreen();
  pencil(350);
  goTo("D");
  EXPECT_EQ(kinds(stored("C")), "G");
  // The stroke drawn at 350 is stored at 350 - 70 = 280. The three before the clear would have
  // given 130, 180 and 230, so the height tells which one was kept.
  EXPECT_DOUBLE_EQ(std::dynamic_pointer_cast<IGraphicElement>(stored("C")->pageElements()[0])->shapeData()->lines[0].y, 280);
}

TEST_F(Store, IdentifiersStayWithTheirObjectsAndMovedOrDeletedBoxesAreStoredSo) {
  goTo("S");
  pencil(300);
  auto box = textBox(100, 400, "note");
  auto link = std::make_shared<UrlGadget>(engine::Rect(500, 100, 400, 30));
  // The link is made by hand, so it has to be both registered with the overlay, which makes it the
  // third object, and put on the layer.
  overlay().addObject_Url(link);
  layer().addChild(link);
  link->textInput->setText("https://example.org");
  auto stroke = std::dynamic_pointer_cast<Stroke>(overlay().objects[0]);
  // Before the first store, objects bear only a default name. The identifier is given when the
  // screen is left.
  EXPECT_EQ(stroke->name(), "graphic");
  EXPECT_EQ(box->name(), "unnamed");
  goTo("T");
  const std::string strokeId = stored("S")->pageElements()[0]->guid(), boxId = stored("S")->pageElements()[1]->guid();
  EXPECT_EQ(stroke->name(), strokeId) << "a stroke stored the first time bears its identifier";
  EXPECT_EQ(strokeId.size(), 36u);
  goTo("S");
  auto rebuiltBox = std::dynamic_pointer_cast<TextGadget>(overlay().objects[1]);
  ASSERT_TRUE(rebuiltBox);
  EXPECT_EQ(rebuiltBox->name(), boxId);
  EXPECT_EQ(rebuiltBox->textInput->text(), "note");
  auto rebuiltLink = std::dynamic_pointer_cast<UrlGadget>(overlay().objects[2]);
  ASSERT_TRUE(rebuiltLink);
  EXPECT_EQ(rebuiltLink->textInput->text(), "https://example.org") << "the stored address, not http://";
  EXPECT_FALSE(rebuiltLink->window()->visible()) << "rebuilt unselected";
  // Moved, then stored again: the same identifier with the new place.
  rebuiltBox->setPosition(150, 160);
  goTo("T");
  EXPECT_EQ(stored("S")->pageElements()[1]->guid(), boxId);
  // Only the position has changed; the size is still the 200 by 100 of the first drag.
  EXPECT_EQ(stored("S")->pageElements()[1]->rect(), engine::Rect(150, 160, 200, 100));
  EXPECT_EQ(stored("S")->pageElements()[0]->guid(), strokeId);
  // Deleted: stored hidden, not rebuilt, and no longer stored after that.
  goTo("S");
  // Entering S built new gadgets, so the box must be fetched again. The pointer from the earlier
  // visit belongs to a page that is no longer shown.
  auto again = std::dynamic_pointer_cast<TextGadget>(overlay().objects[1]);
  again->window()->headerButton("Delete")->dispatchEventWith(engine::Event::TRIGGERED, true);
  goTo("T");
  // The deleted box keeps its place at index 1 for this one store, marked as not visible. The next
  // visit skips it when rebuilding, so the store after that has nothing left to write for it.
  EXPECT_FALSE(stored("S")->pageElements()[1]->visible());
  goTo("S");
  EXPECT_EQ(overlay().allObjectsAvailable, 2) << "the stroke and the link";
  goTo("T");
  EXPECT_EQ(kinds(stored("S")), "GU");
}

TEST_F(Store, ARebuiltTextBoxHasItsStoredStyleWhateverTheBarsChoices) {
  goTo("S");
  auto box = textBox(100, 200, "styled");
  settle();
  press("fontColour1");
  press("fontBackgroundColour4");
  press("fontWeightItalic");
  press("fontWeightIncrease");
  goTo("T");
  // The bar is set to other colours while the box is off the screen. A rebuild that took its style
  // from the bar would then show up in the checks below.
  bar().selectTool("Text");
  settle();
  press("fontColour11");
  press("fontBackgroundColour0");
  bar().selectTool("Mouse");
  goTo("S");
  auto g = std::dynamic_pointer_cast<TextGadget>(overlay().objects[0]);
  EXPECT_EQ(g->textInput->format().color, 0xFF0000u);
  EXPECT_EQ(g->backgroundColor, "fontBackgroundColour4");
  EXPECT_TRUE(g->textInput->format().italic);
  EXPECT_FALSE(g->textInput->format().bold);
  EXPECT_DOUBLE_EQ(g->textInput->format().size, 45);
  EXPECT_FALSE(g->textInput->editable());
}

TEST_F(Store, AnnotationPagesAreStoredPerScreenAndComeBackWithTheFirstSelected) {
  goTo("S");
  facade().showAnnotationWindow();
  // The window already has its first page, so Add makes the second, and the eraser stroke lands
  // there. The first page stays empty but is stored all the same.
  facade().annotationWindow()->pageButton("Add");
  bar().selectTool("Eraser");
  drag(300, 300, 400, 300);
  facade().hideAnnotationWindow();
  goTo("T");
  auto page = stored("S");
  ASSERT_EQ(page->annotations().size(), 2u);
  EXPECT_EQ(page->annotations()[0]->pageName(), "annotation # 1");
  EXPECT_EQ(page->annotations()[1]->pageName(), "annotation # 2");
  EXPECT_TRUE(page->annotations()[0]->pageElements().empty());
  EXPECT_EQ(page->annotations()[1]->pageElements().size(), 1u);
  EXPECT_TRUE(ToolbarMain::instance().toolbarPage()->annotationOverlays.empty()) << "the other screen has none";
  goTo("S");
  ASSERT_EQ(ToolbarMain::instance().toolbarPage()->annotationOverlays.size(), 2u);
  // The second page was the last one in use, yet the rebuilt screen starts at the first.
  EXPECT_EQ(ToolbarMain::instance().toolbarPage()->lastAnnotationIndex, 0);
  auto rebuilt = std::dynamic_pointer_cast<Stroke>(ToolbarMain::instance().toolbarPage()->annotationOverlays[1]->objects.at(0));
  EXPECT_TRUE(rebuilt->erases()) << "an eraser stroke comes back erasing";
}

TEST_F(Store, SavingRenamesTheSetRebuildsTheScreenAndLightsTheIndicator) {
  goTo("S");
  pencil(300);
  bar().selectTool("Hide");
  drag(600, 200, 800, 400);
  store().saveBook("Monday");
  // The name changes within the call itself; the write and the rebuild follow in later frames.
  EXPECT_EQ(store().currentBook()->bookName(), "Monday");
  app->frame(10);
  EXPECT_FALSE(store().currentPageName()) << "the write clears the current screen";
  // With no current screen, the next tick takes S as newly entered and rebuilds it from its stored
  // page. That is why two frame calls are needed before the overlay can be checked.
  app->frame(10);
  EXPECT_EQ(store().currentPageName(), std::optional<std::string>("S"));
  EXPECT_EQ(overlay().allObjectsAvailable, 1) << "rebuilt from what was stored: the hiding box is gone";
  EXPECT_EQ(bar().notesIndicator()->currentFrame(), 1);
  EXPECT_EQ(bar().element("SaveExists")->filter() != nullptr, true);
  goTo("T");
  EXPECT_EQ(bar().notesIndicator()->currentFrame(), 0);
  // Deleting the set leaves the indicators until the next rebuild.
  goTo("S");
  store().file()->deleteBook("Monday");
  app->frame(10);
  EXPECT_EQ(bar().notesIndicator()->currentFrame(), 1);
  // Staying on S would not refresh the indicator, so the test leaves and comes back to force a
  // rebuild.
  goTo("T");
  goTo("S");
  EXPECT_EQ(bar().notesIndicator()->currentFrame(), 0);
}

TEST_F(Store, LoadingReplacesWhatWasNotSaved) {
  goTo("S");
  pencil(300);
  store().saveBook("Monday");
  app->frame(10);
  pencil(400);  // not saved
  goTo("T");
  pencil(200);  // not saved either
  // Another book is made current first, so what S and T show afterwards must come from the load
  // and not from the book the strokes were stored in.
  store().setCurrentBook(std::make_shared<ebook::toolbar::Book>("scratch"));
  store().loadBook("Monday");
  app->frame(10);
  app->frame(10);
  EXPECT_EQ(store().currentBook()->bookName(), "Monday");
  EXPECT_EQ(overlay().allObjectsAvailable, 0) << "T was not in the set";
  goTo("S");
  EXPECT_EQ(overlay().allObjectsAvailable, 1);
  facade().showSaveLoadWindow(true);
  EXPECT_EQ(facade().saveLoadWindow->nameInput()->text(), "Monday") << "the next save proposes the loaded set";
}

TEST_F(Store, AScreenWithoutIdentifierIsOneOfItsOwnAndIsNeverStored) {
  goTo("S");
  pencil(300);
  app->traces().clear();
  goTo(std::nullopt);
  EXPECT_FALSE(store().currentPageName());
  EXPECT_EQ(kinds(stored("S")), "G");
  EXPECT_EQ(overlay().allObjectsAvailable, 0);
  // This stroke has no identifier to be stored under and is gone once the screen is left. The
  // single object found on S is S's own stroke.
  pencil(400);
  goTo("S");
  EXPECT_EQ(overlay().allObjectsAvailable, 1);
  EXPECT_EQ(store().currentBook()->pages().count(""), 0u);
  // S holds a stroke, but no set has been saved in this test, and the indicator stays unlit.
  EXPECT_EQ(bar().notesIndicator()->currentFrame(), 0);
}

TEST_F(Store, AHostileSetCannotMakeOneScreenTooHeavy) {
  // A set whose screen holds far more strokes than a screen can show.
  auto book = std::make_shared<ebook::toolbar::Book>("Heavy");
  auto page = std::make_shared<ebook::toolbar::Page>("S");
  for (int i = 0; i < 20; ++i) {
    auto s = std::make_shared<ShapeData>();
    s->strokeThickness = 2;
    // Twenty strokes of 15000 points make 300000. Thirteen of them come to 195000 and a fourteenth
    // would reach 210000, over the limit of 200000, so 13 are rebuilt and strokes are left out
    // whole.
    s->lines.assign(15000, engine::Point(i, i));
    page->addPageElement(std::make_shared<ebook::toolbar::GraphicElement>(s, "", "normal"));
  }
  book->addPage(page);
  // The book has to be current before S is entered, since the rebuild reads the page from it.
  store().setCurrentBook(book);
  app->traces().clear();
  goTo("S");
  EXPECT_EQ(overlay().allObjectsAvailable, 13) << "200000 points at most";
  EXPECT_TRUE(app->traces().contains("the rest is left out"));
}

}  // namespace
}  // namespace toolbar_test
