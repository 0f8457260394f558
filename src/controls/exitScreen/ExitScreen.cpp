#include "controls/exitScreen/ExitScreen.hpp"

#include "engine/audio/Sound.hpp"
#include "engine/core/Trace.hpp"
#include "engine/events/TouchEvent.hpp"
#include "engine/host/Host.hpp"
#include "engine/text/TextField.hpp"

namespace ebook {

namespace {
std::shared_ptr<engine::Sprite> labelledButton(const std::string& name, const std::string& text, std::uint32_t colour) {
  auto b = std::make_shared<engine::Sprite>();
  b->setName(name);
  b->addChild(engine::Quad::create(160, 70, colour));
  engine::TextFormat f;
  f.font = "VAG Rounded Std Bold";
  f.size = 30;
  f.color = 0xFFFFFF;
  auto t = engine::TextField::create(160, 70, text, f);
  t->setTouchable(false);
  b->addChild(t);
  b->setUseHandCursor(true);
  return b;
}
}  // namespace

ExitScreen::ExitScreen() { setName("ExitScreen"); }

std::shared_ptr<ExitScreen> ExitScreen::create() {
  engine::SoundMixer::stopAll();
  auto s = std::make_shared<ExitScreen>();
  s->build();
  return s;
}

void ExitScreen::build() {
  auto catcher = engine::Quad::create(1024, 768, 0x000000);
  catcher->setName("bgQuad");
  catcher->setAlpha(0.5);
  addChild(catcher);
  auto panel = engine::Quad::create(520, 260, 0xFFFFFF);
  panel->setPosition(252, 254);
  addChild(panel);
  engine::TextFormat f;
  f.font = "VAG Rounded Std Bold";
  f.size = 34;
  f.color = 0x1188BB;
  auto question = engine::TextField::create(520, 120, "Do you want to leave?", f);
  question->setPosition(252, 264);
  addChild(question);
  _yes = labelledButton("yes_btn", "Yes", 0x6DB31A);
  _yes->setPosition(312, 404);
  _no = labelledButton("no_btn", "No", 0xE30013);
  _no->setPosition(552, 404);
  for (auto& b : {_yes, _no}) {
    engine::DisplayObject* raw = b.get();
    bool yes = b == _yes;
    b->addEventListener(engine::TouchEvent::TOUCH, [this, raw, yes](engine::Event& ev) {
      auto* e = dynamic_cast<engine::TouchEvent*>(&ev);
      if (!e || !e->getTouch(raw, engine::TouchPhase::Ended)) return;
      if (yes) engine::Host::instance().exit(0);
      else unload();
    });
    addChild(b);
  }
}

void ExitScreen::unload() {
  if (_unloaded) return;
  _unloaded = true;
  auto keep = self();
  removeFromParent();
  dispose();
}

}  // namespace ebook
