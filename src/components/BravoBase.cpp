#include "components/BravoBase.hpp"

#include "Main.hpp"
#include "controls/naviBar/NaviBar.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/Trace.hpp"
#include "engine/display/Quad.hpp"
#include "engine/events/TouchEvent.hpp"
#include "engine/text/TextField.hpp"
#include "screens/HomeContainer.hpp"
#include "utilities/Dispose.hpp"

namespace ebook {

namespace {
NaviBar* naviBar() { return Main::homeContainer ? Main::homeContainer->naviBar.get() : nullptr; }
}  // namespace

BravoBase::BravoBase() {
  setName("BravoBase");
  auto cover = engine::Quad::create(1024, 582, 0xFFF4C2);
  cover->setAlpha(0.9);
  addChild(cover);
  engine::TextFormat f;
  f.font = "VAG Rounded Std Bold";
  f.size = 72;
  f.color = 0xE8702A;
  addChild(engine::TextField::create(1024, 582, "Well done!", f));
  setVisible(false);
  addEventListener(engine::TouchEvent::TOUCH, [this](engine::Event& e) {
    if (static_cast<engine::TouchEvent&>(e).getTouch(this, engine::TouchPhase::Ended)) finish();
  });
}

void BravoBase::showBravo() {
  engine::Runtime* rt = engine::Runtime::current();
  if (!rt || isDisposed()) return;
  if (auto* bar = naviBar()) bar->listenersActive(false);
  std::weak_ptr<engine::DisplayObject> weak = shared_from_this();
  rt->juggler().delayedCall(
      [weak] {
        if (auto me = std::static_pointer_cast<BravoBase>(weak.lock())) me->present();
      },
      WAIT_SECONDS, shared_from_this());
}

void BravoBase::present() {
  engine::Runtime* rt = engine::Runtime::current();
  if (!rt) return;
  setVisible(true);
  std::weak_ptr<engine::DisplayObject> weak = shared_from_this();
  rt->juggler().delayedCall(
      [weak] {
        if (auto me = std::static_pointer_cast<BravoBase>(weak.lock())) me->finish();
      },
      SHOW_SECONDS, shared_from_this());
}

void BravoBase::finish() {
  if (!visible()) return;
  setVisible(false);
  if (auto* bar = naviBar()) bar->listenersActive(true);
}

void BravoBase::unload() {
  if (isDisposed()) return;
  Dispose::sprite(std::static_pointer_cast<engine::DisplayObjectContainer>(shared_from_this()), true);
}

}  // namespace ebook
