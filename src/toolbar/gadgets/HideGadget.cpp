/*
 * Draws a filled box whose single background canvas moves between the selected and the normal
 * look, while the border belongs to the selected look alone.
 */
#include "toolbar/gadgets/HideGadget.hpp"

#include "toolbar/ToolbarMain.hpp"
#include "toolbar/core/ButtonConfig.hpp"

namespace ebook::toolbar {

namespace {
std::string hideTitle() {
  auto& map = ToolbarMain::configuration();
  auto it = map.find(ButtonConfig::TOOL_HIDE);
  return it != map.end() && it->second ? it->second->tooltipCaption : "Hide Screen";
}
}  // namespace

HideGadget::HideGadget(const engine::Rect& rect) : ABaseGadget(rect, hideTitle(), 0xFF9A00, 30, true, true, true) {
  gadgetType = HIDE;
  _background = _createSelectedWindowBorder(COLOUR, false);
  _background->setName("background");
  _border = _createSelectedWindowBorder(0x000000, true);
  _border->setName("border");
  selectedContent()->addChild(_background);
  selectedContent()->addChild(_border);
  // The base added the handle before these canvases, so it has to be raised above them again.
  _raiseHandle();
}

bool HideGadget::update(const engine::Rect& rect) {
  if (!ABaseGadget::update(rect)) return false;
  _updateShape(_border, 0x000000, true);
  _updateShape(_background, COLOUR, false);
  return true;
}

void HideGadget::selectGadget(bool selected) {
  if (isDisposed()) return;
  if (selected) {
    selectedContent()->removeChildren();
    selectedContent()->addChild(_background);
    selectedContent()->addChild(_border);
  } else {
    normalContent()->removeChildren();
    normalContent()->addChild(_background);
  }
  // Comes last because removeChildren() above also took out the resize handle, which the base puts
  // back on top.
  ABaseGadget::selectGadget(selected);
}

}  // namespace ebook::toolbar
