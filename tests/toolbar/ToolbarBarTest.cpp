// The facade, the bar and its configuration, the tools and option bars, tooltips,
// cursors, lowering and printing.
#include "ToolbarFixture.hpp"
#include "engine/display/Filter.hpp"
#include "engine/display/FrameClip.hpp"
#include "toolbar/core/ButtonConfig.hpp"
#include "toolbar/core/ToolbarAnnotation.hpp"
#include "toolbar/core/ToolbarConfirmation.hpp"
#include "toolbar/core/ToolbarRestore.hpp"
#include "toolbar/core/ToolbarSaveLoad.hpp"
#include "toolbar/core/ToolbarToolTip.hpp"
#include "toolbar/gadgets/TimerGadget.hpp"
#include "toolbar/mousecursor/MouseCursorSystem.hpp"

namespace toolbar_test {
namespace {

// Checks the toolbar as a user meets it: tests start the facade, press buttons or call the bar,
// advance the clock past the slides and fades, and then read the result from the display tree, the
// facade's flags and the trace log. Two helpers do the reading that recurs: a tooltip is found as
// a direct child of its button, and a selected or highlighted button is known by the colour of its
// glow filter. Button places and captions come from a configuration map shared through the class,
// so a test that adds entries has to take them out again.
std::shared_ptr<ToolbarToolTip> tooltipOf(const engine::DisplayObjectPtr& o) {
  auto* c = dynamic_cast<engine::DisplayObjectContainer*>(o.get());
  if (!c) return nullptr;
  for (const auto& k : c->children())
    if (auto t = std::dynamic_pointer_cast<ToolbarToolTip>(k)) return t;
  return nullptr;
}

// A null object, no filter and a filter of another kind all give 0xDEAD, which is none of the glow
// colours the tests expect, so a missing glow fails the comparison instead of crashing.
std::uint32_t glowColour(const engine::DisplayObjectPtr& o) {
  auto g = std::dynamic_pointer_cast<engine::GlowFilter>(o ? o->filter() : nullptr);
  return g ? g->color : 0xDEAD;
}

TEST(ButtonConfiguration, DefaultsFillAnEmptyMapAndCompleteOnlyTheXOfEntriesPresent) {
  ButtonConfig::Map empty;
  ButtonConfig::defaultConfigs(empty);
  EXPECT_EQ(empty.size(), 22u);
  EXPECT_DOUBLE_EQ(empty["HideToolbar"]->posX, 984);
  EXPECT_DOUBLE_EQ(empty["ClearScreen"]->tooltipScaleX, 1.6);
  EXPECT_EQ(empty["BackgroundColor"]->tooltipCaption, "Background Colour");
  EXPECT_FALSE(empty["FontColor"]->visible);
  EXPECT_EQ(empty["FontColor"]->tooltipFontSize, 14);
  EXPECT_EQ(empty["SaveExists"]->tooltipCaption, "");

  // An x of 0 in an entry already present means that no place was chosen: Pencil gets the default
  // 125, while Marker keeps its 300. Its other fields are left alone, so Marker's caption stays
  // empty and is not filled with the default.
  ButtonConfig::Map mine;
  mine["Pencil"] = std::make_shared<ButtonConfig>(0, false, "Draw");
  mine["Marker"] = std::make_shared<ButtonConfig>(300);
  ButtonConfig::defaultConfigs(mine);
  EXPECT_DOUBLE_EQ(mine["Pencil"]->posX, 125);
  EXPECT_FALSE(mine["Pencil"]->visible);
  EXPECT_EQ(mine["Pencil"]->tooltipCaption, "Draw");
  EXPECT_DOUBLE_EQ(mine["Marker"]->posX, 300);
  EXPECT_EQ(mine["Marker"]->tooltipCaption, "");
}

class Bar : public ToolbarTest {};

TEST_F(Bar, InitLaysTheLayersInOrderAllHiddenButThePage) {
  start(false);
  std::vector<std::string> names;
  for (auto& c : host->children()) names.push_back(c->name());
  const std::vector<std::string> expected{"mainContainer",           "ToolBar Page",       "naviBarSprite",
                                          "OnTopSprite",             "ToolBar Blocking Layer", "Toolbar",
                                          "Toolbar Annotation",      "Toolbar SaveLoad Window", "Toolbar Restore",
                                          "Toolbar Timer Gadget"};
  EXPECT_EQ(names, expected);
  // Indices 0 to 3 are the page layer and the host's own sprites; the toolbar's hidden layers
  // begin at 4 with the blocking layer.
  for (int i = 4; i < host->numChildren(); ++i) EXPECT_FALSE(host->getChildAt(i)->visible()) << names[i];
  EXPECT_TRUE(facade().pageLayer()->visible());
  EXPECT_EQ(facade().pageLayer()->numChildren(), 1);
  // The confirmation window is not among the layers above: it does not exist until it is asked
  // for.
  EXPECT_FALSE(facade().confirmWindow);
  EXPECT_FALSE(facade().timerVisible || facade().annotationsVisible || facade().saveWindowVisible ||
               facade().loadWindowVisible);
  EXPECT_EQ(bar().selectedTool, "Mouse");
  EXPECT_DOUBLE_EQ(bar().y(), 768 - bar().barHeight());
  auto blocking = std::dynamic_pointer_cast<engine::Quad>(facade().blockingLayer()->getChildAt(0));
  ASSERT_TRUE(blocking);
  EXPECT_DOUBLE_EQ(blocking->alpha(), 0.6);
  EXPECT_EQ(blocking->color(), 0xFFFFFFu);
  EXPECT_TRUE(app->traces().contains("Toolbar.SaveFile, saves directory : file://" + documents + "/Test Press Data/Test Book"));

  facade().show();
  EXPECT_TRUE(bar().visible());
  // The bar itself is at index 5 and now visible, so the loop begins after it; the blocking layer
  // at 4 is checked on its own.
  for (int i = 6; i < host->numChildren(); ++i) EXPECT_FALSE(host->getChildAt(i)->visible()) << names[i];
  EXPECT_FALSE(facade().blockingLayer()->visible());
}

TEST_F(Bar, WithoutAnIndexThePageLayerGoesOnTop) {
  ToolbarMain::instance().init("B", "C", *host, 1024, 768, 70, 582, -1);
  // Index 3 puts the layer above three other children of the host, where the test before has it at
  // 1, directly above mainContainer.
  EXPECT_EQ(host->getChildIndex(facade().pageLayer().get()), 3);
}

TEST_F(Bar, AnEntryAddedBeforeInitSurvivesIt) {
  ToolbarMain::addConfig("Pencil", std::make_shared<ButtonConfig>(0, false, "Draw"));
  ToolbarMain::addConfig("Undo", std::make_shared<ButtonConfig>(0, true, ""));
  start();
  auto pencil = bar().element("Pencil");
  EXPECT_FALSE(pencil->visible());
  EXPECT_DOUBLE_EQ(pencil->x(), 125);
  EXPECT_EQ(tooltipOf(pencil)->toolTip(), "Draw");
  EXPECT_FALSE(tooltipOf(bar().element("Undo"))) << "an empty caption gives no tooltip";
  EXPECT_DOUBLE_EQ(bar().element("Redo")->x(), 538) << "the others keep their places";
  // A hidden button's tool can still be selected by other code.
  bar().selectTool("Pencil");
  EXPECT_EQ(bar().selectedTool, "Pencil");
  // The map belongs to the class and not to one toolbar, so these entries would otherwise stay in
  // it for tests that expect the default captions and places.
  ToolbarMain::configuration().erase("Pencil");
  ToolbarMain::configuration().erase("Undo");
}

TEST_F(Bar, TheDefaultButtonsAndTheirTooltips) {
  start();
  const char* keys[] = {"Mouse", "Pencil", "Marker", "Eraser", "ClearScreen", "Zoom", "Hide", "Show", "Undo",
                        "Redo", "Text", "Annotations", "Url", "Save", "Load", "Print", "Timer", "HideToolbar"};
  for (const char* key : keys) {
    auto e = bar().element(key);
    ASSERT_TRUE(e) << key;
    EXPECT_TRUE(e->visible()) << key;
    EXPECT_DOUBLE_EQ(e->x(), ToolbarMain::configuration()[key]->posX) << key;
    auto tip = tooltipOf(e);
    ASSERT_TRUE(tip) << key;
    EXPECT_EQ(tip->toolTip(), ToolbarMain::configuration()[key]->tooltipCaption);
  }
  // SaveExists has an empty caption by default, and an empty caption makes no tooltip.
  EXPECT_FALSE(tooltipOf(bar().element("SaveExists")));
  EXPECT_TRUE(tooltipOf(facade().restoreButton()->restoreToolbar()));
  for (const char* label : {"text_colour", "text_background"})
    EXPECT_FALSE(tooltipOf(bar().fontBar()->getChildByName(label))) << label;
  // The rightmost bubble stands 20 points further left than centred; the Clear Screen
  // bubble is 1.6 times as wide as the plain one.
  auto hide = tooltipOf(bar().element("HideToolbar"));
  auto mouse = tooltipOf(bar().element("Mouse"));
  EXPECT_DOUBLE_EQ(hide->x(), (36 - hide->width()) / 2 - 20);
  EXPECT_DOUBLE_EQ(tooltipOf(bar().element("ClearScreen"))->background()->width(), 1.6 * mouse->background()->width());
  // The bubble's lower edge stands 5 points above the top of its button.
  EXPECT_DOUBLE_EQ(mouse->y(), -mouse->height() - 5);
}

TEST_F(Bar, ATooltipShowsOnceASecondAfterThePointerRestsOnItsButton) {
  start();
  auto button = bar().element("Zoom");
  auto tip = tooltipOf(button);
  auto c = centre(*button);
  app->hover(c.x, c.y);
  app->advance(900);
  EXPECT_FALSE(tip->visible());
  app->hover(c.x, 300);  // away
  // Without the move away, 900 + 500 ms would be well past the second; the tooltip stays hidden
  // because leaving cancels the wait.
  app->advance(500);
  EXPECT_FALSE(tip->visible()) << "0.9 s is not enough";

  app->hover(c.x, c.y);
  app->advance(1020);
  EXPECT_TRUE(tip->visible());
  app->advance(300);
  EXPECT_GT(tip->alpha(), 0.5);
  app->advance(2000);
  EXPECT_FALSE(tip->visible()) << "faded away";
  app->hover(c.x + 2, c.y);  // still on the button
  app->advance(1500);
  EXPECT_FALSE(tip->visible()) << "once per stay";

  // The pointer has to leave the button before a new wait can begin; moving about on it, as above,
  // does not count.
  app->hover(c.x, 300);
  app->hover(c.x, c.y);
  app->advance(1100);
  EXPECT_TRUE(tip->visible()) << "shown again after leaving and coming back";
  app->hover(c.x, 300);
  EXPECT_FALSE(tip->visible()) << "leaving during the fade hides it at once";
}

TEST_F(Bar, PressingTheSelectedToolAgainChangesNothing) {
  start();
  press("Pencil");
  settle();
  EXPECT_TRUE(bar().drawBarRaised());
  EXPECT_DOUBLE_EQ(bar().drawBar()->y(), -bar().drawBar()->height());
  // The bar's position would look the same even if the second press started another slide to the
  // same place, so the number of running animations is compared.
  std::size_t tweens = app->runtime().juggler().numObjects();
  press("Pencil");
  EXPECT_EQ(app->runtime().juggler().numObjects(), tweens);
  EXPECT_EQ(glowColour(bar().element("Pencil")), 0x0000FFu);
  EXPECT_EQ(glowColour(bar().element("drawWeight1")), 0x0000FFu);
  EXPECT_EQ(glowColour(bar().element("drawColour12")), 0x0000FFu);
  EXPECT_FALSE(bar().element("Mouse")->filter());
}

TEST_F(Bar, EachDrawingToolRemembersItsOwnChoices) {
  start();
  press("Pencil");
  settle();
  press("drawWeight5");
  press("drawColour1");
  press("Marker");
  // The tools share one row of weight and colour buttons, and the glow moves to the choices of the
  // tool just selected. Pencil's drawWeight5 and drawColour1 therefore give way to Marker's
  // defaults here and come back when Pencil is pressed again.
  EXPECT_EQ(glowColour(bar().element("drawWeight3")), 0x0000FFu);
  EXPECT_FALSE(bar().element("drawWeight5")->filter());
  EXPECT_EQ(glowColour(bar().element("drawColour12")), 0x0000FFu);
  press("Eraser");
  // An eraser has no colour to choose, so the colours are hidden while its weights stay.
  EXPECT_FALSE(bar().coloursGroup()->visible());
  EXPECT_EQ(bar().defaultEraserWeight, "drawWeight3");
  press("Pencil");
  EXPECT_TRUE(bar().coloursGroup()->visible());
  EXPECT_EQ(glowColour(bar().element("drawWeight5")), 0x0000FFu);
  EXPECT_EQ(glowColour(bar().element("drawColour1")), 0x0000FFu);
  EXPECT_EQ(bar().defaultPencilWeight, "drawWeight5");
  EXPECT_EQ(bar().defaultMarkerWeight, "drawWeight3");
  // Any other tool lowers the draw bar.
  press("Mouse");
  settle();
  EXPECT_FALSE(bar().drawBarRaised());
  EXPECT_DOUBLE_EQ(bar().drawBar()->y(), 0);
}

TEST_F(Bar, TheCursorFollowsTheTool) {
  start();
  engine::Host& h = engine::Host::instance();
  for (const char* name : {"pencil", "marker", "eraser", "zoom", "zoomPan", "hide", "show", "text", "url"})
    EXPECT_TRUE(h.hasCursor(MouseCursorSystem::hostName(name))) << name;
  const std::pair<const char*, const char*> cases[] = {{"Pencil", "pencil"}, {"Marker", "marker"}, {"Eraser", "eraser"},
                                                        {"Zoom", "zoom"},     {"Hide", "hide"},     {"Show", "show"},
                                                        {"Text", "text"},     {"Url", "url"}};
  for (auto [tool, cursor] : cases) {
    bar().selectTool(tool);
    EXPECT_EQ(h.cursor(), MouseCursorSystem::hostName(cursor)) << tool;
  }
  // ZoomEdit has its own cursor, zoomPan, and not the one of Zoom.
  bar().selectTool("ZoomEdit");
  EXPECT_EQ(h.cursor(), MouseCursorSystem::hostName("zoomPan"));
  bar().selectTool("Mouse");
  EXPECT_EQ(h.cursor(), "auto");
  bar().selectTool("Pencil");
  bar().doCommand("Undo");
  EXPECT_EQ(h.cursor(), MouseCursorSystem::hostName("pencil")) << "commands keep the cursor";
}

TEST_F(Bar, LoweringAndRestoringTheBar) {
  start();
  press("HideToolbar");
  // Half way through the slide the bar is still visible and below its resting place of 718, which
  // is 768 less its height of 50. It is hidden, and the restore button shown, only when it has
  // reached 768.
  app->advance(250);
  EXPECT_TRUE(bar().visible());
  EXPECT_FALSE(facade().restoreButton()->visible());
  EXPECT_GT(bar().y(), 718);
  app->advance(300);
  EXPECT_FALSE(bar().visible());
  EXPECT_TRUE(facade().restoreButton()->visible());
  EXPECT_DOUBLE_EQ(bar().y(), 768);
  auto restore = facade().restoreButton();
  EXPECT_DOUBLE_EQ(restore->x(), (1024 - restore->restoreToolbar()->getChildAt(0)->width()) / 2);
  tapAt(*restore->restoreToolbar());
  EXPECT_TRUE(bar().visible());
  EXPECT_FALSE(restore->visible());
  // Lowered again half way through the slide up, then restored: it ends in its place.
  app->advance(250);
  // The upward slide is still under way at 250 ms. The new slide has to replace it, or the two
  // would pull the bar in opposite directions and it might not end at 768.
  press("HideToolbar");
  app->advance(600);
  EXPECT_DOUBLE_EQ(bar().y(), 768);
  facade().lowerToolbar(false);
  app->advance(600);
  EXPECT_DOUBLE_EQ(bar().y(), 718);
  EXPECT_EQ(bar().selectedTool, "Mouse");
}

TEST_F(Bar, TheIndicatorsOfSavedAnnotations) {
  start();
  auto notes = bar().notesIndicator();
  EXPECT_EQ(notes->numFrames(), 2);
  EXPECT_EQ(notes->currentFrame(), 0);
  EXPECT_DOUBLE_EQ(notes->x(), 13);
  bar().highlightNotesExist(true);
  // The second call leaves the indicator on frame 1: the method sets the state and does not toggle
  // it.
  bar().highlightNotesExist(true);
  EXPECT_EQ(notes->currentFrame(), 1);
  EXPECT_EQ(glowColour(notes), 0xFF0000u);
  bar().highlightNotesExist(false);
  EXPECT_EQ(notes->currentFrame(), 0);
  EXPECT_FALSE(notes->filter());
  bar().highlightAnnotationsExist(false);
  EXPECT_FALSE(bar().element("Annotations")->filter());
  bar().highlightAnnotationsExist(true);
  EXPECT_EQ(glowColour(bar().element("Annotations")), 0xFF0000u);
}

TEST_F(Bar, WindowsOpenOverTheBlockingLayerAndTheSaveAndLoadButtonsToggleThem) {
  start();
  facade().showAnnotationWindow();
  facade().showSaveLoadWindow(true);
  // The windows share one blocking layer, and it does not count how many are open. Hiding the save
  // window takes the layer away although the annotation window is still shown.
  facade().hideSaveLoadWindow(true);
  EXPECT_TRUE(facade().annotationsVisible);
  EXPECT_TRUE(facade().annotationWindow()->visible());
  EXPECT_FALSE(facade().blockingLayer()->visible()) << "the last hide wins";
  facade().hideAnnotationWindow();

  press("Save");
  EXPECT_TRUE(facade().saveWindowVisible);
  EXPECT_TRUE(facade().saveLoadWindow->visible());
  EXPECT_TRUE(facade().saveLoadWindow->saveMode);
  EXPECT_TRUE(facade().blockingLayer()->visible());
  EXPECT_EQ(bar().selectedTool, "Mouse");
  // The bar lies above the blocking layer, so its buttons still work while a window is open. Load
  // switches the same window from saving to loading instead of closing it; a second press of Load
  // closes it.
  press("Load");
  EXPECT_FALSE(facade().saveWindowVisible);
  EXPECT_TRUE(facade().loadWindowVisible);
  EXPECT_FALSE(facade().saveLoadWindow->saveMode);
  press("Load");
  EXPECT_FALSE(facade().loadWindowVisible);
  EXPECT_FALSE(facade().saveLoadWindow->visible());
  EXPECT_FALSE(facade().blockingLayer()->visible());

  facade().showConfirmWindow(true, "a", true);
  // A second request replaces the first window, so there is one confirmation, for "b", and it is
  // the last child of the host, above everything else.
  facade().showConfirmWindow(false, "b", false);
  int windows = 0;
  for (auto& c : host->children()) windows += dynamic_cast<ToolbarConfirmation*>(c.get()) ? 1 : 0;
  EXPECT_EQ(windows, 1);
  EXPECT_EQ(host->getChildAt(-1), facade().confirmWindow);
  EXPECT_EQ(facade().confirmWindow->filename, "b");
  EXPECT_TRUE(facade().blockingLayer()->visible());
  facade().hideConfirmWindow();
  // Hiding when no confirmation is open has to be harmless.
  facade().hideConfirmWindow();
  EXPECT_FALSE(facade().confirmWindow);
  EXPECT_FALSE(facade().blockingLayer()->visible());
}

TEST_F(Bar, TheTimerButtonShowsAndHidesTheTimer) {
  start();
  press("Timer");
  EXPECT_TRUE(facade().timerVisible);
  EXPECT_TRUE(facade().timerGadget()->visible());
  // The gadget and its window frame have separate visibility, so both are checked.
  EXPECT_TRUE(facade().timerGadget()->window()->visible()) << "shown selected, with its header";
  press("Timer");
  EXPECT_FALSE(facade().timerVisible);
  EXPECT_FALSE(facade().timerGadget()->visible());
}

TEST_F(Bar, PrintingSendsTheWholeStageAsOnePage) {
  start();
  press("Pencil");
  drag(300, 300, 500, 300);
  app->traces().clear();
  bar().doCommand("Print");
  // The stage is as wide as the page, so the width is 1024 before and after printing and the
  // page's pixels can be looked up at stage coordinates.
  EXPECT_TRUE(app->traces().contains("before printSprite width: 1024 printJob.pageWidth: 1024"));
  EXPECT_TRUE(app->traces().contains("after printSprite width: 1024"));
  EXPECT_TRUE(app->traces().contains("print done"));
  const std::string file = engine::Host::instance().lastPrintFile();
  ASSERT_FALSE(file.empty());
  auto page = engine::Texture::fromFile(file, true);
  ASSERT_TRUE(page && page->pixels());
  EXPECT_EQ(page->pixels()->width, 1024);
  EXPECT_EQ(page->pixels()->height, 768);
  // Reads one pixel as 0xRRGGBB and leaves out the alpha byte. Rows are 1024 pixels of 4 bytes, so
  // (400, 300) starts at (300 * 1024 + 400) * 4 = 1230400.
  auto px = [&](int x, int y) {
    const auto* q = &page->pixels()->rgba[(static_cast<std::size_t>(y) * 1024 + x) * 4];
    return (q[0] << 16) | (q[1] << 8) | q[2];
  };
  EXPECT_EQ(px(400, 300), 0x292929) << "the stroke";
  EXPECT_EQ(px(150, 220), 0xFF0000) << "the screen below";
  // This grey is the page where nothing was drawn over it. The last check uses it as the contrast
  // for a point at y 760, inside the bar's band from 718 to 768.
  EXPECT_EQ(px(700, 500), 0xDDDDDD);
  // The bar is on the page too.
  EXPECT_NE(px(5, 760), 0xDDDDDD);
}

}  // namespace
}  // namespace toolbar_test
