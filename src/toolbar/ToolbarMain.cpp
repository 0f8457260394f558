/*
 * Builds the toolbar's layers and windows on a host container, switches them on and off, and takes
 * them down again. The bar, annotation window, save/load window, restore button and timer are made
 * once in init and then only shown or hidden, while the confirmation and print dialogs are made
 * anew for each opening and disposed of on closing. The windows share one blocking layer, so the
 * order in which they open and close decides whether it shows. The host is held weakly, and reset
 * returns the facade to a state from which init can run again.
 */
#include "toolbar/ToolbarMain.hpp"

#include "engine/core/Runtime.hpp"
#include "engine/core/Trace.hpp"
#include "engine/display/Stage.hpp"
#include "engine/host/Host.hpp"
#include "toolbar/core/Toolbar.hpp"
#include "toolbar/core/ToolbarAnnotation.hpp"
#include "toolbar/core/ToolbarArt.hpp"
#include "toolbar/core/ToolbarConfirmation.hpp"
#include "toolbar/core/ToolbarPrintDialog.hpp"
#include "toolbar/core/ToolbarRestore.hpp"
#include "toolbar/core/ToolbarSaveLoad.hpp"
#include "toolbar/gadgets/TimerGadget.hpp"
#include "toolbar/mousecursor/MouseCursorSystem.hpp"
#include "toolbar/overlay/OverlayGadgets.hpp"
#include "toolbar/overlay/ToolbarPage.hpp"
#include "toolbar/savesystem/core/SaveSystem.hpp"

