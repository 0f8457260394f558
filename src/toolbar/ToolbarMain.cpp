#include "toolbar/ToolbarMain.hpp"

#include "engine/core/Trace.hpp"
#include "engine/display/Quad.hpp"

namespace ebook {

ToolbarMain& ToolbarMain::instance() {
  static ToolbarMain toolbar;
  return toolbar;
}

void ToolbarMain::init(const std::string& bookTitle, const std::string& companyTitle, engine::DisplayObjectContainer& root,
                       int appWidth, int appHeight, int canvasYOffset, int canvasLength, int pageAboveChildIndex) {
  _bookTitle = bookTitle;
  _companyTitle = companyTitle;
  auto page = std::make_shared<engine::Sprite>();
  page->setName(PAGE_LAYER);
  auto canvas = std::make_shared<engine::Sprite>();
  canvas->setName("ToolBar Drawing Page");
  canvas->setY(canvasYOffset);
  canvas->setClipRect(engine::Rect(0, 0, appWidth, canvasLength));
  page->addChild(canvas);
  if (pageAboveChildIndex < 0)
    root.addChild(page);
  else
    root.addChildAt(page, pageAboveChildIndex);
  _pageLayer = page;

  const char* hidden[] = {BLOCKING_LAYER, TOOLBAR, ANNOTATION_WINDOW, SAVE_LOAD_WINDOW, RESTORE_BUTTON, TIMER_GADGET};
  for (const char* layerName : hidden) {
    auto layer = std::make_shared<engine::Sprite>();
    layer->setName(layerName);
    layer->setVisible(false);
    root.addChild(layer);
    const std::string n = layerName;
    if (n == BLOCKING_LAYER) {
      auto white = engine::Quad::create(appWidth, appHeight, 0xFFFFFF);
      white->setAlpha(0.6);
      layer->addChild(white);
    } else if (n == TOOLBAR) {
      _toolbar = layer;
    } else if (n == TIMER_GADGET) {
      layer->setPosition(50, 50);
      layer->addChild(engine::Quad::create(216, 113, 0xEEEEEE));
    }
  }
  _initialised = true;
  engine::trace("ToolbarMain, init: ", bookTitle, ", ", companyTitle);
}

void ToolbarMain::show() {
  _shown = true;
  if (auto t = _toolbar.lock()) t->setVisible(true);
}

void ToolbarMain::setPageLayerVisible(bool on) {
  if (auto p = _pageLayer.lock()) p->setVisible(on);
}

void ToolbarMain::reset() {
  _initialised = _shown = false;
  _bookTitle.clear();
  _companyTitle.clear();
  _pageLayer.reset();
  _toolbar.reset();
}

}  // namespace ebook
