#pragma once
// The one way into the teacher toolbar. The shell calls init once at start-up and show
// when the intro ends; from then on the toolbar lives on its own. init lays the
// toolbar's layers on the shell's root: the page layer (the current screen's drawings
// and gadgets) at the index the shell gives, just above its main container, then on
// top, hidden, the blocking layer, the bar, the annotation window, the save/load
// window, the restore button and the timer. It starts the annotation store and the
// mouse cursors. The facade keeps the windows' flags, opens and closes them over the
// blocking layer, lowers and restores the bar, and hands every toolbar class the host,
// the stage size, the bar and the current toolbar page.
#include <memory>
#include <string>

#include "engine/assets/Texture.hpp"
#include "engine/display/DisplayObject.hpp"
#include "engine/display/Quad.hpp"
#include "toolbar/core/ButtonConfig.hpp"

namespace ebook::toolbar {

class Toolbar;
class ToolbarPage;
class ToolbarAnnotation;
class ToolbarSaveLoad;
class ToolbarConfirmation;
class ToolbarPrintDialog;
class ToolbarRestore;
class TimerGadget;
class ToolbarArt;

class ToolbarMain {
 public:
  static constexpr const char* PAGE_LAYER = "ToolBar Page";
  static constexpr const char* BLOCKING_LAYER = "ToolBar Blocking Layer";

  static ToolbarMain& instance();
  // The button configuration, process-wide; it exists before init.
  static ButtonConfig::Map& configuration();
  static void addConfig(const std::string& toolKey, std::shared_ptr<ButtonConfig> config);

  void init(const std::string& bookTitle, const std::string& companyTitle, engine::DisplayObjectContainer& host, int appWidth,
            int appHeight, int canvasYOffset, int canvasLength, int pageAboveChildIndex = -1);
  void show();
  void showTimer(bool visible);
  void lowerToolbar(bool lower);
  void showAnnotationWindow();
  void hideAnnotationWindow();
  void showSaveLoadWindow(bool isSave);
  void hideSaveLoadWindow(bool isSave);
  void showConfirmWindow(bool saveMode, const std::string& fileName, bool isOverwrite);
  void hideConfirmWindow();
  // The print dialog, over the blocking layer, for the picture of the stage given.
  void showPrintDialog(std::shared_ptr<engine::PixelData> picture);
  void hidePrintDialog();
  void createNewToolbarPage();
  void destroyCurrentToolbarPage();

  engine::DisplayObjectContainer* main() const { return _host.lock().get(); }
  int appWidth() const { return _appWidth; }
  int appHeight() const { return _appHeight; }
  int canvasYOffset() const { return _canvasYOffset; }
  int canvasLength() const { return _canvasLength; }
  const std::shared_ptr<Toolbar>& toolbar() const { return _toolbar; }
  const std::shared_ptr<ToolbarPage>& toolbarPage() const { return _toolbarPage; }
  const std::shared_ptr<ToolbarAnnotation>& annotationWindow() const { return _annotationWindow; }
  std::shared_ptr<ToolbarSaveLoad> saveLoadWindow;
  std::shared_ptr<ToolbarConfirmation> confirmWindow;
  std::shared_ptr<ToolbarPrintDialog> printDialog;
  const std::shared_ptr<TimerGadget>& timerGadget() const { return _timer; }
  const std::shared_ptr<ToolbarRestore>& restoreButton() const { return _restore; }
  const std::shared_ptr<engine::Sprite>& blockingLayer() const { return _blockingLayer; }
  const std::shared_ptr<engine::Sprite>& pageLayer() const { return _pageLayer; }
  const ToolbarArt* art() const { return _art.get(); }
  // Pixels per point of the render textures (above 1 on the large stage).
  double pixelScale() const;

  bool timerVisible = false;
  bool annotationsVisible = false;
  bool saveWindowVisible = false;
  bool loadWindowVisible = false;

  // What the shell reads and does.
  // The current toolbar page comes back when a page's video or word list closes.
  void setPageLayerVisible(bool on);
  bool initialised() const { return _initialised; }
  bool shown() const { return _shown; }
  const std::string& bookTitle() const { return _bookTitle; }
  const std::string& companyTitle() const { return _companyTitle; }
  // Takes the toolbar down (the application is ending): the store stops, the layers
  // leave the host and everything is released.
  void reset();

 private:
  ToolbarMain() = default;
  bool _initialised = false;
  bool _shown = false;
  std::string _bookTitle, _companyTitle;
  std::weak_ptr<engine::DisplayObjectContainer> _host;
  int _appWidth = 0, _appHeight = 0, _canvasYOffset = 0, _canvasLength = 0;
  std::shared_ptr<ToolbarArt> _art;
  std::shared_ptr<engine::Sprite> _pageLayer;
  std::shared_ptr<ToolbarPage> _toolbarPage;
  std::shared_ptr<engine::Sprite> _blockingLayer;
  std::shared_ptr<Toolbar> _toolbar;
  std::shared_ptr<ToolbarAnnotation> _annotationWindow;
  std::shared_ptr<ToolbarRestore> _restore;
  std::shared_ptr<TimerGadget> _timer;
};

}  // namespace ebook::toolbar

namespace ebook {
using toolbar::ToolbarMain;
}