namespace ebook::toolbar {

ToolbarMain& ToolbarMain::instance() {
  static ToolbarMain facade;
  return facade;
}

// The map is a static of its own, apart from the facade, so entries can be added before init fills
// in the defaults.
ButtonConfig::Map& ToolbarMain::configuration() {
  static ButtonConfig::Map map;
  return map;
}

// A second configuration under the same key replaces the first.
void ToolbarMain::addConfig(const std::string& toolKey, std::shared_ptr<ButtonConfig> config) {
  configuration()[toolKey] = std::move(config);
}

// A stage 2048 wide with an app width of 1024 gives 2; one 512 wide would give 0.5 and is raised
// to 1. Without a host or a stage, or before init has set the width, the answer is also 1.
double ToolbarMain::pixelScale() const {
  auto host = _host.lock();
  engine::Stage* stage = host ? host->stage() : nullptr;
  if (!stage || _appWidth <= 0) return 1;
  return std::max(1.0, static_cast<double>(stage->stageWidth()) / _appWidth);
}

void ToolbarMain::init(const std::string& bookTitle, const std::string& companyTitle, engine::DisplayObjectContainer& host,
                       int appWidth, int appHeight, int canvasYOffset, int canvasLength, int pageAboveChildIndex) {
  // A repeated call changes nothing until reset clears the flag, so the layers are not added
  // twice.
  if (_initialised) return;
  _bookTitle = bookTitle;
  _companyTitle = companyTitle;
  // Kept as a weak pointer, so the facade does not keep the host alive; users of it must lock it
  // and cope with null.
  _host = std::static_pointer_cast<engine::DisplayObjectContainer>(host.self());
  _appWidth = appWidth;
  _appHeight = appHeight;
  _canvasYOffset = canvasYOffset;
  _canvasLength = canvasLength;
  _art = ToolbarArt::create();

  _pageLayer = std::make_shared<engine::Sprite>();
  _pageLayer->setName(PAGE_LAYER);
  // A negative index, the default, or one past the end puts the layer on top of what the host
  // already holds; an index equal to the child count is still valid.
  if (pageAboveChildIndex < 0 || pageAboveChildIndex > host.numChildren())
    host.addChild(_pageLayer);
  else
    host.addChildAt(_pageLayer, pageAboveChildIndex);
  _toolbarPage = ToolbarPage::create(appWidth, appHeight, canvasYOffset, canvasLength);
  _pageLayer->addChild(_toolbarPage);

  _blockingLayer = std::make_shared<engine::Sprite>();
  _blockingLayer->setName(BLOCKING_LAYER);
  auto white = engine::Quad::create(appWidth, appHeight, 0xFFFFFF);
  white->setAlpha(0.6);
  _blockingLayer->addChild(white);
  _blockingLayer->setVisible(false);
  host.addChild(_blockingLayer);

  ButtonConfig::defaultConfigs(configuration());

  _toolbar = std::make_shared<Toolbar>(appWidth, appHeight);
  _toolbar->setVisible(false);
  host.addChild(_toolbar);
  _toolbar->selectTool(Toolbar::TOOL_MOUSE);

  _annotationWindow = std::make_shared<ToolbarAnnotation>();
  _annotationWindow->setVisible(false);
  host.addChild(_annotationWindow);
  annotationsVisible = false;

  saveLoadWindow = std::make_shared<ToolbarSaveLoad>();
  saveLoadWindow->setVisible(false);
  host.addChild(saveLoadWindow);
  saveWindowVisible = loadWindowVisible = false;

  _restore = std::make_shared<ToolbarRestore>(appWidth, appHeight);
  _restore->setVisible(false);
  host.addChild(_restore);

  _timer = TimerGadget::create(engine::Rect(50, 50, 216, 113));
  _timer->setVisible(false);
  timerVisible = false;
  host.addChild(_timer);

  // The flag goes up before the store and the cursors start, so code they run already sees the
  // toolbar as initialised.
  _initialised = true;
  SaveSystem::instance().init(bookTitle, companyTitle, host);
  MouseCursorSystem::init(*_art);
}

void ToolbarMain::show() {
  _shown = true;
  if (_toolbar) _toolbar->setVisible(true);
}

void ToolbarMain::showTimer(bool visible) {
  if (!_timer) return;
  if (visible) {
    _timer->setVisible(true);
    timerVisible = true;
    _timer->selectGadget(true);
  } else {
    _timer->setVisible(false);
    timerVisible = false;
  }
}

// With a stage height of 768 and a bar height of 60, the bar stands at y 708 when shown and at
// 768, just out of sight, when lowered.
void ToolbarMain::lowerToolbar(bool lower) {
  if (!_toolbar) return;
  auto* rt = engine::Runtime::current();
  const double shownY = _appHeight - _toolbar->barHeight();
  // Each slide goes to the bar's own place or just below the stage, from wherever
  // the bar stands, so a slide that interrupts another still ends in the right place.
  if (lower) {
    const double loweredY = shownY + _toolbar->barHeight();
    // Runs when the slide ends, so the restore button appears only once the bar is gone.
    auto done = [this] {
      if (_toolbar) _toolbar->setVisible(false);
      if (_restore) _restore->setVisible(true);
    };
    // Without a runtime there is no juggler to animate with, so the bar jumps to its end state at
    // once.
    if (!rt) {
      _toolbar->setY(loweredY);
      done();
      return;
    }
    rt->juggler().removeTweens(_toolbar.get());
    rt->juggler().tween(_toolbar, Toolbar::SLIDE_SECONDS, {{engine::Tween::Prop::Y, loweredY}}, engine::Transitions::LINEAR,
                        0, done);
  } else {
    // The bar must be visible before it slides up, since a finished lowering has hidden it.
    _toolbar->setVisible(true);
    if (_restore) _restore->setVisible(false);
    if (!rt) {
      _toolbar->setY(shownY);
      return;
    }
    // Dropping the old tween matters here: a lowering still under way would go on pulling the bar
    // down and then hide it.
    rt->juggler().removeTweens(_toolbar.get());
    rt->juggler().tween(_toolbar, Toolbar::SLIDE_SECONDS, {{engine::Tween::Prop::Y, shownY}});
  }
}

void ToolbarMain::showAnnotationWindow() {
  if (!_annotationWindow) return;
  _annotationWindow->show();
  if (_blockingLayer) _blockingLayer->setVisible(true);
  annotationsVisible = true;
}

void ToolbarMain::hideAnnotationWindow() {
  if (!_annotationWindow) return;
  _annotationWindow->hide();
  if (_blockingLayer) _blockingLayer->setVisible(false);
  annotationsVisible = false;
}

// Saving and loading share one window, but each has its own visible flag, so hide must be called
// with the same isSave as show.
void ToolbarMain::showSaveLoadWindow(bool isSave) {
  if (!saveLoadWindow) return;
  if (_blockingLayer) _blockingLayer->setVisible(true);
  if (isSave)
    saveLoadWindow->showSave();
  else
    saveLoadWindow->showLoad();
  saveLoadWindow->setVisible(true);
  (isSave ? saveWindowVisible : loadWindowVisible) = true;
}

void ToolbarMain::hideSaveLoadWindow(bool isSave) {
  if (_blockingLayer) _blockingLayer->setVisible(false);
  if (saveLoadWindow) {
    saveLoadWindow->setVisible(false);
    saveLoadWindow->nameInput()->clearFocus();  // typing goes nowhere once it is closed
  }
  (isSave ? saveWindowVisible : loadWindowVisible) = false;
}

void ToolbarMain::showConfirmWindow(bool saveMode, const std::string& fileName, bool isOverwrite) {
  auto host = _host.lock();
  if (!host) return;
  // An open confirmation is closed first, and that hides the blocking layer, so the layer is shown
  // only afterwards.
  if (confirmWindow) hideConfirmWindow();
  if (_blockingLayer) _blockingLayer->setVisible(true);
  confirmWindow = std::make_shared<ToolbarConfirmation>(saveMode, fileName, isOverwrite);
  host->addChild(confirmWindow);
}

void ToolbarMain::hideConfirmWindow() {
  if (_blockingLayer) _blockingLayer->setVisible(false);
  if (!confirmWindow) return;
  // The local copy keeps the window alive after the member is cleared; the delayed call then holds
  // it until dispose has run.
  auto window = confirmWindow;
  confirmWindow.reset();
  window->removeFromParent();
  // The window may be the one whose button is being handled: it goes after this turn.
  if (auto* rt = engine::Runtime::current())
    rt->juggler().delayedCall([window] { window->dispose(); }, 0);
  else
    window->dispose();
}

void ToolbarMain::showPrintDialog(std::shared_ptr<engine::PixelData> picture) {
  auto host = _host.lock();
  if (!host) return;
  // As with the confirmation, the old dialog goes before the blocking layer is shown, because
  // closing it hides the layer.
  if (printDialog) hidePrintDialog();
  if (_blockingLayer) _blockingLayer->setVisible(true);
  printDialog = std::make_shared<ToolbarPrintDialog>(std::move(picture));
  host->addChild(printDialog);
}

void ToolbarMain::hidePrintDialog() {
  // With no dialog open the blocking layer is left as it is, since another window may be using it.
  if (!printDialog) return;
  if (_blockingLayer) _blockingLayer->setVisible(false);
  auto dialog = printDialog;
  printDialog.reset();
  dialog->removeFromParent();
  // The dialog may be the one whose button is being handled: it goes after this turn.
  if (auto* rt = engine::Runtime::current())
    rt->juggler().delayedCall([dialog] { dialog->dispose(); }, 0);
  else
    dialog->dispose();
}

void ToolbarMain::createNewToolbarPage() {
  if (!_pageLayer) return;
  // The member already points to the new page when the layer is emptied, so toolbarPage() does not
  // hand out the old one meanwhile.
  _toolbarPage = ToolbarPage::create(_appWidth, _appHeight, _canvasYOffset, _canvasLength);
  _pageLayer->removeChildren(0, -1, true);
  _pageLayer->addChild(_toolbarPage);
}

// The page layer stays in place, and toolbarPage() is null until createNewToolbarPage is called.
void ToolbarMain::destroyCurrentToolbarPage() {
  if (_toolbarPage) _toolbarPage->destroy();
  _toolbarPage.reset();
}

void ToolbarMain::setPageLayerVisible(bool on) {
  // The layer the other screens call the toolbar page: the one named PAGE_LAYER.
  if (_pageLayer) _pageLayer->setVisible(on);
}

// The store, the zoom and the cursors are reset first, while the toolbar's objects and the art
// given to the cursors still exist.
void ToolbarMain::reset() {
  SaveSystem::instance().reset();
  OverlayGadgets::resetZoom();
  MouseCursorSystem::reset();
  // Takes the member by reference so that it can null it, and skips empty ones, such as a dialog
  // that is not open.
  auto release = [](auto& object) {
    if (!object) return;
    object->removeFromParent();
    object->dispose();
    object.reset();
  };
  if (_toolbarPage) _toolbarPage->destroy();
  _toolbarPage.reset();
  release(confirmWindow);
  release(printDialog);
  release(_timer);
  release(_restore);
  release(saveLoadWindow);
  release(_annotationWindow);
  release(_toolbar);
  release(_blockingLayer);
  release(_pageLayer);
  _art.reset();
  _host.reset();
  // Clearing the flag lets a later init build everything again.
  _initialised = _shown = false;
  timerVisible = annotationsVisible = saveWindowVisible = loadWindowVisible = false;
  _bookTitle.clear();
  _companyTitle.clear();
  // A zero width also makes pixelScale fall back to 1.
  _appWidth = _appHeight = _canvasYOffset = _canvasLength = 0;
  if (engine::Host::instance().cursor() != MouseCursorSystem::NORMAL) engine::Host::instance().setCursor(MouseCursorSystem::NORMAL);
}

}  // namespace ebook::toolbar
