#include "controls/naviBar/NaviBar.hpp"

#include "Main.hpp"
#include "engine/core/Trace.hpp"
#include "engine/display/Quad.hpp"
#include "screens/HomeContainer.hpp"
#include "utilities/Dispose.hpp"

namespace ebook {

NaviBar::NaviBar() {
  setName("NaviBar");
  setPosition(NAVIBAR_X, NAVIBAR_Y);
  auto strip = engine::Quad::create(1024, 116, 0xDDE6F0);
  strip->setName("naviBar_BG");
  addChild(strip);
}

void NaviBar::handleNaviBar() {
  auto home = Main::homeContainer;
  if (!home) return;
  auto id = home->getScreenID();
  home->currentScreenID = id.value_or("");
  engine::trace("############ Current Screen ID : ", home->currentScreenID, " ############");
}

void NaviBar::listenersActive(bool active, bool navigation, bool exerciseBtns, bool rest) {
  if (navigation || exerciseBtns || rest) _listenersOn = active;
}

void NaviBar::unload() {
  if (isDisposed()) return;
  Dispose::sprite(std::static_pointer_cast<engine::DisplayObjectContainer>(shared_from_this()), true);
}

}  // namespace ebook
