/*
 * Builds one button from the toolbar atlas, places itself at the bottom centre of the stage and
 * calls lowerToolbar(false) on the facade when the button is triggered.
 */
#include "toolbar/core/ToolbarRestore.hpp"

#include "toolbar/ToolbarMain.hpp"
#include "toolbar/core/ButtonConfig.hpp"
#include "toolbar/core/ToolbarArt.hpp"
#include "toolbar/core/ToolbarToolTip.hpp"

namespace ebook::toolbar {

ToolbarRestore::ToolbarRestore(int appWidth, int appHeight) : _appWidth(appWidth), _appHeight(appHeight) {
  setName("Toolbar Restore");
  const ToolbarArt* art = ToolbarMain::instance().art();
  if (art) _atlas = art->toolbarAtlas();
  _button = engine::Button::create(_atlas ? _atlas->getTexture("restore_toolbar") : nullptr);
  _button->setName("restoreToolbar");
  addChild(_button);
  // On a stage of 1024 by 768, a button of 64 by 24 puts this sprite at (480, 744).
  setPosition((appWidth - _button->width()) / 2, appHeight - _button->height());
  _button->addEventListener(engine::Event::TRIGGERED, "ToolbarRestore", [](engine::Event& e) {
    e.stopPropagation();
    ToolbarMain::instance().lowerToolbar(false);
  });
  auto& map = ToolbarMain::configuration();
  auto it = map.find(ButtonConfig::TOOL_RESTORE_TOOLBAR);
  // The tooltip is optional: a missing or null configuration entry leaves the button without one.
  if (it != map.end() && it->second) {
    const ButtonConfig& c = *it->second;
    _button->addChild(ToolbarToolTip::create(*_button, c.tooltipCaption, c.tooltipScaleX, c.tooltipScaleY,
                                             c.tooltipFontName, c.tooltipFontSize, 0, false, 0));
  }
}

void ToolbarRestore::dispose() {
  // This atlas belongs to this object alone, so it is released here; it is null when there was no
  // art.
  if (_atlas) _atlas->dispose();
  engine::Sprite::dispose();
}

}  // namespace ebook::toolbar
