/*
 * Gives gadgets their shared frame, selection, dragging and resizing. Two sibling sprites hold the
 * looks: one inside the window's container for the selected state, one directly on the gadget for
 * the other. Touches on the handle go to onHandleTouch(), which calls the virtual update();
 * touches on the gadget go to onTouch(), which calls the virtual _onMove(). Subclasses extend
 * these hooks and call the base version, so their own shapes follow each change.
 */
#include "toolbar/gadgets/ABaseGadget.hpp"

#include "toolbar/ToolbarMain.hpp"
#include "toolbar/core/Toolbar.hpp"
#include "toolbar/overlay/Overlay.hpp"
#include "toolbar/overlay/OverlayGadgets.hpp"
#include "toolbar/overlay/ToolbarPage.hpp"

namespace ebook::toolbar {

namespace {
constexpr double kHandleSize = 15;
}

ABaseGadget::ABaseGadget(const engine::Rect& rect, const std::string& title, std::uint32_t headerColour, int headerHeight,
                         bool movable, bool resizable, bool rotatable)
    : _rect(rect), _headerHeight(headerHeight), _movable(movable), _resizable(resizable), _rotatable(rotatable) {
  setName(NEW_NAME);
  setPosition(rect.x, rect.y);
  // The window starts one header height above the gadget, so its container lands on the gadget's
  // origin. With a header of 30 and a 200 by 100 gadget, the window is at y = -30 and 130 high,
  // and its container, 30 further down, is at 0.
  _window = std::make_shared<ToolbarWindow>(engine::Rect(0, -headerHeight, rect.width, rect.height + headerHeight), title,
                                            headerColour, headerHeight, 3, true, false, 0x000000, 1.5);
  // Both looks start hidden; the first selectGadget() call decides which one shows.
  _window->setVisible(false);
  addChild(_window);
  _selectedContent = std::make_shared<engine::Sprite>();
  _selectedContent->setName("selectedContent");
  _window->windowContainer->addChild(_selectedContent);
  _normalContent = std::make_shared<engine::Sprite>();
  _normalContent->setName("normalContent");
  _normalContent->setVisible(false);
  addChild(_normalContent);
  if (_resizable) {
    _resizeHandle = engine::Quad::create(kHandleSize, kHandleSize, 0x000000);
    _resizeHandle->setName("resizeHandle");
    _selectedContent->addChild(_resizeHandle);
    _updateResizeHandler();
    _resizeHandle->addEventListener(engine::TouchEvent::TOUCH, "ABaseGadget.handle",
                                    [this](engine::Event& e) { onHandleTouch(static_cast<engine::TouchEvent&>(e)); });
  }
  addEventListener(engine::TouchEvent::TOUCH, "ABaseGadget.onTouch",
                   [this](engine::Event& e) { onTouch(static_cast<engine::TouchEvent&>(e)); });
  _window->addEventListener(ToolbarWindow::HEADER_CLICKED, "ABaseGadget.header", [this](engine::Event& e) {
    const auto* name = std::any_cast<std::string>(&e.data);
    _onHeaderButtonTriggered(name ? *name : std::string());
  });
}

void ABaseGadget::_updateResizeHandler() {
  if (!_resizeHandle) return;
  // Centres the handle on the corner: a 200 by 100 gadget puts it at (192.5, 92.5).
  _resizeHandle->setPosition(_rect.width - kHandleSize / 2, _rect.height - kHandleSize / 2);
}

void ABaseGadget::_raiseHandle() {
  if (_resizeHandle) _selectedContent->addChild(_resizeHandle);
}

void ABaseGadget::_onHeaderButtonTriggered(const std::string& /*buttonName*/) { setVisible(false); }

// A refused rectangle changes nothing, so overrides call this first and redraw only on true. A
// side of exactly 80 is refused, and the negated comparisons also turn away NaN.
bool ABaseGadget::update(const engine::Rect& rect) {
  if (!_resizable || !(rect.width > MIN_SIZE) || !(rect.height > MIN_SIZE)) return false;
  _rect = rect;
  _updateResizeHandler();
  _window->updateWindow(engine::Rect(0, -_headerHeight, rect.width, rect.height + _headerHeight));
  return true;
}

void ABaseGadget::selectGadget(bool selected) {
  if (isDisposed()) return;
  _selected = selected;
  _window->setVisible(selected);
  _normalContent->setVisible(!selected);
  // Overrides may have emptied the selected content before calling here, which takes the handle
  // out too; this puts it back.
  _raiseHandle();
}

std::shared_ptr<engine::Canvas> ABaseGadget::_createSelectedWindowBorder(std::uint32_t colour, bool transparent) const {
  return _updateShape(engine::Canvas::create(), colour, transparent);
}

std::shared_ptr<engine::Canvas> ABaseGadget::_updateShape(const std::shared_ptr<engine::Canvas>& shape, std::uint32_t colour,
                                                          bool transparent) const {
  shape->clear();
  engine::Rect r(0, 0, _rect.width, _rect.height);
  if (!transparent) shape->fillRect(r, colour);
  shape->strokeRect(r, 1.5, 0x000000);
  return shape;
}

// Only the display position changes. _rect keeps its old x and y, so code that needs the current
// place must read x() and y().
void ABaseGadget::_onMove(const engine::Point& move) { setPosition(x() + move.x, y() + move.y); }

void ABaseGadget::onHandleTouch(engine::TouchEvent& e) {
  const engine::Touch* t = e.getTouch(_resizeHandle.get());
  if (!t) return;
  if (t->phase == engine::TouchPhase::Began) {
    _resizing = true;
  } else if (t->phase == engine::TouchPhase::Moved && _resizing) {
    engine::Point mv = t->getMovement(this);
    // One side too small refuses the whole step: from 85 by 100, a movement of (-6, 4) leaves the
    // height at 100 as well.
    update(engine::Rect(_rect.x, _rect.y, _rect.width + mv.x, _rect.height + mv.y));
  } else if (t->phase == engine::TouchPhase::Ended) {
    _resizing = false;
  }
}

void ABaseGadget::onTouch(engine::TouchEvent& e) {
  // While the handle is being dragged, the same touch must not also move the gadget.
  if (_resizing || isDisposed()) return;
  const engine::Touch* t = e.getTouch(this);
  if (!t) return;
  auto bar = ToolbarMain::instance().toolbar();
  if (!bar) return;
  const std::string& tool = bar->selectedTool;
  if (tool != Toolbar::TOOL_TEXT_EDIT && tool != Toolbar::TOOL_GENERIC_EDIT && tool != Toolbar::TOOL_MOUSE) return;
  switch (t->phase) {
    case engine::TouchPhase::Began:
      _touchStart = t->getLocation(this);
      _dragging = _touchMovesGadget(*t);
      break;
    case engine::TouchPhase::Moved:
      _touchLast = t->getLocation(this);
      // Locations are in the gadget's own space, which moves along with it. A touch begun at (10,
      // 10) and now at (15, 10) moves the gadget by 5, after which the same pointer reads (10, 10)
      // again, so _touchStart needs no update.
      if (_movable && _dragging) _onMove({_touchLast.x - _touchStart.x, _touchLast.y - _touchStart.y});
      break;
    case engine::TouchPhase::Ended: {
      _dragging = false;
      auto page = ToolbarMain::instance().toolbarPage();
      // Set at the end of any accepted touch, a drag included; without an active overlay and its
      // gadget layer nothing is recorded.
      if (page && page->activeOverlay && page->activeOverlay->gadgets)
        page->activeOverlay->gadgets->gadgetClicked = std::static_pointer_cast<ABaseGadget>(self());
      break;
    }
    default: break;
  }
}

}  // namespace ebook::toolbar
