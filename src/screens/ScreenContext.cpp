#include "screens/ScreenContext.hpp"

#include "Main.hpp"
#include "components/BravoBase.hpp"
#include "controls/OnTopSprite.hpp"
#include "controls/TopBar.hpp"
#include "controls/naviBar/NaviBar.hpp"
#include "engine/core/Trace.hpp"
#include "screens/BookContainer.hpp"
#include "screens/HomeContainer.hpp"
#include "screens/PartContainer.hpp"
#include "screens/SectionContainer.hpp"
#include "screens/UnitContainer.hpp"
#include "unitTypes/UnitTypeBase.hpp"
#include "utilities/Tools.hpp"

namespace ebook {

HomeContainer* ScreenContext::home() { return Main::homeContainer.get(); }

NaviBar* ScreenContext::naviBar() {
  auto* h = home();
  return h ? h->naviBar.get() : nullptr;
}

TopBar* ScreenContext::topBar() { return Main::topBar.get(); }

std::shared_ptr<BookContainer> ScreenContext::openBook() {
  auto* h = home();
  return h ? h->bookContainer : nullptr;
}

std::shared_ptr<SectionContainer> ScreenContext::openSection() {
  auto book = openBook();
  return book ? book->sectionContainer : nullptr;
}

std::shared_ptr<UnitContainer> ScreenContext::openUnit() {
  auto section = openSection();
  return section ? section->unitContainer : nullptr;
}

std::shared_ptr<PartContainer> ScreenContext::openPart() {
  auto unit = openUnit();
  return unit ? unit->partContainer : nullptr;
}

std::shared_ptr<UnitTypeBase> ScreenContext::openPage() {
  auto part = openPart();
  return part ? part->exerciseContainer : nullptr;
}

// The celebration call of Tools lives here: only the chain of screens knows the open
// page, and the utilities know no screen.
void Tools::playBravo() {
  // Only an open page with a celebration can celebrate; anything else is a caller's
  // slip that must not bring the book down.
  auto page = ScreenContext::openPage();
  if (!page || !page->bravo) {
    engine::trace("Tools, playBravo: no open page with a celebration");
    return;
  }
  page->bravo->showBravo();
}

double ScreenContext::scaleFactor() {
  auto* h = home();
  return h ? h->scaleFactor : 1;
}

bool ScreenContext::useMipMaps() {
  auto* h = home();
  return h ? h->useMipMaps : false;
}

void ScreenContext::setState(ScreenState state) {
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
  return n && n->naviBar_video && n->naviBar_video->is(ButtonState::Pressed);
}

void ScreenContext::videoHandle() {
  if (auto* n = naviBar()) n->videoHandle();
}

// By the class's own name, so the screens need not know the exercise classes.
bool ScreenContext::isVideoExercise(const engine::DisplayObject* exercise) {
  return exercise && exercise->className() == "VideoExercise";
}

}  // namespace ebook
