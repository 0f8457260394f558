/*
 * Holds the overlays of one screen and moves one shared pointer, the active overlay, between them.
 * The factory makes the screen's own overlay, adds it as a child and activates it, while
 * annotation overlays are made later, kept in a vector and addressed by their position. Removing
 * one hands the active pointer back first where needed, and destroying the page destroys the
 * overlays before the references to them are dropped.
 */
#include "toolbar/overlay/ToolbarPage.hpp"

#include <cmath>

#include "toolbar/ToolbarMain.hpp"
#include "toolbar/core/ToolbarAnnotation.hpp"
#include "toolbar/overlay/Overlay.hpp"

namespace ebook::toolbar {

ToolbarPage::ToolbarPage(int appWidth, int appHeight, int canvasYOffset, int canvasLength)
    : _appWidth(appWidth), _appHeight(appHeight), _canvasYOffset(canvasYOffset), _canvasLength(canvasLength) {
  setName("ToolbarPage");
}

std::shared_ptr<ToolbarPage> ToolbarPage::create(int appWidth, int appHeight, int canvasYOffset, int canvasLength) {
  auto page = std::make_shared<ToolbarPage>(appWidth, appHeight, canvasYOffset, canvasLength);
  page->toolbarOverlay = Overlay::create(appWidth, appHeight, canvasYOffset, canvasLength);
  page->addChild(page->toolbarOverlay);
  page->activeOverlay = page->toolbarOverlay;
  page->activeOverlay->activate();
  return page;
}

unsigned ToolbarPage::createAnnotationOverlay() {
  engine::Rect r = ToolbarAnnotation::rectFor(ToolbarMain::instance().appWidth() > 0 ? ToolbarMain::instance().appWidth() : _appWidth,
                                              ToolbarMain::instance().appHeight() > 0 ? ToolbarMain::instance().appHeight() : _appHeight);
  // The page has to fit inside the window's frame: the border comes off the width here, the header
  // and border off the height below, and floor drops the fraction, so 300.7 becomes 300.
  int width = static_cast<int>(std::floor(r.width - ToolbarAnnotation::ANNOTATION_BORDER_THICKNESS));
  int length = static_cast<int>(std::floor(r.height - ToolbarAnnotation::ANNOTATION_HEADER_HEIGHT -
                                           ToolbarAnnotation::ANNOTATION_BORDER_THICKNESS));
  annotationOverlays.push_back(Overlay::create(width, _appHeight, 0, length));
  return static_cast<unsigned>(annotationOverlays.size() - 1);
}

void ToolbarPage::selectToolbarOverlay() {
  activeOverlay = toolbarOverlay;
  if (activeOverlay) activeOverlay->activate();
}

void ToolbarPage::selectAnnotationOverlay(unsigned index) {
  if (index >= annotationOverlays.size()) return;
  activeOverlay = annotationOverlays[index];
  activeOverlay->activate();
}

void ToolbarPage::removeAnnotationOverlay(unsigned index) {
  if (index >= annotationOverlays.size()) return;
  // This copy keeps the overlay alive past the erase until destroy has run. Later pages move down
  // one place: with four pages, removing index 1 makes the old index 2 the new 1.
  auto removed = annotationOverlays[index];
  annotationOverlays.erase(annotationOverlays.begin() + index);
  if (activeOverlay == removed) activeOverlay = toolbarOverlay;
  removed->destroy();
}

void ToolbarPage::destroy() {
  if (_destroyed) return;
  _destroyed = true;
  if (toolbarOverlay) toolbarOverlay->destroy();
  for (auto& o : annotationOverlays) o->destroy();
  annotationOverlays.clear();
  toolbarOverlay.reset();
  activeOverlay.reset();
  removeChildren(0, -1, true);
  removeEventListeners();
  removeFromParent();
  dispose();
}

}  // namespace ebook::toolbar
