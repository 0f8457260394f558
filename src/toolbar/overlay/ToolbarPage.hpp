#pragma once
// The teacher's annotation layer of one screen: the screen's own overlay (its only
// display child), any number of blank annotation pages that the annotation window
// shows one at a time, and which of them the tools act on.
#include <memory>
#include <vector>

#include "engine/display/DisplayObject.hpp"

namespace ebook::toolbar {

class Overlay;

class ToolbarPage : public engine::Sprite {
 public:
  static std::shared_ptr<ToolbarPage> create(int appWidth, int appHeight, int canvasYOffset, int canvasLength);
  ToolbarPage(int appWidth, int appHeight, int canvasYOffset, int canvasLength);

  // A new annotation page at the end, sized from the annotation window; not selected.
  unsigned createAnnotationOverlay();
  void selectToolbarOverlay();
  void selectAnnotationOverlay(unsigned index);
  // Takes the page out of the list (the overlay is released).
  void removeAnnotationOverlay(unsigned index);
  void destroy();

  std::shared_ptr<Overlay> toolbarOverlay;
  std::vector<std::shared_ptr<Overlay>> annotationOverlays;
  std::shared_ptr<Overlay> activeOverlay;
  int lastAnnotationIndex = -1;
  std::string className() const override { return "ToolbarPage"; }

 private:
  int _appWidth, _appHeight, _canvasYOffset, _canvasLength;
  bool _destroyed = false;
};

using ToolbarPagePtr = std::shared_ptr<ToolbarPage>;

}  // namespace ebook::toolbar
