/*
 * Builds a link box with two looks and hands its address to the host to be opened. The selected
 * content has a border, an editable field and a globe button, while the normal content shows the
 * globe as a plain picture. The button leads to openAddress(), which reads the field at the moment
 * of the press, so no second copy of the address has to be kept up to date.
 */
#include "toolbar/gadgets/UrlGadget.hpp"

#include "engine/host/Host.hpp"
#include "toolbar/ToolbarMain.hpp"
#include "toolbar/core/ButtonConfig.hpp"
#include "toolbar/core/ToolbarArt.hpp"

namespace ebook::toolbar {

namespace {
// Without a configured caption the title is "Url".
std::string urlTitle() {
  auto& map = ToolbarMain::configuration();
  auto it = map.find(ButtonConfig::TOOL_URL);
  return it != map.end() && it->second ? it->second->tooltipCaption : "Url";
}
}  // namespace

// Of the given rectangle just the position is used; the size is fixed.
UrlGadget::UrlGadget(const engine::Rect& rect)
    : ABaseGadget(engine::Rect(rect.x, rect.y, URL_WIDTH, URL_HEIGHT), urlTitle(), 0xFF9A00, 30, true, false, false) {
  gadgetType = URL;
  const double w = _rect.width, h = _rect.height;
  _border = _createSelectedWindowBorder(0xFFFFFF, false);
  _border->setName("border");
  selectedContent()->addChild(_border);
  engine::TextFormat f;
  f.size = 25;
  f.color = 0x000000;
  f.hAlign = engine::HAlign::Left;
  f.vAlign = engine::VAlign::Center;
  // The left tenth is left free for the globe: at a width of 400 the field is 360 wide and starts
  // at 40.
  textInput = engine::TextInput::create(w * 0.9, h, f, true);
  textInput->setName("textInput");
  textInput->setX(w * 0.1);
  textInput->setText(FIRST_TEXT);
  selectedContent()->addChild(textInput);
  const ToolbarArt* art = ToolbarMain::instance().art();
  auto globe = art ? art->picture(ToolbarArt::GLOBE) : nullptr;
  _globeButton = engine::Button::create(globe);
  _globeButton->setName("globeButton");
  _globeButton->setScale(0.7);
  _globeButton->setPosition(3, 2);
  _globeButton->addEventListener(engine::Event::TRIGGERED, "UrlGadget.globe", [this](engine::Event& e) {
    e.stopPropagation();
    openAddress();
  });
  selectedContent()->addChild(_globeButton);
  _globeIcon = engine::Image::create(globe);
  _globeIcon->setName("globeIcon");
  // The icon is centred by its own width, so it must have its picture before this line.
  _globeIcon->setX((w - _globeIcon->width()) / 2);
  normalContent()->addChild(_globeIcon);
}

void UrlGadget::openAddress() { engine::Host::instance().openUrl(textInput->text()); }

}  // namespace ebook::toolbar
