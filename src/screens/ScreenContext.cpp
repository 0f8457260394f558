#include "screens/ScreenContext.hpp"

#include "Main.hpp"
#include "controls/OnTopSprite.hpp"
#include "controls/TopBar.hpp"
#include "controls/naviBar/NaviBar.hpp"
#include "screens/HomeContainer.hpp"

namespace ebook {

HomeContainer* ScreenContext::home() { return Main::homeContainer.get(); }

NaviBar* ScreenContext::naviBar() {
  auto* h = home();
  return h ? h->naviBar.get() : nullptr;
}

TopBar* ScreenContext::topBar() { return Main::topBar.get(); }

double ScreenContext::scaleFactor() {
  auto* h = home();
  return h ? h->scaleFactor : 1;
}

bool ScreenContext::useMipMaps() {
  auto* h = home();
  return h ? h->useMipMaps : false;
}

void ScreenContext::setState(int state) {
  if (auto* h = home()) h->state = state;
}

void ScreenContext::handleNaviBar() {
  if (auto* n = naviBar()) n->handleNaviBar();
}

void ScreenContext::listenersActive(bool active) {
  if (auto* n = naviBar()) n->listenersActive(active);
}

void ScreenContext::disableNaviBar() {
  if (auto* n = naviBar()) n->disableNaviBar();
}

void ScreenContext::handleTopBar() {
  if (auto* t = topBar()) t->handleTopBar();
}

void ScreenContext::handleTopBar(const TopBarParams& params) {
  if (auto* t = topBar()) t->handleTopBar(params);
}

engine::DisplayObjectContainer* ScreenContext::overlay() { return Main::onTopSprite.get(); }

bool ScreenContext::videoButtonPressed() {
  auto* n = naviBar();
  return n && n->naviBar_video && n->naviBar_video->state() == NaviBarButton::PRESSED;
}

void ScreenContext::videoHandle() {
  if (auto* n = naviBar()) n->videoHandle();
}

// By the class's own name, so the screens need not know the exercise classes.
bool ScreenContext::isVideoExercise(const engine::DisplayObject* exercise) {
  return exercise && exercise->className() == "VideoExercise";
}

}  // namespace ebook
