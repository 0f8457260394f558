#include "components/FlashCardsWindow.hpp"

#include "engine/core/Trace.hpp"
#include "engine/events/TouchEvent.hpp"
#include "engine/text/TextField.hpp"
#include "screens/BookContainer.hpp"
#include "screens/HomeContainer.hpp"
#include "screens/ScreenContext.hpp"

namespace ebook {

FlashCardsWindow::FlashCardsWindow() { setName("FlashCards"); }

std::shared_ptr<FlashCardsWindow> FlashCardsWindow::create() {
  auto w = std::make_shared<FlashCardsWindow>();
  w->build();
  return w;
}

void FlashCardsWindow::build() {
  addChild(engine::Quad::create(1024, 582, 0xFFFFFF));
  engine::TextFormat f;
  f.font = "VAG Rounded Std Bold";
  f.size = 40;
  f.color = 0x1188BB;
  addChild(engine::TextField::create(1024, 582, "Flash cards", f));
  _exit = engine::Quad::create(50, 50, 0xE30013);
  _exit->setName("flashCards_exit");
  _exit->setPosition(1024 - 60, 10);
  _exit->setUseHandCursor(true);
  _exit->addEventListener(engine::TouchEvent::TOUCH, [this](engine::Event& ev) {
    auto* e = dynamic_cast<engine::TouchEvent*>(&ev);
    if (e && e->getTouch(_exit.get(), engine::TouchPhase::Ended)) unload();
  });
  addChild(_exit);
}

void FlashCardsWindow::unload() {
  if (_unloaded) return;
  _unloaded = true;
  auto keep = self();
  removeFromParent();
  dispose();
  if (auto* home = ScreenContext::home())
    if (home->bookContainer && home->bookContainer->flashCards.get() == this) home->bookContainer->flashCards.reset();
  engine::trace("FlashCards, unloaded.");
}

}  // namespace ebook
