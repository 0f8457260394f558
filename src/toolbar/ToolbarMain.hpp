#pragma once
// Stand-in for the teacher toolbar until it lands: builds the toolbar's named layers on
// the root in their order (a page layer at the given index, then the hidden blocking
// layer, toolbar, annotation window, save and load window, restore button and timer
// gadget on top) as plain sprites, and shows the toolbar when asked.
#include <memory>
#include <string>

#include "engine/display/DisplayObject.hpp"

namespace ebook {

class ToolbarMain {
 public:
  static constexpr const char* PAGE_LAYER = "ToolBar Page";
  static constexpr const char* BLOCKING_LAYER = "ToolBar Blocking Layer";
  static constexpr const char* TOOLBAR = "ToolBar";
  static constexpr const char* ANNOTATION_WINDOW = "ToolBar Annotation Window";
  static constexpr const char* SAVE_LOAD_WINDOW = "ToolBar Save Load Window";
  static constexpr const char* RESTORE_BUTTON = "ToolBar Restore Button";
  static constexpr const char* TIMER_GADGET = "ToolBar Timer Gadget";

  static ToolbarMain& instance();

  void init(const std::string& bookTitle, const std::string& companyTitle, engine::DisplayObjectContainer& root, int appWidth,
            int appHeight, int canvasYOffset, int canvasLength, int pageAboveChildIndex = -1);
  void show();
  // The page layer goes while a page's video plays and comes back when it closes.
  void setPageLayerVisible(bool on);

  bool initialised() const { return _initialised; }
  bool shown() const { return _shown; }
  const std::string& bookTitle() const { return _bookTitle; }
  const std::string& companyTitle() const { return _companyTitle; }
  // Forgets the layers (the application is ending).
  void reset();

 private:
  ToolbarMain() = default;
  bool _initialised = false;
  bool _shown = false;
  std::string _bookTitle, _companyTitle;
  std::weak_ptr<engine::DisplayObject> _pageLayer, _toolbar;
};

}  // namespace ebook
