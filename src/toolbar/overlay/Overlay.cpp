/*
 * Keeps the undo history of one drawing surface as a list of objects, a matching list of types and
 * three counters. Adding an entry cuts off the redo tail, while undo and redo move the counters
 * and leave the list alone. A clear is itself an entry, a marker that stands first in the shown
 * range. After undo, redo and clear the canvas and the gadget layer are told to show the range
 * again; the addObject methods leave that to their callers.
 */
#include "toolbar/overlay/Overlay.hpp"

#include "engine/core/Trace.hpp"
#include "toolbar/ToolbarMain.hpp"
#include "toolbar/core/Toolbar.hpp"
#include "toolbar/gadgets/HideGadget.hpp"
#include "toolbar/gadgets/ShowGadget.hpp"
#include "toolbar/gadgets/TextGadget.hpp"
#include "toolbar/gadgets/UrlGadget.hpp"
#include "toolbar/overlay/OverlayCanvas.hpp"
#include "toolbar/overlay/OverlayGadgets.hpp"
#include "toolbar/overlay/Stroke.hpp"

namespace ebook::toolbar {

Overlay::Overlay(int appWidth, int appHeight, int canvasYOffset, int canvasLength)
    : _appWidth(appWidth), _appHeight(appHeight), _canvasYOffset(canvasYOffset), _canvasLength(canvasLength) {
  setName("Overlay");
}

std::shared_ptr<Overlay> Overlay::create(int appWidth, int appHeight, int canvasYOffset, int canvasLength) {
  auto o = std::make_shared<Overlay>(appWidth, appHeight, canvasYOffset, canvasLength);
  // The two layers get a bare pointer back to the overlay, which owns them. The canvas is added
  // first and so lies under the gadgets.
  o->canvas = OverlayCanvas::create(appWidth, appHeight, canvasYOffset, canvasLength, o.get());
  o->gadgets = OverlayGadgets::create(appWidth, appHeight, canvasYOffset, canvasLength, o.get());
  o->addChild(o->canvas);
  o->addChild(o->gadgets);
  return o;
}

void Overlay::activate() {
  auto bar = ToolbarMain::instance().toolbar();
  if (!bar || bar->selectedTool.empty() || !canvas || !gadgets) return;
  Toolbar::applyTouchSettings(bar->selectedTool, *this);
}

namespace {
// An entry dropped from the history is shown, stored and undone no more.
void release(const engine::DisplayObjectPtr& o) {
  if (!o) return;
  o->removeFromParent();
  o->dispose();
}
}  // namespace

// Afterwards hidden and shown entries together make up the whole list. With 0 hidden, 2 shown and
// 3 in the list, one entry goes.
void Overlay::dropRedoTail() {
  while (initObjectsHidden + currentObjectsVisible < allObjectsAvailable) {
    release(objects.back());
    objects.pop_back();
    objectTypes.pop_back();
    --allObjectsAvailable;
  }
}

// The tail has to go before the counters rise, or the new entry would not directly follow the last
// shown one. Both lists and allObjectsAvailable grow together, which the indexing elsewhere relies
// on.
void Overlay::addEntry(engine::DisplayObjectPtr object, const std::string& type) {
  if (_destroyed) return;
  dropRedoTail();
  ++currentObjectsVisible;
  ++allObjectsAvailable;
  objects.push_back(std::move(object));
  objectTypes.push_back(type);
}

void Overlay::addObject_Shape(std::shared_ptr<Stroke> stroke) { addEntry(std::move(stroke), OBJECT_SHAPE); }
void Overlay::addObject_Text(std::shared_ptr<TextGadget> gadget) { addEntry(std::move(gadget), OBJECT_TEXT); }
void Overlay::addObject_Url(std::shared_ptr<UrlGadget> gadget) { addEntry(std::move(gadget), OBJECT_URL); }
void Overlay::addObject_Show(std::shared_ptr<ShowGadget> gadget) { addEntry(std::move(gadget), OBJECT_SHOW); }
void Overlay::addObject_Hide(std::shared_ptr<HideGadget> gadget) { addEntry(std::move(gadget), OBJECT_HIDE); }

void Overlay::addObject_ClearScreen() {
  auto marker = std::make_shared<engine::Sprite>();
  marker->setName("unnamed");
  addEntry(marker, OBJECT_CLEARSCREEN);
}

// An overlay made by the constructor alone has no layers yet, and after destroy() they are gone;
// hence the checks.
void Overlay::refresh() {
  if (canvas) canvas->update();
  if (gadgets) gadgets->update();
}

// Taking back a clear brings back what it hid. After three strokes and a clear, 3 are hidden and 1
// is shown; the marker at index 3 makes that 0 and 4, and the last step leaves 0 and 3 with the
// marker in the redo tail.
void Overlay::command_Undo() {
  if (_destroyed) return;
  if (currentObjectsVisible > 0) {
    int last = initObjectsHidden + currentObjectsVisible - 1;
    if (objectTypes[last] == OBJECT_CLEARSCREEN) {
      currentObjectsVisible += initObjectsHidden;
      initObjectsHidden = 0;
    }
    --currentObjectsVisible;
  }
  refresh();
}

// The mirror of undo: with 0 hidden, 3 shown and the marker next, the three strokes become hidden
// and the marker becomes the one shown entry.
void Overlay::command_Redo() {
  if (_destroyed) return;
  int next = initObjectsHidden + currentObjectsVisible;
  if (next < allObjectsAvailable) {
    if (objectTypes[next] == OBJECT_CLEARSCREEN) {
      initObjectsHidden = currentObjectsVisible;
      currentObjectsVisible = 0;
    }
    ++currentObjectsVisible;
  }
  refresh();
}

void Overlay::command_ClearScreen() {
  if (_destroyed) return;
  dropRedoTail();
  if (initObjectsHidden > 0) {
    // Only the last clear can be undone: what an earlier one hid goes for good.
    int drop = initObjectsHidden + 1;
    // Entries are released while they are still in the list, since erasing them first would lose
    // the objects to dispose.
    for (int i = 0; i < drop; ++i) release(objects[i]);
    objects.erase(objects.begin(), objects.begin() + drop);
    objectTypes.erase(objectTypes.begin(), objectTypes.begin() + drop);
    allObjectsAvailable -= drop;
    // Of the dropped entries just the old marker was counted as shown.
    currentObjectsVisible -= 1;
    initObjectsHidden = 0;
  }
  initObjectsHidden = currentObjectsVisible;
  auto marker = std::make_shared<engine::Sprite>();
  marker->setName("unnamed");
  objects.push_back(marker);
  objectTypes.push_back(OBJECT_CLEARSCREEN);
  ++allObjectsAvailable;
  // The new marker is the single shown entry, so the next undo meets it first.
  currentObjectsVisible = 1;
  refresh();
}

// The flag is set first, so that adding, undo, redo and clear do nothing from here on, and a
// second call returns at once. The history's objects go before the layers that show them, and the
// layer pointers are let go last, after the overlay itself is disposed.
void Overlay::destroy() {
  if (_destroyed) return;
  _destroyed = true;
  for (auto& o : objects) {
    if (!o) continue;
    o->removeEventListeners();
    o->removeFromParent();
    o->dispose();
    engine::trace("object destroyed");
  }
  if (canvas) canvas->destroy();
  if (gadgets) gadgets->destroy();
  objects.clear();
  objectTypes.clear();
  initObjectsHidden = currentObjectsVisible = allObjectsAvailable = 0;
  removeChildren(0, -1, true);
  removeEventListeners();
  removeFromParent();
  dispose();
  canvas.reset();
  gadgets.reset();
}

}  // namespace ebook::toolbar
