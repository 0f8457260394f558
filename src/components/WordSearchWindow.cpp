#include "components/WordSearchWindow.hpp"

#include "Constants.hpp"
#include "engine/events/TouchEvent.hpp"
#include "engine/text/TextField.hpp"
#include "screens/BookContainer.hpp"
#include "screens/HomeContainer.hpp"
#include "screens/ScreenContext.hpp"

namespace ebook {

WordSearchWindow::WordSearchWindow() { setName("WordSearchWindow"); }

std::shared_ptr<WordSearchWindow> WordSearchWindow::create() {
  auto w = std::make_shared<WordSearchWindow>();
  w->build();
  return w;
}

void WordSearchWindow::build() {
  addChild(engine::Quad::create(1024, 582, 0xFFFFFF));
  engine::TextFormat f;
  f.font = "VAG Rounded Std Bold";
  f.size = 40;
  f.color = 0x1188BB;
  addChild(engine::TextField::create(1024, 582, "Word search", f));
  _exit = engine::Quad::create(50, 50, 0xE30013);
  _exit->setName("wordSearch_exit");
  _exit->setPosition(1024 - 60, 10);
  _exit->setUseHandCursor(true);
  _exit->addEventListener(engine::TouchEvent::TOUCH, [this](engine::Event& ev) {
    auto* e = dynamic_cast<engine::TouchEvent*>(&ev);
    if (!e || !e->getTouch(_exit.get(), engine::TouchPhase::Ended)) return;
    unload();
    ScreenContext::setState(Constants::BOOK);
  });
  addChild(_exit);
}

void WordSearchWindow::unload() {
  if (_unloaded) return;
  _unloaded = true;
  auto keep = self();
  removeFromParent();
  dispose();
  if (auto* home = ScreenContext::home())
    if (home->bookContainer && home->bookContainer->wordSearch.get() == this) home->bookContainer->wordSearch.reset();
}

}  // namespace ebook
