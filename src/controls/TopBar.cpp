#include "controls/TopBar.hpp"

#include "engine/display/Quad.hpp"

namespace ebook {

TopBar::TopBar() {
  setName("TopBar");
  auto strip = engine::Quad::create(1024, 70, 0x2D6CB5);
  strip->setName("topBar_BG");
  addChild(strip);
}

void TopBar::handleTopBar(const std::optional<Settings>& params) {
  if (params) {
    _unitDetails = params->unitDetails;
    return;
  }
  setObjectDetailsTexts();
}

void TopBar::setObjectDetailsTexts(const std::string& info1, const std::string& info2, const std::string& unitDetails) {
  _objInfo1 = info1;
  _objInfo2 = info2;
  _unitDetails = unitDetails;
}

}  // namespace ebook
