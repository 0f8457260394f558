// The overlay's history: additions, undo, redo and the clear that can be undone.
#include "ToolbarFixture.hpp"
#include "toolbar/gadgets/HideGadget.hpp"
#include "toolbar/overlay/Stroke.hpp"

namespace toolbar_test {
namespace {

class History : public ToolbarTest {
 protected:
  void SetUp() override {
    ToolbarTest::SetUp();
    start();
  }
  void draw(const std::string& name) {
    auto s = Stroke::create();
    s->setName(name);
    s->lineStyle(4, 0, 1);
    s->moveTo(10, 10);
    s->lineTo(20, 20);
    overlay().addObject_Shape(s);
  }
  // The names of the shown entries, markers left out.
  std::string shown() {
    Overlay& o = overlay();
    std::string out;
    for (int i = o.initObjectsHidden; i < o.initObjectsHidden + o.currentObjectsVisible; ++i)
      if (o.objectTypes[i] != Overlay::OBJECT_CLEARSCREEN) out += o.objects[i]->name();
    return out;
  }
  std::string entries() {
    std::string out;
    for (std::size_t i = 0; i < overlay().objects.size(); ++i)
      out += overlay().objectTypes[i] == Overlay::OBJECT_CLEARSCREEN ? "M" : overlay().objects[i]->name();
    return out;
  }
  void expect(const std::string& what, int h, int v, int a, const std::string& show) {
    SCOPED_TRACE(what);
    EXPECT_EQ(overlay().initObjectsHidden, h);
    EXPECT_EQ(overlay().currentObjectsVisible, v);
    EXPECT_EQ(overlay().allObjectsAvailable, a);
    EXPECT_EQ(static_cast<int>(overlay().objects.size()), a);
    EXPECT_EQ(shown(), show);
  }
};

TEST_F(History, TheWorkedSequenceStepByStep) {
  draw("a");
  expect("a", 0, 1, 1, "a");
  draw("b");
  expect("b", 0, 2, 2, "ab");
  overlay().command_ClearScreen();
  expect("clear", 2, 1, 3, "");
  draw("c");
  expect("c", 2, 2, 4, "c");
  overlay().command_Undo();
  expect("undo", 2, 1, 4, "");
  overlay().command_Undo();
  expect("undo the clear", 0, 2, 4, "ab");
  overlay().command_Redo();
  expect("redo the clear", 2, 1, 4, "");
  overlay().command_Redo();
  expect("redo c", 2, 2, 4, "c");
  overlay().command_ClearScreen();
  expect("second clear", 1, 1, 2, "");
  EXPECT_EQ(entries(), "cM");
  overlay().command_Undo();
  expect("undo", 0, 1, 2, "c");
  overlay().command_Undo();
  expect("undo", 0, 0, 2, "");
  draw("d");
  expect("d", 0, 1, 1, "d");
}

TEST_F(History, ClearsUndoAndRedoAtTheEdges) {
  // A clear on an empty overlay adds a marker; undo moves it into the redo tail and
  // the next addition drops it.
  overlay().command_ClearScreen();
  expect("clear on empty", 0, 1, 1, "");
  overlay().command_Undo();
  expect("undo", 0, 0, 1, "");
  draw("x");
  expect("addition drops the marker", 0, 1, 1, "x");

  // Undo with nothing shown and redo without a tail change no counter.
  overlay().command_Undo();
  overlay().command_Undo();
  expect("nothing shown", 0, 0, 1, "");
  overlay().command_Redo();
  overlay().command_Redo();
  expect("redo once only", 0, 1, 1, "x");
}

TEST_F(History, AClearDropsTheRedoTailAndOnlyTheLastClearCanBeUndone) {
  draw("a");
  draw("b");
  overlay().command_Undo();
  overlay().command_ClearScreen();
  expect("clear after undo", 1, 1, 2, "");
  overlay().command_Redo();
  expect("redo changes nothing", 1, 1, 2, "");
  overlay().command_Undo();
  expect("undo shows a alone", 0, 1, 2, "a");

  // Drawing after an undo drops the undone entries for good.
  draw("c");
  overlay().command_Undo();
  draw("d");
  overlay().command_Redo();
  expect("c is gone", 0, 2, 2, "ad");

  // Two clears in a row: the second drops a, d and the first marker.
  overlay().command_ClearScreen();
  overlay().command_ClearScreen();
  expect("two clears", 0, 1, 1, "");
  overlay().command_Undo();
  expect("one undo", 0, 0, 1, "");
  overlay().command_Undo();
  expect("a and d never come back", 0, 0, 1, "");
}

TEST_F(History, UndoAndRedoResyncTheGadgetsAndADeletedGadgetStaysAnEntry) {
  auto g = HideGadget::create({100, 100, 120, 120});
  overlay().addObject_Hide(g);
  layer().addChild(g);
  layer().selectGadget(g);
  g->window()->headerButton(ToolbarWindow::BUTTON_DELETE)->dispatchEventWith(engine::Event::TRIGGERED, true);
  EXPECT_FALSE(g->visible());
  expect("deleting is no step", 0, 1, 1, "unnamed");
  overlay().command_Undo();
  EXPECT_FALSE(layer().contains(g.get()));
  overlay().command_Redo();
  EXPECT_TRUE(layer().contains(g.get()));
  EXPECT_FALSE(g->visible());
}

TEST_F(History, DestroyingAnOverlayTracesEachEntry) {
  draw("a");
  draw("b");
  overlay().command_ClearScreen();
  app->traces().clear();
  goTo("other");
  EXPECT_EQ(app->traces().count("object destroyed"), 3u);
}

}  // namespace
}  // namespace toolbar_test
