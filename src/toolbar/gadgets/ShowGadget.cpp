/*
 * Ties a frame's rectangle to the spotlight of a gadget layer. Creating, moving and resizing the
 * gadget each end in spotlightOn(), which hands the current rectangle to the layer, and the header
 * button switches the spotlight off. The layer is looked up anew each time, since the gadget has
 * no parent while it is being made.
 */
#include "toolbar/gadgets/ShowGadget.hpp"

#include "toolbar/ToolbarMain.hpp"
#include "toolbar/core/ButtonConfig.hpp"
#include "toolbar/overlay/Overlay.hpp"
#include "toolbar/overlay/OverlayGadgets.hpp"
#include "toolbar/overlay/ToolbarPage.hpp"

namespace ebook::toolbar {

namespace {
std::string showTitle() {
  auto& map = ToolbarMain::configuration();
  auto it = map.find(ButtonConfig::TOOL_SHOW);
  return it != map.end() && it->second ? it->second->tooltipCaption : "Show Screen";
}
}  // namespace

ShowGadget::ShowGadget(const engine::Rect& rect) : ABaseGadget(rect, showTitle(), 0xFF9A00, 30, true, true, true) {
  gadgetType = SHOW;
  _selectedOutline = _createSelectedWindowBorder(0x000000, true);
  _selectedOutline->setName("outline");
  _normalOutline = _createSelectedWindowBorder(0x000000, true);
  _normalOutline->setName("outline");
  selectedContent()->addChild(_selectedOutline);
  normalContent()->addChild(_normalOutline);
  _raiseHandle();
}

std::shared_ptr<ShowGadget> ShowGadget::create(const engine::Rect& rect, OverlayGadgets* layer) {
  auto g = std::make_shared<ShowGadget>(rect);
  // Set only for this first call; once it is cleared, layer() relies on the parent or the active
  // overlay.
  g->_madeOn = layer;
  g->spotlightOn();
  g->_madeOn = nullptr;
  return g;
}

// The layer the gadget stands on, or while it is being made the one it is made for.
OverlayGadgets* ShowGadget::layer() const {
  if (auto* own = dynamic_cast<OverlayGadgets*>(parent())) return own;
  if (_madeOn) return _madeOn;
  auto page = ToolbarMain::instance().toolbarPage();
  return page && page->activeOverlay ? page->activeOverlay->gadgets.get() : nullptr;
}

void ShowGadget::spotlightOn() {
  // The place comes from x() and y() because dragging leaves _rect's position unchanged; the size
  // comes from _rect.
  if (auto* l = layer()) l->setShow(true, engine::Rect(x(), y(), _rect.width, _rect.height), this);
}

void ShowGadget::_onMove(const engine::Point& move) {
  // The move has to come first, since spotlightOn() reads the new position.
  ABaseGadget::_onMove(move);
  spotlightOn();
}

void ShowGadget::_onHeaderButtonTriggered(const std::string& buttonName) {
  ABaseGadget::_onHeaderButtonTriggered(buttonName);
  if (auto* l = layer()) l->setShow(false);
}

bool ShowGadget::update(const engine::Rect& rect) {
  if (!ABaseGadget::update(rect)) return false;
  _updateShape(_selectedOutline, 0x000000, true);
  _updateShape(_normalOutline, 0x000000, true);
  spotlightOn();
  return true;
}

// Each look has its own outline, so nothing needs to change parents here.
void ShowGadget::selectGadget(bool selected) { ABaseGadget::selectGadget(selected); }

}  // namespace ebook::toolbar
